// Colour arithmetic for readability checks: relative luminance and contrast ratio as the web
// accessibility guidelines define them (sRGB, D65), blending a translucent colour over another
// the way the renderers do (straight alpha on 8-bit sRGB values), and CIELAB colour difference.
#pragma once
#include "platform/base/math.hpp"

namespace readability {

using nb::Color;

// One sRGB channel (0..255) in linear light (0..1).
double Linear(std::uint8_t channel);
// Relative luminance Y of an opaque colour, 0 (black) .. 1 (white); alpha is ignored.
double Luminance(Color c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(Color a, Color b);
// `top` (with its alpha) over an opaque `under`; the result is opaque.
Color Over(Color top, Color under);

struct Lab {
  double l = 0, a = 0, b = 0;
};
Lab ToLab(Color c);
// CIE 1976 colour difference (Euclidean distance in CIELAB): about 2.3 is just noticeable,
// differences above 20 read as different colours at a glance.
double DeltaE(Color p, Color q);

}  // namespace readability
