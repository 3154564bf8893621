/*
 * Linear undoes the sRGB curve, Luminance and ToLab weight its results, and ContrastRatio and
 * DeltaE compare two colours through those. All of these ignore alpha, so a translucent colour has
 * to go through Over first, which mixes the encoded 8-bit values, not linear light.
 */
#include "readability/colour.hpp"

#include <algorithm>
#include <cmath>

namespace readability {

double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

double ContrastRatio(Color a, Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color Over(Color top, Color under) {
  const double a = top.a / 255.0;
  const auto mix = [a](std::uint8_t t, std::uint8_t u) {
    // The cast alone would truncate; white at alpha 128 over black rounds to 128.
    return std::uint8_t(std::clamp(std::lround(t * a + u * (1 - a)), 0L, 255L));
  };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 255};
}

Lab ToLab(Color c) {
  const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
  // sRGB to XYZ, normalised by the D65 white point.
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  // The straight piece gives f(0) = 16/116, so black has l = 0; white, with f(1) = 1, has l = 100.
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(Color p, Color q) {
  const Lab u = ToLab(p), v = ToLab(q);
  return std::sqrt((u.l - v.l) * (u.l - v.l) + (u.a - v.a) * (u.a - v.a) + (u.b - v.b) * (u.b - v.b));
}

}  // namespace readability
