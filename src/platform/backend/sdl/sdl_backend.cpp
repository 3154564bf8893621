#include "platform/backend/sdl/sdl_backend.hpp"

#include "platform/backend/sdl/data_folder.hpp"
#include "platform/backend/sdl/png_file.hpp"
#include "platform/backend/sdl/window_placement.hpp"

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace nb {
namespace {

bool HaveDisplay() {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && *driver && std::string(driver) != "x11" && std::string(driver) != "wayland") return true;
  const char* x = SDL_getenv("DISPLAY");
  const char* w = SDL_getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

// An opaque plain rect, upright, over every pixel of `area` (whole pixels).
bool Covers(const DrawCmd& cmd, const SDL_Rect& area) {
  if (cmd.kind != DrawCmd::Kind::Shape || cmd.shape != ShapeKind::Rect || cmd.outline > 0 || cmd.color.a != 255 ||
      cmd.xf.b != 0 || cmd.xf.c != 0 || !(cmd.xf.a > 0) || !(cmd.xf.d > 0))
    return false;
  // The shape painter rounds edges to whole pixels; the same rounding decides here.
  const Vec2 p0 = cmd.xf.Apply({0, 0}), p1 = cmd.xf.Apply(cmd.size);
  return std::lround(p0.x) <= area.x && std::lround(p0.y) <= area.y && std::lround(p1.x) >= area.x + area.w &&
         std::lround(p1.y) >= area.y + area.h;
}

// The list's stage in whole pixels, inside the screen; the whole screen when it has none.
SDL_Rect StageOf(const DrawList& list, Vec2i screen) {
  SDL_Rect full{0, 0, screen.x, screen.y};
  if (!(list.stage.w > 0) || !(list.stage.h > 0)) return full;
  const SDL_Rect asked{int(std::lround(list.stage.x)), int(std::lround(list.stage.y)), int(std::lround(list.stage.w)),
                       int(std::lround(list.stage.h))};
  SDL_Rect r;
  return SDL_IntersectRect(&asked, &full, &r) ? r : full;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlOptions& options, Log& log) {
  std::unique_ptr<SdlBackend> be(new SdlBackend(log));
  be->app_ = options.app;
  be->options_ = options;
  const bool software = options.renderDriver == "software";
  // Without this the software renderer still brings up OpenGL for the window surface.
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!options.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.renderDriver.c_str());
  // Sleeping follows the system until the game asks for SetScreenSleepTimeout(-1).
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (options.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!HaveDisplay()) {
    log.Error("no display: set DISPLAY or pass --offscreen");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log.Error(Str("no display: set DISPLAY or pass --offscreen (", SDL_GetError(), ")"));
    return nullptr;
  }
  be->video_.emplace(SDL_INIT_VIDEO);

  // On a display the window stays hidden until PlaceWindow has sized it for that display.
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (options.offscreen ? 0 : SDL_WINDOW_HIDDEN);
  be->window_.reset(SDL_CreateWindow(options.app.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.windowSize.x, options.windowSize.y, flags));
  if (!be->window_) {
    log.Error(Str("cannot create the window: ", SDL_GetError()));
    return nullptr;
  }
  if (!options.offscreen) SDL_SetWindowMinimumSize(be->window_.get(), kMinimumWindow.x, kMinimumWindow.y);
  if (!options.app.iconPng.empty()) {  // the desktop entry's picture, for the task bar
    std::string why;
    if (const sdl::SurfacePtr icon = sdl::DecodePng(options.app.iconPng, why))
      SDL_SetWindowIcon(be->window_.get(), icon.get());
    else
      log.Warning(Str("no window icon: ", why));
  }
  be->renderer_.reset(SDL_CreateRenderer(be->window_.get(), -1, software ? SDL_RENDERER_SOFTWARE : 0));
  if (!be->renderer_) {
    log.Error(Str("cannot create the renderer: ", SDL_GetError()));
    return nullptr;
  }
  std::string error, warning;
  be->text_ = sdl::TextPainter::Create(be->renderer_.get(), options.app.fonts, error, warning);
  if (!be->text_) {
    log.Error(error);
    return nullptr;
  }
  if (!warning.empty()) log.Warning(warning);
  be->shapes_ = std::make_unique<sdl::ShapePainter>(be->renderer_.get());
  be->audio_ = SdlAudio::Create(log, options.audio);
  // Above every channel the app's audio sources take: speech never cuts off an effect or a tune.
  constexpr int kSpeechChannel = 64;
  if (options.audio) be->speech_ = std::make_unique<EspeakSpeech>(*be->audio_, log, kSpeechChannel);
  return be;
}

SdlBackend::~SdlBackend() = default;

void SdlBackend::SetLog(Log& log) {
  log_ = &log;
  audio_->SetLog(log);
  if (speech_) speech_->SetLog(log);
}

void SdlBackend::PlaceWindow(const Prefs& prefs) {
  SDL_Window* w = window_.get();
  if (options_.offscreen) {
    if (options_.fullscreen) SetFullscreen(true);
    return;
  }
  WindowRequest request;
  request.defaultSize = options_.windowSize;
  if (options_.sizeGiven) request.commandLineSize = options_.windowSize;
  request.remembered = ReadRememberedWindow(prefs);
  std::vector<WindowRect> areas;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) areas.push_back({r.x, r.y, r.w, r.h});
  }
  const WindowRect r = FirstWindowRect(request, areas);
  SDL_SetWindowSize(w, r.w, r.h);
  if (areas.empty())
    SDL_SetWindowPosition(w, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  else
    SDL_SetWindowPosition(w, r.x, r.y);
  SDL_ShowWindow(w);
  if (request.remembered.maximized && !options_.sizeGiven) SDL_MaximizeWindow(w);
  if (options_.fullscreen) SetFullscreen(true);
}

