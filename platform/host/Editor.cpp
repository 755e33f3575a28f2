/*
 * Answers the editor calls from the fields of the global state, so a caller sets those fields
 * first and reads the effects there afterwards. Variables, the user coordinate system and the
 * picked point are inputs; prompts, temporary vectors and journal entries are outputs. No call
 * here waits for a user or draws on a screen.
 */
#include "host/Editor.h"

#include "com/Application.h"
#include "host/Control.h"

using host::state;

namespace {

// Counterclockwise about z for a positive angle: (1, 0) turned by pi/2 becomes (0, 1).
AcGePoint3d Rotated(const AcGePoint3d& point, double angle) {
  return {point.x * std::cos(angle) - point.y * std::sin(angle), point.x * std::sin(angle) + point.y * std::cos(angle),
          point.z};
}

AcGePoint3d Shifted(const AcGePoint3d& point, const AcGePoint3d& offset, double sign) {
  return {point.x + sign * offset.x, point.y + sign * offset.y, point.z + sign * offset.z};
}

}  // namespace

int acedGetVar(const wchar_t* name, resbuf* value) {
  // The lookup is case-sensitive, and an unknown name leaves `value` untouched.
  const auto found = state.variables.find(name);
  if (found == state.variables.end()) return RTERROR;
  if (const short* number = std::get_if<short>(&found->second)) {
    *value = {RTSHORT, {.rint = *number, .rstring = {}}};
  } else {
    *value = {RTSTR, {.rstring = std::get<std::wstring>(found->second)}};
  }
  return RTNORM;
}

int acedTrans(const AcGePoint3d& point, const resbuf* from, const resbuf* to, int displacement, AcGePoint3d& result) {
  // A displacement has a direction but no place, so only the rotation applies to it.
  const AcGePoint3d origin = displacement ? AcGePoint3d{} : state.ucsOrigin;
  const AcGePoint3d world = from->resval.rint ? Shifted(Rotated(point, state.ucsRotation), origin, 1) : point;
  // Undoes the steps in reverse order. With origin (10, 0, 0) and a rotation of pi/2, user point
  // (1, 0, 0) is world (10, 1, 0); going back, the shift gives (0, 1, 0) and the turn (1, 0, 0).
  result = to->resval.rint ? Rotated(Shifted(world, origin, -1), -state.ucsRotation) : world;
  return RTNORM;
}

bool acedCoordFromPixelToWorld(int /*viewport*/, POINT pixel, AcGePoint3d& world) {
  // Pixel rows count downwards, hence the minus: at pixelSize 10, pixel (3, 2) is (30, -20, 0).
  world = {pixel.x * state.pixelSize, -pixel.y * state.pixelSize, 0};
  return true;
}

int acedGetPoint(const AcGePoint3d* /*base*/, const wchar_t* prompt, AcGePoint3d& point) {
  // The prompt is kept even when the answer is a cancel, which leaves `point` unchanged.
  state.prompts.emplace_back(prompt);
  if (!state.pickedPoint) return RTCAN;
  point = *state.pickedPoint;
  return RTNORM;
}

int acedRedraw(const void* /*entity*/, int /*mode*/) {
  state.temporaryVectors.clear();
  return RTNORM;
}

int acedGrDraw(const AcGePoint3d& from, const AcGePoint3d& to, int /*color*/, int /*highlight*/) {
  state.temporaryVectors.emplace_back(from, to);
  return RTNORM;
}

void acedUpdateDisplay() { host::Record("acedUpdateDisplay"); }

void AcTransactionManager::flushGraphics() { host::Record("flushGraphics"); }

AcApDocument* AcApDocManager::curDocument() { return state.hasDocument ? &document_ : nullptr; }

bool AcApDocManager::isApplicationContext() const { return state.applicationContext; }

AcApDocManager* acDocManagerPtr() {
  static AcApDocManager manager;
  return &manager;
}

LCID acrxProductLCID() { return MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED); }

void AfxMessageBox(const wchar_t* text) {
  if (state.messageBox) state.messageBox(text);
}
