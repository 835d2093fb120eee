#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Velunto/Games/Drag_Free_CopyInHost.h"

namespace rt {
class Clip;
}

namespace Velunto::Games {

// The building screens' form of free building with copies: one
// Drag_Free_CopyInHost plus the tray's menu button ("btnMenu" shows and hides
// "menu" and "panelHost" together) and the tray's scrolling (dragging its
// background "bg" moves "panelHost" up and down within the window "mcCover").
//
// Owned by its screen; create it with std::make_shared.
class Drag_Free_Copy_Tanmi3 : public std::enable_shared_from_this<Drag_Free_Copy_Tanmi3> {
 public:
  using Args = Drag_Free_CopyInHost::Args;
  static constexpr const char* kName = "Drag_Free_Copy_Tanmi3";
  // The arguments of Drag_Free_CopyInHost::InitGame. Ends with Restart.
  void InitGame(int btnCount, const std::string& btnName, const std::vector<int>& _limits, rt::Clip* _container,
                const std::vector<double>& _scales = {}, double rotateTri = -1,
                const std::vector<std::string>& btnTxts = {}, bool _isSetTop = false);
  void InitGame(const Args& a, rt::Clip* _container);
  // Restart of the copying, then the tray is closed. The scroll position stays.
  void Restart();

  const std::shared_ptr<Drag_Free_CopyInHost>& Game() const { return gameTm2; }

 private:
  void OpenMenu(bool flag);
  void StartScroll();

  std::shared_ptr<Drag_Free_CopyInHost> gameTm2;
  rt::Clip* container = nullptr;
  double perRotateValue = -1;
};

}  // namespace Velunto::Games
