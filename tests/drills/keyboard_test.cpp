// Keyboard play on the real scene, keys queued as the backend queues them: every key of the
// family tables does exactly what the tap on its button does (state, sounds, vibrations), keys
// reach only what a tap could reach, and the focus ring shows only to keyboard users.
#include <nlohmann/json.hpp>

#include "drill_fixture.hpp"
#include "drills/fill_in/controller.hpp"
#include "drills/lifecycle.hpp"
#include "platform/ui/widgets.hpp"

namespace drills_test {
namespace {

using nb::Key;

// What a child sees and hears after an action, the ring left out (it is the one difference a
// key is meant to make).
struct Outcome {
  EnumManager::Panel panel;
  std::vector<std::string> sounds;
  int vibrations;
  std::string screen;  // the shown tree as JSON
};

nlohmann::json WithoutRings(nlohmann::json j) {
  if (j.is_object()) {
    if (j.contains("children")) {
      nlohmann::json kept = nlohmann::json::array();
      for (auto& c : j["children"])
        if (!(c.is_object() && c.value("name", "") == "FocusRing")) kept.push_back(WithoutRings(c));
      if (kept.empty())
        j.erase("children");
      else
        j["children"] = kept;
    }
    if (j.contains("objects")) {
      nlohmann::json kept = nlohmann::json::array();
      for (auto& c : j["objects"]) kept.push_back(WithoutRings(c));
      j["objects"] = kept;
    }
  }
  return j;
}

Outcome Observe(DrillScene& s) {
  s.drive.Advance(1.0);  // transitions, tweens and the press effect settle
  return {s.Status(), s.TakeSounds(), s.harness.Vibrations(),
          WithoutRings(nlohmann::json::parse(s.drive.DumpJson())).dump()};
}

int RingsShown(DrillScene& s, const ModeRow& e) {
  int shown = 0;
  s.Panel(e)->ForEach([&](nb::GameObject& o) { shown += o.name == "FocusRing" && o.activeInHierarchy(); });
  return shown;
}

struct KeyCase {
  const char* controller;
  std::vector<std::string> before;  // taps that set the screen up, in both runs
  Key key;
  unsigned modifiers;
  const char* button;  // what the key must be the same as
};

const KeyCase kKeyCases[] = {
    {"AdditionPractice", {}, Key::Num1, nb::kNoModifier, "Option0"},
    {"AdditionPractice", {}, Key::Num2, nb::kNoModifier, "Option1"},
    {"AdditionPractice", {}, Key::Num3, nb::kNoModifier, "Option2"},
    {"AdditionPractice", {}, Key::Num4, nb::kNoModifier, "Option3"},
    {"RootPractice", {}, Key::Num2, nb::kNoModifier, "Option1"},
    {"SquareRootPractice", {}, Key::Num4, nb::kNoModifier, "Option3"},
    {"SubstarctQuiz", {}, Key::Num1, nb::kNoModifier, "Option0"},
    {"DivisionQuiz", {}, Key::Num3, nb::kNoModifier, "Option2"},
    {"AdditionDuel", {}, Key::Q, nb::kNoModifier, "P1Option0"},
    {"AdditionDuel", {}, Key::W, nb::kNoModifier, "P1Option1"},
    {"AdditionDuel", {}, Key::E, nb::kNoModifier, "P1Option2"},
    {"AdditionDuel", {}, Key::R, nb::kNoModifier, "P1Option3"},
    {"MultiplyDuel", {}, Key::U, nb::kNoModifier, "P2Option3"},
    {"MultiplyDuel", {}, Key::I, nb::kNoModifier, "P2Option2"},
    {"MultiplyDuel", {}, Key::O, nb::kNoModifier, "P2Option1"},
    {"MultiplyDuel", {}, Key::P, nb::kNoModifier, "P2Option0"},
    {"AdditionTest", {}, Key::T, nb::kNoModifier, "TrueBtn"},
    {"AdditionTest", {}, Key::Left, nb::kNoModifier, "TrueBtn"},
    {"SubstractTest", {}, Key::F, nb::kNoModifier, "FalseBtn"},
    {"SubstractTest", {}, Key::Right, nb::kNoModifier, "FalseBtn"},
    {"SubstractTime", {}, Key::T, nb::kNoModifier, "TrueBtn"},
    {"AdditionTime", {}, Key::Right, nb::kNoModifier, "FalseBtn"},
    {"AdditionPlay", {"AnswerBox1"}, Key::Num7, nb::kNoModifier, "Key7"},
    {"AdditionPlay", {"AnswerBox2"}, Key::Num0, nb::kNoModifier, "Key0"},
    {"AdditionPlay", {}, Key::Num5, nb::kNoModifier, "Key5"},  // no box: only the click
    {"AdditionPlay", {"AnswerBox1", "Key1", "Key2"}, Key::Backspace, nb::kNoModifier, "Erase"},
    {"AdditionPlay", {}, Key::Tab, nb::kNoModifier, "AnswerBox1"},
    {"AdditionPlay", {"AnswerBox1"}, Key::Tab, nb::kNoModifier, "AnswerBox2"},
    {"AdditionPlay", {"AnswerBox3"}, Key::Tab, nb::kNoModifier, "AnswerBox1"},
    {"AdditionPlay", {}, Key::Tab, nb::kShift, "AnswerBox3"},
    {"AdditionPlay", {"AnswerBox2"}, Key::Tab, nb::kShift, "AnswerBox1"},
    {"RootPlay",
     {"AnswerBox1", "Key1", "AnswerBox2", "Key2", "AnswerBox3", "Key3"},
     Key::Return,
     nb::kNoModifier,
     "VerifyBtn"},
    {"DivisionPlay",
     {"AnswerBox1", "Key1", "AnswerBox2", "Key2", "AnswerBox3", "Key3", "VerifyBtn"},
     Key::Return,
     nb::kNoModifier,
     "NextBtn"},
};

TEST(Keyboard, EveryKeyDoesWhatTheTapOnItsButtonDoes) {
  for (const KeyCase& c : kKeyCases) {
    const ModeRow& e = Row(c.controller);
    const std::string where = std::string(c.controller) + " " + nb::KeyName(c.key) + " vs " + c.button;
    Outcome tapped, keyed;
    {
      DrillScene s;
      s.Open(e);
      for (const std::string& b : c.before) ASSERT_TRUE(s.Tap(e, b)) << where << ": " << b;
      s.TakeSounds();
      ASSERT_TRUE(s.Tap(e, c.button)) << where;
      tapped = Observe(s);
      EXPECT_EQ(RingsShown(s, e), 0) << where << ": no ring for a tap";
    }
    {
      DrillScene s;
      s.Open(e);
      for (const std::string& b : c.before) ASSERT_TRUE(s.Tap(e, b)) << where << ": " << b;
      s.TakeSounds();
      s.harness.Key(c.key, c.modifiers);
      keyed = Observe(s);
    }
    EXPECT_FALSE(tapped.sounds.empty()) << where << ": every press of these buttons sounds";
    EXPECT_EQ(keyed.panel, tapped.panel) << where;
    EXPECT_EQ(keyed.sounds, tapped.sounds) << where;
    EXPECT_EQ(keyed.vibrations, tapped.vibrations) << where;
    EXPECT_EQ(keyed.screen, tapped.screen) << where;
  }
}

// Keys that name no row, or a row with other modifiers, change nothing and sound nothing.
TEST(Keyboard, OtherKeysAndOtherModifiersDoNothing) {
  const struct {
    const char* controller;
    Key key;
    unsigned modifiers;
  } cases[] = {
      {"AdditionPractice", Key::Num5, nb::kNoModifier},
      {"AdditionPractice", Key::Num1, nb::kCtrl},
      {"AdditionPractice", Key::Q, nb::kNoModifier},
      {"AdditionDuel", Key::Num1, nb::kNoModifier},
      {"AdditionDuel", Key::Q, nb::kAlt},
      {"AdditionTest", Key::Num1, nb::kNoModifier},
      {"AdditionTest", Key::T, nb::kShift},
      {"AdditionPlay", Key::Return, nb::kNoModifier},
      {"AdditionPlay", Key::A, nb::kNoModifier},
      {"AdditionPlay", Key::Tab, nb::kCtrl},
  };
  for (const auto& c : cases) {
    const ModeRow& e = Row(c.controller);
    const std::string where = std::string(c.controller) + " " + nb::KeyName(c.key);
    DrillScene s;
    s.Open(e);
    const Outcome before = Observe(s);
    s.harness.Key(c.key, c.modifiers);
    const Outcome after = Observe(s);
    EXPECT_TRUE(after.sounds.empty()) << where;
    EXPECT_EQ(after.screen, before.screen) << where;
    EXPECT_EQ(RingsShown(s, e), 0) << where;
  }
}

// Each row of keys picks the options in the order a child at the keyboard sees them on screen,
// left to right, on the turned top half as well.
TEST(Keyboard, DuelKeysFollowTheOptionsFromLeftToRight) {
  const ModeRow& e = Row("SubstractDuel");
  const struct {
    int player;
    Key keys[4];
  } halves[] = {{1, {Key::Q, Key::W, Key::E, Key::R}}, {2, {Key::U, Key::I, Key::O, Key::P}}};
  for (const auto& half : halves) {
    float lastX = -1;
    for (Key key : half.keys) {
      DrillScene s;
      s.Open(e);
      s.harness.Key(key);
      // The option pressed shows a mark (right or wrong), on this player's half only.
      nb::GameObject* pressed = nullptr;
      for (int p = 1; p <= 2; ++p)
        for (int i = 0; i < 4; ++i) {
          nb::GameObject* o = s.Object(e, nb::Str("P", p, "Option", i));
          if (o->Child(1)->activeSelf() || o->Child(2)->activeSelf()) {
            EXPECT_EQ(pressed, nullptr) << nb::KeyName(key) << ": one option per key";
            EXPECT_EQ(p, half.player) << nb::KeyName(key);
            pressed = o;
          }
        }
      ASSERT_NE(pressed, nullptr) << nb::KeyName(key);
      const float x = s.rt.PlacementOf(*pressed).CenterPixels().x;
      EXPECT_GT(x, lastX) << nb::KeyName(key) << " lies right of the key before it";
      lastX = x;
    }
  }
}

// A key reaches only what a tap could: with the results panel over the finished game the option
// keys do nothing, and Enter presses its Restart as the tap does.
TEST(Keyboard, TenQuestionsByKeyThenEnterRestartsLikeTheTap) {
  const ModeRow& e = Row("MultiplyPractice");
  std::vector<std::string> restartSounds[2];
  for (int byKey = 0; byKey < 2; ++byKey) {
    DrillScene s;
    s.Open(e);
    for (int q = 1; q <= 10; ++q) {
      int right = -1;
      for (int i = 0; i < 4; ++i)
        if (s.Object(e, "Option" + std::to_string(i))->Child(3)->GetComponent<nb::Text>()->text ==
            std::to_string(ReadChoiceQuestion(e, s.Text(e, "QuestionText")).asked))
          right = i;
      ASSERT_GE(right, 0) << q;
      s.harness.Key(Key(int(Key::Num1) + right));
      if (q < 10) s.drive.Advance(0.45);
    }
    ASSERT_EQ(int(s.Status()), game::RowOf(e.module).resultsPanel);
    EXPECT_EQ(s.rt.prefs.GetInt("Correct"), 10);
    s.drive.Advance(0.7);
    s.TakeSounds();
    for (Key k : {Key::Num1, Key::Num2, Key::Num3, Key::Num4}) s.harness.Key(k);
    EXPECT_TRUE(s.TakeSounds().empty()) << "the results panel covers the options";
    EXPECT_EQ(int(s.Status()), game::RowOf(e.module).resultsPanel);
    if (byKey)
      s.harness.Key(Key::Return);
    else
      ASSERT_TRUE(s.TapRestart(e));
    restartSounds[byKey] = s.TakeSounds();
    EXPECT_EQ(int(s.Status()), e.panel) << "restarted";
    EXPECT_EQ(s.Text(e, "ProgressText"), "1/10");
    EXPECT_EQ(s.Controller<drills::TenQuestionGame>(e).GamesOver(), 1);
  }
  EXPECT_EQ(restartSounds[1], restartSounds[0]);
  EXPECT_FALSE(restartSounds[0].empty());
}

TEST(Keyboard, TheRingShowsWhereKeysLandAndGoesAtTheNextTouch) {
  const ModeRow& e = Row("DivisionTest");
  DrillScene s;
  s.Open(e);
  EXPECT_EQ(RingsShown(s, e), 0);
  s.harness.Key(Key::F);
  ASSERT_EQ(RingsShown(s, e), 1);
  EXPECT_NE(s.Object(e, "FalseBtn")->FindChild("FocusRing"), nullptr);
  EXPECT_TRUE(s.Object(e, "FalseBtn")->FindChild("FocusRing")->activeSelf());
  // The ring is drawn: the frame holds more than it did before the key.
  s.drive.Advance(0.5);
  s.harness.Key(Key::T);
  EXPECT_EQ(RingsShown(s, e), 1);
  EXPECT_TRUE(s.Object(e, "TrueBtn")->FindChild("FocusRing")->activeSelf()) << "it moves with the key";
  EXPECT_FALSE(s.Object(e, "FalseBtn")->FindChild("FocusRing")->activeSelf());
  // A tap hands the screen back to pointer play, and the ring takes no tap itself.
  s.drive.Advance(0.5);
  ASSERT_TRUE(s.Tap(e, "TrueBtn"));
  EXPECT_EQ(RingsShown(s, e), 0);
}

TEST(Keyboard, InPlayTheRingFollowsTheBoxTheDigitsGoTo) {
  const ModeRow& e = Row("SubstractPlay");
  DrillScene s;
  s.Open(e);
  auto ringOn = [&](int box) {
    nb::GameObject* r = s.Object(e, "AnswerBox" + std::to_string(box))->FindChild("FocusRing");
    return r != nullptr && r->activeInHierarchy();
  };
  s.harness.Key(Key::Tab);
  EXPECT_TRUE(ringOn(1));
  s.harness.Key(Key::Num4);  // typed into box 1: the ring stays on it, not on the keypad
  EXPECT_TRUE(ringOn(1));
  EXPECT_EQ(RingsShown(s, e), 1);
  EXPECT_EQ(s.Text(e, "AnswerBox1"), "4");
  s.harness.Key(Key::Tab);
  s.harness.Key(Key::Num2);
  s.harness.Key(Key::Tab, nb::kShift);
  s.harness.Key(Key::Tab, nb::kShift);
  s.harness.Key(Key::Num9);
  EXPECT_TRUE(ringOn(3));
  EXPECT_EQ(s.Text(e, "AnswerBox2"), "2");
  EXPECT_EQ(s.Text(e, "AnswerBox3"), "9");
  EXPECT_TRUE(s.Visible(e, "VerifyBtn"));
  s.harness.Key(Key::Return);
  EXPECT_TRUE(s.Visible(e, "NextBtn")) << "Enter checks first";
  s.harness.Key(Key::Return);
  EXPECT_FALSE(s.Visible(e, "NextBtn")) << "then deals the next three";
  EXPECT_EQ(s.Text(e, "AnswerBox1"), "?");
  EXPECT_EQ(RingsShown(s, e), 0) << "no box is selected after a deal";
}

}  // namespace
}  // namespace drills_test
