/*
 * Meets the server the way a COM client does: through the DLL's exports, class objects,
 * registration, late binding, aggregation and connection points. Tests on Server deal with the DLL
 * or with wrappers they create themselves, while tests on Wall use the fixture's own bound
 * wrapper. Client plays the foreign object in both of its roles, and its reference count shows
 * whether what a wrapper took was given back. Unload state and registration outlive a single test,
 * so pointers are dropped in a set order and each test that unregisters the server registers it
 * again.
 */
#include <olectl.h>

#include <bit>

#include "com/Application.h"
#include "kernel/Walls.h"
#include "support/Fixture.h"

namespace {

constexpr CLSID kWall = {0x692ECA6F, 0x40CB, 0x4FE8, {0xB5, 0xD4, 0x63, 0xAE, 0xD1, 0x44, 0x65, 0xF9}};
// An interface id, not a class id: it serves as the unknown class for GetClassObject and as the
// source that error information must name.
constexpr IID kWallInterface = {0x185DCC75, 0x999F, 0x4976, {0xA6, 0x71, 0x4B, 0x5A, 0x5F, 0x01, 0x21, 0xCC}};

HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  return Export<HRESULT(REFCLSID, REFIID, void**)>("DllGetClassObject")(clsid, iid, object);
}

HRESULT CanUnload() { return Export<HRESULT()>("DllCanUnloadNow")(); }

// A client's object: the outer part of an aggregate, or a sink of both connection points.
struct Client : IAcadObjectEvents, IPropertyNotifySink {
  // Each base has its own pointer into the object, so the id must pick the matching cast. Any
  // other id, IUnknown included, gets the first base, the same pointer as Unknown() returns; the
  // identity checks compare against it.
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    *object = static_cast<IAcadObjectEvents*>(this);
    if (iid == IID_IPropertyNotifySink) *object = static_cast<IPropertyNotifySink*>(this);
    ++references;
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
  // Never deletes: a Client lives on the test's stack, and the count is there to be read.
  STDMETHODIMP_(ULONG) Release() override { return --references; }
  STDMETHODIMP Modified(IDispatch* object) override {
    // Kept without a reference, for comparison only.
    modified = object;
    return Note("Modified");
  }
  STDMETHODIMP OnChanged(DISPID dispid) override { return Note(" OnChanged " + std::to_string(dispid)); }
  STDMETHODIMP OnRequestEdit(DISPID) override { return S_OK; }

  // A sink's failure stops nothing.
  HRESULT Note(const std::string& event) {
    events += event;
    return E_FAIL;
  }
  // IUnknown is reached through both bases, so a plain conversion would be ambiguous.
  IUnknown* Unknown() { return static_cast<IAcadObjectEvents*>(this); }

  ULONG references = 0;
  std::string events;
  IDispatch* modified = nullptr;
};

using Server = DrawingTest;

