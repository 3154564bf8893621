// Every preference key the game reads or writes, with its type and default on read. Keys are
// case-sensitive; code names them through this table, never by a fresh literal.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "game/modules.hpp"

namespace pref_keys {

inline constexpr std::string_view Music = "Music";                        // int, 1 on / 0 off
inline constexpr std::string_view Sound = "Sound";                        // int, 1 on / 0 off
inline constexpr std::string_view Age = "Age";                            // int, age option 0..2
inline constexpr std::string_view ReadAloud = "ReadAloud";                // int, 1: read each question aloud
inline constexpr std::string_view Correct = "Correct";                    // int, last game: right / player 1
inline constexpr std::string_view Wrong = "Wrong";                        // int, last game: wrong / player 2
inline constexpr std::string_view SingleOrDual = "SingleOrDual";          // "Single" or "Duel"
inline constexpr std::string_view HighScore = "HighScore";                // 2048 best
inline constexpr std::string_view FifteenHighScore = "fifteenhighscore";  // fewest moves
inline constexpr std::string_view FifteenFirst = "fifteenfirst";          // 1 = deal anew
inline constexpr std::string_view MatchBestScore = "MatchBestScore";
inline constexpr std::string_view PBestScore = "PBestScore";  // fewest seconds
inline constexpr std::string_view Language = "Language";      // "" follows the system, else "en", "fr", ...
// Difficulty keys are the module name followed by this suffix ("AdditionDifficulty"); each
// module row of the game model names its own key.
inline constexpr std::string_view DifficultySuffix = "Difficulty";

inline constexpr std::string_view Easy = "Easy";
inline constexpr std::string_view Medium = "Medium";
inline constexpr std::string_view Hard = "Hard";
inline constexpr std::string_view Single = "Single";
inline constexpr std::string_view Duel = "Duel";

enum class Type { Int, String };

struct Key {
  std::string_view name;
  Type type;
  std::int32_t intDefault;       // for Int keys
  std::string_view textDefault;  // for String keys
};

inline constexpr std::array<Key, 13> kFixed{{
    {Music, Type::Int, 1, ""},
    {Sound, Type::Int, 1, ""},
    {Age, Type::Int, 0, ""},
    {ReadAloud, Type::Int, 0, ""},
    {Correct, Type::Int, 0, ""},
    {Wrong, Type::Int, 0, ""},
    {SingleOrDual, Type::String, 0, ""},
    {HighScore, Type::Int, 0, ""},
    {FifteenHighScore, Type::Int, 10000, ""},
    {FifteenFirst, Type::Int, 0, ""},
    {MatchBestScore, Type::Int, 0, ""},
    // Compared against 100000 (no best yet); shown with the plain default 0.
    {PBestScore, Type::Int, 100000, ""},
    {Language, Type::String, 0, ""},
}};

// The whole table: what a read returns when the key is absent. The modules' levels start Easy.
inline constexpr std::array<Key, kFixed.size() + game::kModuleCount> kAll = [] {
  std::array<Key, kFixed.size() + game::kModuleCount> all{};
  size_t n = 0;
  for (const Key& k : kFixed) all[n++] = k;
  for (const game::ModuleRow& m : game::kModules) all[n++] = {m.difficultyKey, Type::String, 0, Easy};
  return all;
}();

// The table row of a key; null for a key the game does not use.
constexpr const Key* Find(std::string_view name) {
  for (const Key& k : kAll)
    if (k.name == name) return &k;
  return nullptr;
}

}  // namespace pref_keys
