#pragma once

#include <memory>

#include "Codes/Catalogue/ScreenSpec.h"

namespace Codes {

class LessonScreen;

// The screen class of a catalogue entry: the class of its form (one class
// per form, never per screen), or the plain LessonScreen, which runs the
// entry's mechanics and check rule, for the forms that need nothing more.
std::shared_ptr<LessonScreen> MakeScreen(const catalogue::ScreenSpec& spec);

}  // namespace Codes
