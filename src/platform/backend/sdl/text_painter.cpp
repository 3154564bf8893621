#include "platform/backend/sdl/text_painter.hpp"

#include "platform/backend/sdl/coverage_blend.hpp"
#include "platform/backend/sdl/typeface.hpp"

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/size_ladder.hpp"
#include "platform/backend/sdl/texture_copy.hpp"
#include "platform/base/log.hpp"

namespace nb::sdl {
namespace {

// Joiners, variation selectors, skin tones and keycaps belong to the glyph before them.
bool JoinsPrevious(char32_t cp) {
  return cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF) || cp == 0x20E3;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char ch : text) {
    if (ch == '\n')
      lines.emplace_back();
    else
      lines.back() += ch;
  }
  return lines;
}

// The emoji font is a bitmap strike of fixed size: it is drawn at the text's size by scaling.
int EmojiHeight(int px) { return std::max(1, int(std::lround(px * 1.15))); }

constexpr int kMinPx = 2;
constexpr int kMaxPx = 600;  // larger than any text a 1080 x 1920 screen shows
constexpr float kMaxBox = 8192;

// Multiplies (or divides) colour by alpha in an ARGB8888 surface. Scaling premultiplied keeps
// the transparent black around a glyph from darkening its edges.
void Premultiply(SDL_Surface& s, bool undo) {
  for (int y = 0; y < s.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; ++x) {
      const Uint32 p = row[x], a = p >> 24;
      if (a == 255) continue;
      if (a == 0) {
        row[x] = 0;
        continue;
      }
      const auto scale = [&](Uint32 c) {
        return undo ? std::min<Uint32>(255, (c * 255 + a / 2) / a) : (c * a + 127) / 255;
      };
      row[x] = (a << 24) | (scale((p >> 16) & 0xFF) << 16) | (scale((p >> 8) & 0xFF) << 8) | scale(p & 0xFF);
    }
  }
}

// Scales a bitmap to w x h; big reductions go by halves first, since one bilinear step skips
// pixels and leaves small emoji jagged.
SurfacePtr Shrink(SurfacePtr src, int w, int h) {
  if (src && src->format->format != SDL_PIXELFORMAT_ARGB8888)
    src.reset(SDL_ConvertSurfaceFormat(src.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!src) return src;
  Premultiply(*src, false);
  while (src && (src->w >= 2 * w + 2 || src->h >= 2 * h + 2)) {
    SurfacePtr half(
        SDL_CreateRGBSurfaceWithFormat(0, std::max(src->w / 2, w), std::max(src->h / 2, h), 32, src->format->format));
    if (!half || SDL_SoftStretchLinear(src.get(), nullptr, half.get(), nullptr) != 0) return nullptr;
    src = std::move(half);
  }
  if (!src) return src;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, src->format->format));
  if (!out || SDL_SoftStretchLinear(src.get(), nullptr, out.get(), nullptr) != 0) return nullptr;
  Premultiply(*out, true);
  return out;
}

}  // namespace

std::unique_ptr<TextPainter> TextPainter::Create(SDL_Renderer* renderer, const FontFiles& files, std::string& error,
                                                 std::string& warning) {
  std::unique_ptr<TextPainter> tp(new TextPainter(renderer));
  struct Need {
    FontSlot& slot;
    const nb::FontFace& face;
  };
  const Need needs[] = {{tp->regular_, files.regular},
                        {tp->bold_, files.bold},
                        {tp->fallback_, files.fallback},
                        {tp->fallbackBold_, files.fallbackBold},
                        {tp->emoji_, files.emoji}};
  // A face is opened when a text first needs it (the splash needs one): opening all five took
  // ~9 ms before the first frame. Whether each file is there is known at once, so a missing
  // font still stops the start with the package to install.
  for (const Need& n : needs) {
    n.slot.path = n.face.path;
    if (access(n.face.path.c_str(), R_OK) == 0) continue;
    n.slot.tried = true;  // nothing to open
    if (&n.slot == &tp->emoji_) {
      warning = Str("emoji font not found (", files.emoji.path, "): emoji drawn with ", files.fallback.name,
                    "; install ", files.emoji.package);
    } else {
      error = Str("font ", n.face.name, " not found (", n.face.path, "): install ", n.face.package);
      return nullptr;
    }
  }
  if (!tp->Opened(tp->regular_)) {
    error =
        Str("font ", files.regular.name, " cannot be read (", files.regular.path, "): install ", files.regular.package);
    return nullptr;
  }
  return tp;
}

