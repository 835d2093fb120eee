/*
 * Fills answer places with number copies drawn from a CopyTray. Init sets up the tray with a drop
 * callback into Snap, labels the tiles and collects the areas. Snap only moves a released copy;
 * Check finds out afresh which copies cover which area, using the tray's list. Restart leaves the
 * copies to the tray's Refill.
 */
#include "Velunto/Games/Drag_FillNumCopy.h"

#include "Velunto/Games/ItemHelpers.h"
#include "runtime/Clip.h"
#include "runtime/Log.h"
#include "runtime/TextField.h"

namespace Velunto::Games {

void Drag_FillNumCopy::Init(const std::string& btnName, const std::string& _areaName,
                            const std::vector<int>& btnNums, const std::vector<int>& _limits,
                            const std::vector<int>& _ans, rt::Clip* _contaienr) {
  ans = _ans;
  areaName = _areaName;
  container = _contaienr;
  areas.clear();
  std::weak_ptr<Drag_FillNumCopy> weak = weak_from_this();
  CopyTray::Options options;
  options.onDrop = [weak](rt::Item& copy) {
    if (auto self = weak.lock()) self->Snap(copy);
  };
  // The screen serves as both container and panel, so the tiles are looked up directly in it. The
  // tray must be set up before the loop below can label its tiles.
  tray.Setup(container, container, btnName, static_cast<int>(btnNums.size()), _limits, std::move(options));
  if (!container) return;

  for (size_t i = 0; i < btnNums.size(); ++i)
    if (rt::TextField* t = Txt(tray.Tiles()[i])) t->SetText(std::to_string(btnNums[i]));
  for (size_t i = 0; i < _ans.size(); ++i)
    areas.push_back(dynamic_cast<rt::Clip*>(container->Child(_areaName + std::to_string(i))));
  Restart();
}

void Drag_FillNumCopy::Snap(rt::Item& copy) {
  std::shared_ptr<rt::Item> target = copy.DropTarget();
  if (!target) return;
  rt::Clip* holder = target->Parent();
  // The place is sought one level up, in the parent of the item dropped on, and is known by its
  // name: with areaName "area", a parent called "area3" matches. Otherwise the copy stays where it
  // was released.
  if (holder && holder->Name().find(areaName) != std::string::npos) {
    copy.SetXY(holder->X(), holder->Y());
    rt::Log::Write(holder->Name());
    rt::Log::Write("abc");
  }
}

bool Drag_FillNumCopy::Check() { return Check(ans); }

bool Drag_FillNumCopy::Check(const std::vector<int>& expected) {
  // Reading: each area learns the text of the last-made copy whose bounding
  // box covers the area's position.
  std::vector<std::string> read(areas.size());
  for (size_t a = 0; a < areas.size(); ++a) {
    rt::Clip* area = areas[a];
    if (!area) continue;
    for (const auto& copy : *tray.Copies()) {
      if (copy->HitTestPoint(area->X(), area->Y(), false)) {
        rt::TextField* t = Txt(copy.get());
        read[a] = t ? t->Text() : "";
      }
    }
    if (rt::TextField* t = Txt(area)) t->SetText(read[a]);
  }
  // Comparing: the first failing area ends the check. An area without an
  // expected entry fails.
  for (size_t a = 0; a < areas.size(); ++a) {
    if (a >= expected.size()) return false;
    int e = expected[a];
    if (e == -1) {
      // With expected {5, -1}, area 0 must read "5" and area 1 must read nothing; a covering copy
      // whose text is blank also counts as nothing.
      if (!read[a].empty()) return false;
    } else if (read[a] != std::to_string(e)) {
      rt::Log::Write("wrong" + read[a] + " " + std::to_string(e));
      return false;
    }
  }
  return true;
}

void Drag_FillNumCopy::Restart() {
  rt::Log::Write("restart Drag_Free_Copy");
  // Refill also starts an empty copy list, so a Check right after it reads every area as empty.
  tray.Refill();
}

void Drag_FillNumCopy::Init(const Args& a, rt::Clip* _contaienr) {
  Init(a.btnName, a._areaName, a.btnNums, a._limits, a._ans, _contaienr);
}

}  // namespace Velunto::Games
