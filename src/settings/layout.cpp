/*
 * Builds three overlays in code: a module's level choice, the home settings and a module's
 * results. Each one gets a card and its controls, and refs to those controls go to the components
 * that drive them, so the layout here holds no state of its own. The two settings panels are
 * filled at once. The results panel starts with only its components and gets its card later, from
 * a callback that finds those components on the panel.
 */
#include "settings/layout.hpp"

#include <array>

#include "kit/later_contents.hpp"
#include "settings/home_setting.hpp"
#include "settings/results_guard.hpp"
#include "settings/results_review.hpp"
#include "settings/winning.hpp"

namespace settings {

namespace {

using kit::Box;
using theme::Ink;

// Card-local boxes to the overlay's own space: the named controls are children of the panel
// itself (so "AdditionSettingPanel/Easy" names them), laid over the card.
Box On(Box card, Box local) { return {card.x - card.w / 2 + local.x, card.y - card.h / 2 + local.y, local.w, local.h}; }

// A ring that sits over the chosen option; a sibling of the options so it can copy their place.
nb::GameObject& Indicator(nb::GameObject& parent, Box over, nb::Color color) {
  // Growing the box by 36 adds 18 on each side, and the corner radius grows by the same 18 so that
  // the ring's curve runs parallel to the button's. The name is left empty for the caller to set.
  nb::GameObject& ring = kit::Place(parent, "", {over.x, over.y, over.w + 36, over.h + 36});
  auto& img = kit::Paint(ring, color, theme::ButtonRadius + 18);
  img.outline = 12;
  // The ring is over.w + 36 wide, so this centre lies 26 in from its right edge and 26 below its
  // top; at 96 across, the badge overhangs the corner by 22.
  nb::GameObject& badge = kit::Place(ring, "Badge", {over.w + 10, 26, 96, 96});
  kit::Paint(badge, color, 48, false, nb::ShapeKind::Circle);
  kit::Label(badge, "Tick", {48, 48, 96, 96}, kit::kTick, 56, nb::Colors::White);
  return ring;
}

// An option face: a digit in a circle, then the word.
nb::GameObject& OptionButton(nb::GameObject& card, const std::string& name, Box b, nb::Color face, nb::Color accent,
                             const std::string& digit, const std::string& word, kit::Action onClick) {
  nb::GameObject& o = kit::Button(card, name, b, face, std::move(onClick));
  nb::GameObject& dot = kit::Place(o, "Digit", {b.h * 0.6f, b.h / 2, b.h * 0.7f, b.h * 0.7f});
  kit::Paint(dot, accent, b.h, false, nb::ShapeKind::Circle);
  kit::Write(dot, digit, 64, nb::Colors::White);
  // The word's box starts 15 after 1.15 button heights and ends 15 before the right edge. On a 680
  // x 190 button the digit's circle spans 47.5 to 180.5 and the word 233.5 to 665, so they don't
  // touch.
  auto& t = kit::Label(o, "Label", {b.h * 1.15f + (b.w - b.h * 1.15f) / 2, b.h / 2, b.w - b.h * 1.15f - 30, b.h}, word,
                       theme::ButtonTextSize, Ink);
  t.halign = nb::HAlign::Left;
  return o;
}

// One of the two faces of a switch: exactly one is shown.
nb::GameObject& Face(nb::GameObject& button, const std::string& name, Box b, nb::Color color, const std::string& icon,
                     const std::string& word) {
  nb::GameObject& f = kit::Fill(button, name);
  kit::Paint(f, color);
  kit::Label(f, "Icon", {b.h * 0.6f, b.h / 2, b.h, b.h}, icon, b.h * 0.45f, nb::Colors::White);
  // The word starts one button height in, after the icon, and ends 30 before the right edge: 140
  // to 690 on a 720 x 140 button.
  auto& t = kit::Label(f, "Label", {b.h + (b.w - b.h - 30) / 2, b.h / 2, b.w - b.h - 30, b.h}, word,
                       theme::ButtonTextSize, nb::Colors::White);
  t.halign = nb::HAlign::Left;
  return f;
}

}  // namespace

// Fills the options and the indicator of widgets; diffText, the digit on the home's icon, is left
// as it was.
nb::GameObject& BuildSettingPanel(nb::GameObject& canvas, const game::ModuleRow& m, DifficultyChecker& checker,
                                  DifficultyChecker::ModuleWidgets& widgets) {
  nb::GameObject& panel = kit::Overlay(canvas, std::string(EnumManager::ObjectNameOf(m.settingPanel)));
  constexpr Box card{540, 980, 900, 1180};
  nb::GameObject& c = kit::Card(panel, "Card", card);
  nb::GameObject& band = kit::Place(c, "Band", {card.w / 2, 110, card.w, 220});
  kit::Paint(band, m.color, theme::CardRadius);
  // Leaving 130 free on each side ends the title at 770 of the card's 900, clear of the close
  // button centred at 880.
  kit::Label(band, "Title", {card.w / 2, 110, card.w - 260, 160}, std::string(m.symbol) + " Choose a level",
             theme::HeadingSize, nb::Colors::White);

  struct Option {
    const char* name;
    const char* digit;
    const char* word;
    std::int32_t index;
  };
  // The last column is the Index that ChangeDifficulty takes, 1 to 3. The rows must stay in this
  // order, because CheckDifficulty finds the option by its level.
  static constexpr std::array<Option, 3> kOptions{{{"Easy", "1", "Easy \xF0\x9F\x8C\xB1", 1},
                                                   {"Medium", "2", "Medium \xF0\x9F\x8C\xBF", 2},
                                                   {"Hard", "3", "Hard \xF0\x9F\x8C\xB3", 3}}};
  for (size_t i = 0; i < kOptions.size(); ++i) {
    // The centres are 380, 610 and 840 down the card. On adds the card's left and top edges, 90
    // and 390, so Easy lands at (540, 770) on the overlay.
    const Box b{card.w / 2, 380 + 230 * float(i), 680, 190};
    nb::GameObject& o =
        OptionButton(panel, kOptions[i].name, On(card, b), m.tint, m.color, kOptions[i].digit, kOptions[i].word,
                     kit::Call(checker, &DifficultyChecker::ChangeDifficulty, kOptions[i].index));
    widgets.options[i] = &o;
  }
  // Starts over Easy. CheckDifficulty later copies anchors and position but no size, so the three
  // options must all have the size given here.
  nb::GameObject& ring = Indicator(panel, On(card, {card.w / 2, 380, 680, 190}), m.color);
  ring.name = "DiffiIndiIcon";
  widgets.indicator = &ring;
  kit::Label(c, "Hint", {card.w / 2, 1080, card.w - 100, 96}, "New questions use the new level", 52, theme::InkSoft,
             false);

  // The centre lies 20 inside the card's top right corner: x = 540 + 450 - 20 = 970, y = 980 - 590
  // + 20 = 410.
  kit::RoundButton(
      panel, "Close", card.x + card.w / 2 - 20, card.y - card.h / 2 + 20, nb::Colors::White, kit::kClose,
      [ref = nb::Ref<DifficultyChecker>(&checker), p = nb::Ref<nb::GameObject>(&panel)] {
        if (ref && p) ref->CloseSettingPanel(*p);
      },
      130);
  return panel;
}

// OK and the round close button run the same action: each press on a setting stores it at once, so
// there is nothing to confirm or undo on leaving.
nb::GameObject& BuildHomeSettingPanel(nb::GameObject& canvas, const kit::Action& close) {
  nb::GameObject& panel = kit::Overlay(canvas, "HomeSettingPanel");
  // Attached before its widgets exist; its Check methods skip refs that are still empty.
  auto& hs = panel.AddComponent<HomeSetting>();
  constexpr Box card{540, 960, 920, 1500};
  nb::GameObject& c = kit::Card(panel, "Card", card);
  nb::GameObject& band = kit::Place(c, "Band", {card.w / 2, 110, card.w, 220});
  kit::Paint(band, theme::Home, theme::CardRadius);
  kit::Label(band, "Title", {card.w / 2, 110, card.w - 260, 160}, std::string(kit::kGear) + " Settings",
             theme::HeadingSize, nb::Colors::White);

  // Each switch button holds its two faces; the press toggles, then shows the new face.
  struct Switch {
    const char* name;
    // Must match the ID that ChangeAudioStatus tests, where a value other than 0 or 1 means
    // read-aloud.
    std::int32_t id;
    const char* onIcon;
    const char* onWord;
    const char* offIcon;
    const char* offWord;
    nb::Color onColor;
  };
  // ReadAloud: every new question and its choices are read aloud, for children who cannot read yet.
  static constexpr std::array<Switch, 3> kSwitches{{
      {"Music", 0, "\xF0\x9F\x8E\xB5", "Music on", "\xF0\x9F\x94\x87", "Music off", theme::Multiplication},
      {"Sound", 1, "\xF0\x9F\x94\x8A", "Sound on", "\xF0\x9F\x94\x88", "Sound off", theme::Addition},
      {"ReadAloud", 2, "\xF0\x9F\x97\xA3\xEF\xB8\x8F", "Read aloud on", "\xF0\x9F\x97\xA3\xEF\xB8\x8F",
       "Read aloud off", theme::Division},
  }};
  // Two faces per switch, on at i * 2 and off right after it, so Sound (i = 1) fills 2 and 3. The
  // assignments after the loop rely on the order of kSwitches.
  std::array<nb::GameObject*, 6> faces{};
  for (size_t i = 0; i < kSwitches.size(); ++i) {
    const Switch& s = kSwitches[i];
    const Box b{card.w / 2, 310 + 155 * float(i), 720, 140};
    nb::GameObject& btn =
        kit::Button(panel, s.name, On(card, b), nb::Colors::Clear, [ref = nb::Ref<HomeSetting>(&hs), id = s.id] {
          if (!ref) return;
          ref->ChangeAudioStatus(id);
          ref->CheckAudioStatus();  // the face follows the press
        });
    faces[i * 2] = &Face(btn, std::string(s.name) + "OnBtn", b, s.onColor, s.onIcon, s.onWord);
    faces[i * 2 + 1] = &Face(btn, std::string(s.name) + "OffBtn", b, theme::Off, s.offIcon, s.offWord);
  }
  hs.MusicOnBtn = faces[0];
  hs.MusicOffBtn = faces[1];
  hs.SoundOnBtn = faces[2];
  hs.SoundOffBtn = faces[3];
  hs.ReadAloudOnBtn = faces[4];
  hs.ReadAloudOffBtn = faces[5];

  // The language: a globe and the language's own name, the same in every language.
  {
    // 775 is 310 + 3 * 155, the next step after the three switches, so the four buttons stand
    // evenly with gaps of 15.
    const Box b{card.w / 2, 775, 720, 140};
    nb::GameObject& btn =
        kit::Button(panel, "Language", On(card, b), theme::Calm, kit::Call(hs, &HomeSetting::ChangeLanguage));
    kit::Label(btn, "Icon", {b.h * 0.6f, b.h / 2, b.h, b.h}, "\xF0\x9F\x8C\x90", b.h * 0.45f, nb::Colors::White);
    // "English" only holds the place until CheckLanguage writes the name.
    auto& name = kit::Label(btn, "Label", {b.h + (b.w - b.h - 30) / 2, b.h / 2, b.w - b.h - 30, b.h}, "English",
                            theme::ButtonTextSize, nb::Colors::White);
    name.halign = nb::HAlign::Left;
    name.translate = false;
    hs.LanguageName = &name;
  }

  kit::Label(c, "AgeTitle", {card.w / 2, 905, card.w - 120, 90}, "How old are you?", theme::BodySize, Ink);
  struct Age {
    const char* icon;
    const char* years;
  };
  // A row's position is the value ChangeAge stores and CheckAge uses as an index, so reordering
  // the rows would change what ages already stored mean.
  static constexpr std::array<Age, 3> kAges{
      {{"\xF0\x9F\x90\xA3", "4-5"}, {"\xF0\x9F\x90\xA5", "6-7"}, {"\xF0\x9F\xA6\x89", "8+"}}};
  for (size_t i = 0; i < kAges.size(); ++i) {
    // Centres at 190, 460 and 730 leave gaps of 50 between the buttons and 80 at both sides of the
    // 920 wide card.
    const Box b{190 + 270 * float(i), 1075, 220, 220};
    nb::GameObject& o = kit::Button(panel, "Age" + std::to_string(i), On(card, b), theme::Sun,
                                    kit::Call(hs, &HomeSetting::ChangeAge, std::int32_t(i)));
    kit::Label(o, "Icon", {b.w / 2, 80, b.w, 110}, kAges[i].icon, 80, Ink);
    kit::Label(o, "Label", {b.w / 2, 168, b.w, 96}, kAges[i].years, 58, Ink);
    hs.AgeOption[i] = &o;
  }
  // Starts over age 0, the default in CheckAge, and has the options' size because only anchors and
  // position are copied later.
  nb::GameObject& ring = Indicator(panel, On(card, {190, 1075, 220, 220}), theme::Home);
  ring.name = "IndicatorIcon";
  hs.IndicatorIcon = &ring;

  kit::WideButton(panel, "CloseHomeSettingPanel", On(card, {card.w / 2, 1350, 520, 170}), theme::No, kit::kTick, "OK",
                  close);
  kit::RoundButton(panel, "Close", card.x + card.w / 2 - 20, card.y - card.h / 2 + 20, nb::Colors::White, kit::kClose,
                   close, 130);
  return panel;
}

namespace {

// Needs Winning and ResultsReview on the panel already, as both are dereferenced at once.
void FillResultsPanel(nb::GameObject& panel, const game::ModuleRow& m, const kit::Action& back) {
  auto& win = *panel.GetComponent<Winning>();
  auto& review = *panel.GetComponent<ResultsReview>();
  constexpr Box card{540, 960, 960, 1800};
  nb::GameObject& c = kit::Card(panel, "Card", card);
  nb::GameObject& sun = kit::Place(c, "Glow", {card.w / 2, 170, 250, 250});
  kit::Paint(sun, m.tint, 125, false, nb::ShapeKind::Circle);
  win.PictureText = &kit::Label(c, "Trophy", {card.w / 2, 170, 230, 230}, "\xF0\x9F\x8F\x86", 150, Ink);
  win.TitleText =
      &kit::Label(c, "Title", {card.w / 2, 360, card.w - 100, 120}, "Well done!", theme::TitleSize, m.color);

  // The two lines, each on a soft pill.
  const std::array<std::pair<const char*, nb::Color>, 2> lines{
      {{"RightAnsText", theme::AdditionTint}, {"WrongAnsText", theme::SubtractionTint}}};
  for (size_t i = 0; i < lines.size(); ++i) {
    const Box b{card.w / 2, 500 + 125 * float(i), 700, 105};
    nb::GameObject& pill = kit::Place(panel, std::string(lines[i].first) + "Pill", On(card, b));
    kit::Paint(pill, lines[i].second, 52);
    // The text is a child of the panel, not of its pill, so the two are placed with the same box.
    // Row 0 is the right answers' line and row 1 the wrong ones'.
    nb::Text& t = kit::Label(panel, lines[i].first, On(card, b), "", 62, Ink);
    (i == 0 ? win.RightAnsText : win.WrongAnsText) = &t;
  }

  // The facts missed, with their right answers: five rows of two, so all ten a game can miss
  // are on the card at once and nothing has to scroll.
  nb::GameObject& list = kit::Place(panel, "MissedList", On(card, {card.w / 2, 1000, card.w - 80, 540}));
  review.MissedList = &list;
  // Repeats the box the list was placed with, so change both together. The rows use only its
  // width, 880, since their own coordinates start at the list's corner.
  const Box listBox{card.w / 2, 1000, card.w - 80, 540};
  kit::Label(list, "Heading", {listBox.w / 2, 40, listBox.w, 76}, "Let's learn these:", theme::BodySize, Ink);
  for (size_t i = 0; i < ResultsReview::kMostLines; ++i) {
    // The column centres are 220 and 660; rows 416 wide leave 24 between the columns.
    const float x = i % 2 == 0 ? listBox.w / 4 : listBox.w * 3 / 4;  // in reading order, row by row
    // Whole-number division puts each pair on one row: i = 7 is row 3, y = 389, on the right. The
    // tenth line, i = 9, sits at 477 and ends at 515, inside the list's 540.
    const float y = 125 + 88 * float(i / 2);
    nb::GameObject& row = kit::Place(list, "Missed" + std::to_string(i), {x, y, listBox.w / 2 - 24, 76});
    kit::Paint(row, m.tint, 38);
    kit::FillLabel(row, "Line", "", 50, Ink);
    review.MissedRows[i] = &row;
  }
  // Shares the list's centre and so overlaps it: the two are to be shown one at a time.
  nb::GameObject& none = kit::Place(panel, "NothingMissed", On(card, {card.w / 2, 1000, card.w - 80, 300}));
  kit::Label(none, "Sparkles", {(card.w - 80) / 2, 80, 200, 150}, "\xE2\x9C\xA8", 110, Ink);
  kit::Label(none, "Line", {(card.w - 80) / 2, 220, card.w - 80, 90}, "Every answer right first time!", theme::BodySize,
             Ink);
  review.NothingMissed = &none;

  // Its top edge is at 1280 on the card, 10 below the end of the missed list.
  nb::GameObject& practise =
      kit::WideButton(panel, "Practise", On(card, {card.w / 2, 1355, 700, 150}), m.color, "\xF0\x9F\x8E\xAF",
                      "Practise these", kit::Call(review, &ResultsReview::PractiseThese));
  review.PractiseBtn = &practise;
  // The shadow is a separate object found by its name, so this must follow the button's creation
  // and depends on the name "Practise".
  review.PractiseShadow = panel.FindChild("PractiseShadow");
  nb::GameObject& restart = kit::WideButton(
      panel, "Restart", On(card, {card.w / 2, 1535, 700, 150}), m.color, "\xF0\x9F\x94\x84", "Play again", [] {},
      /*pressEffect=*/false);  // the mode binds it in code
  kit::BindPress(restart);
  win.RestartBtn = restart.GetComponent<nb::Button>();
  nb::GameObject& leave = kit::WideButton(panel, "Back", On(card, {card.w / 2, 1705, 700, 140}), theme::Calm,
                                          "\xF0\x9F\x8F\xA0", "Back to menu", back);
  auto& guard = panel.AddComponent<ResultsTapGuard>();
  // "Restart" is the finished mode's own; "Practise these" sits where the last answer was tapped.
  guard.buttons = {leave.GetComponent<nb::Button>(), practise.GetComponent<nb::Button>()};
}

}  // namespace

// The callback keeps a reference to m and runs after this function has returned, so m must be a
// lasting row such as one of game::kModules, not a temporary. The back action is copied.
nb::GameObject& BuildResultsPanel(nb::GameObject& canvas, const game::ModuleRow& m, const kit::Action& back) {
  nb::GameObject& panel = kit::Overlay(canvas, std::string(EnumManager::ObjectNameOf(m.resultsPanel)));
  // The card is built when the module's first game ends. Its contents come first, so they exist
  // by the time the scores and the missed facts are written into them on showing.
  kit::BuildLater(panel, [&m, back](nb::GameObject& p) { FillResultsPanel(p, m, back); });
  // Both components are here from the start, but their widget refs stay empty until
  // FillResultsPanel sets them.
  panel.AddComponent<Winning>();
  panel.AddComponent<ResultsReview>();
  return panel;
}

}  // namespace settings
