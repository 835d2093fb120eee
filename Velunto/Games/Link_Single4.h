#pragma once

#include "Velunto/Games/Link_Single.h"

namespace Velunto::Games {

// Linking pairs as Link_Single, locked until the child has clicked the colour
// clip once (it stays unlocked for good, InitState included; the line colour
// does not change). Answer entries: k >= 0 the partner item i must have, -1
// not judged, -2 item i must stay unlinked.
class Link_Single4 : public Link_Single {
 public:
  // The arguments of Init but the container; `color` names the colour clip.
  struct Args {
    std::string btnName = "btn";
    std::vector<int> answer;
    std::string color = "color0";
  };
  static constexpr const char* kName = "Link_Single4";
  // As Link_Single::Init; `color` is the colour clip that unlocks the items.
  void Init(const std::string& btnName, const std::vector<int>& answer, rt::Clip* container, rt::Item* color);
  void Init(const Args& a, rt::Clip* container);

  bool ColorSelected() const { return colorSelected; }

 protected:
  bool ClicksEnabled() const override { return colorSelected; }
  bool Skipped(int entry, bool linked) const override;

  bool colorSelected = false;
};

}  // namespace Velunto::Games
