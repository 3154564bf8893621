// The pictures a child can choose for their profile: emoji the game already shows elsewhere
// (the title's flower, the difficulty's seedling and tree, the age buttons' chick and owl, the
// results' star, the hub's puzzle piece and die), each under the short name the profile file keeps.
#pragma once
#include <array>
#include <string_view>

namespace game {

struct ChildPicture {
  std::string_view name;   // kept in the profile file and in the history store
  std::string_view emoji;  // drawn on the chip and in the picker
};

inline constexpr std::array<ChildPicture, 8> kChildPictures{{
    {"flower", "\xF0\x9F\x8C\xB8"},    // cherry blossom
    {"seedling", "\xF0\x9F\x8C\xB1"},  // seedling
    {"tree", "\xF0\x9F\x8C\xB3"},      // deciduous tree
    {"star", "\xF0\x9F\x8C\x9F"},      // glowing star
    {"owl", "\xF0\x9F\xA6\x89"},       // owl
    {"chick", "\xF0\x9F\x90\xA5"},     // front-facing chick
    {"puzzle", "\xF0\x9F\xA7\xA9"},    // puzzle piece
    {"dice", "\xF0\x9F\x8E\xB2"},      // game die
}};

// The emoji of a picture name; the first picture's for a name the game never wrote.
inline std::string_view PictureEmoji(std::string_view name) {
  for (const ChildPicture& p : kChildPictures)
    if (p.name == name) return p.emoji;
  return kChildPictures[0].emoji;
}

inline bool IsChildPicture(std::string_view name) {
  for (const ChildPicture& p : kChildPictures)
    if (p.name == name) return true;
  return false;
}

}  // namespace game
