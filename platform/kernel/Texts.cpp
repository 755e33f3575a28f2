#include "kernel/Texts.h"

#include <algorithm>
#include <sstream>

KERNEL_ENTITY(TDbText, TDbEntity, ComLineText);
KERNEL_ENTITY(TDbMText, TDbText, ComMutiText);

double TextLineWidth(std::wstring_view line, double height) {
  const auto latin = std::ranges::count_if(line, [](wchar_t character) { return character < 0x100; });
  return (static_cast<double>(line.size()) - static_cast<double>(latin) / 2) * height;
}

Acad::ErrorStatus TDbMText::GetExtents2d(TADSGePoint3d& minimum, TADSGePoint3d& maximum) const {
  const double height = GetHeight(0), page = GetPageWidth(0);
  double widest = 0, lines = 0;
  std::wistringstream text(static_cast<const wchar_t*>(GetText()));
  for (std::wstring line; std::getline(text, line);) {
    const double width = TextLineWidth(line, height);
    const bool wraps = page > 0 && width > page;
    widest = std::max(widest, wraps ? page : width);
    lines += wraps ? std::ceil(width / page) : 1;
  }
  const TADSGePoint3d topLeft = GetLocation();
  minimum = {topLeft.x, topLeft.y - lines * (height + GetLineSpace(0))};
  maximum = {topLeft.x + widest, topLeft.y};
  return Acad::eOk;
}
