// The host's points and vectors.
#pragma once

#include <cmath>

struct AcGeTol {
  double equalVector = 1e-12;
};

struct AcGeContext {
  static constexpr AcGeTol gTol{};
};

struct AcGeVector3d {
  static const AcGeVector3d kZAxis;

  double length() const { return std::hypot(x, y, z); }
  AcGeVector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  // A vector no longer than the tolerance comes back unchanged, which avoids a division by zero,
  // so the result is not always of unit length.
  AcGeVector3d normal(const AcGeTol& tolerance) const {
    return length() > tolerance.equalVector ? *this * (1 / length()) : *this;
  }
  // Perpendicular but not normalised: (3, 4, 0) gives (-4, 3, 0), and the z axis gives (1, 0, 0).
  AcGeVector3d perpVector() const { return x == 0 && y == 0 ? AcGeVector3d{z, 0, 0} : AcGeVector3d{-y, x, 0}; }
  AcGeVector3d crossProduct(const AcGeVector3d& other) const {
    return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
  }

  double x = 0, y = 0, z = 0;
};

// Defined out here because the type is still incomplete inside its own body.
inline constexpr AcGeVector3d AcGeVector3d::kZAxis{0, 0, 1};

struct AcGeScale3d {
  double sx = 1, sy = 1, sz = 1;
};

struct AcGePoint3d {
  // Compares coordinates exactly, without a tolerance.
  bool operator==(const AcGePoint3d&) const = default;

  double x = 0, y = 0, z = 0;
};
