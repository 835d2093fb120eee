#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Velunto/Games/CopyTray.h"

namespace rt {
class Clip;
class Item;
}  // namespace rt

namespace Velunto::Games {

// Copy filling: a tray of number tiles and a set of answer places. Pressing a
// tile pulls out a fresh copy that follows the pointer; a copy released over
// an answer place snaps onto it. Each tile yields a limited number of copies
// and is hidden once it has yielded its last one. Check reads the number
// lying on each place and compares it with the expected list.
//
// Owned by its screen; create it with std::make_shared (its handlers hold
// only a weak reference to it).
class Drag_FillNumCopy : public std::enable_shared_from_this<Drag_FillNumCopy> {
 public:
  // The arguments of Init but the container, by their names.
  struct Args {
    std::string btnName = "btn";
    std::string _areaName = "area";
    std::vector<int> btnNums;
    std::vector<int> _limits;
    std::vector<int> _ans;
  };
  static constexpr const char* kName = "Drag_FillNumCopy";
  using ItemList = CopyTray::ItemList;

  // Tray items are the children btnName + 0, 1, ... of the screen and show
  // btnNums; areas are _areaName + 0 .. _ans.size() - 1. Copies go to the
  // screen's child "host". Ends with Restart.
  void Init(const std::string& btnName, const std::string& _areaName, const std::vector<int>& btnNums,
            const std::vector<int>& _limits, const std::vector<int>& _ans, rt::Clip* _contaienr);
  void Init(const Args& a, rt::Clip* _contaienr);
  // Removes every copy and refills the tray.
  void Restart();
  // Writes the text lying on each area into its "txt" field and judges the
  // areas against the expected list (-1: must stay empty); the default list
  // is the one given to Init.
  bool Check();
  bool Check(const std::vector<int>& expected);

  const std::vector<rt::Clip*>& Btns() const { return tray.Tiles(); }
  const std::vector<rt::Clip*>& Areas() const { return areas; }
  // The live copy list: Restart replaces it by a new one, so a list fetched
  // earlier keeps the copies it held.
  std::shared_ptr<const ItemList> AddedBtns() const { return tray.Copies(); }
  rt::Item* CrtBtn() const { return tray.Current(); }

 private:
  // A released copy whose drop target lies in an answer place moves onto it.
  void Snap(rt::Item& copy);

  std::vector<rt::Clip*> areas;
  std::vector<int> ans;
  std::string areaName;
  rt::Clip* container = nullptr;
  CopyTray tray;
};

}  // namespace Velunto::Games
