// The fifteen puzzle's move counter and best score: the live counter and the best beside the
// board hold only numbers; the win panel's texts say "Score = " and "Best Score = ".
#pragma once
#include <cstdint>

#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"

class fifteenScoreManager : public nb::Component {
 public:
  static inline nb::Ref<fifteenScoreManager> instance;

  std::int32_t score = 0;  // slides in the current game
  nb::Ref<nb::Text> scoretxt;
  nb::Ref<nb::Text> bestscoretxt;  // keeps its panel text until there is a best
  nb::Ref<nb::Text> finalscoretxt;
  nb::Ref<nb::Text> finalbestscoretxt;

  void OnEnable() override;  // registers, then shows the best

  void scorecounter();
  void scoreReset();
  void bestscoreCounter();
};
