// Placing and painting: the first layer of the kit. Every layout of the shell, the settings room
// and the drills is written with these, in reference pixels (1080 x 1920, y down).
//
// Two ways to place a child, kept apart by name because they move differently when the parent
// is not laid out at the reference width:
//   Place         centre (x, y) from the parent's top-left corner (a screen's fixed frame);
//   PlaceCentred  centre (x, y) as drawn at the reference width, kept relative to the parent's
//                 top centre (the drill panels, which follow the window's width).
#pragma once
#include <functional>
#include <string>

#include "game/theme.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"

namespace kit {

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
nb::GameObject& PlaceCentred(nb::GameObject& parent, std::string name, float x, float y, float w, float h);
// A child that fills its parent, `inset` in from every edge (negative: out).
nb::GameObject& Fill(nb::GameObject& parent, std::string name, float inset = 0);
// A full-width child of the reference height, centred top to bottom: what is laid out around a
// board that a world camera centres keeps its place beside it on a screen taller than the
// reference (there the canvas grows at the bottom, the camera's view on both sides).
nb::GameObject& CentreBand(nb::GameObject& parent, std::string name);

nb::Image& Paint(nb::GameObject& o, nb::Color color, float radius = theme::ButtonRadius, bool raycast = false,
                 nb::ShapeKind shape = nb::ShapeKind::RoundRect);
nb::Text& Write(nb::GameObject& o, std::string text, float size, nb::Color color, bool bold = true);
// A text in a placed box / in a child filling its parent; both return the Text.
nb::Text& Label(nb::GameObject& parent, std::string name, Box box, std::string text, float size, nb::Color color,
                bool bold = true);
nb::Text& FillLabel(nb::GameObject& parent, std::string name, std::string text, float size, nb::Color color,
                    bool bold = true);

// Glyphs used across the screens.
inline constexpr const char* kBackArrow = "\xE2\xAC\x85";         // ⬅
inline constexpr const char* kGear = "\xE2\x9A\x99\xEF\xB8\x8F";  // ⚙️
inline constexpr const char* kClose = "\xE2\x9C\x96";             // ✖
inline constexpr const char* kTick = "\xE2\x9C\x94";              // ✔
inline constexpr const char* kCross = "\xE2\x9C\x98";             // ✘
inline constexpr const char* kTrueSymbol = "\xE2\x9C\x93";        // ✓ on True
inline constexpr const char* kFalseSymbol = "\xE2\x9C\x97";       // ✗ on False

// The band a mode screen keeps free at its top for its title and Back button.
inline constexpr float kTopReserve = 250;

}  // namespace kit
