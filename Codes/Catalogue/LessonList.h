/*
 * Declares the functions that build the lessons' data, so that other code can ask for a lesson
 * without knowing how it is put together. A few more build single screens for use in more than one
 * lesson.
 */
#pragma once

#include "LessonSpec.h"

namespace catalogue {

// One function per lesson file.
LessonSpec Lesson01();
LessonSpec Lesson02();
LessonSpec Lesson03();
LessonSpec Lesson04();
LessonSpec Lesson05();
LessonSpec Lesson06();
LessonSpec Lesson07();
LessonSpec Lesson08();
LessonSpec Lesson09();
LessonSpec Lesson10();
LessonSpec Lesson11();
LessonSpec Lesson12();
LessonSpec Lesson13();
LessonSpec Lesson14();
LessonSpec Lesson15();
LessonSpec Lesson16();
LessonSpec Lesson17();
LessonSpec Lesson18();
LessonSpec Lesson19();
LessonSpec Lesson20();
LessonSpec Lesson21();
LessonSpec Lesson22();
LessonSpec Lesson23();
LessonSpec Lesson24();
LessonSpec Lesson25();
LessonSpec Lesson26();
LessonSpec Lesson27();
LessonSpec Lesson28();

// Screens whose class another lesson runs as well.
ScreenSpec Lesson07Baobao();
// Lesson28 takes this one and Lesson14Baobao for two of its own screens.
ScreenSpec Lesson08Game5();
ScreenSpec Lesson14Baobao();
ScreenSpec Lesson20Explore();

}  // namespace catalogue
