// SDL events become the game's pointer and key events, in renderer pixels.
#include "platform/backend/sdl/event_pump.hpp"
#include "sdl_fixture.hpp"

namespace nb::test {
namespace {

using SdlInput = SdlFixture;

// SDL_Event is a union, so the motion and the button fields are filled apart, chosen by type.
// Button events are always the left button, and a which of SDL_TOUCH_MOUSEID marks the mouse event
// SDL makes up for a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y, e.motion.which = which;
  } else {
    e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
  }
  return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels, and the caller
// passes them that way.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
  return e;
}
// Only the keycode, the modifiers and the repeat flag are set. The scancode stays zero, so the
// tests below rest on the keycode alone.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode k, int repeat = 0, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  e.key.keysym.mod = mod;
  e.key.repeat = Uint8(repeat);
  return e;
}

TEST_F(SdlInput, MouseFingersAndKeysBecomeInputEvents) {
  using K = InputEvent::Kind;
  // One pump takes the whole sequence, since whether a finger is down has to be remembered from
  // one Translate call to the next.
  EventPump pump(be->Window());
  Input input;
  bool quit = false;
  const SDL_Event events[] = {
      Mouse(SDL_MOUSEBUTTONDOWN, 10, 20),
      Mouse(SDL_MOUSEMOTION, 30, 40),
      Mouse(SDL_MOUSEBUTTONUP, 30, 40),
      Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID),  // a touch's mouse echo: dropped
      Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f),
      Finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f),
      Finger(SDL_FINGERUP, 77, 0.5f, 0.5f),
      Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f),  // never went down: dropped
      KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE),
      KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1),  // auto-repeat: dropped
      KeyEvent(SDL_KEYUP, SDLK_ESCAPE),
      KeyEvent(SDL_KEYDOWN, SDLK_7),
      KeyEvent(SDL_KEYDOWN, SDLK_F12),  // no game key: dropped
  };
  // Everything is queued before a single BeginFrame, so the order of events within one frame is
  // checked too.
  for (const SDL_Event& e : events) pump.Translate(e, input, quit);
  EXPECT_FALSE(quit);
  const std::vector<InputEvent> got = input.BeginFrame();
  struct Want {
    K kind;
    int pointer;
    Vec2 at;
    Key key;
  };
  // Finger positions are scaled by the 400 x 300 window: 0.5 and 0.25 become 200 and 75, 0.1 and
  // 0.1 become 40 and 30. Fingers 77 and 99 arrive as the small pointer ids 0 and 1, and the
  // release of 77 must carry the id its press got.
  const Want want[] = {
      {K::PointerDown, 0, {10, 20}, Key::None}, {K::PointerMove, 0, {30, 40}, Key::None},
      {K::PointerUp, 0, {30, 40}, Key::None},   {K::PointerDown, 0, {200, 75}, Key::None},
      {K::PointerDown, 1, {40, 30}, Key::None}, {K::PointerUp, 0, {200, 150}, Key::None},
      {K::KeyDown, 0, {}, Key::Escape},         {K::KeyUp, 0, {}, Key::Escape},
      {K::KeyDown, 0, {}, Key::Num7},
  };
  // The loop indexes want by the position in got, so a different length has to stop the test here.
  ASSERT_EQ(got.size(), std::size(want));
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].kind, want[i].kind) << i;
    EXPECT_EQ(got[i].pointerId, want[i].pointer) << i;
    EXPECT_NEAR(got[i].position.x, want[i].at.x, 0.01) << i;
    EXPECT_NEAR(got[i].position.y, want[i].at.y, 0.01) << i;
    EXPECT_EQ(got[i].key, want[i].key) << i;
  }
  // The same flag stayed false through all the events above, so only SDL_QUIT can have raised it.
  SDL_Event q{};
  q.type = SDL_QUIT;
  pump.Translate(q, input, quit);
  EXPECT_TRUE(quit);
}

// The keys of keyboard play reach the game with the modifiers held, and only Shift, Ctrl and Alt
// count as modifiers, so Num Lock or Caps Lock never turn a digit into no key at all.
TEST_F(SdlInput, PlayKeysCarryTheirModifiers) {
  EventPump pump(be->Window());
  Input input;
  bool quit = false;
  // Left and right Ctrl both map to kCtrl, and the keypad's 4 and Enter to the same keys as the
  // main ones.
  const struct {
    SDL_Keycode sym;
    Uint16 mod;
    Key key;
    unsigned modifiers;
  } cases[] = {
      {SDLK_q, KMOD_LCTRL, Key::Q, kCtrl},
      {SDLK_q, KMOD_RCTRL | KMOD_CAPS, Key::Q, kCtrl},
      {SDLK_TAB, KMOD_LSHIFT, Key::Tab, kShift},
      {SDLK_TAB, KMOD_NONE, Key::Tab, kNoModifier},
      {SDLK_3, KMOD_NUM, Key::Num3, kNoModifier},
      {SDLK_KP_4, KMOD_NUM, Key::Num4, kNoModifier},
      {SDLK_KP_ENTER, KMOD_NONE, Key::Return, kNoModifier},
      {SDLK_t, KMOD_LALT, Key::T, kAlt},  // Alt+Enter is the window's: it toggles fullscreen
      {SDLK_BACKSPACE, KMOD_NONE, Key::Backspace, kNoModifier},
      {SDLK_t, KMOD_NONE, Key::T, kNoModifier},
      {SDLK_LEFT, KMOD_NONE, Key::Left, kNoModifier},
  };
  for (const auto& c : cases) {
    pump.Translate(KeyEvent(SDL_KEYDOWN, c.sym, 0, c.mod), input, quit);
    // BeginFrame hands over what was queued and starts the frame that the GetKeyDown calls below
    // ask about.
    const std::vector<InputEvent> got = input.BeginFrame();
    ASSERT_EQ(got.size(), 1u) << SDL_GetKeyName(c.sym);
    EXPECT_EQ(got[0].key, c.key) << SDL_GetKeyName(c.sym);
    EXPECT_EQ(got[0].modifiers, c.modifiers) << SDL_GetKeyName(c.sym);
    EXPECT_TRUE(input.GetKeyDown(c.key, c.modifiers)) << SDL_GetKeyName(c.sym);
    // The XOR flips Ctrl alone, so this tests both ways: a key held with Ctrl must not match
    // without it, and a plain key must not match with it.
    EXPECT_EQ(input.GetKeyDown(c.key, c.modifiers ^ kCtrl), false) << "modifiers match exactly";
    // The release and the extra BeginFrame empty the queue and let the key go, so the next case
    // again sees exactly one event. Q, Tab and T come up more than once in the table.
    pump.Translate(KeyEvent(SDL_KEYUP, c.sym, 0, c.mod), input, quit);
    input.BeginFrame();
  }
  // A modifier key alone is no game key.
  pump.Translate(KeyEvent(SDL_KEYDOWN, SDLK_LCTRL, 0, KMOD_LCTRL), input, quit);
  EXPECT_TRUE(input.BeginFrame().empty());
}

}  // namespace
}  // namespace nb::test
