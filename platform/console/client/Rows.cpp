#include "console/client/Rows.h"

#include <algorithm>

namespace client {
namespace {

constexpr DISPID kHandle = 1024, kObjectName = 1025;
constexpr PROPCAT kGeneral = -12, kMisc = -2;

bool HasText(const Reply& reply) { return reply.result == S_OK && reply.value.vt == VT_BSTR; }

// The class's name for a category, else the host's own.
std::string CategoryName(const Wrapper& wrapper, PROPCAT category) {
  static const std::map<PROPCAT, const char*> kHostNames = {
      {-2, "其他"},  {-4, "位置"},      {-5, "外观"},  {-7, "数据"},      {-9, "文字"},
      {-12, "基本"}, {-25, "几何图形"}, {-26, "截面"}, {-31, "三维效果"},
  };
  if (const Reply name = wrapper.CategoryName(category); HasText(name)) return name.ToString();
  return kHostNames.contains(category) ? kHostNames.at(category) : std::to_string(category);
}

}  // namespace

std::vector<ElementRow> ElementsOf(const Wrapper& wrapper, DISPID dispid) {
  const List texts = wrapper.ElementTexts(dispid);
  if (texts.entries.empty()) return {};
  const auto expander = wrapper.As<IOPMPropertyExpander>();
  short size = 0;
  long groups = 1;
  const bool grouped = expander->GetElementGrouping(dispid, &size) == S_OK && size > 0 &&
                       expander->GetGroupCount(dispid, &groups) == S_OK;
  std::vector<ElementRow> elements;
  for (long group = 0; group < groups; ++group) {
    for (const auto& [text, position] : texts.entries) {
      const DWORD cookie = group * size + position;
      const std::string label = grouped ? std::to_string(group + 1) + ". " + text : text;
      elements.push_back({cookie, label, wrapper.Element(dispid, cookie).ToString()});
    }
  }
  return elements;
}

namespace {

Row RowOf(const Wrapper& wrapper, const Member& member) {
  const DISPID dispid = member.dispid;
  const Reply name = wrapper.DisplayName(dispid);
  Row row{.member = member,
          .category = CategoryName(wrapper, wrapper.Category(dispid).value_or(member.inherited ? kGeneral : kMisc)),
          .label = HasText(name)         ? name.ToString()
                   : member.help.empty() ? member.name
                                         : member.help,
          .value = {},
          .shown = wrapper.IsShown(dispid),
          .editable = member.writable && wrapper.IsEditable(dispid),
          .choices = wrapper.Offered(dispid).entries,
          .elements = ElementsOf(wrapper, dispid)};
  if (row.elements.empty()) row.value = wrapper.Get(dispid).ToString();
  return row;
}

}  // namespace

std::string TypeName(const Wrapper& wrapper) {
  const Reply name = wrapper.DisplayName(kObjectName);
  return HasText(name) ? name.ToString() : wrapper.Get(kObjectName).ToString();
}

std::vector<Row> RowsOf(const Wrapper& wrapper) {
  std::vector<Row> rows;
  for (const Member& member : wrapper.Members()) {
    if (member.isMethod || member.arguments > 0 || member.dispid == kHandle || member.dispid == kObjectName) continue;
    rows.push_back(RowOf(wrapper, member));
  }
  const std::vector<ACAD_OPMPROPMAP_ENTRY> map = wrapper.Map();
  std::ranges::stable_sort(rows, {}, [&](const Row& row) {
    const auto entry = std::ranges::find(map, row.member.dispid, &ACAD_OPMPROPMAP_ENTRY::dispid);
    return entry == map.end() && row.member.inherited ? -1 : entry - map.begin();
  });
  return rows;
}

}  // namespace client
