/*
 * Turns pairs of clicks into exclusive links and compares each item's partner with its answer
 * entry. ItemClick alternates between picking an item into crtBtn and joining it to a second one,
 * dissolving older links on the way so that the book holds at most one per item. Setup is kept
 * apart from InitState so that a derived class can attach handlers of its own in between, and
 * ClicksEnabled and Skipped let it change when clicks count and which items are judged.
 */
#include "Velunto/Games/Link_Single.h"

#include "runtime/Clip.h"
#include "runtime/Log.h"

namespace Velunto::Games {

void Link_Single::Init(const std::string& _btnName, const std::vector<int>& answer, rt::Clip* _container) {
  Setup(_btnName, answer, _container);
  InitState();
}

void Link_Single::Setup(const std::string& _btnName, const std::vector<int>& answer, rt::Clip* _container) {
  lineHelper = std::make_shared<DrawLine>();
  btnName = _btnName;
  ansArray = answer;
  container = _container;
  btns.assign(answer.size(), nullptr);
  std::weak_ptr<Link_Single> weak = weak_from_this();
  for (std::size_t i = 0; i < answer.size(); ++i) {
    rt::Item* btn = container ? container->Child(btnName + std::to_string(i)) : nullptr;
    btns[i] = btn;
    if (!btn) continue;
    btn->On(rt::ev::Click, [weak, i](rt::Event&) {
      if (auto self = weak.lock()) self->ItemClick(static_cast<int>(i));
    });
  }
}

void Link_Single::InitState() {
  crtBtn = -1;
  links.Reset(btns.size());
  UnableGame();
  if (lineHelper) lineHelper->InitLine(lineThickness, lineColor, container);
}

void Link_Single::UnableGame() {
  if (!lineHelper) return;
  lineHelper->StopLine();
  lineHelper->ClearLines();
}

int Link_Single::Partner(int i) const {
  const std::vector<int>& partners = links.Partners(i);
  return partners.empty() ? -1 : partners.front();
}

rt::Item* Link_Single::Line(int i) const { return links.Line(i); }

void Link_Single::Unlink(int i) {
  // The book is cleared first, but the returned list still owns the lines, so each one is alive
  // while the helper takes it off.
  for (const auto& line : links.Remove(i)) lineHelper->DelLine(line.get());
}

void Link_Single::ItemClick(int i) {
  if (!ClicksEnabled()) return;
  if (crtBtn < 0) {
    // Picking up a linked item frees it at once, so cancelling the selection afterwards does not
    // bring the old link back.
    if (Partner(i) >= 0) Unlink(i);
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
  // The first item was freed by its own click, so only the second can still be linked. With 0 and
  // 1 linked, clicking 2 and then 1 dissolves 0-1, joins 2-1 and leaves item 0 alone.
  if (Partner(i) >= 0) Unlink(i);
  rt::Item* line = lineHelper->GetCrtLine();
  links.Add(crtBtn, i, line ? line->Self() : nullptr);
  crtBtn = -1;
}

bool Link_Single::Skipped(int entry, bool) const { return entry < 0; }

bool Link_Single::Check() const {
  for (std::size_t i = 0; i < btns.size(); ++i) {
    int partner = Partner(static_cast<int>(i));
    rt::Log::Write("link " + (partner < 0 ? std::string("null") : std::to_string(partner)));
    int entry = ansArray[i];
    // A skipped item passes whatever its link: with answer {1, 0, -1} and 0-1 linked, items 0 and
    // 1 match and item 2 is not compared.
    if (Skipped(entry, partner >= 0)) continue;
    if (partner < 0 || partner != entry) return false;
  }
  return true;
}

void Link_Single::Init(const Args& a, rt::Clip* container) { Init(a.btnName, a.answer, container); }

}  // namespace Velunto::Games
