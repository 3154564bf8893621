#include "platform/backend/sdl/typeface.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace nb::sdl {
namespace {

// 26.6 fixed point to whole pixels.
int Ceil26(FT_Pos v) { return int((v + 63) >> 6); }
int Floor26(FT_Pos v) { return int(v >> 6); }
int Round26(FT_Pos v) { return int((v + 32) >> 6); }

// Marks that shape text without a glyph of their own: joiners, variation selectors, the byte
// order mark, soft hyphens and tags. A shaping library hides them; looked up one by one they
// would draw the face's missing-glyph box.
bool Invisible(char32_t cp) {
  return cp == 0x00AD || cp == 0x034F || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2060 && cp <= 0x2064) ||
         (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF || (cp >= 0xE0000 && cp <= 0xE0FFF);
}

// Calls f(glyph index, pen position in 26.6) for each visible character, and returns where the
// pen ends.
template <class F>
FT_Pos WalkGlyphs(FT_Face face, FT_Int32 flags, const std::string& utf8, F&& f) {
  FT_Pos pen = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = NextCodepoint(utf8, i);
    if (Invisible(cp)) continue;
    const FT_UInt glyph = FT_Get_Char_Index(face, cp);
    FT_Fixed advance = 0;  // 16.16 for outlines loaded unhinted, 26.6 << 10 either way
    if (FT_Get_Advance(face, glyph, flags, &advance) != 0) continue;
    f(glyph, pen);
    pen += (advance + 512) >> 10;
  }
  return pen;
}

}  // namespace

// The face reads its file through pread into what it keeps, rather than FreeType's own stream,
// which maps the whole file: every glyph looked up then faults 64 KB of the file into the
// process (1.5 MiB for the five faces of the first screen). Small reads (a glyph's advance is
// two 2-byte reads) come from a window of the file read ahead, as stdio would.
struct Typeface::FontFile {
  FT_StreamRec stream{};
  int fd = -1;
  unsigned long windowStart = 0, windowLength = 0;
  unsigned char window[2048];

