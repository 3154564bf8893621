/*
 * Draws arithmetic questions for the match game and gives each button state its colours.
 * MakeMatchQuestion picks a row of kKinds and passes the row's own sign to its maker, which
 * returns the label together with the answer. LookOf searches kLooks by the state's text.
 */
#include "minigames/match/data.hpp"

#include <array>
#include <string_view>

#include "game/theme.hpp"

namespace minigames {

namespace {

struct Kind {
  const char* sign;  // between the two numbers of the label
  MatchQuestion (*make)(nb::RandomSource&, const char* sign);
};

// Adds no spaces of its own, so the signs in kKinds carry them: 42, " - " and 6 give "42 - 6".
std::string Join(int a, const char* sign, int b) { return std::to_string(a) + sign + std::to_string(b); }

MatchQuestion Sum(nb::RandomSource& r, const char* sign) {
  const int a = r.Range(1, 98), b = r.Range(1, 98);
  return {Join(a, sign, b), a + b};
}
// b stays below a so the answer is never negative; with a = 1 the only choice is 1 - 1.
MatchQuestion Difference(nb::RandomSource& r, const char* sign) {
  const int a = r.Range(1, 98);
  const int b = r.Range(1, a > 1 ? a - 1 : 1);
  return {Join(a, sign, b), a - b};
}
MatchQuestion Product(nb::RandomSource& r, const char* sign) {
  const int a = r.Range(1, 19), b = r.Range(1, 9);
  return {Join(a, sign, b), a * b};
}
// Built from the quotient, so the label always divides exactly.
MatchQuestion Quotient(nb::RandomSource& r, const char* sign) {
  // With q = 7 and d = 6 the label shows 42 and 6 and the answer is 7. Since d starts at 1, the
  // label never divides by zero.
  const int q = r.Range(1, 19), d = r.Range(1, 9);
  return {Join(q * d, sign, d), q};
}

const std::array<Kind, 4> kKinds{{
    {" + ", Sum}, {" - ", Difference}, {" x ", Product}, {" \xC3\xB7 ", Quotient},  // ÷
}};

struct StateLook {
  std::string_view state;
  MatchLook look;
};

const std::array<StateLook, 6> kLooks{{
    {match_state::Question, {theme::Card, theme::Ink}},
    {match_state::QuestionPicked, {theme::Select, theme::Ink}},
    {match_state::Answer, {nb::Color::Hex(0x2F6DB5), nb::Colors::White}},
    {match_state::AnswerPicked, {theme::Select, theme::Ink}},
    {match_state::QuestionWrong, {theme::Wrong, nb::Colors::White}},
    {match_state::AnswerWrong, {theme::Wrong, nb::Colors::White}},
}};

}  // namespace

MatchQuestion MakeMatchQuestion(nb::RandomSource& random) {
  // Range includes its upper bound, hence size - 1: four kinds give indices 0 to 3.
  const Kind& kind = kKinds[size_t(random.Range(0, int(kKinds.size()) - 1))];
  return kind.make(random, kind.sign);
}

MatchLook LookOf(const std::string& state) {
  for (const StateLook& s : kLooks)
    if (s.state == state) return s.look;
  // An unknown state gets the first row, so the resting question must stay first in kLooks.
  return kLooks[0].look;
}

}  // namespace minigames
