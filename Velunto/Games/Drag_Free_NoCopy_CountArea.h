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

// The child distributes pieces freely over a few areas; the check counts how
// many pieces lie in each area, whichever pieces they are.
class Drag_Free_NoCopy_CountArea : public std::enable_shared_from_this<Drag_Free_NoCopy_CountArea> {
 public:
  // The arguments of InitGame but the container, by their names.
  struct Args {
    std::string btnName = "btn";
    std::string _areaName = "area";
    int btnCount = 0;
    int areaCount = 0;
    std::vector<int> _ans;
    bool isSetTop = false;
  };
  static constexpr const char* kName = "Drag_Free_NoCopy_CountArea";
  // Pieces are btnName + i, areas _areaName + i; _ans holds the expected
  // number of pieces per area. With isSetTop a pressed piece comes to the top
  // of its parent's child order. Ends by restarting.
  void InitGame(const std::string& btnName, const std::string& _areaName, int btnCount, int areaCount,
                std::vector<int> _ans, rt::Clip* _container, bool isSetTop = false);
  void InitGame(const Args& a, rt::Clip* _container);
  // Every piece back to its home position (rotation, scale and order stay).
  void Restart();
  // Whether each area's bounding box holds as many piece positions as expected.
  bool Check() const;

  const std::vector<rt::Item*>& Btns() const { return btns; }
  const std::vector<rt::Item*>& Areas() const { return areas; }

 private:
  void OnPress(int i);

  std::vector<rt::Item*> btns;
  std::vector<rt::Item*> areas;
  std::vector<int> ans;
  std::string areaName;
  rt::Clip* container = nullptr;
  bool setTop = false;
  PressDrag drag_;
};

}  // namespace Velunto::Games
