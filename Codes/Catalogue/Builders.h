#pragma once

// Shared helpers that the lesson files write their data with: one function
// per mechanic (all initialising arguments, defaults filled in), one per
// check form, one per screen form, and the lesson builder that gives every
// screen its movie, label, title, chain and standard buttons.

#include <initializer_list>
#include <string>
#include <vector>

#include "LessonSpec.h"

namespace catalogue::build {

using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

// ---- number helpers
Ints Range(int from, int to);       // from .. to inclusive
Ints Repeat(int value, int count);
Ints Pairs(int count);              // 1, 0, 3, 2, 5, 4, ...: items 2j and 2j+1 belong together
template <class T>
std::vector<T> Concat(std::initializer_list<std::vector<T>> parts) {
  std::vector<T> out;
  for (const std::vector<T>& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
Value Labels(const Ints& numbers);  // numbers as a label list

// ---- palettes
extern const Ints kPrimary;  // red, yellow, blue, green

// ---- mechanics
MechanicSpec DragFill(const Ints& ans, int btnCount = -1, const std::string& btn = "btn",
                      const std::string& area = "area");
MechanicSpec DragFill2(const Ints& ans, int btnCount = -1, const std::string& btn = "btn",
                       const std::string& area = "area");
MechanicSpec DragFillNum(const Value& labels, const Value& ans, bool transform = false,
                         const std::string& btn = "btn", const std::string& area = "area");
MechanicSpec FreeNoCopy(int count, int rotate, const std::string& btn = "btn");
MechanicSpec PinBan(int count, int areas, bool close);
MechanicSpec CountArea(int count, const Ints& ans, bool top = false);
MechanicSpec NumCopy(const Ints& nums, const Ints& limits, const Ints& ans,
                     const std::string& btn = "btn", const std::string& area = "area");
MechanicSpec Switch(int def, int jump, const Ints& ans, const std::string& btn = "btn");
MechanicSpec SwitchV2(int def, int jump, const Ints& ans, const std::string& btn = "btn");
MechanicSpec SwitchColor(int count, const Ints& colorIndexs, const Ints& ans,
                         const std::string& btn = "Btn");
MechanicSpec Color2(const std::string& prefix, int count, const Ints& colors, const Value& ans);
MechanicSpec Color5(const std::string& prefix, int count, const Ints& colors, const Value& ans);
MechanicSpec Jump(int count, int colors, const Ints& ans);
MechanicSpec JumpPen(int count, int colors, const Ints& ans);
MechanicSpec LinkSingle(const Ints& ans, const std::string& btn = "btn");
MechanicSpec LinkSingle4(const Ints& ans);
MechanicSpec LinkMulti(const std::vector<Ints>& ans, const std::string& btn = "btn");
MechanicSpec Board(int boardIndex = 1);
MechanicSpec Tanmi3(int count, const Ints& limits, double textScale, double scale, int rotate,
                    const Value& txts, bool top);

// ---- check rules
CheckRule Unwired();
CheckRule Nothing();
CheckRule Single(int mechanic = 0, const std::string& op = "Check", const Value& answer = nullptr);
// The stored answer first, then each alternative.
CheckRule AnyOf(int mechanic, const std::string& op, const std::vector<Value>& alternatives);
CheckRule AllOf(const std::vector<CheckCall>& calls);
CheckRule Own(const std::string& rule, const Value& params, const std::vector<CheckCall>& calls = {});
CheckCall Call(int mechanic, const std::string& op = "Check", const Value& answer = nullptr);

// Lists that exchange the numbers of place pairs: every combination of the
// groups, the unexchanged list first. A group is one or two pairs of places.
std::vector<Value> Exchanges(const Ints& expected, const std::vector<std::vector<std::pair<int, int>>>& groups);

// ---- items
// "prefix0".. with the given pictures, to describe a mechanic's items.
std::vector<ItemSpec> Pictures(const std::string& prefix, const Texts& shows);
ItemSpec Item(const std::string& name, const std::string& shows);

// ---- screens
struct ScreenText {
  std::string shows;  // what the screen pictures
  std::string asks;   // the task
  std::string intro;  // the spoken introduction
};

// A screen running mechanics. Items are those the mechanics look up,
// described by `pictures` where given (by name), plus `own` items.
ScreenSpec Screen(const std::string& form, std::vector<MechanicSpec> mechanics, CheckRule check,
                  const ScreenText& text, const std::vector<ItemSpec>& pictures = {},
                  const std::vector<ItemSpec>& own = {});

// Copy-filling game with tray numbers, a copy limit repeated for every
// tile (limitEntries entries when given), expected list and check.
ScreenSpec CopyGame(const std::string& form, const Ints& nums, int limit, const Ints& ans,
                    CheckRule check, const ScreenText& text, const Texts& places,
                    int limitEntries = -1);

// ---- the lesson
class LessonBuilder {
 public:
  LessonBuilder(int lesson, std::string title, std::string topic);

  // The scene, exploration, building, game and baobao screens, in any
  // order; Done() puts them in lesson order.
  LessonBuilder& Scene(ScreenSpec s);
  LessonBuilder& Explore(ScreenSpec s);
  LessonBuilder& Building(ScreenSpec s);
  LessonBuilder& Game(ScreenSpec s);
  LessonBuilder& Baobao(ScreenSpec s);

  LessonSpec Done();

 private:
  LessonSpec lesson_;
  std::vector<ScreenSpec> games_;
  ScreenSpec scene_, explore_, building_, baobao_;
};

// Marks a screen as running another lesson's class of the same movie.
ScreenSpec SharedClass(ScreenSpec s, int ownerLesson);

// Flags on a screen that the frame reads when wiring buttons.
ScreenSpec NoIntro(ScreenSpec s);
ScreenSpec NoRestart(ScreenSpec s);
ScreenSpec Inert(ScreenSpec s, const Texts& buttons);  // present but unwired

}  // namespace catalogue::build