Typeface* TextPainter::Opened(FontSlot& slot) {
  if (!slot.tried) {
    slot.tried = true;
    const bool emoji = &slot == &emoji_;
    slot.px = emoji ? 109 : 32;  // the colour strike's own size; any size for the outline faces
    slot.font = Typeface::Open(fonts_, slot.path, slot.px);
  }
  return slot.font.get();
}

bool TextPainter::OpenNextFace() {
  for (FontSlot* slot : {&bold_, &emoji_, &fallback_, &fallbackBold_})
    if (!slot->tried) {
      Opened(*slot);
      return true;
    }
  return false;
}

Typeface* TextPainter::FontFor(Face face, bool bold, int px) {
  FontSlot* slot = face == Emoji      ? &emoji_
                   : face == Fallback ? (bold ? &fallbackBold_ : &fallback_)
                                      : (bold ? &bold_ : &regular_);
  // A file that turned out unreadable draws in the regular face rather than not at all.
  if (face != Emoji && !Opened(*slot)) slot = &regular_;
  if (face != Emoji && slot->px != px) {
    slot->font->SetSize(px);
    slot->px = px;
  }
  return Opened(*slot);
}

std::vector<TextPainter::Run> TextPainter::SplitRuns(const std::string& line, bool bold) {
  Typeface* main = Opened(bold ? bold_ : regular_);
  if (!main) main = Opened(regular_);
  // The fallback and emoji faces open only for a glyph that needs them.
  const auto fallback = [&] { return Opened(bold ? fallbackBold_ : fallback_); };
  const auto emoji = [&] { return Opened(emoji_); };
  std::vector<Run> runs;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t start = i;
    const char32_t cp = NextCodepoint(line, i);
    Face face = Main;
    if (JoinsPrevious(cp) && !runs.empty()) {
      face = runs.back().face;
    } else if (cp >= 0x1F000 && emoji() && emoji()->Provides(cp)) {
      face = Emoji;  // pictographs: colour first, even where the fallback has a plain one
    } else if (main->Provides(cp)) {
      face = Main;
    } else if (fallback() && fallback()->Provides(cp)) {
      face = Fallback;
    } else if (emoji() && emoji()->Provides(cp)) {
      face = Emoji;
    }
    if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
    runs.back().text.append(line, start, i - start);
  }
  return runs;
}

int TextPainter::EmojiWidth(const Run& run, int px) {
  Typeface* emoji = Opened(emoji_);
  if (!emoji || emoji->Height() <= 0) return 0;
  return int(std::lround(double(emoji->Width(run.text)) * EmojiHeight(px) / emoji->Height()));
}

int TextPainter::RunWidth(const Run& run, bool bold, int px) {
  if (run.face == Emoji) return EmojiWidth(run, px);
  return FontFor(run.face, bold, px)->Width(run.text);
}

bool TextPainter::Measure(std::vector<Line>& lines, bool bold, int px, int& w, int& h) {
  w = 0;
  for (Line& l : lines) {
    l.width = 0;
    for (const Run& r : l.runs) l.width += RunWidth(r, bold, px);
    w = std::max(w, l.width);
  }
  Typeface* main = FontFor(Main, bold, px);
  h = main->LineSkip() * int(lines.size() - 1) + main->Height();
  return w > 0;
}

