// The flights and landings of the rectangular corner stair as plain values. An edit works on a copy, which reaches the
// entity only if it is sound, so that a refusal changes nothing.
#pragma once

#include <array>

namespace orvane::stairs {

// Which flight, or which landing. A landing follows the flight of the same place.
enum Place { kOne, kTwo, kThree, kFour };

// In a symmetric stair flight three repeats flight one and flight four flight two; landing two is as wide as landing
// one, and landing three as long as landing two.
struct CornerLayout {
  double Height() const;
  // Whether the kernel can hold what an edit made of `before`, and the edit set no flight below its fewest steps. A
  // flight that the edit left alone may keep the count that it had.
  bool IsSound(const CornerLayout& before) const;

  // These keep the stair's height, all but the first. They give false for a value that they refuse.
  bool SetHeight(double height);
  bool SetStepHeight(double nearStepHeight);
  bool SetSteps(Place flight, int count, int decimals);
  void SetFlightCount(int count);
  void SetSymmetric(bool on);

  // The landings grow with the flights that run into them.
  void SetFirstWidth(double width);
  void SetSecondWidth(double width);

  // A size less than the width of the adjoining flight is raised to it.
  void SetLandingWidth(Place landing, double width);
  void SetLandingLength(Place landing, double length);

  int flights;  // 2, 3 or 4. The values of the flights beyond are kept, but do not count.
  bool symmetric;
  double stepHeight;
  double stepWidth;
  std::array<int, 4> steps;
  std::array<double, 4> widths;
  std::array<double, 3> landingWidths;
  std::array<double, 3> landingLengths;

 private:
  int FlightsInUse() const { return flights == 2 || flights == 3 ? flights : 4; }
  bool Has(Place flight) const { return flight < FlightsInUse(); }
  bool IsCopy(Place flight) const { return symmetric && flight >= kThree && Has(flight); }

  int Total() const;
  int SymmetricTotal() const;
  // The height that an edit keeps: the one that the symmetry implies, even if the stored copies have gone astray.
  double CalcStairHeight() const { return stepHeight * SymmetricTotal(); }
  void CopyCounts();
  void CopyWidths();
  void ShareOutFirstLength(int count);
  void ShareOutFirstWidth();
};

}  // namespace orvane::stairs
