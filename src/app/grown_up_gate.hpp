// The grown-up gate in front of everything that leaves the game (rating, the maker's apps, the
// sudoku game): "Tap forty-seven" among four number buttons. A reader of number words passes; a
// child of four to seven, who reads digits but not "forty-seven", cannot. A wrong number, the
// close button or the back key just close it; only the right number runs what was asked for.
//
// The component sits on the overlay "GrownUpGate"; its text is "GateQuestion", its buttons
// "GateOption1".."GateOption4" (each showing its number) and "GateClose". The numbers come from
// the game's random source, so a seeded run asks the same questions. It never changes the
// current Panel value: it is a question in front of the home screen, not a screen. Its
// instruction is read aloud as it opens, for a grown-up helping a child who cannot read yet.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"
#include "words/number_words.hpp"

class GrownUpGate : public nb::Component {
 public:
  static constexpr int kLowest = 10, kHighest = 99;
  static constexpr int kOptions = 4;

  nb::Ref<nb::Text> question;
  std::array<nb::Ref<nb::Text>, kOptions> optionTexts;

  // Opens the gate with a fresh question; `onPassed` runs once, after the right number.
  void Ask(std::function<void()> onPassed);
  void Choose(int index);  // option index 0..3, as the buttons GateOption1..4 call it
  void Close();            // the back key: nothing runs
  void TapClose();         // the close button: its click, then Close
  // Closing it silences its instruction, which it reads aloud as it opens.
  void OnDisable() override;
  bool IsOpen() const { return gameObject().activeSelf(); }
  int Answer() const { return numbers_[size_t(answer_)]; }
  const std::array<int, kOptions>& Numbers() const { return numbers_; }

 private:
  void PickQuestion();  // draws the number asked for and its decoys
  std::function<void()> onPassed_;
  std::array<int, kOptions> numbers_{};
  int answer_ = 0;
};

// The gate's number words are the game's own: "forty-seven" in English unless a language is given.
using words::NumberInWords;
