#include "stairs/CornerLayout.h"

#include <cmath>
#include <numeric>

#include "common/Text.h"
#include "common/Units.h"
#include "stairs/common/Division.h"

namespace orvane::stairs {
namespace {

// How many treads of that width fit in a length. Where that is beyond reason, a number that no sound layout has.
int StepsAlong(double length, double stepWidth) {
  constexpr int kBeyondReason = 2 * kMostInFlight;
  return std::clamp(WholeNumber(length / stepWidth).value_or(kBeyondReason), -kBeyondReason, kBeyondReason);
}

// Makes two landings of one, each no smaller than `least`, out of the landing and the flight of `steps` that leaves
// it. With room enough, the landing is halved. Otherwise the flight gives up the treads that the landings need, but
// keeps two steps. Gives the size of each landing, or nothing if even that leaves too little room.
std::optional<double> HalveLanding(double landing, double least, int& steps, double stepWidth) {
  if (IsAtLeast(landing, 2 * least)) return landing * 0.5;
  if (IsAtMost(landing + stepWidth * (steps - 2), 2 * least)) return std::nullopt;
  // A flight of k + 1 steps has k treads: the flight keeps the whole treads that the two landings leave over.
  const int treads = StepsAlong(landing + stepWidth * (steps - 1) - 2 * least, stepWidth);
  const double rest = landing + stepWidth * (steps - 1 - treads);
  steps = treads + 1;
  return rest * 0.5;
}

// A change of the number of flights, as a label: Change(3, 2) from three flights to two.
constexpr int Change(int from, int to) { return 10 * from + to; }

// The flight across the well.
Place Opposite(Place flight) { return std::array{kThree, kFour, kOne, kTwo}[flight]; }

double Rounded(double number, int decimals) { return ParseNumber(FormatFixed(number, decimals)).value; }

void RaiseAll(std::span<double> sizes, double least) {
  for (double& size : sizes) size = std::max(size, least);
}

}  // namespace

// ---- Heights and counts

int CornerLayout::Total() const { return std::accumulate(steps.begin(), steps.begin() + FlightsInUse(), 0); }

int CornerLayout::SymmetricTotal() const {
  CornerLayout implied = *this;
  implied.CopyCounts();
  return implied.Total();
}

double CornerLayout::Height() const { return stepHeight * Total(); }

bool CornerLayout::IsSound(const CornerLayout& before) const {
  for (size_t flight = 0; flight < steps.size(); ++flight) {
    if (steps[flight] != before.steps[flight] && TooFewForAFlight(steps[flight])) return false;
  }
  return FitBytes(steps) && std::isfinite(stepHeight);
}

void CornerLayout::CopyCounts() {
  if (IsCopy(kThree)) steps[kThree] = steps[kOne];
  if (IsCopy(kFour)) steps[kFour] = steps[kTwo];
}

void CornerLayout::CopyWidths() {
  if (IsCopy(kThree)) widths[kThree] = widths[kOne];
  if (IsCopy(kFour)) widths[kFour] = widths[kTwo];
}

// All flights get the same number of steps. The rest goes to the second of two or three, and to the last of four unless
// that is a copy.
bool CornerLayout::SetHeight(double height) {
  const auto division = DivideBy(height, stepHeight, FlightsInUse() * kFewestInFlight);
  if (!division) return false;
  std::fill_n(steps.begin(), FlightsInUse(), division->steps / FlightsInUse());
  if (!IsCopy(kFour)) steps[Has(kFour) ? kFour : kTwo] += division->steps % FlightsInUse();
  stepHeight = height / Total();
  return true;
}

// As above, but the rest is spread further where the symmetry allows it.
bool CornerLayout::SetStepHeight(double nearStepHeight) {
  const double height = CalcStairHeight();
  const auto division = DivideBy(height, nearStepHeight, FlightsInUse() * kFewestInFlight);
  if (!division) return false;
  const int each = division->steps / FlightsInUse(), rest = division->steps % FlightsInUse();
  std::fill_n(steps.begin(), FlightsInUse(), each);
  if (IsCopy(kFour)) {
    steps[kTwo] = steps[kFour] = each + rest / 2;
  } else if (Has(kFour)) {
    steps[kFour] += rest;
  } else if (Has(kThree) && !symmetric) {
    steps[kTwo] += rest / 2;
    steps[kThree] += rest - rest / 2;
  } else {
    steps[kTwo] += rest;
  }
  stepHeight = height / Total();
  return true;
}

// The first two flights round the new step height to so many decimals.
bool CornerLayout::SetSteps(Place flight, int count, int decimals) {
  if (TooFewForAFlight(count)) return false;
  const double height = CalcStairHeight();
  steps[flight] = count;
  if (!Has(flight)) return true;

  const Place twin = Opposite(flight);
  if (IsCopy(flight) || IsCopy(twin)) steps[twin] = count;
  if (flight == kOne) {
    CopyCounts();
    CopyWidths();
  }
  stepHeight = height / SymmetricTotal();
  if (flight >= kThree || stepHeight == 0) return true;
  stepHeight = Rounded(stepHeight, decimals);
  return stepHeight != 0;  // no edit could bring a stair back from that
}

// ---- The number of flights, and the symmetry

// Another number of flights makes the stair symmetric and keeps its height. The room of a landing that goes is filled
// with whole steps: landing two's length with steps of flight two, landing three's width with steps of flight one.
// Where a flight comes, a landing is shared out again to make room for it.
void CornerLayout::SetFlightCount(int count) {
  if (count == flights) return;
  const double height = CalcStairHeight();
  // A symmetric stair keeps landing three as wide as landing one.
  const int alongSecond = StepsAlong(landingLengths[kTwo], stepWidth);
  const int acrossThird = StepsAlong(landingWidths[symmetric ? kOne : kThree], stepWidth);
  switch (Change(FlightsInUse(), count)) {
    case Change(3, 2): steps[kTwo] += alongSecond; break;
    case Change(4, 2):
      steps[kTwo] += alongSecond;
      steps[kOne] += acrossThird;
      break;
    case Change(4, 3): steps[kOne] += acrossThird; break;
    case Change(2, 3): ShareOutFirstLength(3); break;
    case Change(2, 4):
      ShareOutFirstLength(4);
      ShareOutFirstWidth();
      break;
    case Change(3, 4): ShareOutFirstWidth(); break;
    default: break;  // as many flights in use as before: no landing comes or goes
  }
  flights = count;
  symmetric = true;
  CopyCounts();  // flight three takes the count of flight one, flight four that of flight two
  stepHeight = height / Total();
}

// Flight three needs a landing at the top of flight two: landing one and flight two share out their length again with
// landing two and, in a stair of four flights, landing three. Landing two then is as wide as landing one.
void CornerLayout::ShareOutFirstLength(int count) {
  const auto length = HalveLanding(landingLengths[kOne], widths[kOne], steps[kTwo], stepWidth);
  if (!length) return;
  std::fill_n(landingLengths.begin(), count - 1, *length);
  if (count == 3) landingWidths[kTwo] = landingWidths[kOne];
}

// Flight four needs a landing across from landing one: landing one and flight one share out their width again with
// the other two landings.
void CornerLayout::ShareOutFirstWidth() {
  if (const auto width = HalveLanding(landingWidths[kOne], widths[kTwo], steps[kOne], stepWidth)) {
    landingWidths.fill(*width);
  }
}

void CornerLayout::SetSymmetric(bool on) {
  const double height = CalcStairHeight();
  symmetric = on;
  if (!IsCopy(kThree)) return;
  CopyCounts();
  CopyWidths();
  landingWidths[kTwo] = landingWidths[kOne];
  if (IsCopy(kFour)) landingLengths[kThree] = landingLengths[kTwo];
  stepHeight = height / Total();
}

// ---- Widths and landings

void CornerLayout::SetFirstWidth(double width) {
  widths[kOne] = width;
  if (!IsCopy(kThree)) return RaiseAll(landingLengths, width);
  widths[kThree] = width;
  landingLengths[kOne] = std::max(landingLengths[kOne], width);
  if (IsAbove(width, landingLengths[kTwo])) landingLengths[kTwo] = landingLengths[kThree] = width;
}

void CornerLayout::SetSecondWidth(double width) {
  widths[kTwo] = width;
  if (!IsCopy(kFour)) return RaiseAll(landingWidths, width);
  widths[kFour] = width;
  if (IsAbove(width, landingWidths[kOne])) landingWidths[kOne] = landingWidths[kTwo] = width;
  landingWidths[kThree] = std::max(landingWidths[kThree], width);
}

// A stair of two flights keeps the landing that it does not have at its least.
void CornerLayout::SetLandingWidth(Place landing, double width) {
  const double least = widths[landing == kThree ? kFour : kTwo];
  landingWidths[landing] = landing == kTwo && !Has(kThree) ? least : std::max(width, least);
  if (landing != kThree && IsCopy(kThree)) landingWidths[kOne] = landingWidths[kTwo] = landingWidths[landing];
}

void CornerLayout::SetLandingLength(Place landing, double length) {
  const bool mirrored = landing == kTwo && IsCopy(kThree);
  landingLengths[landing] = std::max(length, widths[landing == kOne || mirrored ? kOne : kThree]);
  if (mirrored) landingLengths[kThree] = landingLengths[kTwo];
  if (landing == kThree && symmetric) landingLengths[kTwo] = landingLengths[kThree];
}

}  // namespace orvane::stairs
