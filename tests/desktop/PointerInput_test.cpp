/*
 * Feeds hand-made SDL mouse and touch events to a PointerInput and checks which press, move and
 * release events reach the root of a Stage, and where. Make turns a short text line into an
 * SDL_Event, Feed passes the events in order through Handle with the fixture's view and stage, and
 * listeners on the root write what arrives into seen. The expected lists are compared with that
 * record, so both order and coordinates count.
 */
#include "runtime/desktop/PointerInput.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "runtime/Stage.h"
#include "runtime/desktop/Viewport.h"

using namespace rt;

namespace {

// Window events, written compactly: "mouse-down 50 75", "touch-move 1 0.5 0.5"
// (finger id, then fractions of the window), "fake-mouse-down 50 75" (made up
// by SDL from a touch), "fake-touch-down 1 0.5 0.5" (made up from the mouse),
// "right-down 50 75".
SDL_Event Make(const std::string& line) {
  std::istringstream in(line);
  std::string what;
  in >> what;
  SDL_Event e{};
  // The prefix is taken off before the kind is looked at, so "fake-touch-down" runs through the
  // same branch as "touch-down" and differs only in the id it carries.
  bool fake = what.rfind("fake-", 0) == 0;
  if (fake) what = what.substr(5);
  if (what.rfind("touch-", 0) == 0) {
    long long finger;
    float fx, fy;
    in >> finger >> fx >> fy;
    e.type = what == "touch-down" ? SDL_FINGERDOWN : what == "touch-move" ? SDL_FINGERMOTION : SDL_FINGERUP;
    // SDL gives touches it makes from the mouse the id SDL_MOUSE_TOUCHID; 7 only has to differ
    // from it.
    e.tfinger.touchId = fake ? SDL_MOUSE_TOUCHID : 7;
    e.tfinger.fingerId = finger;
    e.tfinger.x = fx;
    e.tfinger.y = fy;
    return e;
  }
  int x, y;
  in >> x >> y;
  Uint32 which = fake ? SDL_TOUCH_MOUSEID : 0;
  if (what == "mouse-move") {
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    // Only the ending decides between down and up, so "right-down" and "mouse-down" share this
    // line; the prefix picks the button below.
    e.type = what.ends_with("down") ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = what.rfind("right-", 0) == 0 ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

struct PointerInputTest : ::testing::Test {
  // A 100x50 stage in a 200x200 window with 400x400 pixels: scale 4, the
  // stage's pixels start 100 down. Window (50, 75) is stage (25, 12.5);
  // touch (0.5, 0.5) is stage (50, 25).
  Stage stage{100, 50, 24};
  Viewport view{100, 50, 200, 200, 400, 400};
  PointerInput input;
  std::vector<std::string> seen;

  void SetUp() override {
    for (const char* type : {ev::Press, ev::Move, ev::Release})
      stage.OnPointer(type, stage.Root(), [this, type](PointerEvent& e) {
        std::ostringstream s;
        s << type << " " << e.stageX << " " << e.stageY;
        seen.push_back(s.str());
      });
  }
  // Clears only the record: input and stage keep their state from one call to the next, so a list
  // that ended with the pointer still down would carry over into the following one.
  std::vector<std::string> Feed(const std::vector<std::string>& events) {
    seen.clear();
    for (const auto& line : events) input.Handle(Make(line), view, stage);
    return seen;
  }
};

using Lines = std::vector<std::string>;

TEST_F(PointerInputTest, MouseAndTouchDriveOnePointerInStageCoordinates) {
  struct Case {
    const char* name;
    Lines events;
    Lines expected;
  };
  // Worked through: window x 100 is pixel 200, and 200 / 4 gives stage x 50; a touch at 0.75 is
  // pixel 300, which gives 75. A mouse move without a press is passed on too, as the first case
  // expects.
  const Case cases[] = {
      {"mouse", {"mouse-move 50 75", "mouse-down 50 75", "mouse-move 100 100", "mouse-up 100 100"},
       {"move 25 12.5", "press 25 12.5", "move 50 25", "release 50 25"}},
      {"other buttons do not press", {"right-down 50 75", "right-up 50 75"}, {}},
      {"touch", {"touch-down 1 0.5 0.5", "touch-move 1 0.25 0.5", "touch-up 1 0.25 0.5"},
       {"press 50 25", "move 25 25", "release 25 25"}},
      {"mouse events made up from a touch are ignored",
       {"touch-down 1 0.5 0.5", "fake-mouse-down 100 100", "fake-mouse-move 100 100", "fake-mouse-up 100 100",
        "touch-up 1 0.5 0.5"},
       {"press 50 25", "release 50 25"}},
      {"touches made up from the mouse are ignored",
       {"fake-touch-down 1 0.5 0.5", "mouse-down 100 100", "fake-touch-up 1 0.5 0.5", "mouse-up 100 100"},
       {"press 50 25", "release 50 25"}},
      {"a second finger is ignored while the first is down",
       {"touch-down 1 0.5 0.5", "touch-down 2 0.25 0.5", "touch-move 2 0.25 0.5", "touch-up 2 0.25 0.5",
        "touch-move 1 0.75 0.5", "touch-up 1 0.75 0.5"},
       {"press 50 25", "move 75 25", "release 75 25"}},
      {"after the first finger lifts, a new press works",
       {"touch-down 1 0.5 0.5", "touch-down 2 0.25 0.5", "touch-up 1 0.5 0.5", "touch-up 2 0.25 0.5",
        "touch-down 3 0.25 0.5", "touch-up 3 0.25 0.5"},
       {"press 50 25", "release 50 25", "press 25 25", "release 25 25"}},
      {"the mouse is ignored while a finger is down",
       {"touch-down 1 0.5 0.5", "mouse-move 0 100", "mouse-down 0 100", "mouse-up 0 100", "touch-up 1 0.5 0.5"},
       {"press 50 25", "release 50 25"}},
      {"a finger is ignored while the mouse is down",
       {"mouse-down 50 75", "touch-down 1 0.5 0.5", "touch-up 1 0.5 0.5", "mouse-up 50 75"},
       {"press 25 12.5", "release 25 12.5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Feed(c.events), c.expected);
    // Both sides have to be released after each case, because the next one runs on the same input
    // and stage.
    EXPECT_FALSE(input.Down());
    EXPECT_FALSE(stage.PointerIsDown());
  }
}

TEST_F(PointerInputTest, OtherEventsAreNotPointerEvents) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  // False means the event was not taken as pointer input.
  EXPECT_FALSE(input.Handle(e, view, stage));
  EXPECT_TRUE(seen.empty());
}

}  // namespace
