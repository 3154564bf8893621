// The number puzzle's board: five equations with their results shown, ten empty slots (two per
// equation) and a pool of ten numbers. Picking one button and then another swaps their numbers;
// after every swap each complete equation is judged by its arithmetic alone. When all five are
// right the board freezes and the win panel follows a second later.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/number_puzzle/data.hpp"
#include "minigames/number_puzzle/picture.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"

namespace minigames {

class PuzzleGenerator : public nb::Component {
 public:
  using ObjectRef = nb::Ref<nb::GameObject>;
  using TextRef = nb::Ref<nb::Text>;

  std::array<ObjectRef, kPuzzleSlots> questionBtns;  // slots 2k, 2k + 1: equation k's operands
  std::array<ObjectRef, kPuzzleSlots> answerBtns;    // the pool
  std::array<TextRef, kPuzzleEquations> answertxt;   // the results shown
  std::array<TextRef, kPuzzleSlots> questiontxt;     // the slots' labels
  std::vector<std::int32_t> questionlist;            // operands still to be dealt onto the pool
  ObjectRef selectedButton;                          // first pick, pulsing
  ObjectRef selectedButton2;                         // second pick
  PuzzlePicture rightSprite = PuzzlePicture::Right;
  PuzzlePicture wrongSprite = PuzzlePicture::Wrong;
  PuzzlePicture defaultSprite = PuzzlePicture::Default;
  PuzzlePicture blueSprite = PuzzlePicture::Blue;
  bool ans1 = false, ans2 = false, ans3 = false, ans4 = false, ans5 = false;
  bool allAns = false;  // solved: picking stops
  TextRef timetxt;
  ObjectRef timeManager;  // carries PTimeManager
  ObjectRef winPanel;     // PuzzleWinpanel
  static inline nb::Ref<PuzzleGenerator> instance;

  void OnEnable() override;  // a fresh deal each time the board is shown

  void GenerateQuestion();
  void RestartPuzzleGame();
  void SelectedBtn(nb::GameObject& btn);
  void ExchangeBtndata(nb::GameObject& btn);
  void answer1Checker(int i, int j);

 private:
  void startBtnData();
  void GenerateOptions();
  void PuzzleWin();
  nb::Task WinSequence();
  void StopScaleAnimations();
  bool& Flag(int equation);
  void SetPicture(nb::GameObject& btn, PuzzlePicture picture) const;
};

}  // namespace minigames
