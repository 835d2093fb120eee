#pragma once

// The English narration: what each sound of a lesson says, one table per
// lesson (LessonNN.cpp), keyed by the sound's file name ("Game1_Intro.mp3",
// "TanMi1_Sd2.mp3", "Caidan_Mubiao.mp3"). The lesson builder gives every
// screen its texts from its lesson's table. The tables are plain constant
// rows and include nothing else, so that a changed text compiles at once.

#include <cstddef>

namespace catalogue {

struct NarrationRow {
  const char* file;
  const char* text;
};

struct NarrationTable {
  const NarrationRow* rows = nullptr;
  std::size_t count = 0;

  const NarrationRow* begin() const { return rows; }
  const NarrationRow* end() const { return rows + count; }
};

// One function per table file.
NarrationTable Lesson01Narration();
NarrationTable Lesson02Narration();
NarrationTable Lesson03Narration();
NarrationTable Lesson04Narration();
NarrationTable Lesson05Narration();
NarrationTable Lesson06Narration();
NarrationTable Lesson07Narration();
NarrationTable Lesson08Narration();
NarrationTable Lesson09Narration();
NarrationTable Lesson10Narration();
NarrationTable Lesson11Narration();
NarrationTable Lesson12Narration();
NarrationTable Lesson13Narration();
NarrationTable Lesson14Narration();
NarrationTable Lesson15Narration();
NarrationTable Lesson16Narration();
NarrationTable Lesson17Narration();
NarrationTable Lesson18Narration();
NarrationTable Lesson19Narration();
NarrationTable Lesson20Narration();
NarrationTable Lesson21Narration();
NarrationTable Lesson22Narration();
NarrationTable Lesson23Narration();
NarrationTable Lesson24Narration();
NarrationTable Lesson25Narration();
NarrationTable Lesson26Narration();
NarrationTable Lesson27Narration();
NarrationTable Lesson28Narration();

// The table of lesson `lesson` (1 .. kLessons); an empty one for another number.
NarrationTable LessonNarration(int lesson);

}  // namespace catalogue
