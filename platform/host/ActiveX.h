// The host's support for entity wrappers: binding, events, the inherited automation members, point VARIANTs.
#pragma once

#include <array>
#include <span>

#include "com/ConnectionPoint.h"
#include "com/TypeInfoHolder.h"
#include "host/Database.h"
#include "host/Editor.h"
#include "hostlib.h"

// How the host ties a wrapper to a database object.
struct IAcadBaseObject : IUnknown {
  // A null `objId` asks for a new object in `ownerId`, and receives its id.
  STDMETHOD(SetObjectId)(AcDbObjectId& objId, AcDbObjectId ownerId = {}, TCHAR* keyName = nullptr) = 0;
  STDMETHOD(GetObjectId)(AcDbObjectId* objId) = 0;
  STDMETHOD(Clone)(AcDbObjectId ownerId, IUnknown** clone) = 0;
  STDMETHOD(GetClassID)(CLSID& clsid) = 0;
  STDMETHOD(NullObjectId)() = 0;
  STDMETHOD(OnModified)() = 0;
};
__CRT_UUID_DECL(IAcadBaseObject, 0xF45DB262, 0xC018, 0x425F, 0xBA, 0xE7, 0x90, 0x31, 0xA1, 0x67, 0x61, 0x4D);

// The later form of the binding interface. No wrapper hands it out, so this host gives it nothing further.
struct IAcadBaseObject2 : IAcadBaseObject {};
__CRT_UUID_DECL(IAcadBaseObject2, 0xC466C5F6, 0x00BC, 0x4027, 0x91, 0xCE, 0x6D, 0x4C, 0x4F, 0x8A, 0x5F, 0x97);

struct IRetrieveApplication : IUnknown {
  STDMETHOD(SetApplicationObject)(IDispatch* application) = 0;
  STDMETHOD(GetApplicationObject)(IDispatch** application) = 0;
};
__CRT_UUID_DECL(IRetrieveApplication, 0x7C7225DD, 0xD4D0, 0x4CBD, 0xA5, 0x17, 0xDD, 0xB0, 0x8E, 0x4E, 0xDF, 0x67);

// Names the entity on which the inherited automation members work, and does their work.
class AcAxObjectRef {
 public:
  void acquire(AcDbObjectId id) { id_ = id; }

  HRESULT getHandle(BSTR* handle) const noexcept;
  HRESULT getObjectName(BSTR* name) const noexcept;
  HRESULT erase() const noexcept;

  // One of the entity's traits. A symbol table record travels by name.
  template <class Trait, class Value>
  HRESULT get(Trait AcDbEntity::Traits::*trait, Value* value) const noexcept;
  template <class Trait, class Value>
  HRESULT put(Trait AcDbEntity::Traits::*trait, Value value) const noexcept;

 private:
  AcDbObjectId id_;
};

// Binding, the two connection points and the application object: the same in every wrapper.
class IAcadBaseObjectImpl : public IAcadBaseObject2, public IConnectionPointContainer, public IRetrieveApplication {
 public:
  STDMETHODIMP SetObjectId(AcDbObjectId& objId, AcDbObjectId ownerId, TCHAR* keyName) override;
  STDMETHODIMP GetObjectId(AcDbObjectId* objId) override;
  STDMETHODIMP Clone(AcDbObjectId ownerId, IUnknown** clone) override;
  STDMETHODIMP NullObjectId() override;
  STDMETHODIMP OnModified() override;

  virtual ~IAcadBaseObjectImpl() = default;
  virtual HRESULT CreateNewObject(AcDbObjectId& objId, AcDbObjectId& ownerId, TCHAR* keyName) = 0;

  STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override {
    return ConnectionPoint::Enumerate(points_, points);
  }
  STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override {
    return ConnectionPoint::Find(points_, iid, point);
  }

  STDMETHODIMP SetApplicationObject(IDispatch* application) override;
  STDMETHODIMP GetApplicationObject(IDispatch** application) override;

