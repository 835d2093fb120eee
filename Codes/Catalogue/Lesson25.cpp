/*
 * Describes a lesson on whole hours as data. A builder takes a scene, two exploring screens, four
 * games and a closing screen in that order, and Done gives back the finished LessonSpec. Answers
 * point at pictures by their place in the list, counted from 0, so a screen's pictures and its
 * answers have to change together.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson25() {
  LessonBuilder l(25, "O'clock", "read and set whole hours");
  l.Scene(
      PagerScene({"A day in pictures: breakfast at 7, school at 9, lunch at 12, bed at 8.", "Click to turn the page."},
                 Words("four pages of a day, each with a clock")));
  l.Explore(ExplorePicture(
      {"A clock whose long hand goes round once while the short hand moves on.", "Watch and listen."}, true));
  l.Building(BuildingScreen(
      {"A tray with a clock face, a long hand and a short hand.", "Make a clock."},
      Tanmi3({.btnCount = 3, ._limits = Repeat(1, 3), ._scales = {5, 1}, .rotateTri = 90, ._isSetTop = false}),
      {Words("clock face"), Words("long hand"), Words("short hand")}));
  // Two answers are listed because cards 2 and 3, 3 o'clock and 9 o'clock, look alike. Range(0, 7)
  // puts card n on clock n; the second answer has 3 then 2 in places 2 and 3, so those two cards
  // are swapped and the other six stay put.
  l.Game(
      Screen("slot filling, two answers", {DragFill({._ans = Range(0, 7)})},
             AnyOf(0, "Check", {nullptr, Value({0, 1, 3, 2, 4, 5, 6, 7})}),
             {"Eight times of the day and eight clocks; the 3 o'clock and 9 o'clock cards look alike.",
              "Put each card under its clock."},
             Concat<ItemSpec>(
                 {Pictures("btn", {Words("1 o'clock"), Words("2 o'clock"), Words("3 o'clock"), Words("9 o'clock"),
                                   Words("4 o'clock"), Words("6 o'clock"), Words("10 o'clock"), Words("11 o'clock")}),
                  Pictures("area", {Numeral(1, "clock at"), Numeral(2, "clock at"), Numeral(3, "clock at"),
                                    Numeral(9, "clock at"), Numeral(4, "clock at"), Numeral(6, "clock at"),
                                    Numeral(10, "clock at"), Numeral(11, "clock at")})})));
  // Each clock is followed directly by its card, so an item added in the middle would shift the
  // pairs after it.
  l.Game(Screen("linking", {LinkSingle({.answer = Pairs(10)})}, Single(),
                {"Five clocks and five time cards.", "Join each clock to its time."},
                Pictures("btn", {Numeral(3, "clock at"), Words("3 o'clock"), Numeral(7, "clock at"), Words("7 o'clock"),
                                 Numeral(12, "clock at"), Words("12 o'clock"), Numeral(9, "clock at"),
                                 Words("9 o'clock"), Numeral(5, "clock at"), Words("5 o'clock")})));
  l.Game(DrawingGame({"A drawing board with an empty clock face.", "Draw the hands for 2 o'clock."}));
  l.Game(Screen("look and tell", {}, Nothing(),
                {"A picture of a day at the park with clocks everywhere.", "Look and tell."}));
  // The four times agree with the story told in the scene: breakfast at 7, school at 9, lunch at
  // 12 and bed at 8.
  l.Baobao(Screen("linking", {LinkSingle({.answer = Pairs(8)})}, Single(),
                  {"Four activities and four clocks.", "Join each activity to its time."},
                  Pictures("btn", {Words("breakfast"), Numeral(7, "clock at"), Words("school"), Numeral(9, "clock at"),
                                   Words("lunch"), Numeral(12, "clock at"), Words("bed"), Numeral(8, "clock at")})));
  return l.Done();
}

}  // namespace catalogue
