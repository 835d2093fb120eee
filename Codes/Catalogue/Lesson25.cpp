#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson25() {
  LessonBuilder l(25, "O'clock", "read and set whole hours");
  l.Objectives("We will read and set the clock at whole hours.");
  l.Scene(PagerScene({"A day in pictures: breakfast at 7, school at 9, lunch at 12, bed at 8.",
                      "Click to turn the page.", "Click the picture to see what happens next in the day."},
                     "four pages of a day, each with a clock"));
  l.Explore(ExplorePicture({"A clock whose long hand goes round once while the short hand moves on.",
                            "Watch and listen.", "When the long hand points up to twelve, it is something o'clock."},
                           true));
  l.Building(BuildingScreen(
      {"A tray with a clock face, a long hand and a short hand.", "Make a clock.",
       "Put the hands on the clock. Turn them to show a time."},
      Tanmi3({.btnCount = 3, ._limits = Repeat(1, 3), ._scales = {5, 1}, .rotateTri = 90, ._isSetTop = false}),
      {"clock face", "long hand", "short hand"}));
  l.Game(Screen("slot filling, two answers", {DragFill({._ans = Range(0, 7)})},
                AnyOf(0, "Check", {nullptr, Value({0, 1, 3, 2, 4, 5, 6, 7})}),
                {"Eight times of the day and eight clocks; the 3 o'clock and 9 o'clock cards look alike.",
                 "Put each card under its clock.", "Read each clock. Put the time card under it."},
                Concat<ItemSpec>({Pictures("btn", {"1 o'clock", "2 o'clock", "3 o'clock", "9 o'clock", "4 o'clock",
                                                   "6 o'clock", "10 o'clock", "11 o'clock"}),
                                  Pictures("area", {"clock at 1", "clock at 2", "clock at 3", "clock at 9", "clock at 4",
                                                    "clock at 6", "clock at 10", "clock at 11"})})));
  l.Game(Screen("linking", {LinkSingle({.answer = Pairs(10)})}, Single(),
                {"Five clocks and five time cards.", "Join each clock to its time.", "What time is it? Join them."},
                Pictures("btn", {"clock at 3", "3 o'clock", "clock at 7", "7 o'clock", "clock at 12", "12 o'clock",
                                 "clock at 9", "9 o'clock", "clock at 5", "5 o'clock"})));
  l.Game(DrawingGame({"A drawing board with an empty clock face.", "Draw the hands for 2 o'clock.",
                      "Draw the long hand up to twelve and the short hand to two."}));
  l.Game(Screen("look and tell", {}, Nothing(),
                {"A picture of a day at the park with clocks everywhere.", "Look and tell.",
                 "Look at the park. Tell a grown-up what time each clock shows."}));
  l.Baobao(Screen("linking", {LinkSingle({.answer = Pairs(8)})}, Single(),
                  {"Four activities and four clocks.", "Join each activity to its time.",
                   "When do we do it? Join each picture to its clock."},
                  Pictures("btn", {"breakfast", "clock at 7", "school", "clock at 9", "lunch", "clock at 12", "bed",
                                   "clock at 8"})));
  return l.Done();
}

}  // namespace catalogue
