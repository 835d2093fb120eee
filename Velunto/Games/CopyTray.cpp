/*
 * Hands out limited numbers of copies of tile clips. Setup connects each tile to Take, which tests
 * the tile's limit, lets MakeCopy build the copy and start its drag, and then books it in the list
 * and the count. The copy's own press and release handlers carry on from there, and a release
 * reports through onDrop. The handlers reach one shared State through weak pointers, and Refill
 * undoes what Take has booked.
 */
#include "Velunto/Games/CopyTray.h"

#include "Velunto/Common.h"
#include "Velunto/Games/ItemHelpers.h"
#include "Velunto/Games/Pieces.h"
#include "Velunto/ItemValues.h"
#include "runtime/Clip.h"
#include "runtime/TextField.h"

namespace Velunto::Games {

struct CopyTray::State {
  rt::Clip* container = nullptr;
  std::vector<rt::Clip*> tiles;
  std::vector<int> limits;
  std::vector<int> counts;
  std::vector<std::optional<double>> copyScales;
  Options options;
  std::shared_ptr<ItemList> copies = std::make_shared<ItemList>();
  std::weak_ptr<rt::Item> current;
};

// One state for the tray's whole life: the handlers of an earlier Setup stay
// on their tiles and keep answering.
CopyTray::CopyTray() : state_(std::make_shared<State>()) {}

void CopyTray::Setup(rt::Clip* container, rt::Clip* panel, const std::string& prefix, int count,
                     std::vector<int> limits, Options options) {
  State& s = *state_;
  s.container = container;
  s.limits = std::move(limits);
  s.options = std::move(options);
  std::weak_ptr<State> weak = state_;
  s.tiles.clear();
  if (container) {
    s.tiles = Pieces<rt::Clip>(panel, prefix, count, "", [weak](int i) {
      if (auto st = weak.lock()) Take(st, i);
    });
  }
  // Both lists are sized anew to the tiles found, so a Setup drops scales given earlier and
  // SetCopyScale has to follow it.
  s.counts.assign(s.tiles.size(), 0);
  s.copyScales.assign(s.tiles.size(), std::nullopt);
}

void CopyTray::SetCopyScale(int i, double scale) {
  if (i >= 0 && static_cast<size_t>(i) < state_->copyScales.size()) state_->copyScales[i] = scale;
}

rt::Clip* CopyTray::Host() const {
  return state_->container ? state_->container->ChildAs<rt::Clip>("host") : nullptr;
}

const std::vector<rt::Clip*>& CopyTray::Tiles() const { return state_->tiles; }

std::shared_ptr<const CopyTray::ItemList> CopyTray::Copies() const { return state_->copies; }

rt::Item* CopyTray::Current() const { return state_->current.lock().get(); }

void CopyTray::Take(const std::shared_ptr<State>& s, int i) {
  // A handler left by an earlier Setup may bring an index beyond the present lists, so both sizes
  // are tested before either is read.
  if (i < 0 || static_cast<size_t>(i) >= s->tiles.size() || static_cast<size_t>(i) >= s->limits.size()) return;
  if (s->counts[i] >= s->limits[i]) return;
  rt::Item* copy = MakeCopy(s, i);
  // A copy that could not be made is not counted, so the tile keeps its allowance.
  if (!copy) return;
  s->copies->push_back(copy->Self());
  s->counts[i] += 1;
  // With a limit of 2, the first copy brings the count to 1 and the tile stays; the second brings
  // it to 2 and hides it.
  if (s->counts[i] >= s->limits[i]) s->tiles[i]->SetVisible(false);
}

rt::Item* CopyTray::MakeCopy(const std::shared_ptr<State>& s, int i) {
  rt::Clip* tile = s->tiles[i];
  rt::Clip* host = s->container ? s->container->ChildAs<rt::Clip>("host") : nullptr;
  if (!tile || !host) return nullptr;
  rt::Item* copy = Common::getInstance().CopyItem(tile, "", host);
  if (!copy) return nullptr;
  if (const auto& scale = s->copyScales[i])
    copy->SetScale(*scale, *scale);
  else
    copy->SetScale(tile->ScaleX(), tile->ScaleY());
  copy->SetXY(host->MouseX(), host->MouseY());
  copy->StartDrag(true);
  if (rt::TextField* from = Txt(tile))
    if (rt::TextField* to = Txt(copy)) to->SetText(from->Text());

  // The state's list owns the copy and the copy holds these handlers, so a strong pointer here
  // would close an ownership cycle.
  std::weak_ptr<State> weak = s;
  copy->On(rt::ev::Press, [weak](rt::Event& e) {
    auto st = weak.lock();
    if (!st) return;
    rt::Item* c = e.CurrentTarget();
    c->StartDrag(false);
    if (st->options.raiseOnPress) Common::getInstance().SetTop(c);
  });
  copy->On(rt::ev::Release, [weak](rt::Event& e) {
    auto st = weak.lock();
    if (!st) return;
    rt::Item* c = e.CurrentTarget();
    c->StopDrag();
    // Set before onDrop runs, so the callback already finds this copy through Current.
    st->current = c->Self();
    if (st->options.onDrop) st->options.onDrop(*c);
  });
  return copy;
}

void CopyTray::Refill() {
  State& s = *state_;
  s.current.reset();
  s.counts.assign(s.tiles.size(), 0);
  for (rt::Clip* tile : s.tiles) {
    if (!tile) continue;
    GoHome(tile);
    tile->SetRotation(0);
    tile->SetVisible(true);
  }
  Common::getInstance().ClearMcChildren(Host());
  s.copies = std::make_shared<ItemList>();
}

}  // namespace Velunto::Games
