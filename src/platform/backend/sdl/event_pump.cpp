/*
 * Pulls SDL's pending events and turns each into at most one InputEvent queued on the runtime's
 * input. Pump drains the queue through Translate, which filters and converts: pointer positions
 * become renderer pixels, fingers get small ids from the fingers_ map, and keys go through
 * KeyFromSdl. Quit and window events queue nothing; they set the caller's flag or the pump's own
 * two flags, which stay set until taken. A finger's id lives from its press to its release, so one
 * finger's events must pass through the same pump in order.
 */
#include "platform/backend/sdl/event_pump.hpp"

namespace nb {

Key KeyFromSdl(SDL_Keycode code) {
  // Key::A onward must be consecutive, as SDL's letter codes are: SDLK_c is SDLK_a + 2, so it
  // gives Key::A + 2.
  if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Num0) + (code - SDLK_0));
  // SDL puts keypad 0 after keypad 9, not before keypad 1, so this range leaves it out and the
  // switch maps it.
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return Key(int(Key::Num1) + (code - SDLK_KP_1));
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_KP_0: return Key::Num0;
    default: return Key::None;
  }
}

unsigned ModifiersFromSdl(Uint16 mod) {
  // Only Shift, Ctrl and Alt count: Num Lock or Caps Lock must not turn a 1 into another key.
  unsigned m = kNoModifier;
  if (mod & KMOD_SHIFT) m |= kShift;
  if (mod & KMOD_CTRL) m |= kCtrl;
  if (mod & KMOD_ALT) m |= kAlt;
  return m;
}

void ToggleFullscreen(SDL_Window* window) {
  const bool on = (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
  SDL_SetWindowFullscreen(window, on ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 EventPump::WindowToPixels(float x, float y) const {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_Renderer* r = SDL_GetRenderer(window_);
  // Window units differ from pixels on a high-density display: at 800 units and 1600 pixels
  // across, x 100 becomes 200. Without a renderer size the point passes through unscaled, and the
  // checks on ww and wh keep the division from hitting zero.
  if (!r || SDL_GetRendererOutputSize(r, &pw, &ph) != 0 || ww <= 0 || wh <= 0) return {x, y};
  return {x * float(pw) / float(ww), y * float(ph) / float(wh)};
}

Vec2 EventPump::NormalToPixels(float x, float y) const {
  int pw = 0, ph = 0;
  SDL_Renderer* r = SDL_GetRenderer(window_);
  if (!r || SDL_GetRendererOutputSize(r, &pw, &ph) != 0) SDL_GetWindowSize(window_, &pw, &ph);
  return {x * float(pw), y * float(ph)};
}

int EventPump::FingerId(SDL_FingerID finger, bool press) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  if (!press) return -1;
  const auto taken = [this](int id) {
    for (const auto& f : fingers_)
      if (f.second == id) return true;
    return false;
  };
  // The lowest id no held finger uses: with 0 and 2 down, the next finger gets 1. Ids stay small
  // however many touches come and go.
  int id = 0;
  while (taken(id)) ++id;
  fingers_[finger] = id;
  return id;
}

void EventPump::Translate(const SDL_Event& e, Input& input, bool& quit) {
  InputEvent ev{};
  switch (e.type) {
    case SDL_QUIT: quit = true; return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_RESTORED)
        exposed_ = true;
      if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_MAXIMIZED || e.window.event == SDL_WINDOWEVENT_RESTORED)
        windowChanged_ = true;
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as emulated mouse events; the finger events already carry them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
      ev.position = WindowToPixels(float(e.button.x), float(e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      ev.kind = InputEvent::Kind::PointerMove;
      ev.position = WindowToPixels(float(e.motion.x), float(e.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return;  // a finger we never saw go down
      ev.kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
                : e.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                         : InputEvent::Kind::PointerMove;
      ev.pointerId = id;
      ev.position = NormalToPixels(e.tfinger.x, e.tfinger.y);
      // Freed only after the id went into the event, so the release still names its pointer and
      // the next finger may reuse the number.
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return;  // a held back key must not walk back screen after screen
      // Must come before the key mapping, or Alt+Return would reach the game as Key::Return.
      if (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
        if (e.type == SDL_KEYDOWN) ToggleFullscreen(window_);
        return;
      }
      ev.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
      ev.key = KeyFromSdl(e.key.keysym.sym);
      if (ev.key == Key::None) return;
      ev.modifiers = ModifiersFromSdl(e.key.keysym.mod);
      break;
    case SDL_MOUSEWHEEL:
      ev.kind = InputEvent::Kind::Wheel;
      ev.wheel = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f);
      break;
    default: return;
  }
  input.Queue(ev);
}

void EventPump::Pump(Input& input, bool& quit) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Translate(e, input, quit);
}

}  // namespace nb
