// Build settings of the store buttons: where rating, the maker's page and the sudoku game live.
#pragma once
#include <string>
#include <string_view>

namespace store_links {

inline constexpr std::string_view DetailsScheme = "market://details?id=";
inline constexpr std::string_view DetailsWeb = "https://play.google.com/store/apps/details?id=";
inline constexpr std::string_view DeveloperWeb = "https://play.google.com/store/apps/developer?id=";
inline constexpr std::string_view DeveloperName = "Numbloom+Studio";
inline constexpr std::string_view SudokuPackage = "org.numbloom.sudoku";

// "Download ,Play ..." keeps its own spacing: a space before the comma, none after it.
inline std::string ShareText(std::string_view packageId) {
  return std::string("Download ,Play and Learn From This Amazing Game \n ") + std::string(DetailsWeb) +
         std::string(packageId);
}

}  // namespace store_links