void SdlBackend::RememberWindow(Prefs& prefs) const {
  if (options_.sizeGiven || options_.offscreen) return;  // a size asked for one run is not the user's window
  SDL_Window* w = window_.get();
  const Uint32 flags = SDL_GetWindowFlags(w);
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED))
    return;
  const bool maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  RememberMaximized(prefs, maximized);
  if (maximized) return;  // the size to come back to is the one before maximising
  WindowRect r;
  SDL_GetWindowPosition(w, &r.x, &r.y);
  SDL_GetWindowSize(w, &r.w, &r.h);
  RememberWindowRect(prefs, r);
}

void SdlBackend::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    log_->Warning(Str("cannot ", on ? "enter" : "leave", " fullscreen: ", SDL_GetError()));
}

std::string SdlBackend::DataFolder() const { return SdlDataFolder(app_, *log_); }

Vec2i SdlBackend::ScreenSize() const {
  Vec2i s;
  SDL_GetRendererOutputSize(renderer_.get(), &s.x, &s.y);
  return s;
}

std::size_t SdlBackend::FirstDrawn(const DrawList& list) const {
  const SDL_Rect stage = StageOf(list, ScreenSize());
  for (std::size_t i = list.cmds.size(); i > 0; --i)
    if (Covers(list.cmds[i - 1], stage)) return i - 1;
  return 0;
}

void SdlBackend::DrawCommand(const DrawCmd& cmd, std::size_t index) {
  const std::size_t later = opaqueFrom_[index + 1];
  switch (cmd.kind) {
    case DrawCmd::Kind::Shape: shapes_->Draw(cmd, opaque_.data() + later, opaque_.size() - later); break;
    case DrawCmd::Kind::Text: text_->Draw(cmd); break;
    case DrawCmd::Kind::Mesh: DrawMesh(cmd); break;
  }
}

