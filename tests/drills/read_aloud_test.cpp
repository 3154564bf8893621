// Read-aloud on the question screens, driven by taps and the back key and heard through the null
// backend's recording speech device: the speaker button says the question on screen in words,
// the ReadAloud setting reads each new question and then its choices, and leaving a screen
// silences it. The words expected are worked out from the texts on screen.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

#include "drill_fixture.hpp"
#include "settings/pref_keys.hpp"
#include "words/number_words.hpp"

namespace drills_test {
namespace {

// "{0} times {1}" with each {i} the i-th number of the screen in English words.
std::string Fill(const std::string& pattern, const std::vector<int>& numbers) {
  std::string out;
  // Copies the pattern character by character. The pattern "{0} times {1}" with 3 and 4 gives
  // "three times four".
  for (size_t at = 0; at < pattern.size(); ++at) {
    const size_t close = pattern.find('}', at);
    // Only one digit between the braces counts as a place. An index past the end of numbers is
    // copied as it stands, and a character below '0' turns into a huge size_t and so fails the
    // same test.
    if (pattern[at] == '{' && close != std::string::npos && close == at + 2 &&
        size_t(pattern[at + 1] - '0') < numbers.size()) {
      out += words::NumberInWords(numbers[size_t(pattern[at + 1] - '0')], "en");
      at = close;
    } else {
      out += pattern[at];
    }
  }
  return out;
}

const std::vector<nb::Utterance>& Current(DrillScene& s) { return s.backend.SpeechRecorder().Current(); }

struct SpeakerCase {
  const char* controller;
  const char* speaker;   // the button's name
  const char* question;  // the text object read
  const char* shown;     // its text, '#' for each number
  const char* said;      // what a teacher says, {i} for the i-th number
};

TEST(ReadAloud, TheSpeakerButtonSaysTheQuestionOnScreenInWords) {
  // Scan picks the numbers out of the text in the order of the # signs, and {i} counts in that
  // order. In a Quiz the ? gives no number, so for 12 + ? = 37 the place {1} is 37 and not the
  // missing 25.
  const std::vector<SpeakerCase> table{
      {"AdditionPractice", "Speaker", "QuestionText", "# + # = ?", "{0} plus {1}"},
      {"SubstractPractice", "Speaker", "QuestionText", "# - # = ?", "{0} minus {1}"},
      {"MultiplyPractice", "Speaker", "QuestionText", "# x # = ?", "{0} times {1}"},
      {"DivisionPractice", "Speaker", "QuestionText", "# ÷ # = ?", "{0} divided by {1}"},
      {"SquareRootPractice", "Speaker", "QuestionText", "√# = ?", "the square root of {0}"},
      {"AdditionQuiz", "Speaker", "QuestionText", "# + ? = #", "{0} plus what equals {1}?"},
      {"DivisionQuiz", "Speaker", "QuestionText", "# ÷ ? = #", "{0} divided by what equals {1}?"},
      {"MultiplyTest", "Speaker", "QuestionText", "# x # = #", "{0} times {1} equals {2}"},
      {"SubstractTime", "Speaker", "QuestionText", "# - # = #", "{0} minus {1} equals {2}"},
      {"SubstractDuel", "SpeakerP1", "QuestionTextP1", "# - # = ?", "{0} minus {1}"},
      {"DivisionDuel", "SpeakerP2", "QuestionTextP2", "# ÷ # = ?", "{0} divided by {1}"},
  };
  for (const SpeakerCase& c : table) {
    SCOPED_TRACE(c.controller);
    DrillScene s;
    const ModeRow& e = Row(c.controller);
    s.Open(e);
    // The ReadAloud setting is not touched in this test, so opening the screen must say nothing.
    EXPECT_TRUE(s.backend.SpeechRecorder().Said().empty()) << "nothing is read unasked";
    std::vector<int> numbers;
    // ASSERT stops here when the text has another shape, as numbers could then be short of what
    // the sentence needs.
    ASSERT_TRUE(Scan(s.Text(e, c.question), c.shown, numbers)) << s.Text(e, c.question);
    ASSERT_TRUE(s.Tap(e, c.speaker));
    // The whole list is compared, so a second utterance, such as the choices, would fail too.
    EXPECT_EQ(Current(s), (std::vector<nb::Utterance>{{Fill(c.said, numbers), "en"}}));
  }
}

TEST(ReadAloud, PowersAreSaidAsATeacherSaysThem) {
  // The exponent decides the words: squared, cubed, or "to the power of".
  DrillScene s(3);
  const ModeRow& e = Row("RootPractice");
  // Hard has the widest range of exponents, 1 to 4, and both 1 and 4 give the "to the power of"
  // wording.
  s.SetLevel(e.module, "Hard");
  s.Open(e);
  std::set<int> exponents;
  for (int question = 0; question < 10 && !s.Results(e)->activeSelf(); ++question) {
    const int base = drills::ParseWhole(s.Text(e, "QuestionText")),
              exponent = drills::ParseWhole(s.Text(e, "QuestionText/Exponent"));
    exponents.insert(exponent);
    ASSERT_TRUE(s.Tap(e, "Speaker"));
    const std::string b = words::NumberInWords(base, "en");
    // Base 5 gives "five squared" for 2, "five cubed" for 3 and "five to the power of four" for 4.
    const std::string expected = exponent == 2   ? b + " squared"
                                 : exponent == 3 ? b + " cubed"
                                                 : b + " to the power of " + words::NumberInWords(exponent, "en");
    ASSERT_EQ(Current(s).size(), 1u);
    EXPECT_EQ(Current(s)[0].text, expected);
    const Reading r = ReadChoiceQuestion(e, s.Text(e, "QuestionText"), s.Text(e, "QuestionText/Exponent"));
    for (int i = 0; i < 4; ++i)
      if (s.Text(e, "Option" + std::to_string(i) + "/Number") == std::to_string(r.asked)) {
        ASSERT_TRUE(s.Tap(e, "Option" + std::to_string(i)));
        break;
      }
    s.drive.Advance(1.0);
  }
  // Without this, a run that met one exponent only would pass while testing a single wording.
  EXPECT_GE(exponents.size(), 2u) << "the run should meet more than one kind of power";
}

TEST(ReadAloud, PlayReadsItsThreeQuestions) {
  DrillScene s;
  const ModeRow& e = Row("AdditionPlay");
  s.SetLevel(e.module, "Medium");  // plain "12 + 17 =" texts
  s.Open(e);
  ASSERT_TRUE(s.Tap(e, "Speaker"));
  ASSERT_EQ(Current(s).size(), 3u);
  for (int i = 0; i < 3; ++i) {
    std::vector<int> numbers;
    const std::string text = s.Text(e, "Question" + std::to_string(i + 1) + "Text");
    ASSERT_TRUE(Scan(text, "# + # =", numbers)) << text;
    EXPECT_EQ(Current(s)[size_t(i)], (nb::Utterance{Fill("{0} plus {1}", numbers), "en"}));
  }
}

TEST(ReadAloud, TheSettingReadsEachNewQuestionThenItsChoices) {
  for (const char* controller : {"MultiplyPractice", "AdditionDuel"}) {
    SCOPED_TRACE(controller);
    DrillScene s;
    const ModeRow& e = Row(controller);
    // Set before the screen opens, since the first question is read as it appears.
    s.rt.prefs.SetInt(std::string(pref_keys::ReadAloud), 1);
    s.Open(e);
    const bool duel = e.mode == Mode::Duel;
    const std::string question = duel ? "QuestionTextP1" : "QuestionText";
    auto option = [&](int i) { return (duel ? "P1Option" : "Option") + std::to_string(i); };
    for (int round = 0; round < 3; ++round) {
      std::vector<int> numbers;
      ASSERT_TRUE(Scan(s.Text(e, question), duel ? "# + # = ?" : "# x # = ?", numbers));
      std::vector<int> shown;
      for (int i = 0; i < 4; ++i) shown.push_back(drills::ParseWhole(s.Text(e, option(i))));
      // Shown options 12, 15, 18 and 20 are read as "twelve, fifteen, eighteen or twenty", in
      // their order on screen.
      const std::string choices = Fill("{0}, {1}, {2} or {3}", shown);
      EXPECT_EQ(Current(s), (std::vector<nb::Utterance>{{Fill(duel ? "{0} plus {1}" : "{0} times {1}", numbers), "en"},
                                                        {choices, "en"}}))
          << "round " << round;
      // The right option moves the game on; the next question is read as it appears.
      const int right = duel ? numbers[0] + numbers[1] : numbers[0] * numbers[1];
      // shown holds the numbers from before the tap, so the loop may run on after it without
      // reading the next question.
      for (int i = 0; i < 4; ++i) {
        if (shown[size_t(i)] == right) {
          ASSERT_TRUE(s.Tap(e, option(i)));
        }
      }
      // Long enough for the next question to appear and be read, so each round starts on a new
      // one.
      s.drive.Advance(1.0);
    }
  }
}

TEST(ReadAloud, AQuestionToJudgeIsFollowedByTrueOrFalse) {
  DrillScene s;
  const ModeRow& e = Row("AdditionTest");
  s.rt.prefs.SetInt(std::string(pref_keys::ReadAloud), 1);
  s.Open(e);
  std::vector<int> numbers;
  ASSERT_TRUE(Scan(s.Text(e, "QuestionText"), "# + # = #", numbers));
  EXPECT_EQ(Current(s),
            (std::vector<nb::Utterance>{{Fill("{0} plus {1} equals {2}", numbers), "en"}, {"True or false?", "en"}}));
}

TEST(ReadAloud, LeavingTheScreenSilencesIt) {
  for (const char* controller : {"MultiplyPractice", "AdditionTime", "SubstractPlay", "AdditionDuel"}) {
    SCOPED_TRACE(controller);
    DrillScene s;
    const ModeRow& e = Row(controller);
    s.Open(e);
    // A Duel has one speaker button for each player; the first player's is enough here.
    ASSERT_TRUE(s.Tap(e, e.mode == Mode::Duel ? "SpeakerP1" : "Speaker"));
    // Needed so that the silence checked below is caused by leaving and not by a voice that never
    // started.
    EXPECT_TRUE(s.backend.Speech().IsSpeaking());
    s.harness.Back();
    EXPECT_NE(int(s.Status()), e.panel);
    EXPECT_FALSE(s.backend.Speech().IsSpeaking());
    // Exactly one stop: neither opening the screen nor tapping the speaker may have added another.
    EXPECT_EQ(s.backend.SpeechRecorder().Stops(), 1);
  }
}

TEST(ReadAloud, SpeaksTheLanguageTheDeviceWasGiven) {
  const std::vector<std::tuple<std::string, std::string>> table{
      {"fr", "{0} fois {1}"}, {"de", "{0} mal {1}"}, {"es", "{0} por {1}"}, {"pl", "{0} razy {1}"}};
  for (const auto& [code, said] : table) {
    SCOPED_TRACE(code);
    DrillScene s;
    // Set before the screen opens and the button is tapped, so that the sentence and the number
    // words both come in this language.
    s.backend.Speech().SetLanguage(code);
    const ModeRow& e = Row("MultiplyPractice");
    s.Open(e);
    std::vector<int> numbers;
    ASSERT_TRUE(Scan(s.Text(e, "QuestionText"), "# x # = ?", numbers));
    ASSERT_TRUE(s.Tap(e, "Speaker"));
    std::string expected = said;
    // Fill always uses English number words, so the places are filled here with those of code.
    for (size_t i = 0; i < numbers.size(); ++i) {
      const std::string key = std::string(1, '{') + char('0' + i) + '}';
      const size_t at = expected.find(key);
      ASSERT_NE(at, std::string::npos) << key;
      // The 3 is the length of a place such as {0}. With 3 and 4 in French, "{0} fois {1}" becomes
      // "trois fois {1}" and then "trois fois quatre".
      expected = expected.substr(0, at) + words::NumberInWords(numbers[i], code) + expected.substr(at + 3);
    }
    EXPECT_EQ(Current(s), (std::vector<nb::Utterance>{{expected, code}}));
  }
}

}  // namespace
}  // namespace drills_test
