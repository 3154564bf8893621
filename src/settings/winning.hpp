// The results panel of the ten-question games. It learns everything from the three keys the
// ending game writes just before showing it, and reads them afresh at every showing: the two
// lines, and a title and picture that match the result.
#pragma once
#include <string_view>

#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"

class Winning : public nb::Component {
 public:
  nb::Ref<nb::Text> RightAnsText;
  nb::Ref<nb::Text> WrongAnsText;
  nb::Ref<nb::Button> RestartBtn;  // the modes reach it as the child "Restart"
  nb::Ref<nb::Text> TitleText;     // the band's words, or the duel's winner
  nb::Ref<nb::Text> PictureText;   // the band's picture (an emoji)

  void OnEnable() override { CheckScore(); }
  void CheckScore();
};

// What a score out of ten earns: each band its own words and picture, none of them a reproach.
struct ResultBand {
  int lowest;  // the band holds scores from here up to the next band's lowest
  std::string_view title;
  std::string_view picture;
};
const ResultBand& BandOf(int score);