void SdlBackend::Draw(const DrawList& list, const sdl::Damage& damage) {
  SDL_Surface* direct = DirectTarget();
  shapes_->NextFrame(direct);
  text_->NextFrame(direct);
  // A stage-filling opaque backdrop hides the clear and everything drawn before it: start there.
  const Vec2i screen = ScreenSize();
  const SDL_Rect stage = StageOf(list, screen);
  const bool wholeScreen = stage.x == 0 && stage.y == 0 && stage.w == screen.x && stage.h == screen.y;
  const std::size_t first = FirstDrawn(list);
  const bool clear = first >= list.cmds.size() || !Covers(list.cmds[first], stage);
  // What each command paints opaque, in order: a command need not blend what later ones cover.
  opaque_.clear();
  opaqueFrom_.assign(list.cmds.size() + 1, 0);
  for (std::size_t i = first; i < list.cmds.size(); ++i) {
    if (list.cmds[i].kind == DrawCmd::Kind::Shape) shapes_->CollectOpaque(list.cmds[i], opaque_);
    opaqueFrom_[i + 1] = opaque_.size();
  }
  if (damage.whole) {
    if (clear) shapes_->Clear(list.clear);
    for (std::size_t i = first; i < list.cmds.size(); ++i) DrawCommand(list.cmds[i], i);
    if (!wholeScreen) DrawBands(list.clear, stage, screen);
    return;
  }
  // Region by region, back to front, each clipped to its rect; the rects are disjoint, so no
  // pixel blends twice. A command outside them all is only noted.
  std::vector<SDL_Rect> bounds(list.cmds.size());
  std::vector<bool> drawn(list.cmds.size(), false);
  for (std::size_t i = first; i < list.cmds.size(); ++i) bounds[i] = sdl::CommandBounds(list.cmds[i]);
  for (const SDL_Rect& r : damage.rects) {
    SDL_RenderSetClipRect(renderer_.get(), &r);
    shapes_->SetClip(&r);
    text_->SetClip(&r);
    if (clear) shapes_->Clear(list.clear);
    for (std::size_t i = first; i < list.cmds.size(); ++i)
      if (SDL_HasIntersection(&bounds[i], &r)) {
        DrawCommand(list.cmds[i], i);
        drawn[i] = true;
      }
    if (!wholeScreen) DrawBands(list.clear, stage, screen);
  }
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  shapes_->SetClip(nullptr);
  text_->SetClip(nullptr);
  for (std::size_t i = first; i < list.cmds.size(); ++i) {
    if (drawn[i]) continue;
    if (list.cmds[i].kind == DrawCmd::Kind::Shape) shapes_->Note(list.cmds[i]);
    if (list.cmds[i].kind == DrawCmd::Kind::Text) text_->Note(list.cmds[i]);
  }
}

// The backdrop around the stage, last, over anything that reached past the stage's edges.
void SdlBackend::DrawBands(Color c, const SDL_Rect& stage, Vec2i screen) {
  const Color band = c.WithAlpha(255);
  const auto Band = [&](int x, int y, int w, int h) {
    if (w > 0 && h > 0)
      shapes_->Draw(DrawCmd::ShapeAt(ShapeKind::Rect, {float(x), float(y), float(w), float(h)}, band));
  };
  Band(0, 0, stage.x, screen.y);
  Band(stage.x + stage.w, 0, screen.x - stage.x - stage.w, screen.y);
  Band(stage.x, 0, stage.w, stage.y);
  Band(stage.x, stage.y + stage.h, stage.w, screen.y - stage.y - stage.h);
}

void SdlBackend::SceneChanged() {
  text_->DropCached();
  shapes_->DropCached();
}

// The software renderer draws into the window surface; opaque fills go straight into it (SDL's
// fill streams past the cache, so whatever blends there next reads memory). Null elsewhere.
SDL_Surface* SdlBackend::DirectTarget() {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE) ||
      SDL_GetRenderTarget(renderer_.get()) != nullptr)
    return nullptr;
  // Only while renderer pixels are surface pixels: no scale, viewport or clip in between.
  float sx = 0, sy = 0;
  SDL_Rect view;
  SDL_RenderGetScale(renderer_.get(), &sx, &sy);
  SDL_RenderGetViewport(renderer_.get(), &view);
  SDL_Surface* s = SDL_GetWindowSurface(window_.get());
  const Vec2i size = ScreenSize();
  if (!s || s->w != size.x || s->h != size.y || s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s) || sx != 1 ||
      sy != 1 || view.x != 0 || view.y != 0 || view.w != size.x || view.h != size.y ||
      SDL_RenderIsClipEnabled(renderer_.get()))
    return nullptr;
  return s;
}

bool SdlBackend::SurfaceKept() { return keptSurface_ && DirectTarget() == keptSurface_ && ScreenSize() == keptSize_; }

