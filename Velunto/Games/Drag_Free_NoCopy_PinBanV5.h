#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Velunto/Games/PressDrag.h"
#include "runtime/Item.h"

namespace rt {
class Clip;
}

namespace Velunto::Games {

// Board on which each piece belongs in a region of a given shape: pieces
// are dragged freely and, with snapping on, a dropped piece moves onto the
// first area ("area" + i) whose painted shape contains it. An optional
// "btnRotate" item turns the piece released last.
class Drag_Free_NoCopy_PinBanV5 : public std::enable_shared_from_this<Drag_Free_NoCopy_PinBanV5> {
 public:
  // The arguments of InitGame but the container, by their names.
  struct Args {
    int btnCount = 0;
    std::string btnName = "btn";
    int areaCount = 0;
    std::optional<std::vector<double>> _scales{};
    int rotateTri = -1;
    bool isClose = true;
  };
  static constexpr const char* kName = "Drag_Free_NoCopy_PinBanV5";
  void InitGame(int btnCount, const std::string& btnName, int areaCount, rt::Clip* _container,
                std::optional<std::vector<double>> _scales = std::nullopt, double rotateTri = -1,
                bool isClose = true);
  void InitGame(const Args& a, rt::Clip* _container);
  // Clears the current piece; every piece goes home upright (and to the
  // first scale when scales are given).
  void Restart();

  // ans[i]: the area piece i belongs in, negative for a piece not judged.
  // Passes when each judged piece's position is inside its area's painted shape.
  bool Check(const std::vector<int>& ans) const;
  // As Check, but a piece passes when its bounding box touches its area's.
  bool Check3(const std::vector<int>& ans) const;
  // sets[i]: the pieces that area i accepts, empty for an area not judged.
  // Passes when on each judged area one accepted piece lies exactly on it.
  bool Check2(const std::vector<std::vector<int>>& sets) const;

  const std::vector<rt::Item*>& Btns() const { return btns; }
  const std::vector<rt::Item*>& Areas() const { return areas; }
  rt::Item* CrtBtn() const { return crtBtn; }

 private:
  void OnPress(int i);
  void OnRelease(int i);
  void Rotate();
  // The area that ans gives for piece i, or null (logged) when there is none.
  rt::Item* AreaFor(const std::vector<int>& ans, int i, const char* check) const;

  std::vector<rt::Item*> btns;
  std::vector<rt::Item*> areas;
  rt::Clip* container = nullptr;
  rt::Item* crtBtn = nullptr;
  std::optional<std::vector<double>> scales;
  double perRotateValue = -1;
  bool isClose = true;
  PressDrag drag_;
};

}  // namespace Velunto::Games
