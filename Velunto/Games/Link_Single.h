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

// Linking pairs: the child clicks an item ("btn" + i), then another; a red
// line runs from the first click point to the second and the two items become
// each other's partner. Every item has at most one partner: linking it again
// takes its old line away and dissolves the old link at both ends. Clicking
// the selected item again cancels the selection and its line.
//
// The links and their lines are kept in a LinkBook by item index; links are
// always mutual.
//
// Create with std::make_shared: the click handlers hold only a weak reference
// to the mechanic, so they do nothing once it is gone.
class Link_Single : public std::enable_shared_from_this<Link_Single> {
 public:
  // The arguments of Init but the container, by their names.
  struct Args {
    std::string btnName = "btn";
    std::vector<int> answer;
  };
  static constexpr const char* kName = "Link_Single";
  Link_Single() = default;
  virtual ~Link_Single() = default;
  Link_Single(const Link_Single&) = delete;
  Link_Single& operator=(const Link_Single&) = delete;

  // Finds the items `btnName` + 0 .. n-1 in `container` (one per answer
  // entry), attaches the click handling and calls InitState. Answer entry i is
  // the partner item i must have; a negative entry leaves item i unjudged.
  void Init(const std::string& btnName, const std::vector<int>& answer, rt::Clip* container);
  void Init(const Args& a, rt::Clip* container);
  // Back to the start: nothing selected, no links, no lines.
  void InitState();
  // Stops the line that follows the pointer and takes every line off the
  // screen; links are kept.
  void UnableGame();
  // True when every judged item is linked to the partner its entry names.
  // Logs "link <partner>" (or "link null") for each item looked at.
  bool Check() const;

  // ---- read-only state
  const std::vector<rt::Item*>& Btns() const { return btns; }
  const std::vector<int>& AnsArray() const { return ansArray; }
  int CrtBtn() const { return crtBtn; }
  const std::string& BtnName() const { return btnName; }
  const std::shared_ptr<DrawLine>& LineHelper() const { return lineHelper; }
  // The partner index of item i, -1 when it has none.
  int Partner(int i) const;
  // The line item i shares with its partner, null when it has none.
  rt::Item* Line(int i) const;

  static constexpr double lineThickness = 3;
  static constexpr uint32_t lineColor = 0xFF0000;

 protected:
  // Everything of Init but the final InitState.
  void Setup(const std::string& btnName, const std::vector<int>& answer, rt::Clip* container);
  // Whether clicks on items count now.
  virtual bool ClicksEnabled() const { return true; }
  // Whether an item with answer `entry` is left out of the check.
  virtual bool Skipped(int entry, bool linked) const;

  std::vector<rt::Item*> btns;
  std::vector<int> ansArray;
  int crtBtn = -1;
  std::shared_ptr<DrawLine> lineHelper;
  rt::Clip* container = nullptr;
  std::string btnName;
  LinkBook links;

 private:
  void ItemClick(int i);
  // Takes item i's line off the screen and dissolves its link at both ends.
  void Unlink(int i);
};

}  // namespace Velunto::Games
