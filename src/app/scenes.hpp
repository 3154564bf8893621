// The game's two scenes: "Splash" (3 s, then "Home") and "Home", the main scene holding every
// screen. Call once per Runtime, after its services (ads, push, share) are added.
#pragma once
#include "platform/runtime/runtime.hpp"

namespace app {
void RegisterScenes(nb::Runtime& runtime);
}  // namespace app
