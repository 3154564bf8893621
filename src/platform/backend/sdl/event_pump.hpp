// Turns SDL events into the runtime's input events. Mouse button 1 and fingers are pointers
// (the mouse is pointer 0; fingers take the lowest free id), positions in renderer pixels.
// Escape (and a phone's back key) is Key::Escape, the back key of the game. Keys carry the
// Shift, Ctrl and Alt held with them (Ctrl+Q quits, Shift+Tab walks the answer boxes back).
// F11 and Alt+Enter toggle desktop fullscreen here and never reach the game.
#pragma once
#include <SDL.h>

#include <map>

#include "platform/input/input.hpp"

namespace nb {

class EventPump {
 public:
  explicit EventPump(SDL_Window* window) : window_(window) {}
  // Drains SDL's queue into `input`; quit turns true on window close or SIGTERM.
  void Pump(Input& input, bool& quit);
  void Translate(const SDL_Event& e, Input& input, bool& quit);
  // True once after the window was exposed or resized: the picture must be drawn again.
  bool TakeExposed() {
    const bool e = exposed_;
    exposed_ = false;
    return e;
  }
  // True once after the window was moved, resized, maximised or restored: worth remembering.
  bool TakeWindowChanged() {
    const bool c = windowChanged_;
    windowChanged_ = false;
    return c;
  }

 private:
  Vec2 WindowToPixels(float x, float y) const;  // window coordinates
  Vec2 NormalToPixels(float x, float y) const;  // 0..1 across the window (fingers)
  int FingerId(SDL_FingerID finger, bool press);

  SDL_Window* window_;
  std::map<SDL_FingerID, int> fingers_;
  bool exposed_ = false;
  bool windowChanged_ = false;
};

Key KeyFromSdl(SDL_Keycode code);
unsigned ModifiersFromSdl(Uint16 mod);  // SDL's KMOD_ bits to the input layer's Modifier bits
// Desktop fullscreen on when off, off when on.
void ToggleFullscreen(SDL_Window* window);

}  // namespace nb
