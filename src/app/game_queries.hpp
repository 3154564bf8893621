// What the command language asks of the game itself (the current panel, the music, the effects
// source, the ads shown), answered from the game's managers: one set for the binary and the
// command-language fuzzer.
#pragma once
#include "automation/script.hpp"
#include "platform/runtime/runtime.hpp"

namespace app {

automation::GameQueries GameQueriesOf(nb::Runtime& rt);

}  // namespace app
