/*
 * Opens a named screen by dispatching clicks on the home screen's own buttons. StartPath first
 * checks the path against the catalogue, then clicks as far as the lesson button at once and
 * leaves the rest to a frame listener on the home clip. The listener polls ShownMenu until the
 * menu is there, clicks the entry, then polls ShownScreen and clicks Next until enough screens
 * have passed. It removes itself once the goal is shown.
 */
#include "StartPath.h"

#include <regex>

#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Catalogue/ScreenKinds.h"
#include "Index.h"
#include "LessonScreen.h"
#include "runtime/Log.h"
#include "runtime/Stage.h"

namespace Codes {

namespace {

void ClickOn(rt::Item* item) {
  if (!item) return;
  rt::PointerEvent e(rt::ev::Click, 0, 0);
  item->Dispatch(e);
}

// The screen shown in the menu's host, if any.
LessonScreen* ShownScreen(Index& home) {
  auto* container = home.ChildAs<rt::Clip>("lesContainer");
  if (!container) return nullptr;
  for (auto& holder : container->Children()) {
    auto* h = dynamic_cast<rt::Clip*>(holder.get());
    if (!h || h->NumChildren() == 0) continue;
    auto* menu = dynamic_cast<rt::Clip*>(h->ChildAt(0));
    if (!menu) continue;
    auto* host = dynamic_cast<rt::Clip*>(menu->Lookup("container/host"));
    if (!host || host->NumChildren() != 1) continue;
    return dynamic_cast<LessonScreen*>(host->ChildAt(0));
  }
  return nullptr;
}

// The lesson menu's top clip once it has arrived.
rt::Clip* ShownMenu(Index& home) {
  auto* container = home.ChildAs<rt::Clip>("lesContainer");
  if (!container) return nullptr;
  for (auto& holder : container->Children()) {
    auto* h = dynamic_cast<rt::Clip*>(holder.get());
    if (h && h->NumChildren() > 0)
      if (auto* menu = dynamic_cast<rt::Clip*>(h->ChildAt(0)); menu && menu->HasChild("a1")) return menu;
  }
  return nullptr;
}

}  // namespace

bool StartPath(Index& home, const std::string& path) {
  std::smatch m;
  static const std::regex form(R"(lession([0-9]{1,3})/([a-z0-9]+))");
  // The whole path has to fit the form, and the limit of three digits keeps stoi in range.
  if (!std::regex_match(path, m, form)) return false;
  const int lesson = std::stoi(m[1]);
  const catalogue::LessonSpec* spec = catalogue::FindLesson(lesson);
  if (!spec) return false;
  const std::string movie = m[2];
  // The menu itself, or a screen of this lesson: its entry, then Next presses.
  std::string entry;
  int nexts = 0;
  if (movie != "caidan") {
    const std::optional<catalogue::ScreenKind> kind = catalogue::KindOf(movie);
    if (!kind || !spec->Screen(movie)) return false;
    entry = kind->entry;
    nexts = kind->nexts;
  }

  if (auto* intro = home.ChildAs<rt::Clip>("mcIntro")) ClickOn(intro->Child("btn"));
  if (lesson > home.halfCount) ClickOn(home.Child("btnPage1"));
  else if (home.crtPage != 0) ClickOn(home.Child("btnPage0"));
  // Button numbers start again on each page: if halfCount were 14, lessons 1 and 15 would both
  // give btn0, so the page has to be chosen first.
  ClickOn(home.Child("btn" + std::to_string((lesson - 1) % home.halfCount)));

  struct State {
    std::string entry;
    int nexts;
    int step = 0;  // 0: waiting for the menu, 1: waiting for a screen
    int shown = 0; // screens seen so far
    std::weak_ptr<const rt::Item> last;
    std::string path;
  };
  auto st = std::make_shared<State>(State{entry, nexts, 0, 0, {}, path});
  // Shared because the listener needs its own id to remove itself, yet OnFrame returns the id only
  // after the lambda is built.
  auto id = std::make_shared<rt::ListenerId>(0);
  Index* h = &home;
  *id = home.OnFrame([h, st, id] {
    if (st->step == 0) {
      rt::Clip* menu = ShownMenu(*h);
      if (!menu) return;
      if (st->entry.empty()) {
        rt::Log::Write("start: " + st->path);
        h->Off(*id);
        return;
      }
      st->step = 1;
      ClickOn(menu->Child(st->entry));
      return;
    }
    LessonScreen* screen = ShownScreen(*h);
    // Without the comparison with last, a screen that stays on show would be counted again on
    // every frame.
    if (!screen || screen == st->last.lock().get() || !screen->Started()) return;
    st->last = screen->weak_from_this();
    // With nexts = 2, the first two screens (shown 0 and 1) get a Next click and the third ends
    // the run.
    if (st->shown++ < st->nexts) {
      ClickOn(screen->Child("btnNext"));
      return;
    }
    rt::Log::Write("start: " + st->path);
    h->Off(*id);
  });
  return true;
}

}  // namespace Codes
