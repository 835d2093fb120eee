#pragma once

// A small screen made from a list of item names, for running a mechanic made
// by its adapter next to one initialised by hand: every item is an instance
// of one library kind (a 60 x 60 square centred on its registration point, a
// text field "txt" and six stopped frames), so that copies made from it are
// full items. Item k of the list lies in cell k of a grid of 100 x 100 cells;
// "a/b" names item b inside item a (which comes earlier in the list), placed
// so that it still lies in its own cell. Nothing overlaps until the pieces
// move. "host", the container that receives copies, is an empty clip at the
// screen's origin.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Velunto/ItemValues.h"
#include "runtime/Clip.h"
#include "runtime/MovieContext.h"
#include "runtime/MovieData.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace adapter_fixture {

inline std::shared_ptr<rt::MovieData> Library() {
  auto m = std::make_shared<rt::MovieData>();
  rt::KindData face;
  face.name = "face";
  face.type = rt::Item::Type::Shape;
  face.graphics.BeginFill(0x3366CC);
  face.graphics.DrawRect(-30, -30, 60, 60);
  face.graphics.EndFill();
  m->kinds["face"] = face;
  rt::KindData txt;
  txt.name = "txtf";
  txt.type = rt::Item::Type::Text;
  txt.width = 60;
  txt.height = 30;
  m->kinds["txtf"] = txt;
  rt::KindData item;
  item.name = "item";
  item.frames = 6;
  rt::FrameAction stop;
  stop.op = rt::FrameAction::Op::Stop;
  item.actions[1] = {stop};
  auto place = [](int id, const std::string& kind, const std::string& name, double x, double y) {
    rt::Placement p;
    p.id = id;
    p.kind = kind;
    p.name = name;
    p.from = 1;
    p.to = 6;
    rt::KeyState k;
    k.matrix.tx = x;
    k.matrix.ty = y;
    p.keys = {k};
    return p;
  };
  item.placements = {place(1, "face", "", 0, 0), place(2, "txtf", "txt", -30, -15)};
  m->kinds["item"] = item;
  rt::KindData top;
  top.name = "top";
  m->kinds["top"] = top;
  m->top = "top";
  return m;
}

struct Screen {
  rt::Stage stage{1280, 720, 24};
  std::shared_ptr<rt::MovieContext> movie = std::make_shared<rt::MovieContext>(Library(), "");
  std::shared_ptr<rt::Clip> screen = std::make_shared<rt::Clip>();

  explicit Screen(const std::vector<std::string>& names) {
    stage.Root().AddChild(screen);
    for (size_t k = 0; k < names.size(); ++k) {
      const std::string& path = names[k];
      const size_t slash = path.rfind('/');
      rt::Clip* parent = slash == std::string::npos ? screen.get() : Clip(path.substr(0, slash));
      if (path == "host") {
        auto host = std::make_shared<rt::Clip>();
        host->SetName(path);
        parent->AddChild(host);
        continue;
      }
      auto c = std::static_pointer_cast<rt::Clip>(movie->Instantiate("item"));
      c->GotoAndStop(1);
      c->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
      const rt::Point at = parent->GlobalToLocal(Cell(k));
      c->SetXY(at.x, at.y);
      parent->AddChild(c);
    }
  }

  static rt::Point Cell(size_t k) { return {60.0 + 100.0 * (k % 12), 60.0 + 100.0 * (k / 12)}; }

  // The item at a path of names below the screen, or null.
  rt::Item* At(const std::string& path) const {
    rt::Item* item = screen.get();
    std::istringstream parts(path);
    for (std::string part; item && std::getline(parts, part, '/');) {
      auto* c = dynamic_cast<rt::Clip*>(item);
      item = c ? c->Child(part) : nullptr;
    }
    return item;
  }
  rt::Clip* Clip(const std::string& path) const { return dynamic_cast<rt::Clip*>(At(path)); }
  // An item's registration point (its square's centre) on the stage.
  rt::Point Centre(const std::string& path) const { return At(path)->LocalToGlobal({0, 0}); }

