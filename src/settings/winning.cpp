#include "settings/winning.hpp"

#include <array>

#include "platform/runtime/runtime.hpp"
#include "settings/audio_manager.hpp"
#include "settings/pref_keys.hpp"

namespace {
// Highest band first.
constexpr std::array<ResultBand, 4> kBands{{
    {10, "Perfect score!", "\xF0\x9F\x8F\x86"},  // trophy
    {7, "Well done!", "\xF0\x9F\x8C\x9F"},       // glowing star
    {4, "Good work!", "\xF0\x9F\x91\x8D"},       // thumbs up
    {0, "Keep going!", "\xF0\x9F\x8C\xB1"},      // seedling: still growing
}};
constexpr std::string_view kDrawPicture = "\xF0\x9F\xA4\x9D";  // handshake
}  // namespace

const ResultBand& BandOf(int score) {
  for (const ResultBand& band : kBands)
    if (score >= band.lowest) return band;
  return kBands.back();
}

void Winning::CheckScore() {
  AudioManager::Instance->PlayLevelCompleteClip();
  nb::Prefs& prefs = runtime().prefs;
  const bool single = prefs.GetString(std::string(pref_keys::SingleOrDual)) == pref_keys::Single;
  const std::int32_t correct = prefs.GetInt(std::string(pref_keys::Correct));
  const std::int32_t wrong = prefs.GetInt(std::string(pref_keys::Wrong));
  if (RightAnsText) RightAnsText->text = (single ? "Correct = " : "Player 1 = ") + std::to_string(correct);
  if (WrongAnsText) WrongAnsText->text = (single ? "Wrong = " : "Player 2 = ") + std::to_string(wrong);

  // One child's game is out of ten: "Correct" counts the questions right first time (in Time a
  // run-out counts as wrong), so it is the score. A duel's two scores run from -10 to 10: the
  // title names the winner, or a draw, and the picture is the band of the winner's score, a
  // score below zero reading as the lowest band; a draw shakes hands.
  std::string title;
  std::string_view picture;
  if (single) {
    const ResultBand& band = BandOf(correct);
    title = band.title;
    picture = band.picture;
  } else if (correct == wrong) {
    title = "It's a draw!";
    picture = kDrawPicture;
  } else {
    title = correct > wrong ? "Player 1 wins!" : "Player 2 wins!";
    picture = BandOf(correct > wrong ? correct : wrong).picture;
  }
  if (TitleText) TitleText->text = title;
  if (PictureText) PictureText->text = std::string(picture);
  runtime().ForceRedraw();
}
