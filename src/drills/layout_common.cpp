/*
 * Builds the pieces that the ten-question panels have in common and ties them to the game.
 * BuildCounters hands its three number texts to the game's own fields, so the game can rewrite
 * them without searching the panel. The speaker button calls back into the screen, and the
 * animator only gets its states here.
 */
#include "drills/layout_common.hpp"

#include "kit/kit.hpp"
#include "platform/ui/animator.hpp"

namespace drills {

using namespace kit;

void BuildCounters(nb::GameObject& panel, TenQuestionGame& game, float y) {
  auto pill = [&](const char* name, float x, float w, const char* glyph, nb::Color glyphColour) {
    nb::GameObject& card = CentredCard(panel, std::string(name) + "Pill", x, y, w, 130, theme::Card, 65);
    if (glyph) {
      nb::GameObject& icon = PlaceCentred(card, "Icon", 70, 65, 90, 90);
      Paint(icon, glyphColour, 45).shape = nb::ShapeKind::Circle;
      Glyph& g = Fill(icon, "Glyph").AddComponent<Glyph>();
      g.symbol = glyph;
      g.fontSize = 58;
      g.color = nb::Colors::White;
    }
    // The number keeps the bare name, while its card has "Pill" added. In a 300-wide pill it is
    // centred at 190 in a 160-wide box beside an icon, or at 150 in a 260-wide box without one.
    nb::GameObject& value = PlaceCentred(card, name, glyph ? w / 2 + 40 : w / 2, 65, glyph ? w - 140 : w - 40, 110);
    return &Write(value, "0", 76, theme::Ink);
  };
  // Centres 350 apart with pills 300 wide leave a gap of 50 between neighbours.
  game.TrueText = pill("TrueText", 190, 300, kTick, theme::Right);
  game.ProgressText = pill("ProgressText", 540, 300, nullptr, theme::Ink);
  game.FalseText = pill("FalseText", 890, 300, kCross, theme::Wrong);
}

nb::GameObject& QuestionCard(nb::GameObject& panel, float y, float h) {
  return CentredCard(panel, "QuestionCard", 540, y, 980, h, theme::Card, 56);
}

nb::GameObject& SpeakerButton(nb::GameObject& parent, std::string name, float x, float y, DrillScreen& game,
                              std::optional<nb::Color> surface) {
  static constexpr const char* kSpeaker = "\xF0\x9F\x94\x8A";  // 🔊
  return RoundButton(
      parent, std::move(name), x, y, game.ModuleInfo().tint, kSpeaker,
      [self = nb::Ref<DrillScreen>(&game)] {
        // The button holds the screen by a Ref and tests it at each tap, so a tap after the screen
        // is gone does nothing.
        if (self) self->ReadQuestion();
      },
      kSpeakerSize, surface);
}

// The state names are the keys by which the mode rows choose their intro, so a name changed here
// must change there too.
void AddIntroAnimator(nb::GameObject& panel) {
  nb::Animator& anim = panel.AddComponent<nb::Animator>();
  // Each clip ends well inside the intro's one second, so disabling the animator leaves the
  // panel at rest.
  anim.AddState("Addition Practice", nb::Clip::SlideIn({0, 360}, 0.45f));
  anim.AddState("Addition Duel", nb::Clip::Pop(0.06f, 0.5f));
  anim.AddState("Addition Test", nb::Clip::SlideIn({-420, 0}, 0.45f));
  anim.AddState("Addition Time", nb::Clip::SlideIn({420, 0}, 0.45f));
  anim.enabled = false;
}

}  // namespace drills
