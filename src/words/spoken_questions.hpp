// The drills' questions as a teacher reads them aloud: "seven times eight", "twelve minus what
// equals five?", "the square root of forty-nine", "four squared", "three plus four equals eight",
// then "True or false?" or the options ("four, five, six or seven"). One phrase table per
// language (number_words.hpp lists them); an unknown code reads as English.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace words {

enum class Operation { Plus, Minus, Times, DividedBy, Power, SquareRoot };

// What the screen shows, and so what is asked.
enum class Shape {
  Ask,      // "7 x 8 = ?", "√49 = ?", "4²", or a box to fill: the sum itself, "seven times eight"
  Missing,  // "7 x ? = 56": the second number is asked for: "seven times what equals fifty-six?"
  Judge,    // "7 x 8 = 54", to call true or false: "seven times eight equals fifty-four"
};

struct SpokenQuestion {
  Operation operation = Operation::Plus;
  long long a = 0;       // left of the operator; the power's base; the number under the root
  long long b = 0;       // right of the operator; the power's exponent; unused for the root
  long long result = 0;  // Missing: the result shown; Judge: the result to judge
  Shape shape = Shape::Ask;
};

std::string QuestionInWords(const SpokenQuestion& question, std::string_view language);
// The choices read after a question: "four, five, six or seven" (in Spanish "siete u ocho").
std::string OptionsInWords(std::span<const int> options, std::string_view language);
// What a question to judge is followed by: "True or false?"
std::string TrueOrFalseInWords(std::string_view language);

}  // namespace words
