// Draws Text commands with FreeType in the app's faces (AppInfo::fonts): the main face, glyphs it
// lacks (check and cross marks among them) from the fallback face, emoji from a colour bitmap
// font: each line is cut into runs per font. A text shrinks until it fits its rect, is aligned in it, and is rasterised
// once per (string, pixel size, box, bold, alignment) and coloured per colour: the colour is in the pixels, not a
// colour mod, since SDL blends unmodulated pixels about three times faster. Only the inked part of the block becomes a
// texture, so a tall font's line space costs nothing. Text turned by quarter turns (a player's half upside down) keeps
// a texture turned once, when it is made, and is copied upright.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/placement.hpp"
#include "platform/backend/sdl/size_ladder.hpp"
#include "platform/backend/sdl/texture_cache.hpp"
#include "platform/backend/sdl/typeface.hpp"
#include "platform/device/app_info.hpp"

namespace nb::sdl {

// The font files come from the app (AppInfo::fonts).
using FontFiles = FontSet;

struct TextKey {
  std::string text;
  int px = 0, boxW = 0, boxH = 0;  // requested size and box, in pixels
  bool bold = false;
  HAlign halign = HAlign::Center;
  std::uint32_t rgb = 0;
  int turns = 0;  // clockwise quarter turns baked into the texture
  friend bool operator==(const TextKey& p, const TextKey& q) {
    return p.text == q.text && p.px == q.px && p.boxW == q.boxW && p.boxH == q.boxH && p.bold == q.bold &&
           p.halign == q.halign && p.rgb == q.rgb && p.turns == q.turns;
  }
};
struct TextKeyHash {
  std::size_t operator()(const TextKey& k) const {
    std::size_t h = std::hash<std::string>()(k.text);
    for (std::size_t v : {std::size_t(k.px), std::size_t(k.boxW), std::size_t(k.boxH),
                          std::size_t(k.bold) * 2 + std::size_t(k.halign), std::size_t(k.rgb), std::size_t(k.turns)})
      h = h * 1000003u ^ v;
    return h;
  }
};

// One rasterised text block: its laid-out size, and the texture of its inked part.
struct TextImage {
  TexturePtr texture;        // null when nothing inks (spaces only); turned as its key says
  int w = 0, h = 0;          // the whole block, as aligned in the box
  SDL_Rect ink{0, 0, 0, 0};  // where the texture sits in the block, before turning
  int px = 0;                // the size it was drawn at after shrinking
};

// A text laid out for a box: the block's size and its inked pixels. Plain ink is kept as its
// coverage alone, a byte a pixel (a quarter of a white copy's memory); a block with emoji keeps
// its pixels in the colour it was made for.
struct TextLayout {
  std::vector<Uint8> coverage;  // ink.w x ink.h, row by row; empty for emoji and when nothing inks
  SurfacePtr pixels;            // emoji only
  int w = 0, h = 0;
  SDL_Rect ink{0, 0, 0, 0};
  int px = 0;
  bool emoji = false;
};

// What a text command becomes once drawn at rest: the pixel size it shrank to, how tall its
// capitals stand at that size, the screen box its ink covers (axis-aligned; a turned text gives
// the turned bounds), and whether any of it is letters or marks (glyphs of the main or fallback
// face) rather than colour pictures only.
struct TextInk {
  int px = 0;  // 0: nothing is drawn
  int capPx = 0;
  Rect ink;
  bool letters = false;
};

class TextPainter {
 public:
  // Opens the fonts; empty error on success, else a message naming the package to install.
  // A missing emoji font only adds a warning: emoji then come from the fallback face.
  static std::unique_ptr<TextPainter> Create(SDL_Renderer* renderer, const FontFiles& files, std::string& error,
                                             std::string& warning);
  void Draw(const DrawCmd& cmd);
  // Opens one face no text has needed yet, so that the first screen using it does not pay for
  // it; false once all are open. For idle moments after the first frame.
  bool OpenNextFace();
  // Goes through what Draw decides without touching a pixel (see ShapePainter::Note).
  void Note(const DrawCmd& cmd) {
    dry_ = true;
    Draw(cmd);
    dry_ = false;
  }
  void DropCached() {
    cache_.Clear();
    layouts_.Clear();
  }
  // target: the window's pixels when large texts may blend straight into them; null: SDL draws
  // every text from a texture.
  void NextFrame(SDL_Surface* target = nullptr) {
    target_ = target;
    cache_.NextFrame();
    layouts_.NextFrame();
    sizes_.NextFrame();
    approximated_ = false;
  }
  // Where direct blending may write (the renderer's clip covers the rest); null: the whole target.
  void SetClip(const SDL_Rect* clip) { clip_ = clip ? *clip : SDL_Rect{0, 0, 0, 0}, clipped_ = clip != nullptr; }
  // Whether this frame drew a moving text from a ladder size: drawn again at rest, it sharpens.
  bool Approximated() const { return approximated_; }
  std::size_t CachedBytes() const { return cache_.Bytes() + layouts_.Bytes(); }
  std::size_t CachedCount() const { return cache_.Count(); }

