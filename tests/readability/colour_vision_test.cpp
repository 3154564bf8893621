// The pairs a child must tell apart by colour (True from False, a right mark from a wrong one, a
// right answer from a wrong one in Play, a known fact from a shaky one) stay apart with each common colour-vision
// deficiency. Apart means a CIE76 difference of at least kApart once both colours are simulated (Machado et al. 2009):
// well past "just noticeable" (about 2.3), where two flat patches read as two colours. The marks differ in shape as
// well (round ✔, square ✘; ✓ and ✗ on the buttons), so colour is never the only cue; this keeps it a real second one.
#include <gtest/gtest.h>

#include "drills/learn/data.hpp"
#include "game/modules.hpp"
#include "game/theme.hpp"
#include "kit/marks.hpp"
#include "readability/colour_vision.hpp"

namespace {

constexpr double kApart = 15;

struct Pair {
  std::string what;
  nb::Color a, b;
};

std::vector<Pair> PairsToTellApart() {
  std::vector<Pair> out{{"right and wrong marks", theme::Right, theme::Wrong},
                        {"a right and a wrong answer in Play", nb::Color{0, 255, 0, 255}, nb::Color{255, 0, 0, 255}}};
  for (const game::ModuleRow& m : game::kModules)
    out.push_back({std::string(m.title) + ": True and False", kit::AnswerFace(m.color), m.deep});
  // The Learn rows: known, shaky and never seen, by their cards and by their badges.
  const auto& looks = drills::kMasteryLooks;
  for (size_t i = 0; i < looks.size(); ++i)
    for (size_t j = i + 1; j < looks.size(); ++j) {
      const std::string what = std::string(looks[i].legend) + " and " + looks[j].legend + " Learn rows";
      out.push_back({what, looks[i].face, looks[j].face});
      if (*looks[i].mark && *looks[j].mark) out.push_back({what + "' badges", looks[i].badge, looks[j].badge});
    }
  return out;
}

TEST(ColourVision, MarksAndAnswerButtonsStayApart) {
  for (const Pair& p : PairsToTellApart()) {
    EXPECT_GE(readability::DeltaE(p.a, p.b), kApart) << p.what << " with normal vision";
    for (readability::Deficiency d : readability::kDeficiencies) {
      const double seen = readability::DeltaE(readability::Simulate(p.a, d), readability::Simulate(p.b, d));
      EXPECT_GE(seen, kApart) << p.what << " with " << readability::NameOf(d) << ": dE " << seen;
    }
  }
}

// The Learn rows' ink and marks on their state's colours, read as the screen check reads texts.
TEST(ColourVision, LearnRowsReadOnEveryStateColour) {
  for (const drills::MasteryLook& look : drills::kMasteryLooks) {
    EXPECT_GE(readability::ContrastRatio(theme::Ink, look.face), 4.5) << look.legend << ": row text";
    for (const game::ModuleRow& m : game::kModules)
      EXPECT_GE(readability::ContrastRatio(m.deep, look.face), 4.5) << look.legend << ": " << m.title << " exponent";
    if (*look.mark) {
      EXPECT_GE(readability::ContrastRatio(nb::Colors::White, look.badge), 4.5) << look.legend << ": mark";
    }
  }
}

}  // namespace
