/*
 * Simulate decodes a colour's channels with Linear, multiplies them by the matrix of the chosen
 * deficiency and takes each result back to 8 bits through Encode, which reverses Linear.
 */
#include "readability/colour_vision.hpp"

#include <algorithm>
#include <cmath>

namespace readability {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, table of severity 1.0.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},  //
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},  //
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},  //
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

std::uint8_t Encode(double linear) {
  // The matrices have negative entries, so a result can leave 0..1: pure blue under protanopia
  // gives red -0.204868, held to 0 here so that the cast below stays in range.
  const double c = std::clamp(linear, 0.0, 1.0);
  const double s = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return std::uint8_t(std::lround(s * 255));
}

}  // namespace

std::string_view NameOf(Deficiency d) {
  switch (d) {
    case Deficiency::Protanopia: return "protanopia";
    case Deficiency::Deuteranopia: return "deuteranopia";
    case Deficiency::Tritanopia: return "tritanopia";
  }
  return "?";
}

Color Simulate(Color c, Deficiency d) {
  // Whatever is not one of the first two gets the tritanopia matrix, so a new enumerator needs an
  // arm here and a case in NameOf.
  const Matrix& m = d == Deficiency::Protanopia     ? kProtanopia
                    : d == Deficiency::Deuteranopia ? kDeuteranopia
                                                    : kTritanopia;
  const double in[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
  double out[3];
  // Each matrix row sums to 1 within rounding, so equal inputs give equal outputs and greys stay
  // grey.
  for (int i = 0; i < 3; ++i) out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
  return {Encode(out[0]), Encode(out[1]), Encode(out[2]), c.a};
}

}  // namespace readability