SurfacePtr TextPainter::Compose(const std::vector<Line>& lines, bool bold, int px, int w, int h, HAlign halign,
                                Color color) {
  SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!block) return block;
  // Transparent pixels carry the ink's colour so filtered edges never turn dark.
  SDL_FillRect(block.get(), nullptr, SDL_MapRGBA(block->format, color.r, color.g, color.b, 0));
  Typeface* main = FontFor(Main, bold, px);
  const int ascent = main->Ascent(), skip = main->LineSkip();
  const SDL_Color ink{color.r, color.g, color.b, 255};
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    int x = halign == HAlign::Left ? 0 : halign == HAlign::Right ? w - line.width : (w - line.width) / 2;
    const int baseline = int(li) * skip + ascent;
    for (const Run& run : line.runs) {
      Typeface* font = FontFor(run.face, bold, px);
      SurfacePtr glyphs = font ? font->Render(run.text, ink) : nullptr;
      if (!glyphs) continue;
      if (run.face == Emoji) {
        const int eh = EmojiHeight(px), ew = EmojiWidth(run, px);
        SurfacePtr scaled = Shrink(std::move(glyphs), std::max(ew, 1), eh);
        if (scaled) {
          // Copied, not blended: blending over the block's transparent ink colour would tint the
          // emoji's soft edges.
          SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_NONE);
          SDL_Rect at{x, baseline - int(eh * 0.85), ew, eh};
          SDL_BlitSurface(scaled.get(), nullptr, block.get(), &at);
        }
        x += ew;
        continue;
      }
      SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
      SDL_Rect at{x, baseline - font->Ascent(), glyphs->w, glyphs->h};
      SDL_BlitSurface(glyphs.get(), nullptr, block.get(), &at);
      x += glyphs->w;  // a run is drawn exactly as wide as it measures
    }
  }
  return block;
}

namespace {
// The bounding box of pixels with any alpha; empty when the block has no ink.
SDL_Rect InkBounds(const SDL_Surface& s) {
  int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; ++x)
      if (row[x] >> 24) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  }
  return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}
// The pixels turned clockwise by quarter turns (1-3); a copy for 0.
SurfacePtr Turned(const SDL_Surface& in, int turns) {
  const bool swap = turns % 2 != 0;
  SurfacePtr out(
      SDL_CreateRGBSurfaceWithFormat(0, swap ? in.h : in.w, swap ? in.w : in.h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return out;
  const auto src = [&](int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(in.pixels) + y * in.pitch)[x];
  };
  for (int y = 0; y < out->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < out->w; ++x)
      row[x] = turns == 1   ? src(y, in.h - 1 - x)
               : turns == 2 ? src(in.w - 1 - x, in.h - 1 - y)
               : turns == 3 ? src(in.w - 1 - y, x)
                            : src(x, y);
  }
  return out;
}

}  // namespace

// Ink of that colour over the layout's coverage.
SurfacePtr TextPainter::Recolour(const std::vector<Uint8>& coverage, int w, int h, Color c) {
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return out;
  const Uint32 rgb = (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b;
  for (int y = 0; y < h; ++y) {
    const Uint8* in = coverage.data() + std::size_t(y) * std::size_t(w);
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < w; ++x) row[x] = (Uint32(in[x]) << 24) | rgb;
  }
  return out;
}

// Layouts are keyed without colour (rgb 0), except those with emoji, which carry their colour
// with a marker bit so they never collide with a plain one.
constexpr Uint32 kEmojiLayout = 0x1000000u;

namespace {
// The key a layout is kept under: without colour and turn, or with its colour for emoji.
TextKey LayoutKey(const TextKey& key, bool emoji) {
  TextKey k = key;
  k.rgb = emoji ? key.rgb | kEmojiLayout : 0;
  k.turns = 0;  // one layout serves every turn
  return k;
}
}  // namespace

