// A platform that plays the unchanged game from a script and records what it does.
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/state.h"
#include "platform/platform.h"

constexpr int KeyEscape = 0x01;

// The keys that go down together to end one wait. None at all is a mouse or pad button.
using Keys = std::vector<int>;
using Presses = std::vector<Keys>;

struct Script {
  Presses presses;                     // when they run out, the player closes the window
  std::vector<int> random;             // when they run out, 0: "←", as far top left as it goes
  std::uint32_t clockMs = 0;           // the clock at start-up
  std::uint32_t msPerPress = 0;        // how long the player takes over each press
  std::vector<int> framesWithS;        // the frames, from 0, after which S reads as down
  std::string closeDuring;             // the window closes in the first call that starts with this
  std::map<std::string, int> results;  // calls that return something else than usual, by name
  std::function<void()> setUp;         // changes the game's state before it starts
  std::function<void()> onPress;       // changes it during every wait
};

// A UTF-8 string that a failed test prints as text, where a std::string would be escaped.
struct Line : std::string {
  Line(const char* text) : std::string(text) {}
  Line(std::string text) : std::string(std::move(text)) {}
  friend void PrintTo(const Line& line, std::ostream* out) { *out << "\n  " << line.c_str(); }
};
using Lines = std::vector<Line>;

// The texts of a frame in the order drawn, each as "x,y large|small text".
using Frame = Lines;

struct Recording {
  int exitCode = 0;
  Lines calls;                 // every call with its arguments, as "Name(1, 2)"
  std::vector<Frame> frames;   // every frame presented
  std::vector<Frame> screens;  // the frame on show during each wait for a press

  // The calls from the first one that starts with `prefix`, `count` of them or up to the end.
  Lines CallsFrom(const std::string& prefix, std::size_t count = SIZE_MAX) const;
};

// Runs the game from a fresh start to its end.
Recording Play(const Script& script);

inline Presses Times(std::size_t count, const Keys& keys) { return {count, keys}; }

inline Presses operator+(Presses first, const Presses& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}
