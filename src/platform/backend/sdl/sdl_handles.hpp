// Owning handles for SDL objects: one deleter set, so nothing SDL-made is freed by hand.
#pragma once
#include <SDL.h>

#include <memory>

namespace nb::sdl {

struct SdlDeleter {
  void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
  void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
  void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
  void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
  void operator()(SDL_Haptic* p) const { SDL_HapticClose(p); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using HapticPtr = std::unique_ptr<SDL_Haptic, SdlDeleter>;

// Keeps one SDL subsystem initialised for the lifetime of its owner (SDL counts the inits).
class SubsystemGuard {
 public:
  explicit SubsystemGuard(Uint32 flags) : flags_(flags) {}
  ~SubsystemGuard() {
    if (flags_) SDL_QuitSubSystem(flags_);
  }
  SubsystemGuard(SubsystemGuard&& o) noexcept : flags_(o.flags_) { o.flags_ = 0; }
  SubsystemGuard(const SubsystemGuard&) = delete;
  SubsystemGuard& operator=(const SubsystemGuard&) = delete;
  SubsystemGuard& operator=(SubsystemGuard&&) = delete;

 private:
  Uint32 flags_;
};

}  // namespace nb::sdl