TEST_F(Server, HandsOutOneClassObjectPerClassAndCountsItsLocks) {
  // Starts out non-null so that a refused call can be seen to clear it.
  void* nothing = this;
  EXPECT_EQ(GetClassObject(kWall, IID_IClassFactory, nullptr), E_POINTER);
  EXPECT_EQ(GetClassObject(kWallInterface, IID_IClassFactory, &nothing), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(nothing, nullptr);
  EXPECT_EQ(GetClassObject(kWall, IID_IDispatch, &nothing), E_NOINTERFACE);

  ComPtr<IClassFactory> first, second;
  ASSERT_EQ(GetClassObject(kWall, IID_PPV_ARGS(&first)), S_OK);
  ASSERT_EQ(GetClassObject(kWall, IID_PPV_ARGS(&second)), S_OK);
  EXPECT_EQ(first.Get(), second.Get());
  EXPECT_EQ(CanUnload(), S_FALSE);
  EXPECT_EQ(first->CreateInstance(nullptr, IID_IStream, &nothing), E_NOINTERFACE);
  // With both pointers gone, this lock alone must keep the DLL loaded.
  first->LockServer(TRUE);
  first.Reset();
  second.Reset();
  EXPECT_EQ(CanUnload(), S_FALSE);
  // The lock belongs to the server and not to the pointer that set it, so a newly fetched class
  // object can lift it.
  GetClassObject(kWall, IID_PPV_ARGS(&first));
  first->LockServer(FALSE);
  first.Reset();
  // Holds only if no other object of the server is alive in the process at this point.
  EXPECT_EQ(CanUnload(), S_OK);

  // A wrapper counts even while it is bound to no entity.
  const Probe wall(*TDbWall::desc());
  EXPECT_EQ(CanUnload(), S_FALSE);
}

TEST_F(Server, AggregatedWrapperDelegatesToItsOuterObject) {
  Client outer;
  ComPtr<IDispatch> dispatch;
  ComPtr<IUnknown> inner, identity;
  // COM lets an aggregating caller ask for IUnknown only, so the same call succeeds once it asks
  // for that.
  EXPECT_EQ(CoCreateInstance(kWall, outer.Unknown(), CLSCTX_INPROC, IID_PPV_ARGS(&dispatch)), CLASS_E_NOAGGREGATION);
  ASSERT_EQ(CoCreateInstance(kWall, outer.Unknown(), CLSCTX_INPROC, IID_PPV_ARGS(&inner)), S_OK);
  EXPECT_EQ(outer.references, 0U);
  // The inner IUnknown keeps its own count, but every other interface passes AddRef on to the
  // outer object: the count goes from 0 to 1.
  ASSERT_EQ(inner.As(&dispatch), S_OK);
  EXPECT_EQ(outer.references, 1U);
  dispatch.As(&identity);
  EXPECT_EQ(identity.Get(), outer.Unknown());
  inner.As(&identity);
  EXPECT_EQ(identity.Get(), inner.Get());
  // Must go before the locals are destroyed: inner is declared later and so dies first, and
  // dispatch would then release through a wrapper that is gone.
  dispatch.Reset();
}

TEST_F(Server, UnregistersEveryClassAndRegistersThemAgain) {
  // Looks up each ProgID afresh at every call, so it gives the count before and after
  // registration.
  const auto registered = [] {
    return std::ranges::count_if(client::EntityClasses(), [](const AcRxClass* each) {
      CLSID clsid;
      return SUCCEEDED(CLSIDFromProgID(client::Widen(each->progId()).c_str(), &clsid));
    });
  };
  EXPECT_EQ(Export<HRESULT()>("DllUnregisterServer")(), S_OK);
  EXPECT_EQ(registered(), 0);
  ComPtr<IUnknown> wall;
  EXPECT_EQ(CoCreateInstance(kWall, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&wall)), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(Export<HRESULT()>("DllRegisterServer")(), S_OK);
  EXPECT_EQ(registered(), std::ssize(client::EntityClasses()));
}

// A copy of the DLL under another name is a module that has loaded no type information yet.
TEST_F(Server, LateBindingStartsToWorkOnceTheLibraryIsRegistered) {
  std::wstring path = ModulePath(GetModuleHandleW(L"lumvex.arx"));
  path.resize(path.rfind(L'\\'));
  const std::wstring copy = path + L"\\orvane_copy.dll";
  // FALSE lets the copy replace one that an interrupted run left behind.
  ASSERT_TRUE(CopyFileW((path + L"\\orvane.dll").c_str(), copy.c_str(), FALSE));
  const HMODULE module = LoadLibraryW(copy.c_str());
  const auto getClassObject = std::bit_cast<LPFNGETCLASSOBJECT>(GetProcAddress(module, "DllGetClassObject"));
  {
    // The block releases both pointers before FreeLibrary, since their Release runs code inside
    // the copied module.
    ComPtr<IClassFactory> factory;
    ComPtr<IDispatch> wall;
    // A writable array because GetIDsOfNames takes non-const strings; the odd case shows that
    // names match without regard to case.
    wchar_t name[] = L"sCALE";
    LPOLESTR names[] = {name};
    DISPID dispid = 0;
    Export<HRESULT()>("DllUnregisterServer")();
    getClassObject(kWall, IID_PPV_ARGS(&factory));
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_PPV_ARGS(&wall)), S_OK);
    EXPECT_EQ(wall->GetIDsOfNames(IID_NULL, names, 1, acrxProductLCID(), &dispid), TYPE_E_LIBNOTREGISTERED);
    Export<HRESULT()>("DllRegisterServer")();
    // The same wrapper is asked again, so the earlier failure must not have been remembered.
    EXPECT_EQ(wall->GetIDsOfNames(IID_NULL, names, 1, acrxProductLCID(), &dispid), S_OK);
    EXPECT_EQ(dispid, 30);
  }
  FreeLibrary(module);
  // Windows refuses to delete the file of a loaded module, so this also shows that the copy was
  // unloaded.
  EXPECT_TRUE(DeleteFileW(copy.c_str()));
}

