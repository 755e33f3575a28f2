#include <activscp.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "com/Object.h"
#include "console/Commands.h"
#include "console/ScriptObject.h"
#include "console/client/Wrapper.h"

namespace console {
namespace {

using namespace client;
using Arguments = std::vector<Value>;
using Globals = std::map<std::wstring, Value>;

constexpr LCID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

std::string OnOneLine(std::string text) {
  std::erase(text, '\r');
  std::ranges::replace(text, '\n', ' ');
  return text;
}

// Hands the engine its globals and keeps the first error that it reports.
class Site : public IActiveScriptSite {
 public:
  virtual ~Site() = default;

  IUnknown* FindInterface(REFIID iid) { return FindAmong<IUnknown, IActiveScriptSite>(this, iid); }

  STDMETHODIMP GetItemInfo(LPCOLESTR name, DWORD wanted, IUnknown** item, ITypeInfo** info) override {
    if (wanted & SCRIPTINFO_ITYPEINFO) *info = nullptr;
    if (!(wanted & SCRIPTINFO_IUNKNOWN) || !globals.contains(name)) return TYPE_E_ELEMENTNOTFOUND;
    return globals[name].pdispVal->QueryInterface(IID_PPV_ARGS(item));
  }

  STDMETHODIMP OnScriptError(IActiveScriptError* report) override {
    EXCEPINFO exception{};
    DWORD context = 0;
    ULONG line = 0;
    LONG column = 0;
    report->GetExceptionInfo(&exception);
    report->GetSourcePosition(&context, &line, &column);
    const std::string description = OnOneLine(TakeText(exception.bstrDescription));
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrHelpFile);
    if (error.empty()) error = std::to_string(line + 1) + ": " + Worded(description, exception.scode, column);
    return S_OK;
  }

  // English, for its decimal point.
  STDMETHODIMP GetLCID(LCID* locale) override {
    *locale = kEnglish;
    return S_OK;
  }

  STDMETHODIMP GetDocVersionString(BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
  STDMETHODIMP OnStateChange(SCRIPTSTATE) override { return S_OK; }
  STDMETHODIMP OnEnterScript() override { return S_OK; }
  STDMETHODIMP OnLeaveScript() override { return S_OK; }

  Globals globals;
  bool compiling = false;  // while the engine reads the source, before any of it runs
  std::string error;       // "line: text"

 private:
  // The engines' own texts where they give one. Only an error found while compiling is a syntax error, and only then
  // is the column the engine's: one that code compiled at run time reports would be a column of that code.
  std::string Worded(const std::string& description, HRESULT code, LONG column) const {
    if (!compiling) return description.empty() ? ResultText(code) : description + " (" + ResultName(code) + ")";
    const bool plain = description.empty() || Folded(description) == "syntax error";
    return "syntax error at column " + std::to_string(column + 1) + (plain ? "" : ": " + description) + " (" +
           ResultName(code) + ")";
  }
};

std::string NameIn(const Arguments& arguments) {
  if (arguments.size() == 1 && arguments[0].vt == VT_BSTR && SysStringLen(arguments[0].bstrVal) > 0) {
    return arguments[0].ToString();
  }
  throw std::runtime_error("expected one argument, a name");
}

Value Echo(const Arguments& arguments) {
  for (const Value& argument : arguments) {
    std::cout << (&argument == arguments.data() ? "" : " ") << (argument.vt == VT_EMPTY ? "" : argument.ToString());
  }
  std::cout << std::endl;
  return {};
}

ScriptMember Property(std::string name, const Value& value) {
  return {std::move(name), [value](const Arguments&) { return value; }};
}

Globals GlobalsOf(host::Drawing& drawing) {
  const auto table = [&](AcDbObjectId (host::Drawing::*add)(const wchar_t*)) {
    return ScriptObject({{"Add", [&drawing, add](const Arguments& arguments) {
                            (drawing.*add)(Widen(NameIn(arguments)).c_str());
                            return ScriptObject({Property("Name", arguments[0])});
                          }}});
  };
  const auto addEntity = [&](const Arguments& arguments) {
    return Value(Wrapper(FindClass(NameIn(arguments)), drawing).As<IDispatch>().Get());
  };
  return {{L"WScript", ScriptObject({{"Echo", Echo}})},
          {L"ThisDrawing", ScriptObject({Property("ModelSpace", ScriptObject({{"AddCustomObject", addEntity}})),
                                         Property("Layers", table(&host::Drawing::AddLayer)),
                                         Property("TextStyles", table(&host::Drawing::AddTextStyle))})}};
}

std::wstring ReadSource(const std::string& path) {
  std::ifstream file(std::filesystem::path(Widen(path)), std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  constexpr wchar_t kByteOrderMark = 0xFEFF;
  const std::string bytes(std::istreambuf_iterator<char>(file), {});
  const std::wstring source = Widen(bytes);
  // The engine stops at a zero, of which UTF-16 is full, and would report success.
  if (Narrow(source) != bytes || bytes.find('\0') != bytes.npos) throw std::runtime_error(path + " is not UTF-8 text");
  return source.starts_with(kByteOrderMark) ? source.substr(1) : source;
}

const wchar_t* EngineFor(const std::string& path) {
  if (Folded(path).ends_with(".vbs")) return L"VBScript";
  if (Folded(path).ends_with(".js")) return L"JScript";
  throw std::runtime_error(path + " is neither a .vbs nor a .js file");
}

HRESULT Execute(const wchar_t* engineName, Site& site, const std::wstring& source) {
  CLSID clsid;
  ComPtr<IActiveScript> engine;
  ComPtr<IActiveScriptParse> parser;
  RETURN_IF_FAILED(CLSIDFromProgID(engineName, &clsid));
  RETURN_IF_FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&engine)));
  RETURN_IF_FAILED(engine.As(&parser));
  RETURN_IF_FAILED(engine->SetScriptSite(&site));
  RETURN_IF_FAILED(parser->InitNew());
  for (const auto& [name, object] : site.globals)
    RETURN_IF_FAILED(engine->AddNamedItem(name.c_str(), SCRIPTITEM_ISVISIBLE));
  // Compiled before the engine is started, the source runs only once it has been read whole, so that the site can
  // tell a syntax error from one that the running script meets.
  site.compiling = true;
  HRESULT result = parser->ParseScriptText(source.c_str(), nullptr, nullptr, nullptr, 0, 0, 0, nullptr, nullptr);
  site.compiling = false;
  if (SUCCEEDED(result)) result = engine->SetScriptState(SCRIPTSTATE_STARTED);
  engine->Close();
  return result;
}

}  // namespace

void RunScript(host::Drawing& drawing, const std::string& path) {
  const wchar_t* engineName = EngineFor(path);
  const std::wstring source = ReadSource(path);
  ComPtr<IActiveScriptSite> owner;
  if (FAILED(CComObject<Site>::CreateInstance(nullptr, IID_PPV_ARGS(&owner)))) throw std::bad_alloc();
  Site& site = *static_cast<Site*>(owner.Get());
  site.globals = GlobalsOf(drawing);

  SetThreadLocale(kEnglish);  // the engines word their errors in the thread's language
  const HRESULT result = Execute(engineName, site, source);
  if (!site.error.empty()) throw std::runtime_error(path + ":" + site.error);
  if (FAILED(result)) throw std::runtime_error(path + ": " + ResultText(result));
}

}  // namespace console
