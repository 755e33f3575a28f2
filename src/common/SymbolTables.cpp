/*
 * Turns symbol table records into names and value lists, and layer names back into ids. The list
 * functions share ListRecords, which pairs each name with its id so that a cookie can later be
 * traced to its record. The style names go through RecordName and can fail, while linetype and
 * layer names fall back to a default through NameOr.
 */
#include "common/SymbolTables.h"

namespace orvane {
namespace {

template <class Record>
Result<std::wstring> RecordName(AcDbObjectId id) {
  // The record is open only within this function, so its name is copied into a string before it
  // closes.
  const AcDbObjectPointer<Record> record(id, AcDb::kForRead);
  const wchar_t* name = nullptr;
  if (record.openStatus() != Acad::eOk || record->getName(name) != Acad::eOk) return NoValue{E_FAIL};
  return std::wstring(name);
}

template <class Record, class Out>
HRESULT HandOutName(AcDbObjectId id, Out* out) {
  const auto [name, status] = RecordName<Record>(id);
  return FAILED(status) ? status : HandOut(name, out);
}

// The member function pointer names the table and Record the type of its entries. The caller's id
// list is replaced only on success.
template <class Record>
HRESULT ListRecords(AcDbObjectId (AcDbDatabase::*tableId)() const, CALPOLESTR* texts, CADWORD* cookies,
                    PredefinedIdList& offered) {
  const AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  if (!database) return E_FAIL;
  const AcDbObjectPointer<AcDbSymbolTable> table((database->*tableId)(), AcDb::kForRead);
  if (table.openStatus() != Acad::eOk) return E_FAIL;

  std::vector<std::wstring> names;
  PredefinedIdList ids;
  for (AcDbSymbolTableIterator record = table->newIterator(); !record.done(); record.step()) {
    auto [name, status] = RecordName<Record>(record.getRecordId());
    // A record without a readable name is left out of both vectors, which keeps positions equal.
    // If the second of three is skipped, cookie 1 stands for the third.
    if (FAILED(status)) continue;
    names.push_back(std::move(name));
    ids.push_back(record.getRecordId());
  }
  RETURN_IF_FAILED(HandOut(Numbered(names), texts, cookies));
  // Comes after the hand-out, so that a failed call leaves the ids that match the list offered
  // before.
  offered = std::move(ids);
  return S_OK;
}

// The fallback serves both for an invalid id, which is not looked up at all, and for a lookup that
// yields an empty name.
TWCString NameOr(AcDbObjectId id, const wchar_t* fallback) {
  const TWCString name = id.isValid() ? LumExport::GetSymbolName(id) : TWCString();
  return name.IsEmpty() ? TWCString(fallback) : name;
}

}  // namespace

HRESULT GetTextStyleList(CALPOLESTR* texts, CADWORD* cookies, PredefinedIdList& ids) {
  return ListRecords<AcDbTextStyleTableRecord>(&AcDbDatabase::textStyleTableId, texts, cookies, ids);
}

HRESULT GetDimStyleList(CALPOLESTR* texts, CADWORD* cookies, PredefinedIdList& ids) {
  return ListRecords<AcDbDimStyleTableRecord>(&AcDbDatabase::dimStyleTableId, texts, cookies, ids);
}

HRESULT GetLinetypeList(CALPOLESTR* texts, CADWORD* cookies, PredefinedIdList& ids) {
  return ListRecords<AcDbLinetypeTableRecord>(&AcDbDatabase::linetypeTableId, texts, cookies, ids);
}

HRESULT TextStyleIdToVariant(AcDbObjectId id, VARIANT* name) { return HandOutName<AcDbTextStyleTableRecord>(id, name); }
HRESULT DimStyleIdToVariant(AcDbObjectId id, VARIANT* name) { return HandOutName<AcDbDimStyleTableRecord>(id, name); }
HRESULT GetTextStyleName(AcDbObjectId id, BSTR* name) { return HandOutName<AcDbTextStyleTableRecord>(id, name); }
HRESULT GetDimStyleName(AcDbObjectId id, BSTR* name) { return HandOutName<AcDbDimStyleTableRecord>(id, name); }

// A null id succeeds here with the fallback name, whereas the style functions above report E_FAIL
// for it.
HRESULT LinetypeIdToVariant(AcDbObjectId id, VARIANT* name) { return HandOut(GetLinetypeName(id), name); }
TWCString GetLinetypeName(AcDbObjectId id) { return NameOr(id, L"CONTINUOUS"); }

TWCString GetLayerNameFromId(AcDbObjectId id) { return NameOr(id, L"0"); }

AcDbObjectId GetLayerIdFromName(TextView name) {
  // Layer "0" is answered without a lookup, as the null id that GetLayerNameFromId turns back into
  // "0".
  return name == L"0" ? AcDbObjectId() : LumExport::GetLayerIdFromString(name.c_str(), nullptr);
}

}  // namespace orvane
