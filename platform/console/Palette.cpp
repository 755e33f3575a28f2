#include <algorithm>
#include <charconv>

#include "console/Commands.h"
#include "console/client/Rows.h"

namespace console {
namespace {

using namespace client;

template <class Number>
Number Parse(const std::string& text, const std::string& name) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc() && end == text.data() + text.size()) return number;
  throw std::runtime_error(name + " takes a " + (std::is_integral_v<Number> ? "whole " : "") + "number, not '" + text +
                           "'");
}

// A listed text goes through its cookie. Anything else is taken as typed.
Reply ValueFor(const Wrapper& wrapper, const Row& row, const std::string& text) {
  const Member& member = row.member;
  const auto choice = std::ranges::find(row.choices, text, &ListEntry::text);
  if (choice != row.choices.end()) return wrapper.Pick(member.dispid, choice->cookie);
  if (member.type == VT_BSTR) return {S_OK, text};
  if (member.type == VT_R8) return {S_OK, Parse<double>(text, member.name)};
  if (member.type != VT_VARIANT) return {S_OK, Parse<int>(text, member.name)};
  if (row.elements.empty()) throw std::runtime_error(member.name + " takes an object, not '" + text + "'");
  throw std::runtime_error(member.name + " is edited by element, as in " + member.name + "[0]=" + text);
}

// The class is named as the user named it, for the command that lists its rows.
Row FindRow(const Wrapper& wrapper, const std::string& className, const std::string& name) {
  const DISPID dispid = wrapper.Dispid(name);
  std::vector<std::string> known;
  for (const Row& row : RowsOf(wrapper)) {
    if (row.member.dispid == dispid) return row;
    known.push_back(row.member.name);
  }
  throw std::runtime_error(UnknownName("property", name, known, "./orvane palette " + className));
}

// NAME=VALUE, or NAME[COOKIE]=VALUE for an element.
void Apply(const Wrapper& wrapper, const std::string& className, const std::string& edit) {
  const size_t equals = edit.find('=');
  if (equals == edit.npos) throw std::runtime_error("'" + edit + "' is no edit; expected NAME=VALUE");
  const std::string target = edit.substr(0, equals), text = edit.substr(equals + 1);
  const size_t bracket = target.ends_with(']') ? target.find('[') : target.npos;

  const Row row = FindRow(wrapper, className, target.substr(0, bracket));
  if (!row.shown || !row.editable) {
    throw std::runtime_error(edit + " is refused: the row is " + (row.shown ? "read-only" : "hidden"));
  }
  HRESULT result = S_OK;
  if (bracket == target.npos) {
    const Reply value = ValueFor(wrapper, row, text);
    result = FAILED(value.result) ? value.result : wrapper.Put(row.member.dispid, value.value).result;
  } else {
    const auto cookie = Parse<DWORD>(target.substr(bracket + 1, target.size() - bracket - 2), "an element's index");
    if (row.elements.empty()) throw std::runtime_error(row.member.name + " has no elements");
    result = wrapper.SetElement(row.member.dispid, cookie, Parse<double>(text, target));
  }
  if (FAILED(result)) throw std::runtime_error(edit + " is refused: " + ResultName(result));
}

std::string Remarks(const Row& row) {
  std::string choices;
  for (const ListEntry& choice : row.choices) choices += (choices.empty() ? "{" : " | ") + choice.text;
  return (row.editable ? "" : "read-only ") + choices + (choices.empty() ? "" : "}");
}

using Line = std::vector<std::string>;

// The shown rows under their categories, which come in the order of their first rows.
std::vector<Line> LinesOf(const Wrapper& wrapper) {
  std::vector<Row> rows = RowsOf(wrapper);
  std::erase_if(rows, [](const Row& row) { return !row.shown; });
  std::vector<Line> lines = {{TypeName(wrapper)}};
  std::vector<std::string> categories;
  for (const Row& row : rows) {
    if (!std::ranges::count(categories, row.category)) categories.push_back(row.category);
  }
  for (const std::string& category : categories) {
    lines.insert(lines.end(), {Line{""}, Line{category}});
    for (const Row& row : rows) {
      if (row.category != category) continue;
      lines.push_back({"  " + row.label, row.member.name, row.value, Remarks(row)});
      for (const auto& [cookie, label, value] : row.elements) {
        lines.push_back({"    " + label, row.member.name + "[" + std::to_string(cookie) + "]", value, ""});
      }
    }
  }
  return lines;
}

}  // namespace

void PrintPalette(host::Drawing& drawing, const std::string& className, std::span<const std::string> edits) {
  const Wrapper wrapper(FindClass(className), drawing);
  const std::vector<Line> before = LinesOf(wrapper);
  for (const std::string& edit : edits) Apply(wrapper, className, edit);

  std::vector<Line> lines = LinesOf(wrapper);
  for (Line& line : lines) {
    if (line.size() > 1 && !std::ranges::count(before, line)) line[0][0] = '*';
  }
  PrintTable(lines);
}

}  // namespace console
