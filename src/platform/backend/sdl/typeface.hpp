// One font file read through FreeType alone: the few things the text painter asks of a face.
// The game's languages are all written left to right in Latin letters, and its faces have no
// kerning pairs (Andika has none; DejaVu draws single marks here), so a line is its glyphs'
// advances one after another: no shaping library is loaded for it.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstddef>
#include <memory>
#include <string>

#include "platform/backend/sdl/sdl_handles.hpp"

namespace nb::sdl {

// Decodes one UTF-8 sequence at i; malformed bytes read as U+FFFD and advance by one.
char32_t NextCodepoint(const std::string& s, std::size_t& i);

// The FreeType library every face of one painter is opened from.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  FT_Library Get() const { return lib_; }

 private:
  FT_Library lib_ = nullptr;
};

class Typeface {
 public:
  // Null when the file cannot be read as a font. A bitmap-only face (colour emoji) takes its
  // nearest strike to px and keeps it whatever size is asked later.
  static std::unique_ptr<Typeface> Open(const FontLibrary& lib, const std::string& path, int px);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  void SetSize(int px);
  bool Provides(char32_t cp) const { return FT_Get_Char_Index(face_, cp) != 0; }
  // Whole pixels at the size set: above the baseline, the block of one line, and line to line.
  int Ascent() const { return ascent_; }
  int Height() const { return height_; }
  int LineSkip() const { return lineSkip_; }
  // The width a line of UTF-8 takes, its inked overhangs included.
  int Width(const std::string& utf8);
  // How far the glyph of cp reaches above the baseline, in pixels; false if the face lacks it.
  bool Top(char32_t cp, int& top);
  // The line drawn into a Height()-tall ARGB8888 surface, baseline at Ascent(): outline glyphs
  // as ink of that colour with their coverage as alpha; colour glyphs in their own colours.
  SurfacePtr Render(const std::string& utf8, SDL_Color ink);

 private:
  struct FontFile;
  Typeface(FT_Face face, std::unique_ptr<FontFile> file);
  struct Extent {
    int left = 0, width = 0;  // where ink starts before the pen's origin, and the whole width
  };
  Extent Measure(const std::string& utf8);
  FT_Int32 LoadFlags() const;
  FT_Int32 MeasureFlags() const;

  std::unique_ptr<FontFile> file_;  // the file the face reads; outlives it
  FT_Face face_;
  int ascent_ = 0, height_ = 0, lineSkip_ = 0;
};

}  // namespace nb::sdl
