// Row texts of the Learn screens, how many strip buttons and rows each panel has, and how a row
// shows how well the child knows its fact.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "drills/arithmetic.hpp"
#include "drills/game_record.hpp"
#include "progress/mastery.hpp"

namespace drills {

struct LearnShape {
  int buttons;  // strip buttons Table1..; button n chooses table n
  int rows;     // rows Row1..; row k shows fact k
};
// Multiply, Divide, Power, SquareRoot; nothing for Add and Subtract, which have no Learn.
std::optional<LearnShape> LearnShapeOf(Operation op);

std::string MultiplyRow(int n, int k);  // "7x3=21"
std::string DivisionRow(int n, int k);  // "21÷7=3"
// Root: the row's number field shows n; the result field "= " and n to the power k, written as
// a single-precision number in the general format with seven significant digits.
std::string PowerResult(int n, int k);
// Square roots: button 1 starts at 1, 2 at 11, 3 at 21, any other at 0; each row adds 1.
int SquareRootStart(int button);
std::string SquareRootRow(int start, int k);  // "√121 = 11"
// The general seven-digit format: whole numbers below 10^7 as plain digits, else "1E+07".
std::string GeneralFormat(float value);

// The fact row k of table n shows, as the history keeps it: "7x3" is (7, 3), "21÷7" (21, 7), 7
// to the power 3 (7, 3), "√121" (121, 0).
Fact LearnFact(Operation op, int n, int k);

// How a row looks for each state: the card's face, and a badge at its corner with a mark, so the
// state reads by shape as well as colour. Never seen: the plain white card and no badge. The known
// card is darker than the shaky one, so the two stay apart without red-green vision.
struct MasteryLook {
  progress::FactState state;
  const char* legend;  // the legend's word for it
  nb::Color face;      // the row's card, under the dark ink of its text
  const char* mark;    // on the badge; "" for none
  nb::Color badge;     // the badge, under its white mark
};
inline constexpr std::array<MasteryLook, 3> kMasteryLooks{{
    {progress::FactState::Known, "Known", nb::Color::Hex(0x7CC489), "\xE2\x9C\x93", nb::Color::Hex(0x0F3D14)},
    {progress::FactState::Shaky, "Shaky", nb::Color::Hex(0xFFE9A8), "\xE2\x80\xA2", nb::Color::Hex(0xB05300)},
    {progress::FactState::Unseen, "Not yet", nb::Color::Hex(0xFFFFFF), "", nb::Color::Hex(0xFFFFFF)},
}};
const MasteryLook& LookOf(progress::FactState state);

}  // namespace drills
