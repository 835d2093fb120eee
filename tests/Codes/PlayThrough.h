#pragma once

// Playing a screen of the catalogue as a child would: a plan of clicks and
// drags on named items, made from the screen's data by one solver per
// mechanic class, and a session that carries it out by pointer events and
// reads the feedback the Check button gives.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Codes/Catalogue/ScreenSpec.h"

namespace rt {
class Stage;
class Clip;
}  // namespace rt

namespace Codes {
class LessonScreen;
}

namespace play {

// A screen of the volume with its lesson.
struct Entry {
  int lesson;
  const catalogue::ScreenSpec* screen;
  std::string Where() const;
};

// Every game and baobao screen of the volume, in its order.
std::vector<Entry> GamesAndBaobao();

// A click on an item, or a drag from the centre of one item to the centre of
// another; items are named by their path below the screen.
struct Gesture {
  bool drag = false;
  std::string from;
  std::string to;
};
using Step = std::vector<Gesture>;

// What a child does: the gestures that unlock a screen (a colour clip that
// must be clicked first), then steps, each of which meets one entry of an
// answer by itself.
struct Plan {
  std::vector<Gesture> prelude;
  std::vector<Step> steps;
  void Append(const Plan& other);
  // The plan with step `i` left out: the same answer with one mistake.
  Plan Without(size_t i) const;
};

// How to meet check `op` of a mechanic against `answer` (null: its stored
// answer); null when the class has no solver.
std::optional<Plan> Solve(const catalogue::MechanicSpec& m, const std::string& op, const catalogue::Value& answer);

// One try at a screen and the feedback it must give.
struct Attempt {
  std::string what;
  Plan plan;
  bool cheer = false;
};
// The tries for a judged screen, in the order a session makes them (a
// Restart between two): the right answer, the right answer with one step
// left out, the last alternative and a mixture of the alternatives, another
// right answer of an own rule, and the right answer again after a Restart.
// Empty with a message in `why` when the screen cannot be planned.
std::vector<Attempt> Attempts(const catalogue::ScreenSpec& s, std::string& why);

// The verdict a Check press gave: the feedback movie it loaded.
enum class Feedback { None, Cheer, Fail, Both };
const char* FeedbackName(Feedback f);

// A screen on the stage and the child's hand on it. A drag is made as the
// stage's drag mode asks: held from the piece to the place (Hold), or two taps,
// on the piece and then on the place, with the pointer moving between them
// unpressed (Tap); both take the same number of frames.
class Session {
 public:
  Session(rt::Stage& stage, std::function<Codes::LessonScreen*()> screen) : stage_(stage), screen_(std::move(screen)) {}

  Codes::LessonScreen* Screen() const { return screen_(); }
  void Frames(int n);
  // Carries out a plan; false, with the missing item in `why`, when an item
  // is not there or not visible.
  bool Do(const Plan& plan, std::string& why);
  bool Do(const Gesture& g, std::string& why);
  bool Click(const std::string& item, std::string& why);
  // A drag of an item to a point of the stage.
  bool DragTo(const std::string& item, double x, double y, std::string& why);
  // Presses Check and reads the feedback, then lets it play to its end.
  Feedback Check(std::string& why);
  // The debug log lines written from now on.
  void Mark();
  std::vector<std::string> LinesSinceMark() const;

 private:
  // The centre of an item's box on the stage; with `reach`, a point of the
  // box where a press reaches the item.
  bool Centre(const std::string& item, double& x, double& y, std::string& why, bool reach) const;
  // The drag from (x, y), where `item` is reached, to (tx, ty).
  bool Drag(const std::string& item, double x, double y, double tx, double ty, std::string& why);

  rt::Stage& stage_;
  std::function<Codes::LessonScreen*()> screen_;
  size_t mark_ = 0;
};

}  // namespace play
