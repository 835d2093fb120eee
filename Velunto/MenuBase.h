#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Base.h"

namespace rt {
class Holder;
}

namespace Velunto {

// The controller of a lesson menu movie: its four entries, the screen area,
// the navigation requests that rise from the screens, Back and objectives.
// It is never placed on the display; the handlers it attaches keep it alive
// as long as the menu movie lives.
class MenuBase : public Base {
 public:
  // `movies`: what the entries a1 to a4 load, from the lesson folder.
  static std::shared_ptr<MenuBase> Create(const std::array<std::string, 4>& movies) {
    auto menu = std::make_shared<MenuBase>();
    menu->paths = movies;
    return menu;
  }

  // Called once with the menu movie's item "container".
  void InitGame(rt::Clip* container);

  rt::Clip* container = nullptr;  // the screen area; its child "host" receives the screens
  std::array<std::string, 4> paths;  // the movies of a1 to a4
  std::vector<rt::Item*> btns;    // a1 to a4

 private:
  void InitUI();
  void InitEvents();
  // Starts loading a screen into the host; false, with the try-again
  // feedback, when its file cannot be read. A screen that arrives but cannot
  // be started is refused the same way and the one shown stays.
  // `logo`: whether the logo is shown with this screen.
  bool Load(const std::string& path, bool logo);
  // Why a screen that has arrived cannot be shown ("" when it can).
  static std::string Unstartable(rt::Clip& screen, rt::Holder* holder);
  void ShowLogo(bool flag);
  rt::Clip* Top() const { return container ? container->Parent() : nullptr; }
  std::shared_ptr<rt::Holder> shown_;  // the holder of the screen shown last
  bool shownLogo_ = true;              // whether the logo goes with it
};

}  // namespace Velunto
