/*
 * Turns a lesson number into that lesson's texts by calling the matching function from a fixed
 * list.
 */
#include "Narration.h"

namespace catalogue {

NarrationTable LessonNarration(int lesson) {
  using Table = NarrationTable (*)();
  // Position is the only link to the lesson number: lesson 12 is read from slot 11, so a swapped
  // or skipped entry would shift lessons onto the wrong texts.
  static constexpr Table kTables[] = {
      Lesson01Narration, Lesson02Narration, Lesson03Narration, Lesson04Narration, Lesson05Narration, Lesson06Narration,
      Lesson07Narration, Lesson08Narration, Lesson09Narration, Lesson10Narration, Lesson11Narration, Lesson12Narration,
      Lesson13Narration, Lesson14Narration, Lesson15Narration, Lesson16Narration, Lesson17Narration, Lesson18Narration,
      Lesson19Narration, Lesson20Narration, Lesson21Narration, Lesson22Narration, Lesson23Narration, Lesson24Narration,
      Lesson25Narration, Lesson26Narration, Lesson27Narration, Lesson28Narration,
  };
  constexpr int kCount = sizeof kTables / sizeof kTables[0];
  // The range is tested before the list is indexed. For 0, a negative number or 29 the result has
  // null rows and a count of 0, so begin() equals end() and a loop over it does nothing.
  return lesson >= 1 && lesson <= kCount ? kTables[lesson - 1]() : NarrationTable{};
}

}  // namespace catalogue
