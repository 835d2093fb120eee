#include "Registration.h"

#include <set>

#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Catalogue/ScreenKinds.h"
#include "Index.h"
#include "LessonScreen.h"
#include "ScreenForms.h"
#include "Velunto/Wrong.h"
#include "runtime/ClassRegistry.h"

namespace Codes {


void RegisterClasses(rt::ClassRegistry& registry) {
  registry.Register<Index>("Index");
  registry.Register<Velunto::Wrong>(Velunto::Wrong::kClassName);
  // One class per distinct screen class of the catalogue; a screen that uses
  // another lesson's class is bound to that class by its movie.
  std::set<std::string> done;
  for (const catalogue::LessonSpec& lesson : catalogue::Lessons()) {
    for (const catalogue::ScreenSpec& screen : lesson.screens) {
      // A class runs the entry of the screen it is named after (its owner);
      // the screens that share it carry the same frame and mechanics.
      if (screen.cls != catalogue::LessonFolder(lesson.lesson) + "/" + screen.movie) continue;
      if (!done.insert(screen.cls).second) continue;
      const catalogue::ScreenSpec* spec = &screen;
      registry.Register(screen.cls, [spec] { return MakeScreen(*spec); });
    }
  }
}

}  // namespace Codes
