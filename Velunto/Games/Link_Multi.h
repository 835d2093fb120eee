#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Velunto/Games/DrawLine.h"
#include "Velunto/Games/LinkBook.h"

namespace rt {
class Clip;
class Item;
}  // namespace rt

namespace Velunto::Games {

// Linking with several partners per item: the child clicks an item
// ("btn" + i), then another; a red line runs from the first click point to the
// second and each item adds the other to its list of partners. Links and lines
// are only ever added (the same pair may be linked more than once); clicking
// the selected item again cancels the selection and its line.
//
// Create with std::make_shared: the click handlers hold only a weak reference
// to the mechanic, so they do nothing once it is gone.
class Link_Multi : public std::enable_shared_from_this<Link_Multi> {
 public:
  // The arguments of Init but the container, by their names.
  struct Args {
    std::string btnName = "btn";
    std::vector<std::vector<int>> answer;
  };
  static constexpr const char* kName = "Link_Multi";
  Link_Multi() = default;
  Link_Multi(const Link_Multi&) = delete;
  Link_Multi& operator=(const Link_Multi&) = delete;

  // Finds the items `btnName` + 0 .. n-1 in `container` (one per answer
  // entry), attaches the click handling and calls InitState. Answer entry i
  // lists the acceptable partners of item i; an empty entry leaves it unjudged.
  void Init(const std::string& btnName, const std::vector<std::vector<int>>& answer, rt::Clip* container);
  void Init(const Args& a, rt::Clip* container);
  // Back to the start: nothing selected, no links, no lines.
  void InitState();
  // Stops the line that follows the pointer and takes every line off the
  // screen; links are kept.
  void UnableGame();
  // True when every judged item has at least one partner and all its partners
  // are in its entry.
  bool Check() const;

  // ---- read-only state
  const std::vector<rt::Item*>& Btns() const { return btns; }
  const std::vector<std::vector<int>>& AnsArray() const { return ansArray; }
  int CrtBtn() const { return crtBtn; }
  const std::string& BtnName() const { return btnName; }
  const std::shared_ptr<DrawLine>& LineHelper() const { return lineHelper; }
  // The partner indices of item i in the order the links were made.
  const std::vector<int>& Links(int i) const;

  static constexpr double lineThickness = 3;
  static constexpr uint32_t lineColor = 0xFF0000;

 private:
  void ItemClick(int i);

  std::vector<rt::Item*> btns;
  std::vector<std::vector<int>> ansArray;
  LinkBook links;
  int crtBtn = -1;
  std::shared_ptr<DrawLine> lineHelper;
  rt::Clip* container = nullptr;
  std::string btnName;
};

}  // namespace Velunto::Games
