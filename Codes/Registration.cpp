#include "Registration.h"

#include <set>

#include "Codes/Catalogue/Catalogue.h"
#include "Index.h"
#include "LessonScreen.h"
#include "Velunto/Wrong.h"
#include "runtime/ClassRegistry.h"

namespace Codes {

namespace {
ScreenFrame FrameOf(const catalogue::ScreenSpec& s) {
  ScreenFrame f;
  f.movie = s.movie;
  f.label = s.label;
  f.title = s.title;
  f.prev = s.prev;
  f.next = s.next;
  f.buttons = s.buttons;
  return f;
}
}  // namespace

void RegisterClasses(rt::ClassRegistry& registry) {
  registry.Register<Index>("Index");
  registry.Register<Velunto::Wrong>(Velunto::Wrong::kClassName);
  // One class per distinct screen class of the catalogue; a screen that uses
  // another lesson's class is bound to that class by its movie.
  std::set<std::string> done;
  for (const catalogue::LessonSpec& lesson : catalogue::Lessons()) {
    for (const catalogue::ScreenSpec& screen : lesson.screens) {
      if (!done.insert(screen.cls).second) continue;
      ScreenFrame frame = FrameOf(screen);
      registry.Register(screen.cls, [frame] { return std::make_shared<LessonScreen>(frame); });
    }
  }
}

}  // namespace Codes
