// The palette's categories, and the names that all classes share.
#pragma once

#include "common/Text.h"
#include "host/Palette.h"

namespace orvane {

enum Category : PROPCAT {
  kUnmapped = 0,  // the row has a name, a list or a rule, but no entry in the property map

  // The host's.
  kMisc = -2,
  kFont = -3,
  kPosition = -4,
  kAppearance = -5,
  kBehavior = -6,
  kData = -7,
  kText = -9,
  kGeneral = -12,
  kGeometry = -25,
  kSectionGeometry = -26,
  kVisualization = -31,

  // Ours, in the order of CustomCategoryTexts.
  kCurtainGrid = 100,
  kSteps,
  kSideBeams,
  kRails,
  kInnerLayers,
  kLanding,
  kTableText,
  kTableRowLines,
  kTableColumnLines,
  kTableBorder,
  kTableTitle,
  kTableCell,
  kTableRow,
  kTableColumn,
  kQuantities,
  kMullions,
  kBayWindow,
  kCrossSection,
  kCasing,
  kCornice,
  kSill,
  kEnergy,
  kOpeningCasing,
};

// The dispids that mean the same in every class.
namespace dispid {
inline constexpr DISPID kScale = 30;
inline constexpr DISPID kShadowType = 201;
inline constexpr DISPID kTypeName = 1025;
inline constexpr DISPID kMaterial = 1399;
}  // namespace dispid

// Both answer S_FALSE, with nothing written, for what they do not name.
HRESULT GetCommonCategoryName(PROPCAT category, BSTR* name);
HRESULT GetCommonDisplayName(DISPID dispid, BSTR* name, const wchar_t* typeName);

}  // namespace orvane