const TextLayout* TextPainter::Layout(const TextKey& key, Color ink) {
  const TextKey plain = LayoutKey(key, false), tinted = LayoutKey(key, true);
  if (TextLayout* hit = layouts_.Find(plain)) return hit;
  if (TextLayout* hit = layouts_.Find(tinted)) return hit;
  std::vector<Line> lines;
  bool emoji = false;
  for (const std::string& l : SplitLines(key.text)) {
    lines.push_back({SplitRuns(l, key.bold), 0});
    for (const Run& r : lines.back().runs) emoji = emoji || r.face == Emoji;
  }
  // Shrink to fit: jump by the overflow ratio, then step down while rounding still overflows.
  int size = key.px, w = 0, h = 0;
  if (!Measure(lines, key.bold, size, w, h)) return nullptr;
  for (int guard = 0; (w > key.boxW || h > key.boxH) && size > kMinPx && guard < 64; ++guard) {
    const double ratio = std::min(double(key.boxW) / w, double(key.boxH) / h);
    size = std::max(kMinPx, std::min(size - 1, int(std::floor(size * ratio))));
    if (!Measure(lines, key.bold, size, w, h)) return nullptr;
  }
  w = std::min(w, key.boxW);  // a box too small even for the smallest size clips rather than spills
  h = std::min(h, key.boxH);
  // Emoji keep their own colours, so their blocks are composed in the ink colour and not kept
  // for recolouring (key.rgb tells them apart).
  SurfacePtr block = Compose(lines, key.bold, size, w, h, key.halign, emoji ? ink : Colors::White);
  if (!block) return nullptr;
  TextLayout layout{{}, nullptr, w, h, InkBounds(*block), size, emoji};
  const SDL_Rect& inked = layout.ink;
  if (inked.w > 0 && emoji) {
    layout.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, inked.w, inked.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!layout.pixels) return nullptr;
    SDL_SetSurfaceBlendMode(block.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(block.get(), &inked, layout.pixels.get(), nullptr);
  } else if (inked.w > 0) {
    layout.coverage = AlphaBytes(*block, inked);  // white ink: its alpha is the coverage
  }
  const std::size_t bytes = std::size_t(inked.w) * std::size_t(inked.h) * (emoji ? 4 : 1) + 64;
  return &layouts_.Insert(emoji ? tinted : plain, std::move(layout), bytes);
}

