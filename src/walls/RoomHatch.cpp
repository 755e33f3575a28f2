/*
 * Supplies hatch pattern names and converts between AcCmColor and the colour object that a VARIANT
 * carries. The names live in one vector, empty until ReadHatchPatternNames has succeeded once;
 * HatchPatternNames returns a reference to it, so its strings must not be held across another
 * read. Colours travel as one packed entity colour value in both directions.
 */
#include "walls/RoomHatch.h"

#include "host/ActiveX.h"
#include "kernel/Services.h"

using Microsoft::WRL::ComPtr;

namespace orvane::room {
namespace {

constexpr CLSID kColourControl = {0x5149A9AC, 0xE7E5, 0x43C7, {0xA7, 0x8F, 0xA8, 0x0A, 0x53, 0x78, 0x3A, 0x8D}};

std::vector<std::wstring> g_patternNames;

// A script hands its variables over by reference, and need not have aligned them: only the system may follow one.
ComPtr<IUnknown> ObjectIn(VARIANT value) {
  VARIANT direct{};
  if (FAILED(VariantCopyInd(&direct, &value))) return nullptr;
  // VT_DISPATCH can be read through punkVal because IDispatch derives from IUnknown. The ComPtr
  // takes its own reference, so clearing the copy below does not release the object under the
  // caller.
  ComPtr<IUnknown> object = direct.vt == VT_DISPATCH || direct.vt == VT_UNKNOWN ? direct.punkVal : nullptr;
  VariantClear(&direct);
  return object;
}

}  // namespace

const std::vector<std::wstring>& HatchPatternNames() { return g_patternNames; }

// A pattern begins with the line "*name, description".
void ReadHatchPatternNames() noexcept {
  ComCall([] {
    TWCString path;
    CStdioFile file;
    if (!LumExport::FindFile(L"acad.pat", path) || !file.Open(path)) return S_FALSE;
    std::vector<std::wstring> names;
    for (CString line; file.ReadString(line);) {
      const TextView header = line;
      if (!header.starts_with(L'*')) continue;
      TWCString name;
      LumExport::GetStringAtIndex(header.c_str() + 1, 1, name);
      names.emplace_back(TextView(name));
    }
    // The names are gathered in a local vector, so an exception during reading leaves the old list
    // whole.
    g_patternNames = std::move(names);
    return S_OK;
  });
}

HRESULT ColourToVariant(const AcCmColor& colour, VARIANT* value) {
  // Until vt is set at the end the VARIANT stays empty, so a failed call leaves nothing for the
  // caller to release.
  VariantInit(value);
  ComPtr<IAcadAcCmColor> object;
  RETURN_IF_FAILED(CoCreateInstance(__uuidof(AcadAcCmColor), nullptr, CLSCTX_ALL, IID_PPV_ARGS(&object)));
  RETURN_IF_FAILED(object->put_EntityColor(static_cast<long>(colour.color())));
  RETURN_IF_FAILED(object->QueryInterface(IID_PPV_ARGS(&value->pdispVal)));
  value->vt = VT_DISPATCH;
  return S_OK;
}

Result<AcCmColor> ColourFromVariant(const VARIANT& value) {
  const ComPtr<IUnknown> unknown = ObjectIn(value);
  ComPtr<IAcadAcCmColor> object;
  long packed = 0;
  if (!unknown.Get() || FAILED(unknown.As(&object)) || FAILED(object->get_EntityColor(&packed))) {
    return NoValue{E_INVALIDARG};
  }
  AcCmColor colour;
  colour.setColor(static_cast<std::uint32_t>(packed));
  return colour;
}

HRESULT GetColourControl(BSTR* progId) {
  LPOLESTR name = nullptr;
  RETURN_IF_FAILED(ProgIDFromCLSID(kColourControl, &name));
  // ProgIDFromCLSID allocates the string, and owner frees it on return, after HandOut has used it.
  const std::unique_ptr<wchar_t, TaskMemoryDeleter> owner(name);
  return name ? HandOut(name, progId) : E_POINTER;
}

}  // namespace orvane::room
