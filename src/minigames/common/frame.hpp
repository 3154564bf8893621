// What every mini-game screen is made of: its own canvas over the main one (a tinted backdrop,
// the pink band with the title, a Back button) and the result or instruction cards the game
// shows over it. The games fill the canvas's middle themselves.
#pragma once
#include <functional>
#include <string>

#include "kit/kit.hpp"
#include "kit/later_contents.hpp"

namespace minigames {

inline constexpr int kMiniGameSortingOrder = 10;  // over the main canvas

// What the shell hands a mini-game's layout: the back step every Back button takes.
struct ShellHooks {
  kit::Action back;  // the back table's step for the current value
};

// A hidden canvas named `canvasName` with the band titled `icon title` and a Back button at the
// top left.
nb::GameObject& MiniGameCanvas(nb::Scene& scene, const ShellHooks& shell, const std::string& canvasName,
                               const std::string& title, const std::string& icon);

// The same canvas, with what `fill` puts on it built when it is first shown and handed to
// `built` then.
template <class Screens>
nb::GameObject& CanvasFilledLater(nb::Scene& scene, const ShellHooks& shell, const std::string& canvasName,
                                  const std::string& title, const std::string& icon,
                                  Screens (*fill)(nb::GameObject&, const ShellHooks&),
                                  const std::function<void(const Screens&)>& built) {
  nb::GameObject& canvas = MiniGameCanvas(scene, shell, canvasName, title, icon);
  kit::BuildLater(canvas, [shell, fill, built](nb::GameObject& root) { built(fill(root, shell)); });
  return canvas;
}

// A hidden overlay card over a mini-game's canvas: a picture, a title, a line and a Back button.
nb::GameObject& ResultPanel(const ShellHooks& shell, nb::GameObject& canvas, const std::string& name,
                            const std::string& icon, const std::string& title, const std::string& line);

}  // namespace minigames