const TextImage* TextPainter::Render(const std::string& text, int px, int boxW, int boxH, bool bold, HAlign halign,
                                     Color color, int turns) {
  if (text.empty() || px < 1 || boxW < 1 || boxH < 1) return nullptr;
  const Uint32 rgb = (Uint32(color.r) << 16) | (Uint32(color.g) << 8) | color.b;
  const TextKey key{text, px, boxW, boxH, bold, halign, rgb, turns};
  if (TextImage* hit = cache_.Find(key)) return hit;
  // The laid-out white ink is kept apart from the coloured textures: a colour change (a pulse,
  // a mark turning black) only recolours pixels instead of asking FreeType again.
  const TextLayout* layout = Layout(key, color);
  if (!layout) return nullptr;
  TextImage img{nullptr, layout->w, layout->h, layout->ink, layout->px};
  if (layout->pixels || !layout->coverage.empty()) {
    SurfacePtr inked = layout->emoji ? nullptr : Recolour(layout->coverage, layout->ink.w, layout->ink.h, color);
    if (!layout->emoji && !inked) return nullptr;
    if (turns != 0) inked = Turned(inked ? *inked : *layout->pixels, turns);
    img.texture.reset(SDL_CreateTextureFromSurface(renderer_, inked ? inked.get() : layout->pixels.get()));
    if (!img.texture) return nullptr;
    // A block with emoji is made for its one colour and never blended directly, so once its
    // texture exists its pixels would only be a second copy (an emoji icon at 2160 x 3840 is
    // 150 KB): they go, and a turn not drawn yet composes them again.
    if (layout->emoji) {
      layouts_.Erase(LayoutKey(key, true));
      layout = nullptr;
    }
    SDL_SetTextureBlendMode(img.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(img.texture.get(), SDL_ScaleModeLinear);
  }
  const std::size_t bytes = std::size_t(img.ink.w) * std::size_t(img.ink.h) * 4 + 64;
  return &cache_.Insert(key, std::move(img), bytes);
}

namespace {
// A text command's exact size: pixels per local unit, the font's pixel size and the box in
// pixels. False for a command that draws nothing (no text, clear, a map gone bad).
struct Sizing {
  float unit = 1, fit = 1;
  int px = 0, boxW = 0, boxH = 0;
};
void BoxOf(const DrawCmd& cmd, float unit, int& w, int& h) {
  w = int(std::floor(std::min(cmd.size.x * unit, float(kMaxBox))));
  h = int(std::floor(std::min(cmd.size.y * unit, float(kMaxBox))));
}
bool ExactSizing(const DrawCmd& cmd, const Placement& p, Sizing& s) {
  if (cmd.text.empty() || cmd.color.a == 0) return false;
  if (!p.Finite() || !(p.scaleY > 0 && p.scaleX > 0) || !std::isfinite(cmd.fontSize) ||
      !std::isfinite(cmd.size.x * cmd.size.y))
    return false;
  // Measured in pixels of the rect's y axis; a squashed rect stretches the finished block in x.
  // Bounded so a runaway scale cannot ask FreeType for a city-sized glyph.
  s.fit = std::min(1.f, float(kMaxPx) / std::max(cmd.fontSize * p.scaleY, 1.f));
  s.unit = p.scaleY;
  s.px = int(std::lround(cmd.fontSize * p.scaleY * s.fit));
  BoxOf(cmd, s.unit, s.boxW, s.boxH);
  return true;
}
}  // namespace

TextInk TextPainter::Inspect(const DrawCmd& cmd) {
  const Placement p = Placement::Of(cmd);
  Sizing s;
  if (!ExactSizing(cmd, p, s)) return {};
  const TextImage* img = Render(cmd.text, s.px, s.boxW, s.boxH, cmd.bold, cmd.halign, cmd.color);
  if (!img || img->ink.w <= 0) return {};
  TextInk out;
  out.px = img->px;
  int top = 0;
  if (FontFor(Main, cmd.bold, img->px)->Top(U'H', top)) out.capPx = top;
  const float ox = cmd.halign == HAlign::Left    ? 0
                   : cmd.halign == HAlign::Right ? float(s.boxW - img->w)
                                                 : (s.boxW - img->w) / 2.f;
  const float oy = cmd.valign == VAlign::Top      ? 0
                   : cmd.valign == VAlign::Bottom ? float(s.boxH - img->h)
                                                  : (s.boxH - img->h) / 2.f;
  const SDL_Rect& ink = img->ink;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const Vec2 q = cmd.xf.Apply({(ox + ink.x + corner.x * ink.w) / s.unit, (oy + ink.y + corner.y * ink.h) / s.unit});
    x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
  }
  out.ink = {x0, y0, x1 - x0, y1 - y0};
  for (const std::string& line : SplitLines(cmd.text))
    for (const Run& run : SplitRuns(line, cmd.bold))
      if (run.face != Emoji && run.text.find_first_not_of(" \t") != std::string::npos) out.letters = true;
  return out;
}

namespace {
// Where a block's ink lands on screen: its centre and its size before any quarter turn.
struct InkPlace {
  Vec2 center;
  float w, h;
};
InkPlace InkOnScreen(const DrawCmd& cmd, const Placement& p, float unit, int boxW, int boxH, int blockW, int blockH,
                     const SDL_Rect& ink) {
  const float ox = cmd.halign == HAlign::Left    ? 0
                   : cmd.halign == HAlign::Right ? float(boxW - blockW)
                                                 : (boxW - blockW) / 2.f;
  const float oy = cmd.valign == VAlign::Top      ? 0
                   : cmd.valign == VAlign::Bottom ? float(boxH - blockH)
                                                  : (boxH - blockH) / 2.f;
  const Vec2 center = cmd.xf.Apply({(ox + ink.x + ink.w / 2.f) / unit, (oy + ink.y + ink.h / 2.f) / unit});
  return {center, ink.w * p.scaleX / unit, ink.h * p.scaleY / unit};
}
// Whole pixels keep glyphs sharp: no resampling when the block is drawn 1:1. Far-off positions
// are pinned where int sums stay safe.
int WholePx(float v) { return int(std::lround(std::clamp(v, -1e8f, 1e8f))); }
}  // namespace

