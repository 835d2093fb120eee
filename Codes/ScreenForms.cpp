#include "ScreenForms.h"

#include "LessonScreen.h"

namespace Codes {

std::shared_ptr<LessonScreen> MakeScreen(const catalogue::ScreenSpec& spec) {
  return std::make_shared<LessonScreen>(spec);
}

}  // namespace Codes
