// How a colour looks with a colour-vision deficiency, so a test can ask whether two marks stay
// apart for every child. The simulation is Machado, Oliveira and Fernandes, "A Physiologically-
// based Model for Simulation of Color Vision Deficiency" (IEEE TVCG 15(6), 2009): one 3x3 matrix
// per deficiency at full severity, applied to linear-light sRGB.
#pragma once
#include <array>
#include <string_view>

#include "readability/colour.hpp"

namespace readability {

enum class Deficiency { Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Deficiency, 3> kDeficiencies{Deficiency::Protanopia, Deficiency::Deuteranopia,
                                                         Deficiency::Tritanopia};
std::string_view NameOf(Deficiency d);

// The colour as seen with the deficiency; alpha is kept.
Color Simulate(Color c, Deficiency d);

}  // namespace readability
