#include "words/spoken_questions.hpp"

#include <array>

#include "words/number_words.hpp"

namespace words {
namespace {

using Word = const char*;

// One language's phrases. In a template {a} and {b} are the two numbers, {op} the operator's
// words, {e} the sum as Ask reads it and {r} the result.
struct PhraseTable {
  std::string_view code;
  std::array<Word, 4> operators;  // plus, minus, times, divided by
  Word sum;                       // "{a} {op} {b}"
  Word missing;                   // "{a} {op} what equals {r}?"
  Word judge;                     // "{e} equals {r}"
  Word squareRoot;                // "the square root of {a}"
  Word power;                     // "{a} to the power of {b}"
  Word squared, cubed;            // "{a} squared", "{a} cubed"
  Word ordinalPower;              // with an ordinal exponent: "{a} elevato alla {b}"; null: none
  std::array<Word, 11> ordinals;  // [1..10] the exponent as that ordinal
  Word trueOrFalse;
  Word lastOr;         // before the last option: " or "
  Word lastOrBeforeO;  // instead, before an option starting with "o" or "ho" (Spanish " u "); null: none
};

// clang-format off
const std::array<PhraseTable, 7>& Tables() {
  static const std::array<PhraseTable, 7> kTables{{
    {"en", {"plus", "minus", "times", "divided by"}, "{a} {op} {b}", "{a} {op} what equals {r}?",
     "{e} equals {r}", "the square root of {a}", "{a} to the power of {b}", "{a} squared", "{a} cubed",
     nullptr, {}, "True or false?", " or ", nullptr},
    {"fr", {"plus", "moins", "fois", "divisé par"}, "{a} {op} {b}", "{a} {op} combien égale {r} ?",
     "{e} égale {r}", "la racine carrée de {a}", "{a} puissance {b}", "{a} au carré", "{a} au cube",
     nullptr, {}, "Vrai ou faux ?", " ou ", nullptr},
    {"de", {"plus", "minus", "mal", "geteilt durch"}, "{a} {op} {b}", "{a} {op} wie viel ist {r}?",
     "{e} ist {r}", "die Wurzel aus {a}", "{a} hoch {b}", "{a} zum Quadrat", "{a} hoch drei",
     nullptr, {}, "Richtig oder falsch?", " oder ", nullptr},
    {"es", {"más", "menos", "por", "dividido entre"}, "{a} {op} {b}", "¿{a} {op} cuánto es igual a {r}?",
     "{e} es igual a {r}", "la raíz cuadrada de {a}", "{a} elevado a {b}", "{a} al cuadrado", "{a} al cubo",
     nullptr, {}, "¿Verdadero o falso?", " o ", " u "},
    {"pt", {"mais", "menos", "vezes", "dividido por"}, "{a} {op} {b}", "{a} {op} quanto é igual a {r}?",
     "{e} é igual a {r}", "a raiz quadrada de {a}", "{a} elevado a {b}", "{a} ao quadrado", "{a} ao cubo",
     nullptr, {}, "Verdadeiro ou falso?", " ou ", nullptr},
    {"it", {"più", "meno", "per", "diviso"}, "{a} {op} {b}", "{a} {op} quanto fa {r}?",
     "{e} fa {r}", "la radice quadrata di {a}", "{a} elevato a {b}", "{a} al quadrato", "{a} al cubo",
     "{a} elevato alla {b}",
     {nullptr, "prima", "seconda", "terza", "quarta", "quinta", "sesta", "settima", "ottava", "nona", "decima"},
     "Vero o falso?", " o ", nullptr},
    {"pl", {"plus", "minus", "razy", "podzielić przez"}, "{a} {op} {b}", "{a} {op} ile równa się {r}?",
     "{e} równa się {r}", "pierwiastek kwadratowy z liczby {a}", "{a} do potęgi {b}", "{a} do kwadratu",
     "{a} do sześcianu", "{a} do potęgi {b}",
     {nullptr, "pierwszej", "drugiej", "trzeciej", "czwartej", "piątej", "szóstej", "siódmej", "ósmej",
      "dziewiątej", "dziesiątej"},
     "Prawda czy fałsz?", " czy ", nullptr},
  }};
  return kTables;
}
// clang-format on

const PhraseTable& TableFor(std::string_view language) {
  for (const PhraseTable& t : Tables())
    if (t.code == language) return t;
  return Tables()[0];
}

struct Fill {
  std::string_view key;
  std::string value;
};

// The template with each {key} replaced by its value; an unknown key stays as written.
std::string Expand(std::string_view pattern, std::initializer_list<Fill> fills) {
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    bool replaced = false;
    if (pattern[i] == '{')
      for (const Fill& f : fills)
        if (pattern.substr(i + 1, f.key.size()) == f.key && pattern.substr(i + 1 + f.key.size(), 1) == "}") {
          out += f.value;
          i += f.key.size() + 2;
          replaced = true;
          break;
        }
    if (!replaced) out += pattern[i++];
  }
  return out;
}

std::string Sum(const PhraseTable& t, const SpokenQuestion& q, std::string_view language) {
  const std::string a = NumberInWords(q.a, language);
  switch (q.operation) {
    case Operation::SquareRoot: return Expand(t.squareRoot, {{"a", a}});
    case Operation::Power:
      if (q.b == 2) return Expand(t.squared, {{"a", a}});
      if (q.b == 3) return Expand(t.cubed, {{"a", a}});
      if (t.ordinalPower && q.b >= 1 && q.b < long(t.ordinals.size()) && t.ordinals[size_t(q.b)])
        return Expand(t.ordinalPower, {{"a", a}, {"b", t.ordinals[size_t(q.b)]}});
      return Expand(t.power, {{"a", a}, {"b", NumberInWords(q.b, language)}});
    case Operation::Plus:
    case Operation::Minus:
    case Operation::Times:
    case Operation::DividedBy: break;
  }
  return Expand(t.sum, {{"a", a}, {"op", t.operators[size_t(q.operation)]}, {"b", NumberInWords(q.b, language)}});
}

bool StartsWithO(std::string_view w) { return w.substr(0, 1) == "o" || w.substr(0, 2) == "ho"; }

}  // namespace

std::string QuestionInWords(const SpokenQuestion& q, std::string_view language) {
  const PhraseTable& t = TableFor(language);
  const std::string r = NumberInWords(q.result, language);
  switch (q.shape) {
    case Shape::Missing:
      // Only the four sums have a missing number; a power or a root is asked as itself.
      if (q.operation != Operation::Power && q.operation != Operation::SquareRoot)
        return Expand(t.missing,
                      {{"a", NumberInWords(q.a, language)}, {"op", t.operators[size_t(q.operation)]}, {"r", r}});
      break;
    case Shape::Judge: return Expand(t.judge, {{"e", Sum(t, q, language)}, {"r", r}});
    case Shape::Ask: break;
  }
  return Sum(t, q, language);
}

std::string OptionsInWords(std::span<const int> options, std::string_view language) {
  const PhraseTable& t = TableFor(language);
  std::string out;
  for (size_t i = 0; i < options.size(); ++i) {
    const std::string w = NumberInWords(options[i], language);
    if (i > 0 && i + 1 == options.size())
      out += t.lastOrBeforeO && StartsWithO(w) ? t.lastOrBeforeO : t.lastOr;
    else if (i > 0)
      out += ", ";
    out += w;
  }
  return out;
}

std::string TrueOrFalseInWords(std::string_view language) { return TableFor(language).trueOrFalse; }

}  // namespace words
