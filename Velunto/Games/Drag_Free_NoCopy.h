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

// Free play board: the child drags pieces anywhere and they stay where they
// are dropped. An optional "btnRotate" item turns the piece released last.
class Drag_Free_NoCopy : public std::enable_shared_from_this<Drag_Free_NoCopy> {
 public:
  // The arguments of InitGame but the container, by their names.
  struct Args {
    int btnCount = 0;
    std::string btnName = "btn";
    std::optional<std::vector<double>> _scales{};
    int rotateTri = -1;
    bool _isResetRotation = true;
  };
  static constexpr const char* kName = "Drag_Free_NoCopy";
  // Pieces are the container's items btnName + 0 .. btnCount - 1. When
  // `_scales` is given, its first element is the scale every piece gets on
  // restart. `rotateTri` is the step in degrees of one click of the rotate
  // button. Ends by restarting.
  void InitGame(int btnCount, const std::string& btnName, rt::Clip* _container,
                std::optional<std::vector<double>> _scales = std::nullopt, double rotateTri = -1,
                bool _isResetRotation = true);
  void InitGame(const Args& a, rt::Clip* _container);
  // Clears the current piece; puts every piece back home (scale when scales
  // are given, rotation 0 unless switched off, position).
  void Restart();

  const std::vector<rt::Item*>& Btns() const { return btns; }
  rt::Item* CrtBtn() const { return crtBtn; }

 private:
  void OnPress(int i);
  void OnRelease(int i);
  void Rotate();

  std::vector<rt::Item*> btns;
  rt::Clip* container = nullptr;
  rt::Item* crtBtn = nullptr;
  std::optional<std::vector<double>> scales;
  double perRotateValue = -1;
  bool isResetRotation = true;
  PressDrag drag_;
};

}  // namespace Velunto::Games