bool TextPainter::DrawDirect(const DrawCmd& cmd, const TextKey& key, const Placement& p, float unit) {
  const TextLayout* layout = Layout(key, cmd.color);
  if (!layout || layout->emoji || layout->coverage.empty() || layout->ink.w * layout->ink.h < kDirectInk) return false;
  const SDL_Rect& ink = layout->ink;
  const InkPlace at = InkOnScreen(cmd, p, unit, key.boxW, key.boxH, layout->w, layout->h, ink);
  const SDL_Rect dst{WholePx(at.center.x - at.w / 2), WholePx(at.center.y - at.h / 2), WholePx(at.w), WholePx(at.h)};
  if (dst.w != ink.w || dst.h != ink.h) return false;  // stretched: SDL resamples a texture
  if (dry_) return true;
  SDL_Rect clip{0, 0, target_->w, target_->h};
  if (clipped_ && !SDL_IntersectRect(&clip_, &clip, &clip)) return true;
  SDL_RenderFlush(renderer_);  // anything SDL still queues lands first
  BlendMask(target_, clip, dst.x, dst.y, {layout->coverage.data(), ink.w, ink.w, ink.h}, key.rgb, 255);
  return true;
}

void TextPainter::Draw(const DrawCmd& cmd) {
  const Placement p = Placement::Of(cmd);
  Sizing s;
  if (!ExactSizing(cmd, p, s)) return;
  const float fit = s.fit;
  const int turns = p.QuarterTurns();
  const Uint32 rgb = (Uint32(cmd.color.r) << 16) | (Uint32(cmd.color.g) << 8) | cmd.color.b;
  // unit: texture pixels per local unit. Exact at rest; a text whose size moves since last frame
  // (a scale tween) is drawn from a rung of the size ladder unless its exact size is cached.
  float unit = s.unit;
  int px = s.px, boxW = s.boxW, boxH = s.boxH;
  TextKey key{cmd.text, px, boxW, boxH, cmd.bold, cmd.halign, rgb, std::max(turns, 0)};
  const TextKey family{cmd.text, 0, 0, 0, cmd.bold, cmd.halign, rgb, key.turns};
  // Watched in 1/64 px: a slow tween keeps its rounded size for a frame or two, still moving.
  if (sizes_.Moving(family, int(std::lround(cmd.fontSize * p.scaleY * fit * 64))) && fit == 1 && cmd.fontSize > 0 &&
      !cache_.Find(key)) {
    const int rung = std::min(LadderRung(cmd.fontSize * p.scaleY), kMaxPx);
    if (rung != px) {
      unit = float(rung) / cmd.fontSize;
      px = rung;
      BoxOf(cmd, unit, boxW, boxH);
      approximated_ = true;
    }
  }
  const TextKey drawn{cmd.text, px, boxW, boxH, cmd.bold, cmd.halign, rgb, key.turns};
  // A text that already has its texture keeps it: no layout is looked up (or made again) for it.
  if (turns == 0 && cmd.color.a == 255 && DirectBlendable(target_) && !cache_.Find(drawn) &&
      DrawDirect(cmd, drawn, p, unit))
    return;
  const TextImage* img = Render(cmd.text, px, boxW, boxH, cmd.bold, cmd.halign, cmd.color, key.turns);
  if (!img || !img->texture || dry_) return;
  const SDL_Rect& ink = img->ink;
  const InkPlace at = InkOnScreen(cmd, p, unit, boxW, boxH, img->w, img->h, ink);
  const Vec2 center = at.center;
  const float dw = at.w, dh = at.h;
  SDL_Texture* t = img->texture.get();
  SDL_SetTextureAlphaMod(t, cmd.color.a);
  if (turns >= 0) {
    // The texture is already turned, so an odd turn swaps the sides on screen.
    const bool swap = turns % 2 != 0;
    const float sw = swap ? dh : dw, sh = swap ? dw : dh;
    const int tw = swap ? ink.h : ink.w, th = swap ? ink.w : ink.h;
    const SDL_Rect dst{WholePx(center.x - sw / 2), WholePx(center.y - sh / 2), WholePx(sw), WholePx(sh)};
    CopyClipped(renderer_, t, {0, 0, tw, th}, dst);
    return;
  }
  const SDL_FRect dst{center.x - dw / 2, center.y - dh / 2, dw, dh};
  CopyTurned(renderer_, t, dst, p.angle, p.mirrored, cmd.color.a);
}

}  // namespace nb::sdl
