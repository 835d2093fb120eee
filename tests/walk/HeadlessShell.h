#pragma once

// The program's shell on the volume in the build folder, on the headless
// backend (its virtual clock and sound), for the walks that visit screens
// as a child does: the home movie loaded with every class registered, the
// lesson menu and the screen shown in it.

#include <memory>

#include "Codes/Index.h"
#include "Codes/LessonScreen.h"
#include "Codes/Registration.h"
#include "Velunto/Common.h"
#include "runtime/ClassRegistry.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/Holder.h"
#include "runtime/Stage.h"

namespace walk {

struct HeadlessShell {
  rt::Stage stage{1280, 720, 24};
  rt::ClassRegistry registry;
  rt::HeadlessBackend backend{stage};
  std::shared_ptr<rt::Holder> holder = rt::Holder::Create();
  Codes::Index* home = nullptr;

  HeadlessShell() {
    Codes::RegisterClasses(registry);
    Velunto::Common::getInstance().Reset();
    stage.Root().AddChild(holder);
    holder->Load("Index.vmv", [this](rt::Clip& top) { home = dynamic_cast<Codes::Index*>(&top); });
    for (int i = 0; i < 10 && !home; ++i) backend.Frame();
  }

  // The lesson menu once it has arrived.
  rt::Clip* Menu() const { return home && home->ldMenu ? home->ldMenu->Content().get() : nullptr; }

  // The screen in the menu's screen area.
  Codes::LessonScreen* Shown() const {
    rt::Clip* menu = Menu();
    auto* host = menu ? dynamic_cast<rt::Clip*>(menu->Lookup("container/host")) : nullptr;
    return host && host->NumChildren() == 1 ? dynamic_cast<Codes::LessonScreen*>(host->ChildAt(0)) : nullptr;
  }
};

}  // namespace walk
