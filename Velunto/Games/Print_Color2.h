#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Clip.h"

namespace Velunto::Games {

// Colouring regions flat: the child picks a colour on one of the buttons
// "btnC0", "btnC1", ... and fills a region by clicking it. Each region
// remembers in its values (ans) the palette index it was last filled with (-2 while
// blank). Answer entries: k >= 0 colour k, -1 some colour, -2 blank.
class Print_Color2 : public std::enable_shared_from_this<Print_Color2> {
 public:
  // The arguments of Init but the container, by their names.
  struct Args {
    std::string _btnName;
    int btnCount = 0;
    std::vector<uint32_t> _colors;
    std::optional<std::vector<int>> _ans{};
    uint32_t _defaultColor = 0xFFFFFF;
  };
  static constexpr const char* kName = "Print_Color2";
  virtual ~Print_Color2() = default;

  // Regions _btnName + 0 .. _btnName + (btnCount - 1); one colour button per
  // palette entry. No answer: every region must stay blank. Restarts.
  void Init(const std::string& _btnName, int btnCount, std::vector<uint32_t> _colors,
            std::optional<std::vector<int>> _ans, rt::Clip* container, uint32_t _defaultColor = 0xFFFFFF);
  void Init(const Args& a, rt::Clip* container);
  // Every region blank, colour 0 chosen.
  void Restart();
  // Every region against its entry of the given (or stored) answer; a region
  // without an entry fails.
  bool Check(const std::optional<std::vector<int>>& _ans = std::nullopt) const;

  std::vector<rt::Clip*> Btns() const;
  std::vector<rt::Clip*> BtnColorArray() const;
  uint32_t CurrentColor() const { return currentColor; }
  int CrtColorIndex() const { return crtColorIndex; }
  uint32_t DefaultColor() const { return defaultColor; }
  const std::vector<int>& Ans() const { return ans; }

 protected:
  // Whether a region holding `value` fails the entry `entry`.
  virtual bool Fails(int entry, int value) const;

 private:
  void OnColorClick(const rt::Item& button);
  void OnRegionClick(int index);
  void Fill(rt::Clip& region, uint32_t color, int index);

  std::vector<std::weak_ptr<rt::Clip>> btns;
  std::vector<std::weak_ptr<rt::Clip>> btnColorArray;
  std::vector<uint32_t> colors;
  uint32_t currentColor = 0;
  int crtColorIndex = 0;
  uint32_t defaultColor = 0xFFFFFF;
  std::vector<int> ans;
  std::string btnName;
};

}  // namespace Velunto::Games
