// The pairs a child must tell apart by colour (True from False, a right mark from a wrong one, a
// right answer from a wrong one in Play) stay apart with each common colour-vision deficiency.
// Apart means a CIE76 difference of at least kApart once both colours are simulated (Machado et
// al. 2009): well past "just noticeable" (about 2.3), where two flat patches read as two colours.
// The marks differ in shape as well (round ✔, square ✘; ✓ and ✗ on the buttons), so colour is
// never the only cue; this keeps it a real second one.
#include <gtest/gtest.h>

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

}  // namespace
