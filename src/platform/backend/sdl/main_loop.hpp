// The interactive loop of the desktop game: events, Tick, and sleep while nothing moves.
#pragma once
#include <string>

namespace nb {

class Runtime;
class SdlBackend;

// Runs until the window closes, SIGTERM arrives or the game quits; returns the exit code. The
// window's size, position and maximised state go to the settings whenever they change.
// An idle screen waits for events (or the next timed sequence) instead of spinning; while
// something animates it paces itself to about 60 frames a second (vsync is off).
// With a frame log path, each frame that ran writes "frame START_MS WORK_MS DREW PIXELS": its start
// since the loop began, the time from taking its input to its present, 1 when it presented, and
// the pixels it uploaded.
int RunInteractive(Runtime& rt, SdlBackend& be, const std::string& frameLog = "");

}  // namespace nb
