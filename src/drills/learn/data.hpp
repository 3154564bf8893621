// Row texts of the Learn screens and how many strip buttons and rows each panel has.
#pragma once
#include <optional>
#include <string>

#include "drills/arithmetic.hpp"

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

}  // namespace drills
