#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/Item.h"

namespace rt {
class Stage;
}

namespace Velunto::Games {

// Stamping with pens: the pens "color0", "color1", ... lie on the tray
// "penBoard". A click on a pen takes it up: it follows the pointer and item
// clicks stamp its colour (item frame k + 2 for pen k) until a click on the
// tray puts it home. While no pen is carried item clicks do nothing.
class Print_JumpWithPen : public std::enable_shared_from_this<Print_JumpWithPen> {
 public:
  // The arguments of InitGame but the container, by their names.
  struct Args {
    std::string btnName = "btn";
    int _btnCount = 0;
    int _colorCount = 0;
    std::vector<int> _ans;
  };
  static constexpr const char* kName = "Print_JumpWithPen";
  ~Print_JumpWithPen();

  // Items btnName + 0 .. btnName + (_btnCount - 1), pens "color0" ..
  // "color" + (_colorCount - 1); each pen remembers its home in its values (pos) and
  // shows frame k + 1. Restarts.
  void InitGame(const std::string& btnName, int _btnCount, int _colorCount, std::vector<int> _ans,
                rt::Clip* _container);
  void InitGame(const Args& a, rt::Clip* _container);
  // No pen carried, all pens home, every item unstamped.
  void Restart();
  // Every item's frame against its entry of the stored answer.
  bool Check() const;

  std::vector<rt::Clip*> Btns() const;
  std::vector<rt::Clip*> BtnColors() const;
  // The carried pen's colour, -1 while no pen is carried.
  int CrtColor() const { return crtColor; }
  const std::vector<int>& Ans() const { return ans; }

 private:
  struct PenInput {
    bool mouseEnabled = true;
    bool mouseChildren = true;
  };
  void OnPenClick(const rt::Item& pen);
  void OnBtnClick(int index);
  // Detaches the pointer follow and sends every pen home; then either puts
  // the pen down (crtColor -1) or takes pen crtColor up.
  void TakeOrPut(bool takeUp);
  void Follow();

  std::vector<std::weak_ptr<rt::Clip>> btns;
  std::vector<std::weak_ptr<rt::Clip>> btnColors;
  std::vector<PenInput> penInput;  // the pens' own pointer settings, restored at home
  int crtColor = -1;
  std::vector<int> ans;
  rt::Clip* container = nullptr;
  rt::Stage* moveStage = nullptr;
  rt::ListenerId moveId = 0;
};

}  // namespace Velunto::Games
