// The grown-up corner's screen: a header with its close button, the row of children, four tabs
// and their pages, and the delete question. Hidden until the corner opens.
#pragma once
#include "corner/grown_up_corner.hpp"
#include "kit/layout.hpp"

namespace corner {

// Builds "GrownUpCorner" on the main canvas, hidden.
GrownUpCorner& BuildGrownUpCorner(nb::GameObject& canvas);

}  // namespace corner
