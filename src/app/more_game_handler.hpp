// The mini-game hub: enters and leaves the four mini-game canvases. Entering plays the click,
// asks for a paced ad, writes the game's Panel value, then swaps the hub for the game; leaving
// (called by the back step, which already set the value and asked for an ad) only swaps back.
#pragma once
#include "platform/core/object.hpp"

class MoreGameHandler : public nb::Component {
 public:
  using ObjectRef = nb::Ref<nb::GameObject>;
  static inline nb::Ref<MoreGameHandler> Instance;

  ObjectRef MoreGamesHomePanel;
  ObjectRef Canvas2048;
  ObjectRef WinPanel2048;
  ObjectRef GameOverPanel2048;
  ObjectRef FifteenCanvas;
  ObjectRef FifteenController;
  ObjectRef FifteenWinPanel;
  ObjectRef FifteenInstructionPanel;
  ObjectRef MatchCanvas;
  ObjectRef MatchWinPanel;
  ObjectRef PuzzleCanvas;
  ObjectRef PuzzleWinpanel;

  void Start() override;  // registers; a second handler removes its object

  void Enter2048Game();
  void Exit2048Game();
  void EnterFifteenGame();
  void ExitFifteenGame();
  void EnterMatchGame();
  void ExitMatchGame();
  void EnterPuzzleGame();
  void ExitPuzzleGame();

 private:
  void BeginEntry();
};