// A wall stands for every wrapper.
using Wall = EntityTest<TDbWall>;

TEST_F(Wall, HasOneIdentityAndOnlyTheInterfacesOfItsMap) {
  const IUnknown* dual = As<IDispatch>().Get();
  EXPECT_EQ(As<IUnknown>().Get(), dual);
  EXPECT_EQ(As<IAcadEntity>().Get(), dual);
  EXPECT_EQ(As<IAcadObject>().Get(), dual);
  ComPtr<IUnknown> identity;
  // Another interface may have another address, but asking it for IUnknown must lead back to the
  // one identity.
  As<IOPMPropertyExpander>().As(&identity);
  EXPECT_EQ(identity.Get(), dual);
  EXPECT_EQ(As<IAcadBaseObject2>().Get(), nullptr);
  EXPECT_EQ(As<IAcPiPropertyDisplay>().Get(), nullptr);
  EXPECT_EQ(As<ISupportErrorInfo>()->InterfaceSupportsErrorInfo(kWallInterface), S_OK);
  EXPECT_EQ(As<ISupportErrorInfo>()->InterfaceSupportsErrorInfo(__uuidof(IAcadEntity)), S_FALSE);
  EXPECT_EQ(As<IAcadBaseObject>()->Clone({}, nullptr), E_NOTIMPL);
  ComPtr<ITypeInfo> info;
  EXPECT_EQ(As<IDispatch>()->GetTypeInfo(1, 0, &info), DISP_E_BADINDEX);
  EXPECT_EQ(Dispid("NoSuchName"), DISPID_UNKNOWN);
}

TEST_F(Wall, StaysBoundUntilItIsUnbound) {
  const AcDbObjectId first = Id(), second = drawing.Append(new TDbWall);
  const std::string handle = Read("Handle");
  EXPECT_EQ(Bind(second), E_FAIL);
  EXPECT_EQ(Id(), first);
  // Unbinding is the only step between the refused Bind and the one that succeeds.
  As<IAcadBaseObject>()->NullObjectId();
  EXPECT_EQ(ReadAll({"Height", "Handle"}), "E_ACCESSDENIED E_ACCESSDENIED");
  EXPECT_EQ(Bind(second), S_OK);
  EXPECT_NE(Read("Handle"), handle);
  EXPECT_EQ(Call(Dispid("Erase"), {}).result, S_OK);
  EXPECT_EQ(Read("Height"), "E_ACCESSDENIED");
}

TEST_F(Server, CreationNeedsABlockAndTakesTheDrawingsDefaults) {
  const AcDbObjectId layer = drawing.AddLayer(L"墙体");
  drawing.Database().setClayer(layer);
  // A reference to the block's live list, so the later checks see what Bind appends or fails to
  // append.
  const auto& entities = static_cast<AcDbBlockTableRecord*>(host::Peek(drawing.ModelSpace()))->entities();
  const Probe wall(*TDbWall::desc());
  // Neither a null id nor a layer is a block that could own the wall.
  for (const AcDbObjectId owner : {AcDbObjectId(), layer}) {
    GUID iid{};
    EXPECT_EQ(wall.Bind({}, owner), E_FAIL);
    EXPECT_EQ(TakeErrorDescription(&iid), "Failed to create object");
    EXPECT_TRUE(iid == kWallInterface && wall.Id().isNull() && entities.empty());
  }
  EXPECT_EQ(wall.Bind({}, drawing.ModelSpace()), S_OK);
  EXPECT_EQ(entities, std::vector{wall.Id()});
  EXPECT_EQ(wall.Read("Layer"), "墙体");
}

