#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Velunto/Games/CopyTray.h"

namespace rt {
class Clip;
class Item;
}  // namespace rt

namespace Velunto::Games {

// Free building with copies: pressing a piece of the tray panel ("panelHost")
// makes a copy of it in "host", already dragged with its centre on the
// pointer; copies are picked up and moved again, and the button "btnRotate"
// turns the copy released last. Each piece gives a limited number of copies
// and disappears from the tray at its limit. There is no check.
//
// Owned by its screen; create it with std::make_shared (its handlers hold
// only a weak reference to it).
class Drag_Free_CopyInHost : public std::enable_shared_from_this<Drag_Free_CopyInHost> {
 public:
  // The arguments of InitGame but the container, by their names.
  struct Args {
    int btnCount = 0;
    std::string btnName = "btn";
    std::vector<int> _limits;
    std::vector<double> _scales;
    int rotateTri = -1;
    std::optional<std::vector<std::string>> btnTxts{};
    bool _isSetTop = false;
  };
  static constexpr const char* kName = "Drag_Free_CopyInHost";
  using ItemList = CopyTray::ItemList;

  // Pieces are btnName + 0 .. btnCount - 1 of the screen's "panelHost".
  // _scales: [scale of copies of pieces given a text, scale of all other
  // copies] ([1, 1] when empty). rotateTri: degrees per click of "btnRotate".
  // btnTxts: texts for the first pieces. _isSetTop: a copy pressed again
  // comes to the top. Ends with Restart.
  void InitGame(int btnCount, const std::string& btnName, const std::vector<int>& _limits, rt::Clip* _container,
                const std::vector<double>& _scales = {}, double rotateTri = -1,
                const std::vector<std::string>& btnTxts = {}, bool _isSetTop = false);
  void InitGame(const Args& a, rt::Clip* _container);
  // Removes all copies and puts the tray back.
  void Restart();

  rt::Item* CrtBtn() const { return tray.Current(); }
  const std::vector<rt::Clip*>& Btns() const { return tray.Tiles(); }
  // The live copy list; Restart replaces it by a new one.
  std::shared_ptr<const ItemList> AddedBtns() const { return tray.Copies(); }

 private:
  void OnRotate();

  rt::Clip* container = nullptr;
  std::vector<double> scales;
  double perRotateValue = -1;
  std::vector<std::string> txts;
  bool isSetTop = false;
  CopyTray tray;
};

}  // namespace Velunto::Games
