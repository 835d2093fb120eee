#pragma once

#include <string>

#include "Codes/Catalogue/LessonSpec.h"
#include "content/MovieBuilder.h"

namespace content {

// The items that a screen drives itself (its form's table of clicks and
// effects, catalogue::OwnTable): the triggers as buttons of at least 120
// stage pixels in a row along the bottom, and the clips they act on as
// picture panels above them. Every clip gets the frames its table uses: a
// resting first frame, one still per frame that a click selects or toggles
// (each stopping there), and, for a clip that a click plays, an animation
// from the frame it plays on that counts, moves or builds what its lesson
// describes and stops on its last frame; labelled segments each end with a
// stop. What the panels show is read from the items' descriptions and the
// spoken explanations of the triggers.
class OwnItems {
 public:
  // Adds them to the top clip kind `top`; false (and nothing added) for a
  // screen whose form has no table.
  static bool Add(MovieBuilder& b, const catalogue::LessonSpec& lesson, const catalogue::ScreenSpec& screen,
                  const std::string& top);
  // The numbers that words name, in order: digits and the words zero to
  // twenty ("Ten and two make twelve." gives 10, 2, 12).
  static std::vector<int> Numbers(const std::string& words);
};

}  // namespace content
