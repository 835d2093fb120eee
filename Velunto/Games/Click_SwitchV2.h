#pragma once

#include "Click_Switch.h"

namespace Velunto::Games {

// Click switching that waits for the colour: clicks on the pictures do
// nothing until the child has clicked the colour clip once; from then on
// they toggle as in Click_Switch for the rest of the screen's life.
class Click_SwitchV2 : public Click_Switch {
 public:
  // The arguments of Init but the container; `color` names the colour clip.
  struct Args {
    int _btnDefaultFrame = 1;
    int _btnJumpFrame = 2;
    std::vector<int> _ans;
    int btnCount = 0;
    std::string color = "color0";
    std::string btnName = "btn";
  };
  static constexpr const char* kName = "Click_SwitchV2";
  void Init(int _btnDefaultFrame, int _btnJumpFrame, std::vector<int> _ans, int btnCount, rt::Clip* container,
            rt::Clip* color, const std::string& btnName = "btn");
  void Init(const Args& a, rt::Clip* container);

  bool SelectedColor() const { return selectedColor; }

 protected:
  void OnBtnClick(int index) override;

  bool selectedColor = false;
};

}  // namespace Velunto::Games
