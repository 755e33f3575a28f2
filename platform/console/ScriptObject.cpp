#include "console/ScriptObject.h"

#include <wrl/client.h>

#include <algorithm>
#include <utility>

#include "com/Object.h"

namespace console {
namespace {

using namespace client;

// A member's dispid is its position + 1.
class Object : public IDispatch {
 public:
  virtual ~Object() = default;

  IUnknown* FindInterface(REFIID iid) { return FindAmong<IUnknown, IDispatch>(this, iid); }

  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }

  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }

  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* dispids) override {
    const auto found =
        std::ranges::find(members, Folded(Narrow(names[0])), [](auto& each) { return Folded(each.name); });
    if (count != 1 || found == members.end()) return DISP_E_UNKNOWNNAME;
    dispids[0] = static_cast<DISPID>(found - members.begin() + 1);
    return S_OK;
  }

  STDMETHODIMP Invoke(DISPID dispid, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                      EXCEPINFO* exception, UINT*) override {
    const bool readsOrCalls = kind & (DISPATCH_METHOD | DISPATCH_PROPERTYGET);
    if (!readsOrCalls || dispid < 1 || dispid > std::ssize(members)) return DISP_E_MEMBERNOTFOUND;
    try {
      std::vector<Value> arguments;
      for (UINT index = parameters->cArgs; index-- > 0;) arguments.push_back(Value::CopyOf(parameters->rgvarg[index]));
      Value value = members[dispid - 1].call(arguments);
      if (result) *result = std::exchange<VARIANT>(value, {});
      return S_OK;
    } catch (const std::exception& error) {
      if (!exception) return E_INVALIDARG;
      *exception = {};
      exception->scode = E_INVALIDARG;
      exception->bstrDescription = SysAllocString(Widen(error.what()).c_str());
      return DISP_E_EXCEPTION;
    }
  }

  std::vector<ScriptMember> members;
};

}  // namespace

Value ScriptObject(std::vector<ScriptMember> members) {
  Microsoft::WRL::ComPtr<IDispatch> object;
  if (FAILED(CComObject<Object>::CreateInstance(nullptr, IID_PPV_ARGS(&object)))) throw std::bad_alloc();
  static_cast<Object*>(object.Get())->members = std::move(members);
  return object.Get();
}

}  // namespace console
