// The 2048 score and the best score. The best is stored under "HighScore" and rewritten the
// moment the score passes it, so a game left half-way keeps its record.
#pragma once
#include <cstdint>

#include "platform/core/object.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/widgets.hpp"

class ScoreTracker : public nb::Component {
 public:
  nb::Ref<nb::Text> ScoreText;      // the current score, digits only
  nb::Ref<nb::Text> HighScoreText;  // the best score, digits only

  void Awake() override;  // creates the best-score key at 0 when it is missing
  // The same for a scene whose board is not built yet: the key is there from the start.
  static void KeepBestKey(nb::Prefs& prefs);

  std::int32_t Score() const { return _score; }
  void SetScore(std::int32_t value);

 private:
  std::int32_t _score = 0;
};
