// The mastery map and Review over a scripted history, played through taps: the Learn rows take
// the look of how well the child knows each fact, Review asks the due facts first on the module's
// Practice screen, and with no kept history both screens still play.
#include <ctime>

#include "drill_fixture.hpp"
#include "drills/finished_games.hpp"
#include "drills/learn/data.hpp"
#include "history/history_store.hpp"
#include "platform/ui/widgets.hpp"
#include "progress/history_view.hpp"

namespace drills_test {
namespace {

constexpr std::int64_t kDay = 86400;
const std::int64_t kNow = std::int64_t(std::time(nullptr));

// An in-memory store holding a scripted history for one child, offered as the host's KeptHistory
// service; it counts the reads of the facts so a test can see when the screens ask.
class ScriptedHistory final : public progress::HistoryQueries {
 public:
  explicit ScriptedHistory(nb::Runtime& rt) : store_(rt.log, "") {
    child_ = *store_.AddProfile("Ada", "flower");
    auto& kept = rt.AddService<progress::KeptHistory>();
    kept.open = [this]() -> progress::HistoryQueries* { return this; };
    kept.currentProfile = [this] { return std::optional<std::int64_t>(child_); };
    rt.AddService<drills::FinishedGames>().keep = [this](const drills::FinishedGame& g) {
      keptModes.push_back(g.mode);
    };
  }

  // One game per answer, oldest first; the newest one started `daysAgo` days before now.
  void Answered(const std::string& op, int a, int b, const std::vector<bool>& oldestFirst, double daysAgo) {
    for (size_t i = 0; i < oldestFirst.size(); ++i) {
      history::GameRow g;
      g.profile = child_;
      g.module = "Multiplication";
      g.mode = "Practice";
      g.difficulty = "Easy";
      g.startedAt = kNow - std::int64_t(daysAgo * double(kDay)) - std::int64_t(oldestFirst.size() - 1 - i) * 600;
      history::AnswerRow answer;
      answer.operand1 = a;
      answer.operand2 = b;
      answer.operation = op;
      answer.correct = oldestFirst[i];
      g.answers.push_back(answer);
      ASSERT_TRUE(store_.RecordGame(g));
    }
  }

  int factReads = 0;
  std::vector<std::string> keptModes;  // the mode of each finished game, as the host keeps it

  std::optional<std::int64_t> AddProfile(const std::string& name, const std::string& picture) override {
    return store_.AddProfile(name, picture);
  }
  bool RemoveProfile(std::int64_t p) override { return store_.RemoveProfile(p); }
  std::optional<std::int64_t> RecordGame(const history::GameRow& g) override { return store_.RecordGame(g); }
  std::vector<history::ProfileRow> Profiles() override { return store_.Profiles(); }
  std::vector<history::PlayTotals> PlayPerDay(std::int64_t p, const history::Period& r) override {
    return store_.PlayPerDay(p, r);
  }
  std::vector<history::PlayTotals> PlayPerWeek(std::int64_t p, const history::Period& r) override {
    return store_.PlayPerWeek(p, r);
  }
  std::vector<history::WeekAccuracy> AccuracyPerWeek(std::int64_t p, const history::Period& r) override {
    return store_.AccuracyPerWeek(p, r);
  }
  std::vector<history::FactRecord> LastAnswersPerFact(std::int64_t p, const std::string& op, int count) override {
    ++factReads;
    return store_.LastAnswersPerFact(p, op, count);
  }
  std::vector<history::GameRow> RecentGames(std::int64_t p, int count) override { return store_.RecentGames(p, count); }
  int DeleteHistory(std::int64_t p) override { return store_.DeleteHistory(p); }
  std::string ExportCsv(std::int64_t p) override { return store_.ExportCsv(p); }

