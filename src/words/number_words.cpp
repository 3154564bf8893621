#include "words/number_words.hpp"

#include <array>
#include <cstdlib>

namespace words {
namespace {

using Word = const char*;

// Where a number stands decides a few of its words: "eins" alone but "ein" in "einundzwanzig",
// "quatre-vingts" alone but "quatre-vingt mille", "uno" alone but "veintiún mil".
enum class Place { Alone, BeforeThousand, BeforeMillion };

// A scale word (thousand, million) and how it joins the count before it and the rest after it.
struct Scale {
  Word one;                             // exactly one of it: "one thousand", "mille", "tausend", "tysiąc"
  Word plural;                          // after any other count: "thousand", "millions", "tysiące"
  Word pluralMany;                      // Polish: after counts ending 5-9, 0 or 12-14 ("tysięcy"); elsewhere as plural
  Word gap;                             // between the count and the word: " " or "" ("zweitausend", "duemila")
  Word restGap;                         // between the scale and the rest: " " or ""
  Word restAnd;                         // instead of restGap before a rest under a hundred ("and five"); null: never
  bool andBeforeWholeHundreds = false;  // restAnd also before 100, 200, ... ("mil e cem")
};

// One language's number words and how it joins them.
struct NumberTable {
  std::string_view code;
  Word minus;
  std::array<Word, 30> small;          // 0.. as far as the language names them in one piece (null beyond)
  std::array<Word, 10> tens;           // [2..9]: twenty .. ninety
  Word tensJoin;                       // ten and unit: "-" "forty-seven", " y ", "" (Italian)
  bool unitFirst = false;              // the unit comes first: "sieben" "und" "vierzig"
  Word oneJoin = nullptr;              // instead of tensJoin before a one: "vingt et un"
  Word oneInTens = nullptr;            // the unit one inside a ten: "einundzwanzig"
  Word threeInTens = nullptr;          // the unit three after a ten: "ventitré"
  bool elideTens = false;              // a ten drops its last vowel before a vowel: "ventuno", "ventotto"
  bool vigesimal = false;              // 70 as 60+10 and 80 as 4x20, 90 as 80+10 ("soixante-dix")
  std::array<Word, 10> hundreds;       // [1..9] the hundreds before a rest: "one hundred", "ciento"
  std::array<Word, 10> wholeHundreds;  // [1..9] where a whole hundred has its own word ("cien"); null: as above
  Word hundredPlural = nullptr;        // appended to a whole 200..900 ending a number: "deux cents"
  Word vingtPlural = nullptr;          // appended to a whole 80 ending a number: "quatre-vingts"
  Word hundredJoin;                    // between the hundreds and the rest: " and ", "", " e "
  std::array<std::pair<int, Word>, 2> beforeScale{};  // a count's last words before a scale: {1, "un"}
  Scale thousand, million;
};

// clang-format off
const std::array<NumberTable, 7>& Tables() {
  static const std::array<NumberTable, 7> kTables{{
    {"en", "minus",
     {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve",
      "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"},
     {nullptr, nullptr, "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"},
     "-", false, nullptr, nullptr, nullptr, false, false,
     {nullptr, "one hundred", "two hundred", "three hundred", "four hundred", "five hundred", "six hundred",
      "seven hundred", "eight hundred", "nine hundred"},
     {}, nullptr, nullptr, " and ", {},
     {"one thousand", "thousand", "thousand", " ", " ", " and "},
     {"one million", "million", "million", " ", " ", " and "}},
    {"fr", "moins",
     {"zéro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix", "onze", "douze",
      "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"},
     {nullptr, nullptr, "vingt", "trente", "quarante", "cinquante", "soixante", "soixante", "quatre-vingt",
      "quatre-vingt"},
     "-", false, " et ", nullptr, nullptr, false, true,
     {nullptr, "cent", "deux cent", "trois cent", "quatre cent", "cinq cent", "six cent", "sept cent", "huit cent",
      "neuf cent"},
     {}, "s", "s", " ", {},
     {"mille", "mille", "mille", " ", " ", nullptr},
     {"un million", "millions", "millions", " ", " ", nullptr}},
    {"de", "minus",
     {"null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun", "zehn", "elf", "zwölf",
      "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"},
     {nullptr, nullptr, "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"},
     "und", true, nullptr, "ein", nullptr, false, false,
     {nullptr, "hundert", "zweihundert", "dreihundert", "vierhundert", "fünfhundert", "sechshundert",
      "siebenhundert", "achthundert", "neunhundert"},
     {}, nullptr, nullptr, "", {{{1, "ein"}, {0, nullptr}}},
     {"tausend", "tausend", "tausend", "", "", nullptr},
     {"eine Million", "Millionen", "Millionen", " ", " ", nullptr}},
    {"es", "menos",
     {"cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "diez", "once", "doce",
      "trece", "catorce", "quince", "dieciséis", "diecisiete", "dieciocho", "diecinueve", "veinte", "veintiuno",
      "veintidós", "veintitrés", "veinticuatro", "veinticinco", "veintiséis", "veintisiete", "veintiocho",
      "veintinueve"},
     {nullptr, nullptr, "veinte", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"},
     " y ", false, nullptr, nullptr, nullptr, false, false,
     {nullptr, "ciento", "doscientos", "trescientos", "cuatrocientos", "quinientos", "seiscientos", "setecientos",
      "ochocientos", "novecientos"},
     {nullptr, "cien"}, nullptr, nullptr, " ", {{{1, "un"}, {21, "veintiún"}}},
     {"mil", "mil", "mil", " ", " ", nullptr},
     {"un millón", "millones", "millones", " ", " ", nullptr}},
    {"pt", "menos",
     {"zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove", "dez", "onze", "doze",
      "treze", "catorze", "quinze", "dezasseis", "dezassete", "dezoito", "dezanove"},
     {nullptr, nullptr, "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"},
     " e ", false, nullptr, nullptr, nullptr, false, false,
     {nullptr, "cento", "duzentos", "trezentos", "quatrocentos", "quinhentos", "seiscentos", "setecentos",
      "oitocentos", "novecentos"},
     {nullptr, "cem"}, nullptr, nullptr, " e ", {},
     {"mil", "mil", "mil", " ", " ", " e ", true},
     {"um milhão", "milhões", "milhões", " ", " ", " e ", true}},
    {"it", "meno",
     {"zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "dieci", "undici", "dodici",
      "tredici", "quattordici", "quindici", "sedici", "diciassette", "diciotto", "diciannove"},
     {nullptr, nullptr, "venti", "trenta", "quaranta", "cinquanta", "sessanta", "settanta", "ottanta", "novanta"},
     "", false, nullptr, nullptr, "tré", true, false,
     {nullptr, "cento", "duecento", "trecento", "quattrocento", "cinquecento", "seicento", "settecento", "ottocento",
      "novecento"},
     {}, nullptr, nullptr, "", {},
     {"mille", "mila", "mila", "", "", nullptr},
     {"un milione", "milioni", "milioni", " ", " ", nullptr}},
    {"pl", "minus",
     {"zero", "jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem", "dziewięć", "dziesięć",
      "jedenaście", "dwanaście", "trzynaście", "czternaście", "piętnaście", "szesnaście", "siedemnaście",
      "osiemnaście", "dziewiętnaście"},
     {nullptr, nullptr, "dwadzieścia", "trzydzieści", "czterdzieści", "pięćdziesiąt", "sześćdziesiąt",
      "siedemdziesiąt", "osiemdziesiąt", "dziewięćdziesiąt"},
     " ", false, nullptr, nullptr, nullptr, false, false,
     {nullptr, "sto", "dwieście", "trzysta", "czterysta", "pięćset", "sześćset", "siedemset", "osiemset",
      "dziewięćset"},
     {}, nullptr, nullptr, " ", {},
     {"tysiąc", "tysiące", "tysięcy", " ", " ", nullptr},
     {"milion", "miliony", "milionów", " ", " ", nullptr}},
  }};
  return kTables;
}
// clang-format on

const NumberTable& TableFor(std::string_view language) {
  for (const NumberTable& t : Tables())
    if (t.code == language) return t;
  return Tables()[0];
}

bool StartsWithVowel(std::string_view w) { return !w.empty() && std::string_view("aeiou").find(w[0]) != w.npos; }

// A unit word, or the form the count takes before a scale ("un" for "uno").
std::string Small(const NumberTable& t, int n, Place place) {
  if (place != Place::Alone)
    for (const auto& [number, word] : t.beforeScale)
      if (word && number == n) return word;
  return t.small[size_t(n)];
}

std::string Below100(const NumberTable& t, int n, Place place) {
  if (n < int(t.small.size()) && t.small[size_t(n)]) return Small(t, n, place);
  int ten = n / 10, unit = n % 10;
  if (t.vigesimal && (ten == 7 || ten == 9)) {  // soixante-dix .. quatre-vingt-dix-neuf
    --ten;
    unit += 10;
  }
  std::string tens = t.tens[size_t(ten)];
  if (unit == 0) return tens + (t.vingtPlural && ten == 8 && place != Place::BeforeThousand ? t.vingtPlural : "");
  std::string u = (unit == 1 && t.oneInTens)     ? t.oneInTens
                  : (unit == 3 && t.threeInTens) ? t.threeInTens
                                                 : Small(t, unit, place);
  if (t.unitFirst) return u + t.tensJoin + tens;
  if (t.elideTens && StartsWithVowel(u)) tens.pop_back();
  // "et" joins a one to every ten but the vigesimal eighty: "vingt et un", "soixante et onze", "quatre-vingt-un".
  const bool et = t.oneJoin && (unit == 1 || unit == 11) && ten != 8;
  return tens + (et ? t.oneJoin : t.tensJoin) + u;
}

// The rest after a hundred or a thousand: as below a hundred, with a compound's own three ("centotré").
std::string Rest(const NumberTable& t, int n, Place place) {
  return n == 3 && t.threeInTens ? t.threeInTens : Below100(t, n, place);
}

std::string Below1000(const NumberTable& t, int n, Place place) {
  const int hundred = n / 100, rest = n % 100;
  if (hundred == 0) return Below100(t, n, place);
  if (rest != 0) return std::string(t.hundreds[size_t(hundred)]) + t.hundredJoin + Rest(t, rest, place);
  if (t.wholeHundreds[size_t(hundred)]) return t.wholeHundreds[size_t(hundred)];
  std::string w = t.hundreds[size_t(hundred)];
  if (t.hundredPlural && hundred > 1 && place != Place::BeforeThousand) w += t.hundredPlural;
  return w;
}

// `count` of the scale, then the words of `rest` (already spelt) when there is one.
std::string WithScale(const NumberTable& t, const Scale& s, int count, Place place, int rest, std::string restWords) {
  std::string w;
  if (count == 1) {
    w = s.one;
  } else {
    const int unit = count % 10, tens = count % 100 / 10;
    const bool few = unit >= 2 && unit <= 4 && tens != 1;
    w = Below1000(t, count, place) + s.gap + (few ? s.plural : s.pluralMany);
  }
  if (rest == 0) return w;
  const bool useAnd = s.restAnd && (rest < 100 || (s.andBeforeWholeHundreds && rest % 100 == 0));
  return w + (useAnd ? s.restAnd : s.restGap) + restWords;
}

std::string Words(const NumberTable& t, long long n) {
  if (n >= 1000000) {
    const int rest = int(n % 1000000);
    return WithScale(t, t.million, int(n / 1000000), Place::BeforeMillion, rest, Words(t, rest));
  }
  if (n >= 1000) {
    const int rest = int(n % 1000);
    const std::string restWords = rest < 100 ? Rest(t, rest, Place::Alone) : Below1000(t, rest, Place::Alone);
    return WithScale(t, t.thousand, int(n / 1000), Place::BeforeThousand, rest, restWords);
  }
  return Below1000(t, int(n), Place::Alone);
}

}  // namespace

std::span<const std::string_view> Languages() {
  static const std::array<std::string_view, 7> kCodes{"en", "fr", "de", "es", "pt", "it", "pl"};
  return kCodes;
}

bool Speaks(std::string_view language) {
  for (std::string_view code : Languages())
    if (code == language) return true;
  return false;
}

std::string NumberInWords(long long n, std::string_view language) {
  const NumberTable& t = TableFor(language);
  // Beyond a thousand million the scales run out; no question of the game comes near.
  if (n <= -1000000000LL || n >= 1000000000LL) return std::to_string(n);
  if (n < 0) return std::string(t.minus) + " " + Words(t, -n);
  return Words(t, n);
}

}  // namespace words
