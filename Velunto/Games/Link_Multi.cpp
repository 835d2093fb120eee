/*
 * Turns pairs of clicks into links and judges them against lists of acceptable partners. The first
 * click stores the item in crtBtn and starts a line; the second stops the line and either cancels
 * the selection or records the link in the book. Init has to come first, since it creates the line
 * helper and attaches the clicks, and Check then reads only what the clicks left in the book.
 */
#include "Velunto/Games/Link_Multi.h"

#include <algorithm>

#include "runtime/Clip.h"

namespace Velunto::Games {

void Link_Multi::Init(const std::string& _btnName, const std::vector<std::vector<int>>& answer,
                      rt::Clip* _container) {
  lineHelper = std::make_shared<DrawLine>();
  btnName = _btnName;
  ansArray = answer;
  container = _container;
  // Has to be sized before InitState below, which takes the number of items in the link book from
  // it.
  btns.assign(answer.size(), nullptr);
  std::weak_ptr<Link_Multi> weak = weak_from_this();
  for (std::size_t i = 0; i < answer.size(); ++i) {
    rt::Item* btn = container ? container->Child(btnName + std::to_string(i)) : nullptr;
    btns[i] = btn;
    if (!btn) continue;
    btn->On(rt::ev::Click, [weak, i](rt::Event&) {
      if (auto self = weak.lock()) self->ItemClick(static_cast<int>(i));
    });
  }
  InitState();
}

void Link_Multi::InitState() {
  crtBtn = -1;
  links.Reset(btns.size());
  UnableGame();
  if (lineHelper) lineHelper->InitLine(lineThickness, lineColor, container);
}

void Link_Multi::UnableGame() {
  if (!lineHelper) return;
  lineHelper->StopLine();
  lineHelper->ClearLines();
}

const std::vector<int>& Link_Multi::Links(int i) const { return links.Partners(i); }

void Link_Multi::ItemClick(int i) {
  if (crtBtn < 0) {
    crtBtn = i;
    lineHelper->StartDraw();
    return;
  }
  lineHelper->StopLine();
  if (i == crtBtn) {
    crtBtn = -1;
    lineHelper->ClearLastLine();
    return;
  }
  // The book shares ownership of the line. A null line still records the link, so the check does
  // not depend on the drawing.
  rt::Item* line = lineHelper->GetCrtLine();
  links.Add(crtBtn, i, line ? line->Self() : nullptr);
  crtBtn = -1;
}

bool Link_Multi::Check() const {
  for (std::size_t i = 0; i < ansArray.size(); ++i) {
    const auto& entry = ansArray[i];
    if (entry.empty()) continue;
    const std::vector<int>& partners = links.Partners(static_cast<int>(i));
    if (partners.empty()) return false;
    // Neither order nor repeats matter, and not every acceptable partner is needed: with entry {1,
    // 2}, partners {2} and {2, 2} pass, while {2, 3} fails on 3.
    for (int partner : partners)
      if (std::find(entry.begin(), entry.end(), partner) == entry.end()) return false;
  }
  return true;
}

void Link_Multi::Init(const Args& a, rt::Clip* container) { Init(a.btnName, a.answer, container); }

}  // namespace Velunto::Games