void SdlBackend::Present(const DrawList& list) {
  const Vec2i screen = ScreenSize();
  const SDL_Rect all{0, 0, screen.x, screen.y};
  const std::size_t first = FirstDrawn(list);
  sdl::Damage damage{true, {}};
  const bool sameFrame = list.clear == last_.clear && list.stage.x == last_.stage.x && list.stage.y == last_.stage.y &&
                         list.stage.w == last_.stage.w && list.stage.h == last_.stage.h;
  if (!options_.fullRedraw && !wholeDue_ && presents_ > 0 && sameFrame && SurfaceKept()) {
    damage = sdl::FrameDamage(last_, lastFirst_, list, first, all);
    // What the last frame drew from approximate sizes is drawn again, exact once it rests.
    if (DrewApproximation() && !damage.whole) {
      if (lastDamage_.whole) {
        damage.whole = true;
      } else {
        std::vector<SDL_Rect> rects = damage.rects;
        rects.insert(rects.end(), lastDamage_.rects.begin(), lastDamage_.rects.end());
        damage = sdl::MergeRects(std::move(rects), all);
        sdl::GrowForWholeCopies(damage, list, first, all);
      }
    }
  }
  last_ = list;
  lastFirst_ = first;
  audio_->Settle();  // scripted runs have no main loop to take the device once it is open
  SettleSpeech();
  if (!damage.whole && damage.rects.empty()) return;  // every change is hidden: nothing to show
  Draw(list, damage);
  if (damage.whole) {
    SDL_RenderPresent(renderer_.get());
    pixelsPresented_ += std::int64_t(screen.x) * screen.y;
  } else {
    // The software renderer draws straight into the window surface: upload only the rects.
    SDL_RenderFlush(renderer_.get());
    SDL_UpdateWindowSurfaceRects(window_.get(), damage.rects.data(), int(damage.rects.size()));
    for (const SDL_Rect& r : damage.rects) pixelsPresented_ += std::int64_t(r.w) * r.h;
    ++regionPresents_;
  }
  keptSurface_ = DirectTarget();
  keptSize_ = screen;
  lastDamage_ = damage;
  wholeDue_ = false;
  ++presents_;
}

void SdlBackend::DrawMesh(const DrawCmd& cmd) {
  if (cmd.vertices.empty() || cmd.indices.empty()) return;
  const int count = int(cmd.vertices.size());
  for (int i : cmd.indices)
    if (i < 0 || i >= count) {
      log_->Warning("mesh index out of range: mesh not drawn");
      return;
    }
  std::vector<SDL_Vertex> v(cmd.vertices.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    const MeshVertex& m = cmd.vertices[i];
    v[i] = SDL_Vertex{{m.position.x, m.position.y}, {m.color.r, m.color.g, m.color.b, m.color.a}, {0, 0}};
  }
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_.get(), nullptr, v.data(), count, cmd.indices.data(), int(cmd.indices.size()));
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
  if (presents_ == 0) {
    log_->Warning(Str("screenshot ", path, ": nothing presented yet"));
    return false;
  }
  // The last frame drawn again, as a frame at rest draws it: whole, or (when the window keeps
  // its pixels) the regions the last present drew.
  if (options_.fullRedraw || lastDamage_.whole || !SurfaceKept())
    Draw(last_);
  else
    Draw(last_, lastDamage_);
  const Vec2i size = ScreenSize();
  sdl::SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
  if (!shot || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0) {
    log_->Warning(Str("screenshot ", path, ": cannot read the frame (", SDL_GetError(), ")"));
    return false;
  }
  std::string why;
  if (!sdl::SavePng(*shot, path, why)) {
    log_->Warning(Str("screenshot ", path, ": cannot write the file (", why, ")"));
    return false;
  }
  return true;
}

void SdlBackend::Vibrate(int milliseconds) {
  if (!hapticTried_) {
    // Looked up on first use: scanning input devices would slow every start-up.
    hapticTried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
      haptics_.emplace(SDL_INIT_HAPTIC);
      if (SDL_NumHaptics() > 0) {
        haptic_.reset(SDL_HapticOpen(0));
        if (haptic_ && SDL_HapticRumbleInit(haptic_.get()) != 0) haptic_.reset();
      }
    }
  }
  if (haptic_ && SDL_HapticRumblePlay(haptic_.get(), 0.5f, Uint32(milliseconds)) == 0) return;
  log_->Debug(Str("vibrate ", milliseconds, " ms (no haptic device)"));
}

void SdlBackend::SetScreenSleepTimeout(int timeout) {
  if (timeout == -1)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

LinkResult SdlBackend::OpenURL(const std::string& url) {
  // Not SDL_OpenURL: it reports success even when xdg-open is missing or refuses the address.
  log_->Debug(Str("open URL ", url));
  const LinkResult result = opener_.Open(url);
  if (result == LinkResult::NoOpener) log_->Warning(Str("cannot open ", url, ": xdg-open is not installed"));
  return result;
}

bool SdlBackend::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  log_->Warning(Str("no clipboard: ", SDL_GetError()));
  return false;
}

}  // namespace nb
