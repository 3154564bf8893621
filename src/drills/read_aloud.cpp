/*
 * Turns a recorded fact into a spoken question and a whole read-out into texts, leaving the
 * wording to words/.
 */
#include "drills/read_aloud.hpp"

namespace drills {

namespace {
words::Operation SpokenOperation(Operation op) {
  switch (op) {
    case Operation::Add: return words::Operation::Plus;
    case Operation::Subtract: return words::Operation::Minus;
    case Operation::Multiply: return words::Operation::Times;
    case Operation::Divide: return words::Operation::DividedBy;
    case Operation::Power: return words::Operation::Power;
    case Operation::SquareRoot: return words::Operation::SquareRoot;
  }
  // Reached only by a value outside the cases above.
  return words::Operation::Plus;
}
}  // namespace

words::SpokenQuestion Spoken(const Fact& fact, words::Shape shape, int result) {
  return {SpokenOperation(fact.operation), fact.num1, fact.num2, result, shape};
}

// Questions come first, then at most one text for the choices: three questions with options give
// four texts. True or False takes precedence over listed options, and with neither no choices text
// is added.
std::vector<std::string> ReadOutTexts(const ReadOut& out, std::string_view language, bool withChoices) {
  std::vector<std::string> texts;
  for (const words::SpokenQuestion& q : out.questions) texts.push_back(words::QuestionInWords(q, language));
  if (!withChoices) return texts;
  if (out.trueOrFalse)
    texts.push_back(words::TrueOrFalseInWords(language));
  else if (!out.options.empty())
    texts.push_back(words::OptionsInWords(out.options, language));
  return texts;
}

}  // namespace drills
