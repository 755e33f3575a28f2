/*
 * Implements the object store behind the ids: a handle is an index into one global table, while
 * each database owns its objects. Adding an object gives it a handle and leaves it open for
 * writing, so whoever adds it must close it. Opening and closing keep the reader and writer marks
 * on the object and the totals in the host's state. Writes check those marks and the document
 * lock, but misuse is only noted as a fault and the write still goes ahead.
 */
#include "host/Database.h"

#include <cwchar>

#include "host/Control.h"

namespace {

// Every object there ever was, by handle; null once its drawing has been closed.
std::vector<AcDbObject*> g_objects{nullptr};
// Objects open for writing across all databases; Record reads it to mark journal entries.
int g_writers = 0;

// A local static, because AcRxClass objects in other source files may be constructed before this
// file's globals.
std::vector<const AcRxClass*>& RegisteredEntityClasses() {
  static std::vector<const AcRxClass*> classes;
  return classes;
}

void Misused(const AcDbObject& object, const char* how) { host::Fault(std::string(object.isA()->name()) + how); }

}  // namespace

namespace host {

// Handles index the table directly. Slot 0 is null, which makes the null id resolve to no object,
// and slots are not reused, so an id from a closed drawing gives null rather than a newer object.
AcDbObject* Peek(AcDbObjectId id) { return g_objects[id.handle()]; }

const std::vector<const AcRxClass*>& EntityClasses() { return RegisteredEntityClasses(); }

void Record(std::string_view call) {
  if (state.journal) state.journal->push_back(std::string(call) + (g_writers > 0 ? " (open)" : ""));
}

}  // namespace host

AcRxClass::AcRxClass(const char* name, const AcRxClass* parent, const char* progId, Constructor create)
    : name_(name), parent_(parent), progId_(progId), create_(create) {
  // Only classes with a ProgID are listed, so the classes defined below stay out of EntityClasses.
  if (progId) RegisteredEntityClasses().push_back(this);
}

static AcRxClass rxAcDbObject("AcDbObject", nullptr);
AcRxClass* AcDbObject::desc() { return &rxAcDbObject; }
AcRxClass* AcDbObject::isA() const { return &rxAcDbObject; }

RX_DEFINE(AcDbEntity, AcDbObject);
RX_DEFINE(AcDbSymbolTable, AcDbObject);
RX_DEFINE(AcDbSymbolTableRecord, AcDbObject);
RX_DEFINE(AcDbLayerTableRecord, AcDbSymbolTableRecord);
RX_DEFINE(AcDbTextStyleTableRecord, AcDbSymbolTableRecord);
RX_DEFINE(AcDbDimStyleTableRecord, AcDbSymbolTableRecord);
RX_DEFINE(AcDbLinetypeTableRecord, AcDbSymbolTableRecord);
RX_DEFINE(AcDbBlockTableRecord, AcDbSymbolTableRecord);

bool AcDbObjectId::isValid() const { return host::Peek(*this) != nullptr; }

AcDbDatabase* AcDbObjectId::database() const { return isValid() ? host::Peek(*this)->database() : nullptr; }

