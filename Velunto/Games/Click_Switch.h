#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Clip.h"

namespace Velunto::Games {

// Pictures that the child clicks to switch between two of their frames: a
// click on a picture showing the default frame sends it to the jump frame;
// any other click sends it back to the default frame. The answer gives, per
// picture, the frame it must show.
class Click_Switch : public std::enable_shared_from_this<Click_Switch> {
 public:
  // The arguments of Init but the container, by their names.
  struct Args {
    int _btnDefaultFrame = 1;
    int _btnJumpFrame = 2;
    std::vector<int> _ans;
    int btnCount = 0;
    std::string btnName = "btn";
  };
  static constexpr const char* kName = "Click_Switch";
  virtual ~Click_Switch() = default;

  // Finds btnName + 0 .. btnName + (btnCount - 1) among the container's
  // children, attaches the click handlers and restarts.
  void Init(int _btnDefaultFrame, int _btnJumpFrame, std::vector<int> _ans, int btnCount, rt::Clip* container,
            const std::string& btnName = "btn");
  void Init(const Args& a, rt::Clip* container);
  // Every picture to the default frame.
  void Restart();
  // Whether picture i shows entry i, for every entry of the given answer (the
  // stored one when none is given). Pictures beyond the answer are not judged.
  bool Check(const std::optional<std::vector<int>>& _ans = std::nullopt) const;

  // The pictures in index order (null where a picture is missing).
  std::vector<rt::Clip*> Btns() const;
  int BtnDefaultFrame() const { return btnDefaultFrame; }
  int BtnJumpFrame() const { return btnJumpFrame; }
  const std::vector<int>& Ans() const { return ans; }

 protected:
  void FindBtns(int btnCount, rt::Clip* container, const std::string& btnName);
  virtual void OnBtnClick(int index);
  void Toggle(rt::Clip& btn) const;

  std::vector<std::weak_ptr<rt::Clip>> btns;
  std::vector<int> ans;
  int btnDefaultFrame = 1;
  int btnJumpFrame = 2;
};

}  // namespace Velunto::Games
