// Mode entry from a module home: the mode buttons pass SubGameID 1..6; the same number opens a
// different mode in different modules (see game/modules.hpp).
#pragma once
#include <cstdint>

#include "platform/core/object.hpp"

class EnterSubGame : public nb::Component {
 public:
  void EnterSub_Game(std::int32_t SubGameID);
};

// The main canvas's width-or-height weight: 1 on Duel screens, 0.5 everywhere else.
void SetMainCanvasMatch(nb::Runtime& runtime, float match);