 protected:
  // Points the wrapper, its inherited members included, at an entity or at none.
  virtual void Rebind(AcDbObjectId id);

  AcDbObjectId m_objId;
  AcAxObjectRef m_objRef;

 private:
  std::array<ConnectionPoint, 2> points_{
      {{*this, __uuidof(IAcadObjectEvents)}, {*this, __uuidof(IPropertyNotifySink)}}};
  Microsoft::WRL::ComPtr<IDispatch> application_;
};

// The inherited part of an entity's dual interface.
template <class Interface>
class IAcadEntityDispatchImpl : public IDispatchImpl<Interface>, public IAcadBaseObjectImpl {
  using Traits = AcDbEntity::Traits;

 public:
  // An object is made even when its type information cannot be loaded yet.
  IAcadEntityDispatchImpl() { this->typeInfo_.Load(acrxProductLCID()); }

  STDMETHODIMP get_Handle(BSTR* value) override { return m_objRef.getHandle(value); }
  STDMETHODIMP get_ObjectName(BSTR* value) override { return m_objRef.getObjectName(value); }
  STDMETHODIMP Erase() override { return m_objRef.erase(); }
  STDMETHODIMP get_Color(AcColor* value) override { return m_objRef.get(&Traits::color, value); }
  STDMETHODIMP put_Color(AcColor value) override { return m_objRef.put(&Traits::color, value); }
  STDMETHODIMP get_Layer(BSTR* value) override { return m_objRef.get(&Traits::layer, value); }
  STDMETHODIMP put_Layer(BSTR value) override { return m_objRef.put(&Traits::layer, value); }
  STDMETHODIMP get_Linetype(BSTR* value) override { return m_objRef.get(&Traits::linetype, value); }
  STDMETHODIMP put_Linetype(BSTR value) override { return m_objRef.put(&Traits::linetype, value); }
  STDMETHODIMP get_LinetypeScale(double* value) override { return m_objRef.get(&Traits::linetypeScale, value); }
  STDMETHODIMP put_LinetypeScale(double value) override { return m_objRef.put(&Traits::linetypeScale, value); }
  STDMETHODIMP get_PlotStyleName(BSTR* value) override { return m_objRef.get(&Traits::plotStyle, value); }
  STDMETHODIMP put_PlotStyleName(BSTR value) override { return m_objRef.put(&Traits::plotStyle, value); }
  STDMETHODIMP get_Lineweight(long* value) override { return m_objRef.get(&Traits::lineweight, value); }
  STDMETHODIMP put_Lineweight(long value) override { return m_objRef.put(&Traits::lineweight, value); }
  STDMETHODIMP get_Hyperlinks(BSTR* value) override { return m_objRef.get(&Traits::hyperlinks, value); }
  STDMETHODIMP put_Hyperlinks(BSTR value) override { return m_objRef.put(&Traits::hyperlinks, value); }
  STDMETHODIMP get_Material(BSTR* value) override { return m_objRef.get(&Traits::material, value); }
  STDMETHODIMP put_Material(BSTR value) override { return m_objRef.put(&Traits::material, value); }
};

// A point travels as an array of doubles; from a script it may come as an array of VARIANTs that hold numbers.
// Reading anything else, another length, or a coordinate that is not finite is E_INVALIDARG.
HRESULT AcAxReadCoordinates(const VARIANT& variant, std::span<double> coordinates) noexcept;
HRESULT AcAxWriteCoordinates(std::span<const double> coordinates, VARIANT* variant) noexcept;

template <size_t Dimensions>
struct AcAxPoint : std::array<double, Dimensions> {
  HRESULT fromVariant(const VARIANT& variant) { return AcAxReadCoordinates(variant, *this); }
  HRESULT setVariant(VARIANT* variant) const { return AcAxWriteCoordinates(*this, variant); }
};

using AcAxPoint2d = AcAxPoint<2>;
using AcAxPoint3d = AcAxPoint<3>;
