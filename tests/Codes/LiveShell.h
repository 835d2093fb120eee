#pragma once

// The program's shell on the volume in the build folder, for tests that play
// through it: the home movie loaded into a stage with every class
// registered, the menu and the screen shown in it, and a click on a menu
// entry by pointer events.

#include <memory>
#include <string>

#include "Codes/Catalogue/ScreenKinds.h"
#include "Codes/Index.h"
#include "Codes/LessonScreen.h"
#include "Codes/Registration.h"
#include "Codes/StartPath.h"
#include "PlayThrough.h"
#include "Velunto/Common.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Holder.h"
#include "runtime/Stage.h"

namespace play {

struct LiveShell {
  rt::Stage stage{1280, 720, 24};
  rt::ClassRegistry registry;
  std::shared_ptr<rt::Holder> holder = rt::Holder::Create();
  Codes::Index* home = nullptr;
  Session session{stage, [this] { return Shown(); }};

  LiveShell() {
    Codes::RegisterClasses(registry);
    Velunto::Common::getInstance().Reset();
    stage.Root().AddChild(holder);
    holder->Load("Index.vmv", [this](rt::Clip& top) { home = dynamic_cast<Codes::Index*>(&top); });
    for (int i = 0; i < 10 && !home; ++i) session.Frames(1);
  }

  // The lesson menu's top clip once it has arrived.
  rt::Clip* Menu() const {
    auto* container = home ? home->ChildAs<rt::Clip>("lesContainer") : nullptr;
    if (!container) return nullptr;
    for (auto& h : container->Children())
      if (auto* c = dynamic_cast<rt::Clip*>(h.get()); c && c->NumChildren() > 0)
        if (auto* menu = dynamic_cast<rt::Clip*>(c->ChildAt(0)); menu && menu->HasChild("a1")) return menu;
    return nullptr;
  }

  // The screen in the menu's screen area.
  Codes::LessonScreen* Shown() const {
    rt::Clip* menu = Menu();
    auto* host = menu ? dynamic_cast<rt::Clip*>(menu->Lookup("container/host")) : nullptr;
    return host && host->NumChildren() == 1 ? dynamic_cast<Codes::LessonScreen*>(host->ChildAt(0)) : nullptr;
  }

  // Opens a screen of a lesson by the shell's own steps and lets it start;
  // false when it has not started after 200 frames.
  bool Open(int lesson, const catalogue::ScreenSpec& s) {
    const std::string folder = catalogue::LessonFolder(lesson);
    if (!home || !Codes::StartPath(*home, folder + "/" + s.movie)) return false;
    for (int i = 0; i < 200; ++i) {
      session.Frames(1);
      Codes::LessonScreen* shown = Shown();
      if (shown && shown->Started() && shown->Spec().movie == s.movie &&
          Velunto::Common::getInstance().mainDir.find(folder + "/") != std::string::npos) {
        session.Frames(2);
        return true;
      }
    }
    return false;
  }

  // A click at the centre of a menu entry, by pointer events.
  bool ClickMenuEntry(const std::string& entry, std::string& why) {
    rt::Item* item = Menu() ? Menu()->Child(entry) : nullptr;
    if (!item) {
      why = "no menu entry " + entry;
      return false;
    }
    const rt::Rect b = item->GetBounds();
    stage.PointerMove(b.x + b.w / 2, b.y + b.h / 2);
    stage.PointerDown(b.x + b.w / 2, b.y + b.h / 2);
    stage.PointerUp(b.x + b.w / 2, b.y + b.h / 2);
    session.Frames(1);
    return true;
  }
};

}  // namespace play
