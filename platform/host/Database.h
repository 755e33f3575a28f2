// The host's drawing database: ids, objects that are opened and closed, entities and symbol tables.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Acad {
enum ErrorStatus {
  eOk,
  eInvalidInput,
  eNullObjectId,
  ePermanentlyErased,
  eWasErased,
  eNotThatKindOfClass,
  eWasOpenForRead,
  eWasOpenForWrite,
  eWasNotOpen,
  eKeyNotFound,
  eAlreadyInDb,
};
}  // namespace Acad

namespace AcDb {
enum OpenMode { kForRead, kForWrite };
enum UnitsValue { kUnitsMillimeters, kUnitsMeters };
enum TextHorzMode : int { kTextLeft, kTextCenter, kTextRight, kTextAlign, kTextMid, kTextFit };
enum TextVertMode : int { kTextBase, kTextBottom, kTextVertMid, kTextTop };
}  // namespace AcDb

class AcDbDatabase;
class AcDbEntity;
class AcDbObject;

// The run-time class of a database object. An entity class with a COM face names its coclass by ProgID.
class AcRxClass {
 public:
  using Constructor = AcDbEntity* (*)();

  AcRxClass(const char* name, const AcRxClass* parent, const char* progId = nullptr, Constructor create = nullptr);

  const char* name() const { return name_; }
  const char* progId() const { return progId_; }
  AcDbEntity* create() const { return create_(); }
  bool isDerivedFrom(const AcRxClass* other) const {
    return this == other || (parent_ && parent_->isDerivedFrom(other));
  }

 private:
  const char* name_;
  const AcRxClass* parent_;
  const char* progId_;
  Constructor create_;
};

// Inside a class: it has a run-time class of its own. RX_DEFINE, in a source file, supplies it.
#define RX_DECLARE()        \
 public:                    \
  static AcRxClass* desc(); \
  AcRxClass* isA() const override

#define RX_DEFINE(Class, Parent, ...)                                            \
  static AcRxClass rx##Class(#Class, Parent::desc() __VA_OPT__(, ) __VA_ARGS__); \
  AcRxClass* Class::desc() { return &rx##Class; }                                \
  AcRxClass* Class::isA() const { return &rx##Class; }

class AcDbObjectId {
 public:
  constexpr AcDbObjectId() = default;

  bool isNull() const { return handle_ == 0; }
  // Whether the id names an object, erased or not, of a drawing that is still open.
  bool isValid() const;
  AcDbDatabase* database() const;
  std::uint64_t handle() const { return handle_; }
  bool operator==(const AcDbObjectId&) const = default;

 private:
  friend AcDbDatabase;
  explicit AcDbObjectId(std::uint64_t handle) : handle_(handle) {}

  std::uint64_t handle_ = 0;
};

// Opens an object of class `required`, or of one derived from it: for many readers, or for one writer.
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                     const AcRxClass* required, bool openErased = false);

// Misuse, such as a write without the right to it or a second close, is reported as a fault of the caller.
class AcDbObject {
 public:
  AcDbObject() = default;
  AcDbObject(const AcDbObject&) = delete;
  AcDbObject& operator=(const AcDbObject&) = delete;
  virtual ~AcDbObject() = default;

  static AcRxClass* desc();
  virtual AcRxClass* isA() const;
  bool isKindOf(const AcRxClass* other) const { return isA()->isDerivedFrom(other); }

  AcDbObjectId objectId() const { return id_; }
  AcDbDatabase* database() const { return database_; }

  Acad::ErrorStatus close();
  bool isWriteEnabled() const { return writer_ || !database_; }
  void assertReadEnabled() const;
  void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);

  Acad::ErrorStatus erase(bool erasing = true);
  bool isErased() const { return erased_; }

 private:
  friend AcDbDatabase;
  friend Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*&, AcDbObjectId, AcDb::OpenMode, const AcRxClass*, bool);

  AcDbObjectId id_;
  AcDbDatabase* database_ = nullptr;
  int readers_ = 0;
  bool writer_ = false;
  bool erased_ = false;
};

// Holds an object open, or owns a new one until it has been added to a database.
template <class Object>
class AcDbObjectPointer {
 public:
  AcDbObjectPointer() = default;
  AcDbObjectPointer(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) { open(id, mode, openErased); }
  AcDbObjectPointer(const AcDbObjectPointer&) = delete;
  AcDbObjectPointer& operator=(const AcDbObjectPointer&) = delete;
  ~AcDbObjectPointer() { close(); }

  Acad::ErrorStatus open(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
    close();
    AcDbObject* opened = nullptr;
    status_ = acdbOpenAcDbObject(opened, id, mode, Object::desc(), openErased);
    object_ = static_cast<Object*>(opened);
    return status_;
  }

  // Takes over an object that is open or new; null leaves the pointer empty.
  void acquire(Object* object) {
    close();
    object_ = object;
    status_ = object ? Acad::eOk : Acad::eNullObjectId;
  }

  void close() {
    Object* object = std::exchange(object_, nullptr);
    if (!object) return;
    if (object->database()) {
      object->close();
    } else {
      delete object;
    }
  }

  Acad::ErrorStatus openStatus() const { return status_; }
  Object* object() const { return object_; }
  Object* operator->() const { return object_; }
  Object& operator*() const { return *object_; }

 private:
  Object* object_ = nullptr;
  Acad::ErrorStatus status_ = Acad::eNullObjectId;
};

