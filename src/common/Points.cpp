/*
 * Converts points between world and user coordinates through the host's acedTrans, and draws a
 * temporary cross at a vertex. VertexMarker builds on the rest: it moves the vertex to user
 * coordinates, sizes the cross in pixels of the current viewport and flushes the graphics through
 * the current transaction manager, if there is one.
 */
#include "common/Points.h"

namespace orvane {
namespace {

enum CoordinateSystem : short { kWorld, kUser };

// The two result buffers tell acedTrans which systems are meant, as short codes. With a
// displacement other than 0 the point is treated as a vector, so the offset between the origins is
// left out.
TADSGePoint3d Translate(const TADSGePoint3d& point, CoordinateSystem from, CoordinateSystem to, int displacement) {
  resbuf source, target;
  source.restype = target.restype = RTSHORT;
  source.resval.rint = from;
  target.resval.rint = to;
  TADSGePoint3d result;
  acedTrans(point, &source, &target, displacement, result);
  return result;
}

// The drawing length of so many pixels across the current viewport.
double PixelsToLength(int pixels) {
  constexpr short kFirstModelViewport = 2;
  const int viewport = SystemVariable(L"CVPORT", kFirstModelViewport);
  AcGePoint3d start, end;
  acedCoordFromPixelToWorld(viewport, {0, 0}, start);
  acedCoordFromPixelToWorld(viewport, {pixels, 0}, end);
  return end.x - start.x;
}

}  // namespace

TADSGePoint3d WcsToUcs(const TADSGePoint3d& point, int displacement) {
  return Translate(point, kWorld, kUser, displacement);
}

TADSGePoint3d UcsToWcs(const TADSGePoint3d& point, int displacement) {
  return Translate(point, kUser, kWorld, displacement);
}

AcTransactionManager* GetCurTransactionManager() {
  AcApDocument* document = acDocManagerPtr()->curDocument();
  return document ? document->transactionManager() : nullptr;
}

void VertexMarker(const TADSGePoint3d& vertex) {
  constexpr int kHalfSizeInPixels = 15, kRed = 1, kNotHighlighted = 0, kRedrawAll = 1;
  const TADSGePoint3d centre = WcsToUcs(vertex);
  const double halfSize = PixelsToLength(kHalfSizeInPixels);
  // Both directions are brought to length 1 before scaling. For up this matters, since across
  // already has the length halfSize. With a half size of 3 the strokes are the diagonals of a
  // square with side 6.
  const AcGeVector3d across = AcGeVector3d::kZAxis.perpVector().normal(AcGeContext::gTol) * halfSize;
  const AcGeVector3d up = AcGeVector3d::kZAxis.crossProduct(across).normal(AcGeContext::gTol) * halfSize;
  const TADSGePoint3d left = PointMinusVector(centre, across), right = PointPlusVector(centre, across);

  // The redraw has to come first: it wipes the previous cross, and would wipe this one if it came
  // after the drawing.
  acedRedraw(nullptr, kRedrawAll);
  acedGrDraw(PointMinusVector(left, up), PointPlusVector(right, up), kRed, kNotHighlighted);
  acedGrDraw(PointPlusVector(left, up), PointMinusVector(right, up), kRed, kNotHighlighted);
  if (AcTransactionManager* transactions = GetCurTransactionManager()) transactions->flushGraphics();
  acedUpdateDisplay();
}

}  // namespace orvane
