/*
 * Replays timed key events into a QuitChord and checks whether it asks for the run to end at a
 * given moment. Key builds the SDL_Event from a short line; the time goes to Handle and Due as a
 * plain number of milliseconds, so the cases wait for nothing and read no clock.
 */
#include "runtime/desktop/QuitChord.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace rt;

namespace {

// "down ctrl", "up q", "repeat q", "focus-lost"; "down-with-mods q" is a Q
// whose event says Ctrl and Alt are held (pressed before the focus came).
SDL_Event Key(const std::string& line) {
  std::istringstream in(line);
  std::string what, key;
  in >> what >> key;
  SDL_Event e{};
  if (what == "focus-lost") {
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
  }
  e.type = what == "up" ? SDL_KEYUP : SDL_KEYDOWN;
  e.key.repeat = what == "repeat";
  e.key.keysym.scancode = key == "q"      ? SDL_SCANCODE_Q
                          : key == "ctrl" ? SDL_SCANCODE_LCTRL
                          : key == "rctrl" ? SDL_SCANCODE_RCTRL
                          : key == "alt"  ? SDL_SCANCODE_LALT
                          : key == "x"    ? SDL_SCANCODE_X
                                          : SDL_SCANCODE_UNKNOWN;
  // Plain "down" lines leave the modifiers empty, so in those cases the chord can know of Ctrl and
  // Alt only from their own key events.
  if (what == "down-with-mods") e.key.keysym.mod = KMOD_LCTRL | KMOD_LALT;
  return e;
}

struct Case {
  const char* name;
  // Each step: milliseconds, then the event.
  std::vector<std::pair<double, std::string>> steps;
  double askedAt;
  bool due;
};

TEST(QuitChord, EndsTheRunOnlyAfterTheThreeKeysAreHeldTwoSeconds) {
  // The limit is inclusive: Q at 20 asked at 2020 makes 2000 ms, which is due, while 1990 makes
  // 1970, which is not. "Pressed again" asks at 3000, 1500 ms after the second press but 3000
  // after the first, so it fails if the old start is kept.
  const Case cases[] = {
      {"held 2 s", {{0, "down ctrl"}, {10, "down alt"}, {20, "down q"}}, 2020, true},
      {"held 1.9 s", {{0, "down ctrl"}, {10, "down alt"}, {20, "down q"}}, 1990, false},
      {"counted from the last of the three", {{0, "down ctrl"}, {1500, "down alt"}, {1600, "down q"}}, 3000, false},
      {"right Ctrl counts", {{0, "down rctrl"}, {0, "down alt"}, {0, "down q"}}, 2000, true},
      {"key repeats change nothing", {{0, "down ctrl"}, {0, "down alt"}, {0, "down q"}, {1000, "repeat q"}}, 2000, true},
      {"Q alone", {{0, "down q"}}, 5000, false},
      {"Ctrl+Q without Alt", {{0, "down ctrl"}, {0, "down q"}}, 5000, false},
      {"let go of Q", {{0, "down ctrl"}, {0, "down alt"}, {0, "down q"}, {1000, "up q"}}, 5000, false},
      {"let go of Alt", {{0, "down ctrl"}, {0, "down alt"}, {0, "down q"}, {1000, "up alt"}}, 5000, false},
      {"pressed again: counted anew",
       {{0, "down ctrl"}, {0, "down alt"}, {0, "down q"}, {1000, "up q"}, {1500, "down q"}},
       3000,
       false},
      {"Ctrl and Alt held before the focus came", {{0, "down-with-mods q"}}, 2000, true},
      {"focus lost while held", {{0, "down ctrl"}, {0, "down alt"}, {0, "down q"}, {500, "focus-lost"}}, 5000, false},
      {"another key beside them changes nothing",
       {{0, "down ctrl"}, {0, "down alt"}, {0, "down q"}, {100, "down x"}, {200, "up x"}},
       2000,
       true},
  };
  for (const Case& c : cases) {
    // A new chord for each case, so that held keys and start times do not pass from one to the
    // next.
    QuitChord chord;
    for (const auto& [ms, line] : c.steps) chord.Handle(Key(line), ms);
    EXPECT_EQ(chord.Due(c.askedAt), c.due) << c.name;
  }
}

}  // namespace