  // The block a text becomes for a box, for tests: its size and the size it was drawn at.
  const TextImage* Render(const std::string& text, int px, int boxW, int boxH, bool bold, HAlign halign, Color color,
                          int turns = 0);
  // How the command would be drawn at rest (the exact size, never a ladder rung): readability
  // checks read the size after shrink-to-fit and the colours under the ink from this.
  TextInk Inspect(const DrawCmd& cmd);

 private:
  enum Face { Main, Fallback, Emoji, FaceCount };
  struct Run {
    Face face;
    std::string text;
  };
  struct Line {
    std::vector<Run> runs;
    int width = 0;
  };
  explicit TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
  struct FontSlot {
    std::string path;
    std::unique_ptr<Typeface> font;
    bool tried = false;  // opened (or found missing) once: never tried again
    int px = 0;          // size last set; changing it drops the font's glyph cache, so we track it
  };
  Typeface* Opened(FontSlot& slot);  // the slot's font, opened on first use; null if unreadable
  Typeface* FontFor(Face face, bool bold, int px);
  std::vector<Run> SplitRuns(const std::string& line, bool bold);
  int RunWidth(const Run& run, bool bold, int px);
  int EmojiWidth(const Run& run, int px);
  bool Measure(std::vector<Line>& lines, bool bold, int px, int& w, int& h);
  const TextLayout* Layout(const TextKey& key, Color ink);
  static SurfacePtr Recolour(const std::vector<Uint8>& coverage, int w, int h, Color c);
  SurfacePtr Compose(const std::vector<Line>& lines, bool bold, int px, int w, int h, HAlign halign, Color color);

  SDL_Renderer* renderer_;
  FontLibrary fonts_;  // before the faces opened from it, so it outlives them
  FontSlot regular_, bold_, fallback_, fallbackBold_, emoji_;
  TextureCache<TextKey, TextImage, TextKeyHash> cache_{8u << 20};  // coloured, ready to draw
  // White ink per layout: recoloured into textures, or blended straight from (large texts).
  TextureCache<TextKey, TextLayout, TextKeyHash> layouts_{4u << 20};
  // Large plain texts at rest are blended from their layout straight into the window: a texture
  // of one would be four times the memory, per colour. Small ones stay textures, which SDL
  // copies faster than we blend.
  bool DrawDirect(const DrawCmd& cmd, const TextKey& key, const Placement& p, float unit);
  static constexpr int kDirectInk = 160 * 160;  // ink pixels from which a text blends directly
  SDL_Surface* target_ = nullptr;
  SDL_Rect clip_{0, 0, 0, 0};
  bool clipped_ = false;
  SizeWatch<TextKey, TextKeyHash> sizes_;  // per string, colour and turn: the pixel sizes asked for
  bool approximated_ = false;
  bool dry_ = false;  // noting only (Note)
};

}  // namespace nb::sdl
