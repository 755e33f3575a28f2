/*
 * Holds the one global state and builds drawings on top of the database. A Drawing makes its own
 * database the working one, and its Add methods look a name up first, so a repeated name gives the
 * existing id. Changes run under a document lock that outlives the open objects, because locals
 * are destroyed in reverse order.
 */
#include "host/Control.h"

namespace host {

State state;

void Fault(std::string what) { state.faults.push_back(std::move(what)); }

AcDbObjectId FindRecord(AcDbObjectId table, const wchar_t* name) {
  AcDbObjectId id;
  // The table is not opened, so this also works while someone else has it open. The id must name a
  // symbol table, as the cast is unchecked.
  if (const AcDbObject* found = Peek(table)) static_cast<const AcDbSymbolTable*>(found)->getAt(name, id);
  return id;
}

std::wstring RecordName(AcDbObjectId id) {
  const AcDbObjectPointer<AcDbSymbolTableRecord> record(id, AcDb::kForRead);
  const wchar_t* name = L"";
  if (record.openStatus() == Acad::eOk) record->getName(name);
  return name;
}

Drawing::Drawing(AcDb::UnitsValue units)
    : database_(std::make_unique<AcDbDatabase>(units)), previous_(acdbHostApplicationServices()->workingDatabase()) {
  // Only the outermost Drawing resets the state, and does so after its database is built, which
  // drops the locks and writes counted during construction.
  if (!previous_) state = {};
  acdbHostApplicationServices()->setWorkingDatabase(database_.get());
}

// Runs before database_ is destroyed, so nested drawings must end in reverse order.
Drawing::~Drawing() { acdbHostApplicationServices()->setWorkingDatabase(previous_); }

AcDbObjectId Drawing::AddLayer(const wchar_t* name) {
  return AddRecord<AcDbLayerTableRecord>(database_->layerTableId(), name);
}

AcDbObjectId Drawing::AddTextStyle(const wchar_t* name) {
  return AddRecord<AcDbTextStyleTableRecord>(database_->textStyleTableId(), name);
}

AcDbObjectId Drawing::AddDimStyle(const wchar_t* name) {
  return AddRecord<AcDbDimStyleTableRecord>(database_->dimStyleTableId(), name);
}

AcDbObjectId Drawing::AddLinetype(const wchar_t* name) {
  return AddRecord<AcDbLinetypeTableRecord>(database_->linetypeTableId(), name);
}

AcDbObjectId Drawing::Append(AcDbEntity* entity) {
  const AcAxDocLock lock(database_.get());
  AcDbObjectPointer<AcDbEntity> held;
  held.acquire(entity);
  held->setDatabaseDefaults(database_.get());
  AcDbObjectId id;
  AcDbObjectPointer<AcDbBlockTableRecord>(ModelSpace(), AcDb::kForWrite)->appendAcDbEntity(id, entity);
  return id;
}

void Drawing::Erase(AcDbObjectId id, bool erasing) {
  const AcAxDocLock lock(database_.get());
  // Opens erased objects too; otherwise erase(false) could not bring one back.
  AcDbObjectPointer<AcDbObject>(id, AcDb::kForWrite, true)->erase(erasing);
}

}  // namespace host
