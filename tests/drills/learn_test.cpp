// Learn screens through taps on their strips: the tables, the highlight, one click per press,
// the rows growing in, and table 1 again whenever the screen is opened.
#include "drill_fixture.hpp"
#include "drills/learn/controller.hpp"

namespace drills_test {
namespace {

// Drives the four Learn screens through taps on their strips and reads back what the rows, results
// and highlight show. LearnScreen only holds references to an opened scene and its mode row, so
// both must outlive it. Expected works out the same row texts on its own, and the tests compare
// the two after a press. TakeSounds empties the list it returns, so each sound check covers just
// what played since the previous one.
struct LearnScreen {
  DrillScene& s;
  const ModeRow& e;
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    // Counts up until no object has the next name, so the length comes from the screen itself and
    // a gap in the numbering would end the list early.
    for (int k = 1; s.Object(e, "Row" + std::to_string(k)); ++k) out.push_back(s.Text(e, "Row" + std::to_string(k)));
    return out;
  }
  std::vector<std::string> Results() const {
    std::vector<std::string> out;
    for (int k = 1; s.Object(e, "Result" + std::to_string(k)); ++k)
      out.push_back(s.Text(e, "Result" + std::to_string(k)));
    return out;
  }
  // A table counts as lit when the first child of its button is active. The result is its number
  // only if exactly one is lit; none gives 0 and two give -2, so neither can pass for a table.
  int Highlighted() const {
    int lit = 0, at = 0;
    for (int n = 1; s.Object(e, "Table" + std::to_string(n)); ++n)
      if (s.Object(e, "Table" + std::to_string(n))->Child(0)->activeSelf()) {
        ++lit;
        at = n;
      }
    return lit == 1 ? at : -lit;
  }
  void Choose(int n) const { s.Tap(e, "Table" + std::to_string(n)); }
};

// Row texts for table n, worked out apart from the screen; a controller not named here gives an
// empty list.
std::vector<std::string> Expected(const char* controller, int n, size_t rows) {
  std::vector<std::string> out;
  const std::string c = controller;
  for (int k = 1; k <= int(rows); ++k) {
    if (c == "MultiplyLearn") out.push_back(std::to_string(n) + "x" + std::to_string(k) + "=" + std::to_string(n * k));
    if (c == "DivisionLearn") out.push_back(std::to_string(n * k) + "÷" + std::to_string(n) + "=" + std::to_string(k));
    if (c == "SquareRootLearn") {
      // The blocks start at 1, 11 and 21: table 2, row 1 gives r = 11 and "√121 = 11"; table 3,
      // row 10 gives r = 30.
      const int r = (n == 1 ? 1 : n == 2 ? 11 : 21) + k - 1;
      out.push_back("√" + std::to_string(r * r) + " = " + std::to_string(r));
    }
    // A root row's own text is just the base; its exponent and result are separate objects.
    if (c == "RootLearn") out.push_back(std::to_string(n));
  }
  return out;
}

TEST(Learn, EveryStripButtonShowsItsTable) {
  for (const char* name : {"MultiplyLearn", "DivisionLearn", "RootLearn", "SquareRootLearn"}) {
    const ModeRow& e = Row(name);
    DrillScene s;
    s.Open(e, 0);
    LearnScreen l{s, e};
    EXPECT_TRUE(s.TakeSounds().empty()) << name << ": opening is silent";
    const size_t rows = l.Rows().size();
    // Expected takes its length from the screen, so without this minimum an empty screen would
    // match an empty list.
    ASSERT_GE(rows, 5u) << name;
    EXPECT_EQ(l.Rows(), Expected(name, 1, rows)) << name << ": table 1 first";
    EXPECT_EQ(l.Highlighted(), 1) << name;
    // Starts with table 1, which is already shown, so pressing the current table must click too.
    for (int n = 1; s.Object(e, "Table" + std::to_string(n)); ++n) {
      l.Choose(n);
      EXPECT_EQ(l.Rows(), Expected(name, n, rows)) << name << " table " << n;
      EXPECT_EQ(l.Highlighted(), n) << name;
      EXPECT_EQ(s.TakeSounds(), std::vector<std::string>{"click"}) << name;
    }
  }
}

TEST(Learn, TheSquareRootStripHasThreeBlocks) {
  const ModeRow& e = Row("SquareRootLearn");
  DrillScene s;
  s.Open(e, 0);
  LearnScreen l{s, e};
  EXPECT_NE(s.Object(e, "Table3"), nullptr);
  EXPECT_EQ(s.Object(e, "Table4"), nullptr);
  l.Choose(2);
  const auto rows = l.Rows();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows.front(), "√121 = 11");
  EXPECT_EQ(rows.back(), "√400 = 20");
  l.Choose(3);
  EXPECT_EQ(l.Rows().back(), "√900 = 30");
}

TEST(Learn, RootRowsShowTheBaseAndItsPowers) {
  const ModeRow& e = Row("RootLearn");
  DrillScene s;
  s.Open(e, 0);
  LearnScreen l{s, e};
  l.Choose(3);
  EXPECT_EQ(l.Rows(), std::vector<std::string>(5, "3"));
  EXPECT_EQ(l.Results(), (std::vector<std::string>{"= 3", "= 9", "= 27", "= 81", "= 243"}));
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(s.Text(e, "Exponent" + std::to_string(k)), std::to_string(k));
  l.Choose(10);
  EXPECT_EQ(l.Results().back(), "= 100000");
}

TEST(Learn, RowsGrowInAgainOnEveryPressAndTheScreenReopensOnTableOne) {
  const ModeRow& e = Row("MultiplyLearn");
  DrillScene s;
  s.Open(e, 0);
  LearnScreen l{s, e};
  nb::GameObject* row = s.Object(e, "Row1");
  l.Choose(4);
  EXPECT_LT(row->transform.localScale.x, 0.5f) << "rows start small";
  s.drive.Advance(0.1);
  l.Choose(4);  // the same button again: click, and the rows jump back and grow once more
  EXPECT_EQ(s.TakeSounds(), (std::vector<std::string>{"click", "click"}));
  EXPECT_LT(row->transform.localScale.x, 0.5f);
  s.drive.Advance(0.3);
  EXPECT_FLOAT_EQ(row->transform.localScale.x, 1.f);
  // Only 0.3 s have passed since the second press here; the next advance makes it 1.3 s.
  auto& board = s.Controller<drills::LearnBoard>(e);
  EXPECT_FALSE(board.ButtonPressEnable) << "until a second after the last press";
  s.drive.Advance(1.0);
  EXPECT_TRUE(board.ButtonPressEnable);

  l.Choose(9);
  s.drive.Advance(0.05);
  s.drive.Back();  // leave half-grown
  s.drive.Advance(0.5);
  ASSERT_TRUE(s.drive.Tap(std::string(EnumManager::ObjectNameOf(EnumManager::Panel(game::RowOf(e.module).homePanel))) +
                          "/Mode" + std::to_string(e.subGameId)));
  EXPECT_EQ(l.Rows(), Expected("MultiplyLearn", 1, 10));
  EXPECT_EQ(l.Highlighted(), 1);
  // The row was left 0.05 s into its growth, so full size shows that reopening doesn't keep the
  // interrupted scale.
  EXPECT_FLOAT_EQ(row->transform.localScale.x, 1.f);
}

}  // namespace
}  // namespace drills_test