 private:
  history::HistoryStore store_;
  std::int64_t child_ = 0;
};

using progress::FactState;

// What row k of the table shown looks like: the card's face and the badge's mark.
FactState LookOfRow(DrillScene& s, const ModeRow& e, int k) {
  const std::string card = "RowCard" + std::to_string(k);
  const nb::Color face = s.Object(e, card)->GetComponent<nb::Image>()->color;
  const bool badge = s.Visible(e, card + "/Badge");
  const std::string mark = badge ? s.Text(e, card + "/Badge/Mark") : "";
  for (const drills::MasteryLook& look : drills::kMasteryLooks)
    if (look.face == face && look.mark == mark && badge == (*look.mark != '\0')) return look.state;
  ADD_FAILURE() << e.controller << " " << card << ": a face and mark of no state (mark \"" << mark << "\")";
  return FactState::Unseen;
}

void OpenLearn(DrillScene& s, const ModeRow& e, int table) {
  s.Open(e, 0);
  ASSERT_TRUE(s.Tap(e, "Table" + std::to_string(table))) << s.drive.Why();
  s.drive.Advance(1.1);
}

TEST(MasteryMap, EachRowTakesTheLookOfItsFactInTheKeptHistory) {
  // One table per Learn screen; rows not listed were never answered. The stored operands are the
  // question's ("21 ÷ 7" is 21 and 7, "√121" is 121), and 3 x 7 is another fact than 7 x 3.
  struct Answers {
    int a, b;
    std::vector<bool> oldestFirst;
  };
  struct Case {
    const char* controller;
    const char* op;
    int table;
    std::vector<Answers> history;
    std::vector<std::pair<int, FactState>> rows;  // row k and its state
  } cases[] = {
      {"MultiplyLearn",
       "x",
       7,
       {{7, 3, {true, true, true}},
        {7, 4, {true, true, false}},
        {7, 5, {true}},
        {3, 7, {true, true}},
        {7, 9, {false, true, true, true}}},
       {{3, FactState::Known},
        {4, FactState::Shaky},
        {5, FactState::Shaky},
        {7, FactState::Unseen},
        {9, FactState::Known},
        {1, FactState::Unseen}}},
      {"DivisionLearn",
       ":",
       7,
       {{21, 7, {true, true}}, {28, 7, {false}}, {7, 21, {true, true}}},
       {{3, FactState::Known}, {4, FactState::Shaky}, {1, FactState::Unseen}}},
      {"RootLearn",
       "^",
       3,
       {{3, 2, {true, true}}, {3, 4, {true, false}}},
       {{2, FactState::Known}, {4, FactState::Shaky}}},
      {"SquareRootLearn",
       "sqrt",
       2,
       {{121, 0, {true, true, true}}, {144, 0, {false, false}}, {11, 0, {true, true}}},
       {{1, FactState::Known}, {2, FactState::Shaky}, {3, FactState::Unseen}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.controller);
    DrillScene s;
    ScriptedHistory kept(s.rt);
    for (const Answers& a : c.history) kept.Answered(c.op, a.a, a.b, a.oldestFirst, 1);
    const ModeRow& e = Row(c.controller);
    OpenLearn(s, e, c.table);
    for (const auto& [k, state] : c.rows) EXPECT_EQ(LookOfRow(s, e, k), state) << "row " << k;
    // Table 1 has none of these facts.
    ASSERT_TRUE(s.Tap(e, "Table1")) << s.drive.Why();
    for (const auto& [k, state] : c.rows) EXPECT_EQ(LookOfRow(s, e, k), FactState::Unseen) << "table 1, row " << k;
  }
}

TEST(MasteryMap, TheHistoryIsReadOnceEachTimeTheScreenOpens) {
  DrillScene s;
  ScriptedHistory kept(s.rt);
  const ModeRow& e = Row("MultiplyLearn");
  OpenLearn(s, e, 2);
  for (int n = 1; n <= 10; ++n) ASSERT_TRUE(s.Tap(e, "Table" + std::to_string(n))) << s.drive.Why();
  s.drive.Advance(2);
  EXPECT_EQ(kept.factReads, 1) << "choosing tables and frames read nothing more";

  // A game played since is shown the next time the screen opens.
  kept.Answered("x", 2, 6, {true, true}, 0);
  ASSERT_TRUE(s.Tap(e, "Table2")) << s.drive.Why();
  EXPECT_EQ(LookOfRow(s, e, 6), FactState::Unseen);
  s.harness.Back();
  ASSERT_EQ(int(s.Status()), game::RowOf(Module::Multiplication).homePanel);
  ASSERT_TRUE(s.drive.Tap("MultiplicationHomePanel/Mode1")) << s.drive.Why();
  ASSERT_TRUE(s.Tap(e, "Table2")) << s.drive.Why();
  EXPECT_EQ(kept.factReads, 2);
  EXPECT_EQ(LookOfRow(s, e, 6), FactState::Known);
}

// The question on a Practice screen, as its two numbers (square root: the number under the sign).
std::pair<int, int> Asked(DrillScene& s, const ModeRow& e) {
  const std::string exponent = e.operation == Operation::Power ? s.Text(e, "QuestionText/Exponent") : "";
  const Reading r = ReadChoiceQuestion(e, s.Text(e, "QuestionText"), exponent);
  EXPECT_TRUE(r.ok) << s.Text(e, "QuestionText");
  return {r.num1, r.num2};
}

void AnswerRight(DrillScene& s, const ModeRow& e) {
  const std::string exponent = e.operation == Operation::Power ? s.Text(e, "QuestionText/Exponent") : "";
  const int right = ReadChoiceQuestion(e, s.Text(e, "QuestionText"), exponent).asked;
  for (int i = 0; i < 4; ++i)
    if (std::stoi(s.Text(e, "Option" + std::to_string(i))) == right) {
      ASSERT_TRUE(s.Tap(e, "Option" + std::to_string(i))) << s.drive.Why();
      break;
    }
  s.drive.Advance(0.5);
}

void TapReview(DrillScene& s, Module m) {
  const game::ModuleRow& info = game::RowOf(m);
  ASSERT_TRUE(s.drive.Tap(std::string("HomePanel/") + info.homeOperation)) << s.drive.Why();
  ASSERT_TRUE(s.drive.Tap(std::string(EnumManager::ObjectNameOf(info.homePanel)) + "/Review")) << s.drive.Why();
  s.drive.Advance(1.1);
}

TEST(Review, AsksTheDueFactsFirstThenShakyThenTheUsualQuestions) {
  DrillScene s;
  ScriptedHistory kept(s.rt);
  kept.Answered("x", 9, 9, {true, true, true, true}, 30);  // box 5, overdue by 16 days
  kept.Answered("x", 4, 6, {true, false}, 2);              // box 1: due since the slip
  kept.Answered("x", 8, 7, {true}, 3);                     // box 2, two days overdue
  kept.Answered("x", 6, 3, {true, true, true}, 1);         // known and resting: not asked
  kept.Answered("x", 5, 8, {false, true}, 0.1);            // shaky, not due for a day
  kept.Answered("x", 2, 2, {false}, 5);                    // box 1, due for longest
  kept.Answered("+", 1, 1, {false}, 5);                    // another operation's
  TapReview(s, Module::Multiplication);
  const ModeRow& e = Row("MultiplyPractice");
  ASSERT_EQ(int(s.Status()), e.panel) << "Review plays on the Practice screen";
  EXPECT_EQ(s.Text(e, "Header/Title"), "\xF0\x9F\x94\x81 Review");

  const std::vector<std::pair<int, int>> want{{2, 2}, {4, 6}, {8, 7}, {9, 9}, {5, 8}};
  std::vector<std::pair<int, int>> asked;
  for (int q = 1; q <= 10; ++q) {
    asked.push_back(Asked(s, e));
    AnswerRight(s, e);
  }
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(asked[i], want[i]) << "question " << i + 1;
  // The rest are the level's usual questions (Easy draws its first number from 1 to 10).
  for (size_t i = want.size(); i < asked.size(); ++i)
    EXPECT_TRUE(asked[i].first >= 1 && asked[i].first <= 10 && asked[i].second >= 1 && asked[i].second <= 10)
        << asked[i].first << " x " << asked[i].second;
  ASSERT_TRUE(s.Results(e)->activeInHierarchy());
  EXPECT_EQ(kept.keptModes, std::vector<std::string>{"Review"});

  // The Practice button still plays Practice, under its own title, kept as Practice.
  s.harness.Back();
  ASSERT_TRUE(s.drive.Tap("MultiplicationHomePanel/Mode2")) << s.drive.Why();
  s.drive.Advance(1.1);
  EXPECT_EQ(s.Text(e, "Header/Title"), std::string(e.icon) + " Practice");
  for (int q = 1; q <= 10; ++q) AnswerRight(s, e);
  EXPECT_EQ(kept.keptModes, (std::vector<std::string>{"Review", "Practice"}));
}

TEST(Review, OnTheRootHomeItPlaysTheRootsOrPowersWithMoreToReview) {
  struct Case {
    const char* op;
    std::vector<std::pair<int, int>> due;
    const char* practice;
  } cases[] = {
      {"sqrt", {{49, 0}, {64, 0}}, "SquareRootPractice"},
      {"^", {{2, 3}}, "RootPractice"},
      {"", {}, "RootPractice"},  // nothing to review: the first Practice on the home
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.practice);
    DrillScene s;
    ScriptedHistory kept(s.rt);
    for (const auto& [a, b] : c.due) kept.Answered(c.op, a, b, {false}, 1);
    TapReview(s, Module::Root);
    const ModeRow& e = Row(c.practice);
    ASSERT_EQ(int(s.Status()), e.panel);
    for (const auto& fact : c.due) {
      const auto [a, b] = Asked(s, e);
      EXPECT_EQ(a, fact.first);
      if (e.operation == Operation::Power) {
        EXPECT_EQ(b, fact.second);
      }
      AnswerRight(s, e);
    }
  }
}

TEST(Review, WithNoKeptHistoryBothScreensStillPlay) {
  for (const game::ModuleRow& m : game::kModules) {
    SCOPED_TRACE(m.name);
    DrillScene s;
    TapReview(s, m.module);
    const game::ModeRow* practice = nullptr;
    for (const game::ModeRow& mode : m.modes)
      if (!practice && mode.mode == Mode::Practice) practice = &mode;
    ASSERT_NE(practice, nullptr);
    ASSERT_EQ(int(s.Status()), practice->panel);
    for (int q = 1; q <= 10; ++q) AnswerRight(s, *practice);
    EXPECT_TRUE(s.Results(*practice)->activeInHierarchy()) << "ten usual questions";
  }
  for (const char* name : {"MultiplyLearn", "DivisionLearn", "RootLearn", "SquareRootLearn"}) {
    DrillScene s;
    const ModeRow& e = Row(name);
    OpenLearn(s, e, 2);
    for (int k = 1; s.Object(e, "RowCard" + std::to_string(k)); ++k)
      EXPECT_EQ(LookOfRow(s, e, k), FactState::Unseen) << name << " row " << k;
    EXPECT_TRUE(s.Visible(e, "Legend")) << name;
  }
}

}  // namespace
}  // namespace drills_test
