/*
 * Builds the match screen and wires its widgets to questionGenerator and MatchTimeManager.
 * BuildMatch passes FillMatch on as the function that fills the canvas. FillMatch puts the
 * controller on the board first, then hands it the counters, labels and buttons as they are made.
 * The results panel comes last, because it writes its score texts into the clock and binds Restart
 * to the controller.
 */
#include "minigames/match/layout.hpp"

#include "minigames/match/controller.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/animator.hpp"

namespace minigames {

using namespace kit;

namespace {

constexpr const char* kAlarm = "\xE2\x8F\xB0";                  // ⏰
constexpr const char* kStopwatch = "\xE2\x8F\xB1\xEF\xB8\x8F";  // ⏱️
constexpr const char* kTrophy = "\xF0\x9F\x8F\x86";             // 🏆
constexpr const char* kAgain = "\xF0\x9F\x94\x84";              // 🔄

constexpr float kBoardTop = 250;                   // under the band
// With 440 wide buttons the columns span 70 to 510 and 570 to 1010, leaving 60 between them.
constexpr float kQuestionX = 290, kAnswerX = 790;  // the two columns' centres
// Rows are 215 apart and buttons 180 high, so 35 stays free between rows. The fifth row is centred
// at 430 + 4 * 215 = 1290.
constexpr float kFirstRowY = 430, kRowStep = 215;  // in the board, from its top
constexpr float kButtonW = 440, kButtonH = 180;

// The board follows the window's centre, like the other games' boards.
nb::GameObject& Board(nb::GameObject& canvas) {
  const float h = theme::ScreenH - kBoardTop;
  nb::GameObject& board = Place(canvas, "Board", {theme::ScreenW / 2, kBoardTop + h / 2, theme::ScreenW, h});
  board.transform.anchorMin = board.transform.anchorMax = {0.5f, 0.5f};
  // The anchor is now the canvas centre, so the position must be an offset from it. The board's
  // centre is kBoardTop + (ScreenH - kBoardTop) / 2, which lies kBoardTop / 2 = 125 below the
  // middle.
  board.transform.anchoredPosition = {0, kBoardTop / 2};
  return board;
}

// A counter pill: an emoji, a caption and the number alone in a text of its own.
nb::Text& Counter(nb::GameObject& board, const std::string& name, float x, const char* icon, const std::string& caption,
                  const std::string& textName) {
  nb::GameObject& card = Card(board, name, {x, 120, 440, 150}, theme::Card, 75);
  Label(card, "Icon", {80, 75, 110, 110}, icon, 70, theme::Ink);
  if (!caption.empty()) Label(card, "Caption", {200, 75, 140, 110}, caption, theme::BodySize, theme::InkSoft);
  // Boxes are given by centre and size. A caption covers 130 to 270 in the card, so the number's
  // box starts at 270, centred at 350; without a caption it moves left to 260.
  const float numberX = caption.empty() ? 260 : 350;
  return Label(card, textName, {numberX, 75, 160, 120}, "0", theme::HeadingSize, theme::Ink);
}

// Both columns share the same clips, but their state names differ so that LookOf can give
// questions and answers different colours.
void AddStates(nb::GameObject& button, const char* rest, const char* picked, const char* wrong) {
  auto& anim = button.AddComponent<nb::Animator>();
  anim.AddState(rest, nb::Clip::Idle());
  anim.AddState(picked, nb::Clip::Pop(0.12f, 0.25f));
  // Takes its length from kMatchWrongSeconds, so the shake follows any change to the time a wrong
  // pair flashes.
  anim.AddState(wrong, nb::Clip::Shake(28, float(kMatchWrongSeconds)));
}

// One button of a column; its label is the first text under it.
nb::Button& PairButton(nb::GameObject& board, const std::string& name, float x, float y, nb::Text*& label) {
  // The face is made without a label of its own (nullptr); the empty text written below is the one
  // the controller gets through `label`.
  nb::GameObject& b = FaceButton(board, name, x, y, kButtonW, kButtonH, theme::Card, nullptr, 48);
  label = &Write(Fill(b, "Label", 12), "", 84, theme::Ink);
  return *b.GetComponent<nb::Button>();
}

// Besides building the panel, this fills clock.score and clock.bestScore, so the clock has no
// result texts until it has run.
nb::GameObject& Results(const ShellHooks& shell, nb::GameObject& canvas, questionGenerator& game,
                        MatchTimeManager& clock) {
  nb::GameObject& panel = Overlay(canvas, "MatchWinPanel");
  constexpr Box card{540, 960, 860, 1100};
  nb::GameObject& c = Card(panel, "Card", card);
  Label(c, "Icon", {card.w / 2, 170, 300, 220}, kAlarm, 160, theme::Ink);
  Label(c, "Title", {card.w / 2, 360, card.w - 100, 120}, "Time is up!", theme::TitleSize * 0.8f, theme::MiniGames);
  clock.score = &Label(c, "score", {card.w / 2, 510, card.w - 120, 100}, "Score = 0", theme::HeadingSize, theme::Ink);
  clock.bestScore =
      &Label(c, "bestScore", {card.w / 2, 620, card.w - 120, 90}, "Best Score = 0", theme::BodySize, theme::InkSoft);
  // The two buttons are children of the panel, not of the card, so their y is counted from the
  // card's top edge in the panel: 960 - 550 = 410 puts Restart at 1190 and Back at 1390.
  const float top = card.y - card.h / 2;
  WideButton(panel, "Restart", {card.x, top + 780, 560, 170}, theme::MiniGames, kAgain, "Play again",
             Call(game, &questionGenerator::RestartMatchGame));
  WideButton(panel, "Back", {card.x, top + 980, 560, 170}, theme::InkSoft, kBackArrow, "Back", shell.back);
  return panel;
}

ScreensMatch FillMatch(nb::GameObject& canvas, const ShellHooks& shell) {
  ScreensMatch s;
  s.canvas = &canvas;
  nb::GameObject& board = Board(*s.canvas);
  auto& game = board.AddComponent<questionGenerator>();
  nb::Text& timetxt = Counter(board, "Clock", kQuestionX, kStopwatch, "", "timetxt");
  // Counter writes "0"; this shows the full clock instead and has to agree with
  // kMatchStartSeconds.
  timetxt.text = "60";
  // Finds the pill by the name given to Counter above. The result is used without a null test, so
  // both names must change together.
  auto& clock = board.FindChild("Clock")->AddComponent<MatchTimeManager>();
  clock.timetxt = &timetxt;
  game.timertxt = &timetxt;
  game.level = &Counter(board, "Best", kAnswerX, kTrophy, "Best", "level");

  Label(board, "QuestionsCaption", {kQuestionX, 265, kButtonW, 80}, "Questions", theme::BodySize, theme::InkSoft);
  Label(board, "AnswersCaption", {kAnswerX, 265, kButtonW, 80}, "Answers", theme::BodySize, theme::InkSoft);
  nb::Ref<questionGenerator> self(&game);
  // Index i means the same row in all four controller arrays, while object names and the number
  // passed on a click count from 1.
  for (int i = 0; i < kMatchPairs; ++i) {
    const float y = kFirstRowY + kRowStep * float(i);
    const std::string n = std::to_string(i + 1);
    nb::Text* qLabel = nullptr;
    nb::Text* aLabel = nullptr;
    nb::Button& q = PairButton(board, "QuestionBtn" + n, kQuestionX, y, qLabel);
    nb::Button& a = PairButton(board, "AnswerBtn" + n, kAnswerX, y, aLabel);
    AddStates(q.gameObject(), match_state::Question, match_state::QuestionPicked, match_state::QuestionWrong);
    AddStates(a.gameObject(), match_state::Answer, match_state::AnswerPicked, match_state::AnswerWrong);
    game.questiontxt[size_t(i)] = qLabel;
    game.answertxt[size_t(i)] = aLabel;
    game.questionbtns[size_t(i)] = &q;
    game.answerbtns[size_t(i)] = &a;
    // The picking step first, then the number step.
    q.onClick.AddSceneListener([self, btn = nb::Ref<nb::Button>(&q), number = i + 1] {
      if (!self || !btn) return;
      self->getQuestionBtn(*btn);
      self->questionButtonPressedtxt(number);
    });
    // The answer is read from the label at the moment of the click, not captured here, because the
    // label is still empty while the screen is being built. If the label is gone, an empty string
    // is passed.
    a.onClick.AddSceneListener([self, btn = nb::Ref<nb::Button>(&a), text = nb::Ref<nb::Text>(aLabel)] {
      if (!self || !btn) return;
      self->getAnswerBtn(*btn);
      self->answerButtonClickedtxt(text ? text->text : std::string());
    });
  }
  // Centred at 1500 and 160 high, the hint starts at 1420, 40 below the fifth row's lower edge at
  // 1380.
  Label(board, "Hint", {theme::ScreenW / 2, 1500, 900, 160}, "Tap a question, then its answer.\nBe quick!",
        theme::BodySize * 0.9f, theme::InkSoft, false);

  s.win = &Results(shell, *s.canvas, game, clock);
  clock.resultsPanel = s.win;
  return s;
}

}  // namespace

nb::GameObject& BuildMatch(nb::Scene& scene, const ShellHooks& shell,
                           const std::function<void(const ScreensMatch&)>& built) {
  return CanvasFilledLater(scene, shell, "MatchCanvas", "Match", "\xF0\x9F\x83\x8F", &FillMatch, built);
}

}  // namespace minigames
