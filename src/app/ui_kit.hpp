// Building blocks for the game's screens, so layouts read as data: a box, a colour, a label,
// an action. Boxes are in reference px (1080 x 1920), placed by their centre from the parent's
// top-left corner, y down.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/theme.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"

namespace ui {

using Action = std::function<void()>;

struct Box {
  float x, y, w, h;  // centre and size
};

// Binds a component's operation to a button without keeping the component alive.
template <class T>
Action Call(T& target, void (T::*fn)()) {
  return [ref = nb::Ref<T>(&target), fn] {
    if (ref) ((*ref).*fn)();
  };
}
template <class T, class A, class V>
Action Call(T& target, void (T::*fn)(A), V arg) {
  return [ref = nb::Ref<T>(&target), fn, arg] {
    if (ref) ((*ref).*fn)(A(arg));
  };
}

nb::GameObject& Place(nb::GameObject& parent, std::string name, Box box);
nb::GameObject& Fill(nb::GameObject& parent, std::string name, float inset = 0);
nb::Image& Paint(nb::GameObject& o, nb::Color color, float radius = theme::ButtonRadius,
                 bool raycast = false, nb::ShapeKind shape = nb::ShapeKind::RoundRect);
nb::Text& Write(nb::GameObject& o, std::string text, float size, nb::Color color, bool bold = true);
nb::Text& Label(nb::GameObject& parent, std::string name, Box box, std::string text, float size,
                nb::Color color, bool bold = true);

// A full-screen screen panel with its own background; it takes presses that miss its buttons.
nb::GameObject& ScreenPanel(nb::GameObject& parent, std::string name, nb::Color background,
                            bool shown = false);
// An overlay: a dimmed full-screen backdrop that blocks the screen beneath.
nb::GameObject& Overlay(nb::GameObject& parent, std::string name);
// A rounded card with a soft shadow under it.
nb::GameObject& Card(nb::GameObject& parent, std::string name, Box box, nb::Color color = theme::Card,
                     float radius = theme::CardRadius);

// A rounded button with a soft shadow and the press effect; the face is the object's Image.
// Without the press effect for buttons that code binds later (the effect clears code listeners).
nb::GameObject& Button(nb::GameObject& parent, std::string name, Box box, nb::Color face, Action onClick,
                       float radius = theme::ButtonRadius, bool pressEffect = true);
// A button with a big emoji above its label.
nb::GameObject& TileButton(nb::GameObject& parent, std::string name, Box box, nb::Color face,
                           std::string icon, std::string label, Action onClick);
// A button with an emoji left of its label.
nb::GameObject& WideButton(nb::GameObject& parent, std::string name, Box box, nb::Color face,
                           std::string icon, std::string label, Action onClick, bool pressEffect = true);
// A round icon button (back, settings, close) centred at (x, y). `surface` is what it sits on
// when that is not its parent's own colour (a header band).
nb::GameObject& RoundButton(nb::GameObject& parent, std::string name, float x, float y, nb::Color face,
                            std::string icon, Action onClick, float size = theme::IconButton,
                            std::optional<nb::Color> surface = std::nullopt);

// The coloured band at the top of a screen with its title; returns the band.
nb::GameObject& Header(nb::GameObject& panel, nb::Color color, std::string title, float height = 250);

// Glyphs used across the screens.
inline constexpr const char* kBackArrow = "\xE2\xAC\x85";                 // ⬅
inline constexpr const char* kGear = "\xE2\x9A\x99\xEF\xB8\x8F";          // ⚙️
inline constexpr const char* kClose = "\xE2\x9C\x96";                     // ✖
inline constexpr const char* kTick = "\xE2\x9C\x94";                      // ✔

}  // namespace ui
