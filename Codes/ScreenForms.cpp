#include "ScreenForms.h"

#include "Forms/BuildingScreen.h"
#include "Forms/ExploreOwnItems.h"
#include "Forms/GameOwnRule.h"
#include "Forms/GamePicturesAndSounds.h"
#include "Forms/GameValueTokens.h"
#include "LessonScreen.h"

namespace Codes {

std::shared_ptr<LessonScreen> MakeScreen(const catalogue::ScreenSpec& spec) {
  // Forms that drive their own items read their table of clicks and effects.
  if (const catalogue::OwnTable* table = catalogue::OwnTableOf(spec.form))
    return std::make_shared<OwnItemsScreen>(spec, *table);
  if (spec.form == "building with copies") return std::make_shared<BuildingScreen>(spec);
  // Games and baobao screens with a rule of their own, or items of their own.
  if (spec.form == "pictures and sounds") return std::make_shared<GamePicturesAndSounds>(spec);
  if (spec.check.kind == catalogue::CheckRule::Kind::Own) {
    if (spec.check.rule == "value tokens") return std::make_shared<GameValueTokens>(spec);
    return std::make_shared<GameOwnRule>(spec);
  }
  return std::make_shared<LessonScreen>(spec);
}

}  // namespace Codes