  // The path of an item below the screen ("#i" for an unnamed child i),
  // "null", or "elsewhere" for an item outside the screen.
  std::string Name(const rt::Item* item) const {
    if (!item) return "null";
    std::string path;
    for (const rt::Item* at = item; at != screen.get(); at = at->Parent()) {
      const rt::Clip* parent = at->Parent();
      if (!parent) return "elsewhere";
      const std::string own = at->Name().empty() ? "#" + std::to_string(parent->ChildIndex(at)) : at->Name();
      path = path.empty() ? own : own + "/" + path;
    }
    return path.empty() ? "screen" : path;
  }
  template <class List>
  std::string Names(const List& items) const {
    std::string out;
    for (const auto* item : items) out += (out.empty() ? "" : ",") + Name(item);
    return out;
  }

  // Every item below the screen in child order, one line each, with what a
  // mechanic changes on it: transform, look, frame, text, drawing and the
  // values the shell keeps for it.
  std::vector<std::string> Tree() const {
    std::vector<std::string> out;
    Describe(*screen, out);
    return out;
  }

  // ---- the child's hand
  void Frame() { stage.Tick(1000.0 / 24); }
  void ClickAt(rt::Point p) {
    stage.PointerMove(p.x, p.y);
    stage.PointerDown(p.x, p.y);
    stage.PointerUp(p.x, p.y);
    Frame();
  }
  void Click(const std::string& path) { ClickAt(Centre(path)); }
  // Press at `from`, move halfway and on to `to`, release there; a frame
  // after each step (per-frame followers see every point).
  void DragAt(rt::Point from, rt::Point to) {
    stage.PointerMove(from.x, from.y);
    Frame();
    stage.PointerDown(from.x, from.y);
    Frame();
    stage.PointerMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    Frame();
    stage.PointerMove(to.x, to.y);
    Frame();
    stage.PointerUp(to.x, to.y);
    Frame();
  }
  // Drags item `what` by its centre onto the centre of item `onto`.
  void Drag(const std::string& what, const std::string& onto) { DragAt(Centre(what), Centre(onto)); }

 private:
  void Describe(const rt::Clip& parent, std::vector<std::string>& out) const {
    for (const auto& child : parent.Children()) {
      const rt::Item& i = *child;
      std::ostringstream s;
      s.precision(10);
      const rt::ColorTransform& ct = i.GetColorTransform();
      s << Name(&i) << " kind " << i.KindName() << " at " << i.X() << "," << i.Y() << " rot " << i.Rotation()
        << " scale " << i.ScaleX() << "," << i.ScaleY() << (i.Visible() ? "" : " hidden") << " alpha " << i.Alpha()
        << " tint " << ct.redMultiplier << "," << ct.greenMultiplier << "," << ct.blueMultiplier << ","
        << ct.redOffset << "," << ct.greenOffset << "," << ct.blueOffset << " filters " << i.Filters().size()
        << (i.MouseEnabled() ? "" : " through");
      if (auto* c = dynamic_cast<const rt::Clip*>(&i))
        s << " frame " << c->CurrentFrame() << (c->MouseChildren() ? "" : " sealed");
      if (auto* t = dynamic_cast<const rt::TextField*>(&i)) s << " text \"" << t->Text() << "\"";
      if (auto* sh = dynamic_cast<const rt::Shape*>(&i)) s << " drawing " << sh->Gfx().Commands().size();
      if (auto* v = dynamic_cast<const Velunto::ItemValues*>(i.Slot())) {
        s << " home ";
        if (v->pos) s << v->pos->x << "," << v->pos->y;
        if (v->trans) s << " trans " << v->trans->a << "," << v->trans->b << "," << v->trans->c << "," << v->trans->d
                        << "," << v->trans->tx << "," << v->trans->ty;
        s << " belong " << v->belong << " ans " << v->ans << " copyScale " << v->scaleValue << " oriScale "
          << v->oriScaleX << "," << v->oriScaleY;
      }
      out.push_back(s.str());
      if (auto* c = dynamic_cast<const rt::Clip*>(&i)) Describe(*c, out);
    }
  }
};

}  // namespace adapter_fixture