TEST_F(Wall, TellsItsSinksOnlyWhenTheHostSaysSo) {
  Client sink;
  ComPtr<IEnumConnectionPoints> points;
  ComPtr<IConnectionPoint> events, changes, found;
  ASSERT_EQ(As<IConnectionPointContainer>()->EnumConnectionPoints(&points), S_OK);
  ASSERT_EQ(points->Next(1, &events, nullptr), S_OK);
  ASSERT_EQ(points->Next(1, &changes, nullptr), S_OK);
  // Nothing is left to skip, so the two points fetched are all there are, with the events first.
  EXPECT_EQ(points->Skip(1), S_FALSE);
  EXPECT_EQ(As<IConnectionPointContainer>()->FindConnectionPoint(IID_IDispatch, &found), CONNECT_E_NOCONNECTION);
  EXPECT_EQ(As<IConnectionPointContainer>()->FindConnectionPoint(IID_IPropertyNotifySink, &found), S_OK);
  EXPECT_EQ(found.Get(), changes.Get());

  DWORD eventCookie = 0, changeCookie = 0;
  ASSERT_EQ(events->Advise(sink.Unknown(), &eventCookie), S_OK);
  ASSERT_EQ(changes->Advise(sink.Unknown(), &changeCookie), S_OK);
  // The write alone must tell the sinks nothing; the exact text compared below would show an extra
  // event.
  Set({{"Height", 2800}});
  // S_OK although both sinks answer E_FAIL. The -1 that follows is DISPID_UNKNOWN, which names no
  // single property.
  EXPECT_EQ(As<IAcadBaseObject>()->OnModified(), S_OK);
  EXPECT_EQ(sink.events, "Modified OnChanged -1");
  EXPECT_EQ(sink.modified, As<IDispatch>().Get());

  ComPtr<IEnumConnections> connections;
  CONNECTDATA connection{};
  ASSERT_EQ(events->EnumConnections(&connections), S_OK);
  ASSERT_EQ(connections->Next(1, &connection, nullptr), S_OK);
  EXPECT_EQ(connection.dwCookie, eventCookie);
  // Next hands over a reference with pUnk; unless it is released here, the final count cannot
  // reach 0.
  connection.pUnk->Release();
  connections.Reset();
  EXPECT_EQ(events->Unadvise(eventCookie), S_OK);
  EXPECT_EQ(events->Unadvise(eventCookie), CONNECT_E_NOCONNECTION);
  EXPECT_EQ(changes->Unadvise(changeCookie), S_OK);
  EXPECT_EQ(sink.references, 0U);
}

TEST_F(Wall, TakesOneApplicationObject) {
  const auto retrieve = As<IRetrieveApplication>();
  // Any IDispatch will do as the application; the slab's temporary Probe is gone after this line
  // and the ComPtr keeps the object alive.
  const ComPtr<IDispatch> application = Probe(*TDbSlab::desc()).As<IDispatch>();
  ComPtr<IDispatch> held;
  EXPECT_EQ(retrieve->GetApplicationObject(&held), E_FAIL);
  EXPECT_EQ(retrieve->SetApplicationObject(application.Get()), S_OK);
  // Refused even for the object already held.
  EXPECT_EQ(retrieve->SetApplicationObject(application.Get()), E_FAIL);
  EXPECT_EQ(retrieve->GetApplicationObject(&held), S_OK);
  EXPECT_EQ(held.Get(), application.Get());
}

}  // namespace
