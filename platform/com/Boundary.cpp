#include "com/Boundary.h"

#include <wrl/client.h>

#include <memory>

using Microsoft::WRL::ComPtr;

HRESULT ReportError(const CLSID& clsid, const wchar_t* description, const IID& iid, HRESULT result) noexcept {
  ComPtr<ICreateErrorInfo> builder;
  if (FAILED(CreateErrorInfo(&builder))) return result;
  builder->SetGUID(iid);
  builder->SetDescription(const_cast<LPOLESTR>(description));
  if (LPOLESTR progId = nullptr; SUCCEEDED(ProgIDFromCLSID(clsid, &progId))) {
    const std::unique_ptr<wchar_t, TaskMemoryDeleter> owner(progId);
    builder->SetSource(progId);
  }
  if (ComPtr<IErrorInfo> error; SUCCEEDED(builder.As(&error))) SetErrorInfo(0, error.Get());
  return result;
}
