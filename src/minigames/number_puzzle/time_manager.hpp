// The number puzzle's clock: whole seconds from the deal. At the first tick after the solve it
// writes the time as the score, keeps it as the best when it beats the stored one, and stops.
#pragma once
#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"

namespace minigames {

class PTimeManager : public nb::Component {
 public:
  nb::Ref<nb::Text> timetxt;  // the seconds display
  float time = 0;             // seconds so far
  nb::Ref<nb::Text> score;
  nb::Ref<nb::Text> bestScore;

  void OnEnable() override { PuzzleTimeManager(); }  // a hidden clock stops, a shown one starts at 0
  void PuzzleTimeManager();

 private:
  nb::Task Count();
  void Finish();
};

}  // namespace minigames