  static unsigned long Read(FT_Stream s, unsigned long offset, unsigned char* buffer, unsigned long count) {
    auto& f = *static_cast<FontFile*>(s->descriptor.pointer);
    if (count == 0) return offset <= s->size ? 0 : 1;  // a seek: non-zero means it failed
    if (count <= sizeof window / 4) {
      if (offset < f.windowStart || offset + count > f.windowStart + f.windowLength) {
        f.windowStart = offset;
        f.windowLength = f.ReadAt(offset, f.window, sizeof window);
      }
      const unsigned long end = f.windowStart + f.windowLength;  // short near the file's end
      if (offset >= end) return 0;
      const unsigned long have = std::min(count, end - offset);
      std::copy_n(f.window + (offset - f.windowStart), have, buffer);
      return have;
    }
    return f.ReadAt(offset, buffer, count);
  }
  unsigned long ReadAt(unsigned long offset, unsigned char* buffer, unsigned long count) const {
    unsigned long done = 0;
    while (done < count) {
      const ssize_t n = pread(fd, buffer + done, count - done, off_t(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<unsigned long>(n);
    }
    return done;
  }
  ~FontFile() {
    if (fd >= 0) close(fd);
  }
};

char32_t NextCodepoint(const std::string& s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  const int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + std::size_t(len) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(s[i + std::size_t(k)]);
    if ((c >> 6) != 0x2) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += std::size_t(len);
  return cp;
}

FontLibrary::FontLibrary() {
  if (FT_Init_FreeType(&lib_) != 0) lib_ = nullptr;
}
FontLibrary::~FontLibrary() {
  if (lib_) FT_Done_FreeType(lib_);
}

std::unique_ptr<Typeface> Typeface::Open(const FontLibrary& lib, const std::string& path, int px) {
  if (!lib.Get()) return nullptr;
  auto file = std::make_unique<FontFile>();
  file->fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (file->fd < 0 || fstat(file->fd, &st) != 0 || st.st_size <= 0) return nullptr;
  file->stream.size = static_cast<unsigned long>(st.st_size);
  file->stream.descriptor.pointer = file.get();
  file->stream.read = FontFile::Read;  // no close: the file closes with its owner, after the face
  FT_Open_Args args{};
  args.flags = FT_OPEN_STREAM;
  args.stream = &file->stream;
  FT_Face face = nullptr;
  if (FT_Open_Face(lib.Get(), &args, 0, &face) != 0) return nullptr;
  std::unique_ptr<Typeface> out(new Typeface(face, std::move(file)));
  if (!FT_IS_SCALABLE(face) && face->num_fixed_sizes <= 0) return nullptr;
  out->SetSize(px);
  return out;
}

Typeface::Typeface(FT_Face face, std::unique_ptr<FontFile> file) : file_(std::move(file)), face_(face) {}

Typeface::~Typeface() { FT_Done_Face(face_); }

FT_Int32 Typeface::LoadFlags() const {
  // No hinting: the game's texts are large, where outlines need no fitting to the pixel grid,
  // and running each font's hinting program for every new glyph and size costs the first frame.
  return FT_IS_SCALABLE(face_) ? FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP : FT_LOAD_COLOR;
}

// A colour glyph is a PNG: measuring reads the metrics beside it and leaves it undecoded.
FT_Int32 Typeface::MeasureFlags() const {
  return LoadFlags() | (FT_IS_SCALABLE(face_) ? 0 : FT_LOAD_BITMAP_METRICS_ONLY);
}

void Typeface::SetSize(int px) {
  if (FT_IS_SCALABLE(face_)) {
    FT_Set_Char_Size(face_, 0, FT_F26Dot6(std::max(px, 1)) * 64, 72, 72);
    const FT_Fixed scale = face_->size->metrics.y_scale;
    ascent_ = Ceil26(FT_MulFix(face_->ascender, scale));
    height_ = Ceil26(FT_MulFix(face_->ascender - face_->descender, scale));
    lineSkip_ = Ceil26(FT_MulFix(face_->height, scale));
    return;
  }
  // A bitmap face: the strike nearest the size asked, chosen once.
  if (face_->size->metrics.y_ppem == 0) {
    int best = 0;
    for (int i = 1; i < face_->num_fixed_sizes; ++i)
      if (std::abs(int(face_->available_sizes[i].y_ppem >> 6) - px) <
          std::abs(int(face_->available_sizes[best].y_ppem >> 6) - px))
        best = i;
    FT_Select_Size(face_, best);
  }
  ascent_ = Ceil26(face_->size->metrics.ascender);
  height_ = lineSkip_ = Ceil26(face_->size->metrics.height);
}

Typeface::Extent Typeface::Measure(const std::string& utf8) {
  FT_UInt first = 0, last = 0;
  FT_Pos lastPen = 0;
  bool any = false;
  const FT_Int32 flags = MeasureFlags();
  const FT_Pos end = WalkGlyphs(face_, flags, utf8, [&](FT_UInt glyph, FT_Pos pen) {
    if (!any) first = glyph;
    any = true;
    last = glyph, lastPen = pen;
  });
  if (!any) return {};
  // Only the ends can reach outside the advances: the first glyph's ink left of the origin,
  // the last one's right of the pen's end.
  int left = 0, right = Round26(end);
  if (FT_Load_Glyph(face_, first, flags) == 0) left = std::min(0, Floor26(face_->glyph->metrics.horiBearingX));
  if (FT_Load_Glyph(face_, last, flags) == 0) {
    const FT_Glyph_Metrics& m = face_->glyph->metrics;
    right = std::max(right, Round26(lastPen) + Ceil26(m.horiBearingX + m.width));
  }
  return {left, right - left};
}

int Typeface::Width(const std::string& utf8) { return Measure(utf8).width; }

bool Typeface::Top(char32_t cp, int& top) {
  const FT_UInt glyph = FT_Get_Char_Index(face_, cp);
  if (glyph == 0 || FT_Load_Glyph(face_, glyph, MeasureFlags()) != 0) return false;
  top = Ceil26(face_->glyph->metrics.horiBearingY);
  return true;
}

SurfacePtr Typeface::Render(const std::string& utf8, SDL_Color ink) {
  const Extent extent = Measure(utf8);
  if (extent.width <= 0 || height_ <= 0) return nullptr;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, extent.width, height_, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return out;
  const Uint32 rgb = (Uint32(ink.r) << 16) | (Uint32(ink.g) << 8) | ink.b;
  SDL_FillRect(out.get(), nullptr, rgb);  // transparent ink: filtered edges never turn dark
  const FT_Int32 flags = LoadFlags();
  WalkGlyphs(face_, MeasureFlags(), utf8, [&](FT_UInt glyph, FT_Pos pen) {
    if (FT_Load_Glyph(face_, glyph, flags) != 0) return;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
    const FT_Bitmap& bm = slot->bitmap;
    const int x0 = Round26(pen) + slot->bitmap_left - extent.left, y0 = ascent_ - slot->bitmap_top;
    for (int r = 0; r < int(bm.rows); ++r) {
      const int y = y0 + r;
      if (y < 0 || y >= out->h) continue;
      const unsigned char* src = bm.buffer + std::ptrdiff_t(r) * bm.pitch;
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
      for (int c = 0; c < int(bm.width); ++c) {
        const int x = x0 + c;
        if (x < 0 || x >= out->w) continue;
        if (bm.pixel_mode == FT_PIXEL_MODE_BGRA) {
          // Premultiplied blue, green, red, alpha: kept straight, as the rest of the painter
          // expects. Colour glyphs never overlap, so each pixel is copied.
          const unsigned char* p = src + 4 * c;
          const Uint32 a = p[3];
          const auto straight = [a](Uint32 v) { return a == 0 ? 0u : std::min<Uint32>(255, (v * 255 + a / 2) / a); };
          row[x] = (a << 24) | (straight(p[2]) << 16) | (straight(p[1]) << 8) | straight(p[0]);
          continue;
        }
        const Uint32 s = bm.pixel_mode == FT_PIXEL_MODE_MONO   ? ((src[c / 8] >> (7 - c % 8)) & 1) * 255u
                         : bm.pixel_mode == FT_PIXEL_MODE_GRAY ? src[c]
                                                               : 0u;
        if (s == 0) continue;
        // Touching glyphs add up as ink over ink does: a + d (1 - a).
        const Uint32 d = row[x] >> 24;
        row[x] = ((s + (d * (255 - s) + 127) / 255) << 24) | rgb;
      }
    }
  });
  return out;
}

}  // namespace nb::sdl
