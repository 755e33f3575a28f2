#include <algorithm>
#include <iostream>
#include <numeric>

#include "console/Commands.h"
#include "console/client/Rows.h"

namespace console {
namespace {

using client::Folded;

size_t EditDistance(const std::string& from, const std::string& to) {
  std::vector<size_t> costs(to.size() + 1);
  std::iota(costs.begin(), costs.end(), 0);
  for (const char letter : from) {
    size_t diagonal = costs[0]++;
    for (size_t column = 1; column < costs.size(); ++column) {
      const size_t cost = std::min({costs[column] + 1, costs[column - 1] + 1, diagonal + (letter != to[column - 1])});
      diagonal = std::exchange(costs[column], cost);
    }
  }
  return costs.back();
}

// Chinese and full-width characters take two columns of a terminal.
size_t DisplayWidth(const std::string& text) {
  constexpr wchar_t kFirstWide = 0x2E80;
  const std::wstring characters = client::Widen(text);
  return characters.size() + std::ranges::count_if(characters, [](wchar_t each) { return each >= kFirstWide; });
}

std::string Without(std::string_view prefix, const std::string& name) {
  return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

}  // namespace

std::string UnknownName(const char* kind, const std::string& name, std::vector<std::string> known,
                        const std::string& listing) {
  constexpr size_t kSuggestions = 3;
  const auto distance = [&](const std::string& each) { return EditDistance(Folded(name), Folded(each)); };
  std::ranges::stable_sort(known, {}, distance);
  // A name is near when at most a third of its letters are wrong; far ones would only mislead.
  if (known.empty() || 3 * distance(known[0]) > name.size()) {
    return std::string("unknown ") + kind + " '" + name + "'; see " + listing;
  }
  known.resize(std::min(known.size(), kSuggestions));
  std::string nearest;
  for (const std::string& each : known) nearest += (nearest.empty() ? "" : ", ") + each;
  return std::string("unknown ") + kind + " '" + name + "'; nearest: " + nearest;
}

const AcRxClass& FindClass(const std::string& name) {
  std::vector<std::string> known;
  for (const AcRxClass* each : client::EntityClasses()) {
    const std::string entity = each->name(), coclass = client::CoclassOf(*each);
    for (const std::string& candidate : {entity, coclass, Without("TDb", entity), Without("Com", coclass)}) {
      if (Folded(candidate) == Folded(name)) return *each;
    }
    known.push_back(Without("TDb", entity));
  }
  throw std::runtime_error(UnknownName("class", name, known, "./orvane classes"));
}

void PrintTable(const std::vector<std::vector<std::string>>& lines) {
  std::map<size_t, size_t> widths;
  for (const auto& cells : lines) {
    for (size_t column = 0; column + 1 < cells.size(); ++column) {
      widths[column] = std::max(widths[column], DisplayWidth(cells[column]));
    }
  }
  for (const auto& cells : lines) {
    std::string line;
    for (size_t column = 0; column < cells.size(); ++column) {
      line += cells[column];
      if (column + 1 < cells.size()) line.append(widths[column] - DisplayWidth(cells[column]) + 2, ' ');
    }
    std::cout << line.erase(line.find_last_not_of(' ') + 1) << '\n';
  }
}

void PrintClasses(host::Drawing& drawing) {
  std::vector<std::vector<std::string>> lines;
  for (const AcRxClass* each : client::EntityClasses()) {
    lines.push_back({each->name(), client::CoclassOf(*each), client::TypeName(client::Wrapper(*each, drawing))});
  }
  PrintTable(lines);
}

}  // namespace console
