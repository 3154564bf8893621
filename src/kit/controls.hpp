// The kit's controls: screen panels and overlays, cards, buttons and headers, so layouts read
// as data (a box, a colour, a label, an action). Built on kit/layout.hpp.
#pragma once
#include <optional>
#include <string>

#include "kit/layout.hpp"

namespace kit {

// A full-screen screen panel with its own background; it takes presses that miss its buttons.
nb::GameObject& ScreenPanel(nb::GameObject& parent, std::string name, nb::Color background, bool shown = false);
// An overlay: a dimmed full-screen backdrop that blocks the screen beneath.
nb::GameObject& Overlay(nb::GameObject& parent, std::string name);
// A rounded card with a soft shadow under it.
nb::GameObject& Card(nb::GameObject& parent, std::string name, Box box, nb::Color color = theme::Card,
                     float radius = theme::CardRadius);

// Every button of the kit carries the press effect. A button that code binds later (the effect
// clears code listeners on its first frame) is built without the component and gets the same
// shrink bound in the scene instead (kit::BindPress).
nb::GameObject& Button(nb::GameObject& parent, std::string name, Box box, nb::Color face, Action onClick,
                       float radius = theme::ButtonRadius, bool pressEffect = true);
// A button with a big emoji above its label.
nb::GameObject& TileButton(nb::GameObject& parent, std::string name, Box box, nb::Color face, std::string icon,
                           std::string label, Action onClick);
// A button with an emoji left of its label.
nb::GameObject& WideButton(nb::GameObject& parent, std::string name, Box box, nb::Color face, std::string icon,
                           std::string label, Action onClick, bool pressEffect = true);
// A round icon button (back, settings, close) centred at (x, y). `surface` is what it sits on
// when that is not its parent's own colour (a header band).
nb::GameObject& RoundButton(nb::GameObject& parent, std::string name, float x, float y, nb::Color face,
                            std::string icon, Action onClick, float size = theme::IconButton,
                            std::optional<nb::Color> surface = std::nullopt);

// The coloured band at the top of a screen with its title; returns the band.
nb::GameObject& Header(nb::GameObject& panel, nb::Color color, std::string title, float height = 250);

// A card with a soft translucent shadow, placed like PlaceCentred: questions and counters.
nb::GameObject& CentredCard(nb::GameObject& parent, std::string name, float x, float y, float w, float h,
                            nb::Color color = theme::Card, float radius = 48);
// A rounded button placed like PlaceCentred, with a scene-bound click and the press effect. Its child 0 "Face" holds
// the shadow and surface, so hiding or pulsing the button takes its whole look along; callers
// add their own children (labels, marks) after it.
nb::GameObject& FaceButton(nb::GameObject& parent, std::string name, float x, float y, float w, float h, nb::Color face,
                           Action onClick, float radius = 48);
// A ring around a button whose face is too close to what it sits on (under 3:1), so its edge
// shows; added as the button's last child (after the children whose order callers fix).
nb::GameObject& Edge(nb::GameObject& button, float radius);
// Whether a face needs that ring on the given surface.
bool NeedsEdge(nb::Color face, nb::Color surface);

// A button whose own Image is its face and which has no children yet, for controls whose child
// order is fixed (answer boxes, Learn strips); its shadow is a sibling behind it.
nb::GameObject& PlainButton(nb::GameObject& parent, std::string name, float x, float y, float w, float h,
                            nb::Color face, Action onClick, float radius = 48);

}  // namespace kit
