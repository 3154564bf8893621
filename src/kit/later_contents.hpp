// A screen whose contents are built the first time it is needed: its object (name, place in the
// tree, background) exists from the scene's load, so drawing order, paths and the back table see
// it as always; what it holds costs nothing until a child opens it. Most children open two or
// three of a game's thirty mode screens.
#pragma once
#include <functional>

#include "platform/core/object.hpp"

namespace kit {

class LaterContents : public nb::Component {
 public:
  std::function<void(nb::GameObject&)> build;
  bool Built() const { return !build; }
  // Any way the screen is shown builds it first.
  void OnEnable() override;
};

// Gives `screen` its contents now if they are still waiting; nothing for any other object.
void Unfold(nb::GameObject& screen);
// `screen` gets its contents from `build` when it is first shown or unfolded.
void BuildLater(nb::GameObject& screen, std::function<void(nb::GameObject&)> build);

}  // namespace kit
