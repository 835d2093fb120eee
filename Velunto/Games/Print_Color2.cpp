/*
 * Runs a colouring task in which a palette click sets the current colour and its index, and a
 * region click paints the region and stores that index in the region's own values. Check compares
 * the stored indices with the answer, not the painted colours. Clips are held by weak reference:
 * one that has gone is passed over by clicks and Restart and counts as blank in Check. Init ends
 * with Restart, which sets the starting colour that later clicks rely on.
 */
#include "Print_Color2.h"

#include "Velunto/Common.h"
#include "Velunto/Games/ItemHelpers.h"
#include "Velunto/ItemValues.h"
#include "runtime/Event.h"
#include "runtime/Log.h"

namespace Velunto::Games {

void Print_Color2::Init(const std::string& _btnName, int btnCount, std::vector<uint32_t> _colors,
                        std::optional<std::vector<int>> _ans, rt::Clip* container, uint32_t _defaultColor) {
  defaultColor = _defaultColor;
  colors = std::move(_colors);
  btnName = _btnName;
  // Without an answer each region gets -2, the blank value. A count below zero gives an empty
  // list, as it would otherwise turn into a huge size.
  ans = _ans ? std::move(*_ans) : std::vector<int>(btnCount > 0 ? btnCount : 0, -2);

  std::weak_ptr<Print_Color2> weak = weak_from_this();
  btns = ClickableClips(container, btnName, btnCount, [weak](int i) {
    if (auto self = weak.lock()) self->OnRegionClick(i);
  });
  btnColorArray.clear();
  for (size_t k = 0; k < colors.size(); ++k) {
    auto button = ClipChild(container, "btnC" + std::to_string(k));
    // Added even when the button is missing, so that a position in this list stays equal to the
    // palette index. OnColorClick depends on that to highlight the chosen button.
    btnColorArray.push_back(button);
    if (!button) continue;
    button->On(rt::ev::Click, [weak](rt::Event& e) {
      auto self = weak.lock();
      if (self && e.CurrentTarget()) self->OnColorClick(*e.CurrentTarget());
    });
  }
  Restart();
}

void Print_Color2::OnColorClick(const rt::Item& button) {
  int k = IndexAfter(button.Name(), "btnC");
  // The index comes from the button's name, so it is checked before it is used on the palette.
  if (k < 0 || k >= static_cast<int>(colors.size())) return;
  currentColor = colors[k];
  crtColorIndex = k;
  for (size_t j = 0; j < btnColorArray.size(); ++j)
    if (auto b = btnColorArray[j].lock()) b->GotoAndStop(static_cast<int>(j) == k ? 2 : 1);
}

void Print_Color2::OnRegionClick(int index) {
  if (auto region = btns[index].lock()) Fill(*region, currentColor, crtColorIndex);
}

void Print_Color2::Fill(rt::Clip& region, uint32_t color, int index) {
  Common::getInstance().SetColor(&region, color);
  Vals(region).ans = index;
}

void Print_Color2::Restart() {
  // Blank means the stored index -2, not the colour: a region filled from a palette entry equal to
  // defaultColor still counts as filled.
  for (auto& w : btns)
    if (auto region = w.lock()) Fill(*region, defaultColor, -2);
  for (auto& w : btnColorArray)
    if (auto b = w.lock()) b->GotoAndStop(1);
  if (!btnColorArray.empty())
    if (auto b = btnColorArray[0].lock()) b->GotoAndStop(2);
  crtColorIndex = 0;
  currentColor = colors.empty() ? defaultColor : colors[0];
}

bool Print_Color2::Fails(int entry, int value) const {
  // Entry -1 accepts any fill, so values 0 and 3 pass and -2 fails. Other entries need an exact
  // match, which makes entry -2 accept only a blank region.
  if (entry == -1) return value == -2;
  return value != entry;
}

bool Print_Color2::Check(const std::optional<std::vector<int>>& _ans) const {
  const std::vector<int>& a = _ans ? *_ans : ans;
  for (size_t i = 0; i < btns.size(); ++i) {
    auto region = btns[i].lock();
    int value = region ? Vals(*region).ans : -2;
    if (i >= a.size()) {
      // No entry for this region: it can never pass.
      rt::Log::Write(std::to_string(value));
      rt::Log::Write("none");
      return false;
    }
    if (Fails(a[i], value)) {
      // A blank region that fails entry -1 ends the check without a log line; other mismatches log
      // the stored value, then the expected one.
      if (a[i] != -1) {
        rt::Log::Write(std::to_string(value));
        rt::Log::Write(std::to_string(a[i]));
      }
      return false;
    }
  }
  rt::Log::Write("cheer");
  return true;
}

std::vector<rt::Clip*> Print_Color2::Btns() const { return Raw(btns); }
std::vector<rt::Clip*> Print_Color2::BtnColorArray() const { return Raw(btnColorArray); }

void Print_Color2::Init(const Args& a, rt::Clip* container) {
  Init(a._btnName, a.btnCount, a._colors, a._ans, container, a._defaultColor);
}

}  // namespace Velunto::Games
