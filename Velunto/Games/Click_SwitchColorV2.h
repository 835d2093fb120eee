#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Clip.h"

namespace Velunto::Games {

// Painting pictures by frames: the child picks one of several colour clips
// and every click on a picture paints it in that colour's frame, or clears
// it when it already shows that frame. Picture frame 1 is unpainted; frame
// k + 1 is painted in the colour whose clip shows frame k.
class Click_SwitchColorV2 : public std::enable_shared_from_this<Click_SwitchColorV2> {
 public:
  // The arguments of Init but the container, by their names.
  struct Args {
    std::string btnName = "Btn";
    int btnCount = 0;
    std::vector<int> colorIndexs;
    std::vector<int> _ans;
  };
  static constexpr const char* kName = "Click_SwitchColorV2";
  // Finds btnName + 0 .. btnName + (btnCount - 1) and "color0" ..
  // "color" + (n - 1), n = colorIndexs.size(); colour clip i shows frame
  // colorIndexs[i]. Does not restart: no colour is chosen until the child
  // picks one or Restart runs.
  void Init(const std::string& btnName, int btnCount, const std::vector<int>& colorIndexs, std::vector<int> _ans,
            rt::Clip* container);
  void Init(const Args& a, rt::Clip* container);
  // Colour clip 0 chosen (paint frame 2), every picture unpainted.
  void Restart();
  // Exact colours: picture i's frame - 1 equals entry i (0 = unpainted).
  bool Check(const std::optional<std::vector<int>>& _ans = std::nullopt) const;
  // Painted or not: entry 0 requires frame 1, any other entry another frame.
  bool CheckIngoreColor(const std::optional<std::vector<int>>& _ans = std::nullopt) const;

  std::vector<rt::Clip*> Btns() const;
  std::vector<rt::Clip*> Colors() const;
  // The frame a picture click paints; 0 while no colour is chosen.
  int CrtColor() const { return crtColor; }
  const std::vector<int>& Ans() const { return ans; }

 private:
  void OnColorClick(rt::Clip& color);
  void OnBtnClick(int index);
  void Light(int index);

  std::vector<std::weak_ptr<rt::Clip>> btns;
  std::vector<std::weak_ptr<rt::Clip>> colors;
  std::vector<int> ans;
  int crtColor = 0;
};

}  // namespace Velunto::Games
