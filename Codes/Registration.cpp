#include "Registration.h"

#include "Index.h"
#include "LessonScreen.h"
#include "Velunto/Wrong.h"
#include "Volume.h"
#include "runtime/ClassRegistry.h"

namespace Codes {

void RegisterClasses(rt::ClassRegistry& registry) {
  registry.Register<Index>("Index");
  registry.Register<Velunto::Wrong>(Velunto::Wrong::kClassName);
  for (int lesson = 1; lesson <= Volume::lessons; ++lesson) {
    int games = Volume::Games(lesson);
    for (const std::string& movie : ScreenFrame::Movies(games)) {
      ScreenFrame frame = ScreenFrame::For(movie, games);
      registry.Register("lession" + std::to_string(lesson) + "/" + movie,
                        [frame] { return std::make_shared<LessonScreen>(frame); });
    }
  }
}

}  // namespace Codes
