#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Velunto/Games/PressDrag.h"
#include "runtime/Item.h"

namespace rt {
class Clip;
}

namespace Velunto::Games {

// Slot filling: the child drags pieces ("btn" + i) onto areas ("area" + i);
// a piece released with its position inside an area's bounding box snaps onto
// that area (the first in index order). A piece lies on an area when its x and
// y equal the area's exactly; nothing else is recorded.
//
// Create with std::make_shared: the handlers attached to the pieces hold only
// a weak reference to the mechanic, so they do nothing once it is gone.
class Drag_Fill : public std::enable_shared_from_this<Drag_Fill> {
 public:
  // The arguments of Init but the container, by their names.
  struct Args {
    std::string btnName = "btn";
    std::string areaName = "area";
    std::vector<int> _ans;
    int _btnCount = -1;
  };
  static constexpr const char* kName = "Drag_Fill";
  Drag_Fill() = default;
  virtual ~Drag_Fill() = default;
  Drag_Fill(const Drag_Fill&) = delete;
  Drag_Fill& operator=(const Drag_Fill&) = delete;

  // Finds pieces and areas in `container`, records each piece's home position
  // (`pos`), attaches the drag handling and restarts. `_ans` gives, per area,
  // the index of the piece that belongs there (negative: area not judged); its
  // length is the number of areas. The number of pieces is `_btnCount`, or the
  // length of `_ans` when it is -1.
  void Init(const std::string& btnName, const std::string& areaName, const std::vector<int>& _ans,
            rt::Clip* container, int _btnCount = -1);
  void Init(const Args& a, rt::Clip* container);
  // Every piece back to its home position.
  void Restart();
  // True when every judged area holds the piece its answer names.
  bool Check() const;
  bool Check(const std::vector<int>& answers) const;

  const std::vector<rt::Item*>& Btns() const { return btns; }

 protected:
  // Whether piece `index` lies exactly on `area`.
  bool Lies(int index, const rt::Item* area) const;

  std::vector<rt::Item*> btns;
  std::vector<rt::Item*> areas;
  std::vector<int> ans;

 private:
  void Press(std::size_t i);
  void Release(std::size_t i);

  PressDrag drag_;
};

}  // namespace Velunto::Games
