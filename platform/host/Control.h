// The stand-in host from behind: for the console, the tests and the other stand-ins. The product never includes it.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <variant>

#include "host/Database.h"
#include "host/Geometry.h"

struct ACAD_OPMPROPMAP_ENTRY;

namespace host {

// All that the host keeps outside its databases. The first Drawing to be opened starts it afresh.
struct State {
  // Settings.
  std::map<std::wstring, std::variant<short, std::wstring>> variables = {
      {L"AUPREC", short{0}}, {L"LUPREC", short{4}}, {L"CVPORT", short{2}}, {L"TEXTSTYLE", L"Standard"}};
  AcGePoint3d ucsOrigin;
  double ucsRotation = 0;  // about the world's z axis, radians
  double pixelSize = 10;   // drawing units
  bool hasDocument = true;
  bool applicationContext = false;
  std::wstring supportFolder;  // empty: the folder of the program
  std::function<void(const wchar_t*)> messageBox;
  std::optional<AcGePoint3d> pickedPoint = AcGePoint3d{};  // the user's answer to a prompt; without one, a cancel

  // What has happened.
  int openObjects = 0;
  int locksHeld = 0;
  long locksTaken = 0;
  long writesAnnounced = 0;
  long paletteFallbacks = 0;  // palette queries that a wrapper passed on to the host
  const ACAD_OPMPROPMAP_ENTRY* lastPropertyMap = nullptr;
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> temporaryVectors;  // drawn since the last redraw
  std::vector<std::wstring> prompts;
  std::vector<std::string> faults;
  std::optional<std::vector<std::string>> journal;  // kept only when there is one
};

extern State state;

// Notes a call that has no other visible effect. While an object is open for writing, " (open)" is added.
void Record(std::string_view call);

// Notes a misuse of the host or the kernel.
void Fault(std::string what);

// An object, without opening it; null if there is none.
AcDbObject* Peek(AcDbObjectId id);

// The entity classes that name a coclass.
const std::vector<const AcRxClass*>& EntityClasses();

// The record of that name in a symbol table; the null id if there is none.
AcDbObjectId FindRecord(AcDbObjectId table, const wchar_t* name);

// The name of a symbol table record; empty if there is no such record.
std::wstring RecordName(AcDbObjectId id);

// The record of that name in a symbol table, added if it is missing.
template <class Record>
AcDbObjectId AddRecord(AcDbObjectId tableId, const wchar_t* name) {
  AcDbObjectId id = FindRecord(tableId, name);
  if (!id.isNull()) return id;
  const AcAxDocLock lock(tableId);
  const AcDbObjectPointer<AcDbSymbolTable> table(tableId, AcDb::kForWrite);
  if (table.openStatus() != Acad::eOk) return id;
  AcDbObjectPointer<Record> record;
  record.acquire(new Record);
  record->setName(name);
  table->add(id, record.object());
  return id;
}

// A new drawing, which is the working one while it lives.
class Drawing {
 public:
  explicit Drawing(AcDb::UnitsValue units = AcDb::kUnitsMillimeters);
  ~Drawing();

  AcDbDatabase& Database() { return *database_; }
  AcDbObjectId ModelSpace() const { return database_->currentSpaceId(); }

  AcDbObjectId AddLayer(const wchar_t* name);
  AcDbObjectId AddTextStyle(const wchar_t* name);
  AcDbObjectId AddDimStyle(const wchar_t* name);
  AcDbObjectId AddLinetype(const wchar_t* name);
  // Takes ownership of a new entity and puts it in model space.
  AcDbObjectId Append(AcDbEntity* entity);
  void Erase(AcDbObjectId id, bool erasing = true);

 private:
  std::unique_ptr<AcDbDatabase> database_;
  AcDbDatabase* previous_;
};

}  // namespace host