// A true colour or a colour index, packed with its kind into 32 bits.
class AcCmColor {
 public:
  std::uint32_t color() const { return packed_; }
  void setColor(std::uint32_t packed) { packed_ = packed; }

 private:
  std::uint32_t packed_ = 0xC0000000;  // by layer
};

class AcDbEntity : public AcDbObject {
  RX_DECLARE();

  // The properties that the host's own automation members show.
  struct Traits {
    long color = 256;      // by layer
    long lineweight = -1;  // by layer
    double linetypeScale = 1;
    AcDbObjectId layer;
    AcDbObjectId linetype;
    std::wstring plotStyle = L"ByLayer";
    std::wstring material = L"ByLayer";
    std::wstring hyperlinks;
  };

  const Traits& traits() const { return traits_; }
  Traits& traitsForWrite();

  void setDatabaseDefaults(AcDbDatabase* database);
  AcDbObjectId layerId() const { return traits_.layer; }
  Acad::ErrorStatus setLayer(AcDbObjectId layer, bool doSubents = true, bool allowHiddenLayer = false);

  bool castShadows() const { return castShadows_; }
  void setCastShadows(bool cast);
  bool receiveShadows() const { return receiveShadows_; }
  void setReceiveShadows(bool receive);

  void recordGraphicsModified(bool setModified = true);

 private:
  Traits traits_;
  bool castShadows_ = true;
  bool receiveShadows_ = true;
};

class AcDbSymbolTableRecord : public AcDbObject {
  RX_DECLARE();

  Acad::ErrorStatus getName(const wchar_t*& name) const;
  void setName(const wchar_t* name);

 private:
  std::wstring name_;
};

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
  RX_DECLARE();
};

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
  RX_DECLARE();
};

class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord {
  RX_DECLARE();
};

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
  RX_DECLARE();
};

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
  RX_DECLARE();

  // The entity stays open for writing.
  Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
  const std::vector<AcDbObjectId>& entities() const { return entities_; }

 private:
  std::vector<AcDbObjectId> entities_;
};

// Walks the records of a table that are not erased, in the order in which they were added.
class AcDbSymbolTableIterator {
 public:
  explicit AcDbSymbolTableIterator(std::vector<AcDbObjectId> ids) : ids_(std::move(ids)) {}

  bool done() const { return position_ == ids_.size(); }
  void step() { ++position_; }
  AcDbObjectId getRecordId() const { return ids_[position_]; }

 private:
  std::vector<AcDbObjectId> ids_;
  size_t position_ = 0;
};

class AcDbSymbolTable : public AcDbObject {
  RX_DECLARE();

  // The record stays open for writing.
  Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* record);
  // Names are compared without regard to case.
  Acad::ErrorStatus getAt(const wchar_t* name, AcDbObjectId& id) const;
  AcDbSymbolTableIterator newIterator() const;

 private:
  std::vector<AcDbSymbolTableRecord*> records_;
};

// A new database has model space, layer "0", text and dimension style "Standard" and linetype "CONTINUOUS".
class AcDbDatabase {
 public:
  explicit AcDbDatabase(AcDb::UnitsValue units);
  AcDbDatabase(const AcDbDatabase&) = delete;
  AcDbDatabase& operator=(const AcDbDatabase&) = delete;
  ~AcDbDatabase();

  // Takes ownership of the object, which stays open for writing.
  Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* object);

  AcDbObjectId layerTableId() const { return layers_; }
  AcDbObjectId textStyleTableId() const { return textStyles_; }
  AcDbObjectId dimStyleTableId() const { return dimStyles_; }
  AcDbObjectId linetypeTableId() const { return linetypes_; }
  AcDbObjectId currentSpaceId() const { return modelSpace_; }

  AcDbObjectId clayer() const { return currentLayer_; }
  void setClayer(AcDbObjectId layer) { currentLayer_ = layer; }
  AcDbObjectId celtype() const { return currentLinetype_; }
  AcDb::UnitsValue insunits() const { return units_; }

  // Where applications keep objects of their own.
  std::map<std::wstring, AcDbObjectId>& namedObjects() { return namedObjects_; }

 private:
  friend AcDbObject;
  friend class AcAxDocLock;

  template <class Object>
  AcDbObjectId addNew();

  AcDb::UnitsValue units_;
  int documentLocks_ = 0;
  std::vector<std::unique_ptr<AcDbObject>> objects_;
  std::map<std::wstring, AcDbObjectId> namedObjects_;
  AcDbObjectId layers_, textStyles_, dimStyles_, linetypes_, modelSpace_, currentLayer_, currentLinetype_;
};

// Locks the document of an object's database for as long as it lives. A null id locks nothing.
class AcAxDocLock {
 public:
  AcAxDocLock();  // of the current document
  explicit AcAxDocLock(AcDbObjectId id) : AcAxDocLock(id.database()) {}
  explicit AcAxDocLock(AcDbDatabase* database);
  AcAxDocLock(const AcAxDocLock&) = delete;
  AcAxDocLock& operator=(const AcAxDocLock&) = delete;
  ~AcAxDocLock();

 private:
  AcDbDatabase* database_;
};

class AcDbHostApplicationServices {
 public:
  AcDbDatabase* workingDatabase() const { return working_; }
  void setWorkingDatabase(AcDbDatabase* database) { working_ = database; }

 private:
  AcDbDatabase* working_ = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
