/*
 * Does the work behind the wrappers' inherited members, their binding and their point arguments. A
 * property call goes from AcAxObjectRef through WithEntity, which opens the entity, to the HandOut
 * or Store overload that fits the trait's type. The binding half keeps the entity's id for the
 * wrapper and for its AcAxObjectRef alike, and tells connected sinks of changes. Coordinates are
 * checked on the way in and leave as a new array of doubles.
 */
#include "host/ActiveX.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "host/Control.h"

using Microsoft::WRL::ComPtr;
using Traits = AcDbEntity::Traits;

namespace {

// The lock is declared before the entity pointer, so the entity is closed before the lock is
// released. The entity's id goes to the lock for writing only. An entity that cannot be opened
// gives E_ACCESSDENIED, and the work is not run.
template <class Work>
HRESULT WithEntity(AcDbObjectId id, AcDb::OpenMode mode, Work work) noexcept {
  return ComCall([&] {
    const AcAxDocLock lock(mode == AcDb::kForWrite ? id : AcDbObjectId());
    const AcDbObjectPointer<AcDbEntity> entity(id, mode);
    return entity.openStatus() == Acad::eOk ? work(*entity) : E_ACCESSDENIED;
  });
}

template <class Number>
HRESULT HandOut(Number number, Number* out) {
  *out = number;
  return S_OK;
}

HRESULT HandOut(const std::wstring& text, BSTR* out) {
  *out = SysAllocString(text.c_str());
  return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT HandOut(AcDbObjectId record, BSTR* out) { return HandOut(host::RecordName(record), out); }

template <class Number>
HRESULT Store(AcDbEntity& entity, Number Traits::*trait, Number number) {
  // Refuses NaN and infinities before traitsForWrite, so the entity stays untouched. Whole numbers
  // always pass.
  if (!std::isfinite(number)) return E_INVALIDARG;
  entity.traitsForWrite().*trait = number;
  return S_OK;
}

HRESULT Store(AcDbEntity& entity, std::wstring Traits::*trait, BSTR text) {
  // A null BSTR stands for an empty text, by COM convention.
  entity.traitsForWrite().*trait = text ? text : L"";
  return S_OK;
}

HRESULT Store(AcDbEntity& entity, AcDbObjectId Traits::*trait, BSTR name) {
  const AcDbDatabase& database = *entity.database();
  // Any id trait other than the layer is looked up among the linetypes, so a further kind of
  // record needs its own case here.
  const AcDbObjectId table = trait == &Traits::layer ? database.layerTableId() : database.linetypeTableId();
  const AcDbObjectId record = host::FindRecord(table, name ? name : L"");
  if (record.isNull()) return E_INVALIDARG;
  entity.traitsForWrite().*trait = record;
  return S_OK;
}

HRESULT ReadCoordinate(VARTYPE type, const void* elements, size_t index, double& coordinate) {
  if (type == VT_R8) {
    coordinate = static_cast<const double*>(elements)[index];
  } else {
    VARIANT element = static_cast<const VARIANT*>(elements)[index];
    VARIANT number{};
    // An empty VARIANT would convert to 0, so it is refused by name. The invariant locale reads
    // the text "1.5" alike on every system.
    if (element.vt == VT_EMPTY || FAILED(VariantChangeTypeEx(&number, &element, LOCALE_INVARIANT, 0, VT_R8))) {
      return E_INVALIDARG;
    }
    coordinate = number.dblVal;
  }
  return std::isfinite(coordinate) ? S_OK : E_INVALIDARG;
}

HRESULT ReadCoordinates(const VARIANT& variant, std::span<double> coordinates) {
  if (variant.vt != (VT_ARRAY | VT_R8) && variant.vt != (VT_ARRAY | VT_VARIANT)) return E_INVALIDARG;
  const SAFEARRAY* array = variant.parray;
  if (!array || array->cDims != 1 || array->rgsabound[0].cElements != coordinates.size()) return E_INVALIDARG;
  // Coordinates are written as they are read: if the second of three is refused, the first is
  // already overwritten. Callers must not use the target after a failure.
  for (size_t index = 0; index < coordinates.size(); ++index) {
    RETURN_IF_FAILED(ReadCoordinate(variant.vt & VT_TYPEMASK, array->pvData, index, coordinates[index]));
  }
  return S_OK;
}

}  // namespace

HRESULT AcAxObjectRef::getHandle(BSTR* handle) const noexcept {
  if (!handle) return E_POINTER;
  // The handle comes from the id alone; opening the entity makes the call fail where there is none
  // to open.
  return WithEntity(id_, AcDb::kForRead, [&](AcDbEntity&) {
    return HandOut((std::wostringstream() << std::hex << std::uppercase << id_.handle()).str(), handle);
  });
}

HRESULT AcAxObjectRef::getObjectName(BSTR* name) const noexcept {
  if (!name) return E_POINTER;
  return WithEntity(id_, AcDb::kForRead, [&](AcDbEntity& entity) {
    const std::string_view ascii = entity.isA()->name();
    return HandOut(std::wstring(ascii.begin(), ascii.end()), name);
  });
}

HRESULT AcAxObjectRef::erase() const noexcept {
  return WithEntity(id_, AcDb::kForWrite,
                    [](AcDbEntity& entity) { return entity.erase() == Acad::eOk ? S_OK : E_FAIL; });
}

template <class Trait, class Value>
HRESULT AcAxObjectRef::get(Trait Traits::*trait, Value* value) const noexcept {
  if (!value) return E_POINTER;
  return WithEntity(id_, AcDb::kForRead, [&](AcDbEntity& entity) { return HandOut(entity.traits().*trait, value); });
}

template <class Trait, class Value>
HRESULT AcAxObjectRef::put(Trait Traits::*trait, Value value) const noexcept {
  return WithEntity(id_, AcDb::kForWrite, [&](AcDbEntity& entity) { return Store(entity, trait, value); });
}

// The templates are defined in this file but called from the header, so a trait of a new type
// needs its pair here to link.
template HRESULT AcAxObjectRef::get(long Traits::*, long*) const noexcept;
template HRESULT AcAxObjectRef::put(long Traits::*, long) const noexcept;
template HRESULT AcAxObjectRef::get(double Traits::*, double*) const noexcept;
template HRESULT AcAxObjectRef::put(double Traits::*, double) const noexcept;
template HRESULT AcAxObjectRef::get(std::wstring Traits::*, BSTR*) const noexcept;
template HRESULT AcAxObjectRef::put(std::wstring Traits::*, BSTR) const noexcept;
template HRESULT AcAxObjectRef::get(AcDbObjectId Traits::*, BSTR*) const noexcept;
template HRESULT AcAxObjectRef::put(AcDbObjectId Traits::*, BSTR) const noexcept;

STDMETHODIMP IAcadBaseObjectImpl::SetObjectId(AcDbObjectId& objId, AcDbObjectId ownerId, TCHAR* keyName) {
  // A bound wrapper must pass through NullObjectId before it can take another entity.
  // CreateNewObject may succeed and leave the id null; the wrapper then stays unbound.
  if (!m_objId.isNull()) return E_FAIL;
  if (objId.isNull()) RETURN_IF_FAILED(CreateNewObject(objId, ownerId, keyName));
  Rebind(objId);
  return S_OK;
}

STDMETHODIMP IAcadBaseObjectImpl::GetObjectId(AcDbObjectId* objId) {
  if (!objId) return E_POINTER;
  *objId = m_objId;
  return S_OK;
}

STDMETHODIMP IAcadBaseObjectImpl::Clone(AcDbObjectId, IUnknown**) { return E_NOTIMPL; }

STDMETHODIMP IAcadBaseObjectImpl::NullObjectId() {
  Rebind({});
  return S_OK;
}

// Both copies of the id must change together, because the inherited members work through m_objRef.
void IAcadBaseObjectImpl::Rebind(AcDbObjectId id) {
  m_objId = id;
  m_objRef.acquire(id);
}

STDMETHODIMP IAcadBaseObjectImpl::OnModified() {
  ComPtr<IAcadObject> self;
  // The cast picks one of several IUnknown bases, as the bare call would be ambiguous. The
  // reference held in self keeps the wrapper alive while sinks run.
  RETURN_IF_FAILED(static_cast<IAcadBaseObject*>(this)->QueryInterface(IID_PPV_ARGS(&self)));
  points_[0].Fire<IAcadObjectEvents>([&](IAcadObjectEvents& sink) { sink.Modified(self.Get()); });
  points_[1].Fire<IPropertyNotifySink>([](IPropertyNotifySink& sink) { sink.OnChanged(DISPID_UNKNOWN); });
  return S_OK;
}

STDMETHODIMP IAcadBaseObjectImpl::SetApplicationObject(IDispatch* application) {
  if (application_.Get()) return E_FAIL;
  application_ = application;
  return S_OK;
}

STDMETHODIMP IAcadBaseObjectImpl::GetApplicationObject(IDispatch** application) {
  if (!application) return E_POINTER;
  application_.CopyTo(application);
  // With no application set, the caller gets a null pointer along with E_FAIL.
  return *application ? S_OK : E_FAIL;
}

// A script hands its variables over by reference, and need not have aligned them: only the system may follow one.
HRESULT AcAxReadCoordinates(const VARIANT& variant, std::span<double> coordinates) noexcept {
  if (!(variant.vt & VT_BYREF)) return ReadCoordinates(variant, coordinates);
  // The copy in reference is shallow and owns nothing, so it is not cleared. VariantCopyInd gives
  // direct its own content, which must be cleared whatever the reading returns.
  VARIANT reference = variant, direct{};
  if (const HRESULT copied = VariantCopyInd(&direct, &reference); FAILED(copied)) {
    return copied == E_OUTOFMEMORY ? copied : E_INVALIDARG;
  }
  const HRESULT result = ReadCoordinates(direct, coordinates);
  VariantClear(&direct);
  return result;
}

HRESULT AcAxWriteCoordinates(std::span<const double> coordinates, VARIANT* variant) noexcept {
  SAFEARRAY* array = SafeArrayCreateVector(VT_R8, 0, static_cast<ULONG>(coordinates.size()));
  if (!array) return E_OUTOFMEMORY;
  std::ranges::copy(coordinates, static_cast<double*>(array->pvData));
  // Earlier content of the VARIANT is overwritten, not freed. From here on the array belongs to
  // the caller.
  variant->vt = VT_ARRAY | VT_R8;
  variant->parray = array;
  return S_OK;
}