// The order of the checks decides which error the caller sees: an erased object of the wrong class
// gives eWasErased unless openErased is set. Readers may share an object, but a writer excludes
// everyone, itself included. Every failure leaves `object` null and the counts unchanged.
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                     const AcRxClass* required, bool openErased) {
  object = nullptr;
  AcDbObject* found = host::Peek(id);
  if (!found) return id.isNull() ? Acad::eNullObjectId : Acad::ePermanentlyErased;
  if (found->erased_ && !openErased) return Acad::eWasErased;
  if (!found->isKindOf(required)) return Acad::eNotThatKindOfClass;
  if (found->writer_) return Acad::eWasOpenForWrite;
  if (mode == AcDb::kForWrite) {
    if (found->readers_ > 0) return Acad::eWasOpenForRead;
    found->writer_ = true;
    ++g_writers;
  } else {
    ++found->readers_;
  }
  ++host::state.openObjects;
  object = found;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::close() {
  // An object never has a writer and readers at once, so one close ends exactly one open.
  if (writer_) {
    writer_ = false;
    --g_writers;
  } else if (readers_ > 0) {
    --readers_;
  } else {
    Misused(*this, " closed while not open");
    return Acad::eWasNotOpen;
  }
  --host::state.openObjects;
  return Acad::eOk;
}

void AcDbObject::assertReadEnabled() const {
  if (!isWriteEnabled() && readers_ == 0) Misused(*this, " read while not open");
}

void AcDbObject::assertWriteEnabled(bool /*autoUndo*/, bool /*recordModified*/) {
  // An object that is not yet in a database may be changed freely, and such changes are not
  // counted.
  if (!database_) return;
  if (!writer_) Misused(*this, " written while not open for writing");
  if (database_->documentLocks_ == 0) Misused(*this, " written without the document lock");
  ++host::state.writesAnnounced;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
  assertWriteEnabled();
  erased_ = erasing;
  return Acad::eOk;
}

AcDbEntity::Traits& AcDbEntity::traitsForWrite() {
  assertWriteEnabled();
  return traits_;
}

void AcDbEntity::setDatabaseDefaults(AcDbDatabase* database) {
  if (!database) return;
  // For an entity already in a database, each of these calls announces a write, so the count rises
  // by two.
  traitsForWrite().layer = database->clayer();
  traitsForWrite().linetype = database->celtype();
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layer, bool /*doSubents*/, bool /*allowHiddenLayer*/) {
  // A null id and one from a closed drawing are both refused before any write is announced. An
  // erased layer passes, since isValid ignores erasure.
  if (!layer.isValid()) return Acad::eNullObjectId;
  traitsForWrite().layer = layer;
  return Acad::eOk;
}

void AcDbEntity::setCastShadows(bool cast) {
  assertWriteEnabled();
  castShadows_ = cast;
}

void AcDbEntity::setReceiveShadows(bool receive) {
  assertWriteEnabled();
  receiveShadows_ = receive;
}

void AcDbEntity::recordGraphicsModified(bool /*setModified*/) {
  assertWriteEnabled();
  host::Record("recordGraphicsModified");
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const wchar_t*& name) const {
  // Points into the record: the text is good only until the next setName or the end of the record.
  name = name_.c_str();
  return Acad::eOk;
}

void AcDbSymbolTableRecord::setName(const wchar_t* name) {
  assertWriteEnabled();
  name_ = name;
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
  assertWriteEnabled();
  // The block itself must already be in a database. If the entity is in one too, eAlreadyInDb
  // comes back and neither the id nor the list changes.
  const Acad::ErrorStatus status = database()->addAcDbObject(id, entity);
  if (status == Acad::eOk) entities_.push_back(id);
  return status;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& id, AcDbSymbolTableRecord* record) {
  assertWriteEnabled();
  const Acad::ErrorStatus status = database()->addAcDbObject(id, record);
  // The table keeps plain pointers, since the database owns the records. Duplicate names are not
  // checked here; AddRecord does that beforehand.
  if (status == Acad::eOk) records_.push_back(record);
  return status;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const wchar_t* name, AcDbObjectId& id) const {
  for (const AcDbSymbolTableRecord* record : records_) {
    const wchar_t* recordName = nullptr;
    record->getName(recordName);
    // Skipping erased records lets a name be used again after its record is erased. On failure
    // `id` is left as it was, which FindRecord relies on to return the null id.
    if (record->isErased() || _wcsicmp(recordName, name) != 0) continue;
    id = record->objectId();
    return Acad::eOk;
  }
  return Acad::eKeyNotFound;
}

AcDbSymbolTableIterator AcDbSymbolTable::newIterator() const {
  // The ids are copied, so records added during a walk do not appear in it, and ones erased
  // meanwhile still do.
  std::vector<AcDbObjectId> ids;
  for (const AcDbSymbolTableRecord* record : records_) {
    if (!record->isErased()) ids.push_back(record->objectId());
  }
  return AcDbSymbolTableIterator(std::move(ids));
}

template <class Object>
AcDbObjectId AcDbDatabase::addNew() {
  AcDbObjectPointer<Object> object;
  object.acquire(new Object);
  AcDbObjectId id;
  // Once added, the object has a database, so the pointer's destructor closes it instead of
  // deleting it.
  addAcDbObject(id, object.object());
  return id;
}

// Members are initialised in the order of their declaration, which matters here: objects_ and
// documentLocks_ must exist before addNew and AddRecord use them, and the layer and linetype
// tables before their first records.
AcDbDatabase::AcDbDatabase(AcDb::UnitsValue units)
    : units_(units),
      layers_(addNew<AcDbSymbolTable>()),
      textStyles_(addNew<AcDbSymbolTable>()),
      dimStyles_(addNew<AcDbSymbolTable>()),
      linetypes_(addNew<AcDbSymbolTable>()),
      modelSpace_(addNew<AcDbBlockTableRecord>()),
      currentLayer_(host::AddRecord<AcDbLayerTableRecord>(layers_, L"0")),
      currentLinetype_(host::AddRecord<AcDbLinetypeTableRecord>(linetypes_, L"CONTINUOUS")) {
  host::AddRecord<AcDbTextStyleTableRecord>(textStyles_, L"Standard");
  host::AddRecord<AcDbDimStyleTableRecord>(dimStyles_, L"Standard");
}

AcDbDatabase::~AcDbDatabase() {
  for (const auto& object : objects_) {
    // The slot is cleared, not removed, so that the handles of other drawings keep their places.
    g_objects[object->id_.handle()] = nullptr;
    // An object still open for writing would otherwise keep g_writers above zero for good.
    if (object->writer_) --g_writers;
  }
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* object) {
  if (object->database_) return Acad::eAlreadyInDb;
  g_objects.push_back(object);
  objects_.emplace_back(object);
  // The very first object gets handle 1, as slot 0 is taken. The id has to be set before the open
  // below, which finds the object through it.
  id = object->id_ = AcDbObjectId(g_objects.size() - 1);
  object->database_ = this;
  AcDbObject* opened = nullptr;
  return acdbOpenAcDbObject(opened, id, AcDb::kForWrite, AcDbObject::desc());
}

AcAxDocLock::AcAxDocLock() : AcAxDocLock(acdbHostApplicationServices()->workingDatabase()) {}

// Locks nest, because the database keeps a count. The database must outlive the lock, whose
// destructor counts down again; locksTaken is not reduced.
AcAxDocLock::AcAxDocLock(AcDbDatabase* database) : database_(database) {
  if (!database_) return;
  ++database_->documentLocks_;
  ++host::state.locksHeld;
  ++host::state.locksTaken;
}

AcAxDocLock::~AcAxDocLock() {
  if (!database_) return;
  --database_->documentLocks_;
  --host::state.locksHeld;
}

AcDbHostApplicationServices* acdbHostApplicationServices() {
  static AcDbHostApplicationServices services;
  return &services;
}
