#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Clip.h"

namespace Velunto::Games {

// Stamping items in a colour: the child chooses a colour on the buttons
// _colorName + 0, 1, ... and every click on an item sends it to the frame
// that shows it stamped in that colour. Item frame 1 is unstamped, frame
// k + 2 stamped with colour k. A colour is always chosen (0 at the start).
class Print_Jump : public std::enable_shared_from_this<Print_Jump> {
 public:
  // The arguments of InitGame but the container, by their names.
  struct Args {
    std::string btnName = "btn";
    int _btnCount = 0;
    int _colorCount = 0;
    std::vector<int> _ans;
    std::string _colorName = "color";
  };
  static constexpr const char* kName = "Print_Jump";
  // Items btnName + 0 .. btnName + (_btnCount - 1), colour buttons
  // _colorName + 0 .. _colorName + (_colorCount - 1). Restarts.
  void InitGame(const std::string& btnName, int _btnCount, int _colorCount, std::vector<int> _ans,
                rt::Clip* _container, const std::string& _colorName = "color");
  void InitGame(const Args& a, rt::Clip* _container);
  // Colour 0 chosen, every item unstamped.
  void Restart();
  // Every item's frame against its entry. A given answer becomes the stored
  // one for this and every later check. A mismatch writes the item's index,
  // its frame and the entry to the debug log.
  bool Check(const std::optional<std::vector<int>>& _ans = std::nullopt);
  // Like Check against the stored answer, where an entry of -2 accepts any
  // stamp.
  bool CheckV2() const;

  std::vector<rt::Clip*> Btns() const;
  std::vector<rt::Clip*> BtnColors() const;
  int CrtColor() const { return crtColor; }
  const std::vector<int>& Ans() const { return ans; }

 private:
  void OnColorClick(const rt::Item& button);
  void OnBtnClick(int index);
  void ShowChosen();

  std::vector<std::weak_ptr<rt::Clip>> btns;
  std::vector<std::weak_ptr<rt::Clip>> btnColors;
  int crtColor = 0;
  std::vector<int> ans;
  rt::Clip* container = nullptr;
  std::string colorName = "color";
};

}  // namespace Velunto::Games
