#include "support/Fixture.h"

namespace {

void Append(std::string& list, const std::string& item, const char* separator = " ") {
  list += (list.empty() ? "" : separator) + item;
}

// Asks a palette question and tells the class's own answer from the host's.
template <class Ask>
std::string Answer(Ask ask) {
  const long before = host::state.paletteFallbacks;
  const client::Reply reply = ask();
  if (host::state.paletteFallbacks != before) return "host";
  if (reply.result != S_OK) return ResultName(reply.result);
  return reply.value.vt == VT_EMPTY ? "untouched" : reply.ToString();
}

std::string Flag(const Probe& probe, HRESULT (IOPMPropertyExtension::*query)(DISPID, BOOL*), DISPID dispid) {
  return Answer([&] {
    constexpr BOOL kPreset = -77;
    BOOL flag = kPreset;
    const HRESULT result = (probe.As<IOPMPropertyExtension>().Get()->*query)(dispid, &flag);
    return client::Reply{result, flag == kPreset ? Value() : Value(flag ? "yes" : "no")};
  });
}

template <class Test>
std::string RowsWhere(const Probe& probe, Test test) {
  std::string names;
  for (const client::Row& row : client::RowsOf(probe)) {
    if (!row.member.inherited && test(row)) Append(names, row.member.name);
  }
  return names;
}

}  // namespace

DISPID Probe::Find(const Key& key) const {
  if (key.name.empty()) return key.dispid;
  const DISPID dispid = Dispid(key.name);
  if (dispid == DISPID_UNKNOWN) throw std::runtime_error("no member " + key.name);
  return dispid;
}

std::string Probe::Read(const Key& key, std::vector<Value> indexes) const {
  return Get(Find(key), std::move(indexes)).ToString();
}

std::string Probe::ReadAll(std::initializer_list<Key> keys) const {
  std::string values;
  for (const Key& key : keys) values += (&key == keys.begin() ? "" : " ") + Read(key);
  return values;
}

double Probe::Number(const Key& key) const {
  const client::Reply reply = Get(Find(key));
  return reply.value.vt == VT_R8 ? reply.value.dblVal : std::stod(reply.ToString());
}

std::string Probe::Write(const Key& key, const Value& value, std::vector<Value> indexes) const {
  return ResultName(Put(Find(key), value, std::move(indexes)).result);
}

// Invoked by hand: a copy of a null text would be an empty one.
std::string Probe::WriteNullText(const Key& key) const {
  Value null;
  null.vt = VT_BSTR;
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS arguments{&null, &put, 1, 1};
  return ResultName(As<IDispatch>()->Invoke(Find(key), IID_NULL, 0, DISPATCH_PROPERTYPUT, &arguments, {}, {}, {}));
}

std::string Probe::RoundTrip(const Key& key, const Value& value) const {
  const std::string result = Write(key, value);
  return result == "S_OK" ? Read(key) : result;
}

void Probe::Set(std::initializer_list<std::pair<Key, Value>> edits) const {
  for (const auto& [key, value] : edits) EXPECT_EQ(Write(key, value), "S_OK") << key.name << " = " << value.ToString();
}

std::string Probe::Snapshot() const {
  std::string values;
  for (const client::Member& member : Members()) {
    if (member.isMethod || member.arguments > 0 || (member.inherited && member.name != "Layer")) continue;
    values.append(member.name).append("=").append(Get(member.dispid).ToString()).append("\n");
  }
  return values;
}

std::string Probe::Name(const Key& key) const {
  return Answer([&] { return DisplayName(Find(key)); });
}

std::string Probe::Shown(const Key& key) const { return Flag(*this, &IOPMPropertyExtension::ShowProperty, Find(key)); }

std::string Probe::Editable(const Key& key) const { return Flag(*this, &IOPMPropertyExtension::Editable, Find(key)); }

std::string Probe::Choices(const Key& key) const {
  return Answer([&] {
    const client::List list = Offered(Find(key));
    std::string entries;
    for (const auto& [text, cookie] : list.entries) Append(entries, text + "=" + std::to_string(cookie));
    return client::Reply{list.result, entries};
  });
}

std::string Probe::Picked(const Key& key, DWORD cookie) const {
  return Answer([&] { return Pick(Find(key), cookie); });
}

std::string Probe::HiddenRows() const {
  return RowsWhere(*this, [](const client::Row& row) { return !row.shown; });
}

std::string Probe::LockedRows() const {
  return RowsWhere(*this, [](const client::Row& row) { return row.member.writable && !row.editable; });
}

std::string InOrder(std::initializer_list<std::string> answers) {
  std::string joined;
  for (const std::string& answer : answers) joined += (&answer == answers.begin() ? "" : " ") + answer;
  return joined;
}

std::string Elements(const Probe& probe, DISPID dispid) {
  const std::vector<client::ListEntry> texts = probe.ElementTexts(dispid).entries;
  std::string text;
  for (const client::ListEntry& entry : texts) Append(text, entry.text, ", ");
  text += ":";
  const std::vector<client::ElementRow> elements = client::ElementsOf(probe, dispid);
  for (size_t index = 0; index < elements.size(); ++index) {
    const size_t place = index % texts.size();
    text += (place == 0 ? " (" : " ") + elements[index].value + (place == texts.size() - 1 ? ")" : "");
  }
  return text;
}

std::string TakeErrorDescription(GUID* iid) {
  ComPtr<IErrorInfo> error;
  if (GetErrorInfo(0, &error) != S_OK) return "(none)";
  if (iid) error->GetGUID(iid);
  BSTR description = nullptr;
  error->GetDescription(&description);
  return client::TakeText(description);
}

DrawingTest::DrawingTest(AcDb::UnitsValue units) : drawing(units) { host::state.journal.emplace(); }

DrawingTest::~DrawingTest() {
  EXPECT_EQ(host::state.openObjects, 0);
  EXPECT_EQ(host::state.locksHeld, 0);
  EXPECT_EQ(host::state.faults, std::vector<std::string>());
  EXPECT_EQ(Export<HRESULT()>("DllCanUnloadNow")(), S_OK) << "a wrapper is still alive";
}

std::string DrawingTest::Calls() {
  std::string calls;
  for (const std::string& call : std::exchange(*host::state.journal, {})) Append(calls, call, ", ");
  return calls;
}
