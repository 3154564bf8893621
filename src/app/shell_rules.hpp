// How the shell behaves on this machine, set once at boot: in kiosk mode (a shared or classroom
// machine) nothing leaves the game, neither the exit dialog nor the store and share buttons.
// A runtime service: runtime().Service<app::ShellRules>(); absent means the ordinary game.
#pragma once

namespace app {

struct ShellRules {
  bool kiosk = false;
};

inline bool KioskMode(const ShellRules* rules) { return rules && rules->kiosk; }

}  // namespace app
