#pragma once

// A small movie library for the copy mechanics: tiles are clips holding a
// filled square "bg" and a text field "txt", made through a movie context so
// that a new instance of a tile is a full tile.
#include <memory>
#include <string>

#include "runtime/Clip.h"
#include "runtime/MovieContext.h"
#include "runtime/MovieData.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace copy_fixture {

inline rt::Placement Place(int id, const std::string& kind, const std::string& name) {
  rt::Placement p;
  p.id = id;
  p.kind = kind;
  p.name = name;
  p.keys = {rt::KeyState{}};
  return p;
}

inline void AddSquareKind(rt::MovieData& m, const std::string& kind, double size) {
  rt::KindData sq;
  sq.name = kind + "_sq";
  sq.type = rt::Item::Type::Shape;
  sq.graphics.BeginFill(0x3366CC);
  sq.graphics.DrawRect(0, 0, size, size);
  sq.graphics.EndFill();
  m.kinds[sq.name] = sq;
}

// "tile": a 60 x 60 square with a text field; "big": a 200 x 200 square with
// a text field; "plain": a 60 x 60 square without text.
inline std::shared_ptr<rt::MovieData> Library() {
  auto m = std::make_shared<rt::MovieData>();
  AddSquareKind(*m, "tile", 60);
  AddSquareKind(*m, "big", 200);
  rt::KindData txt;
  txt.name = "txtf";
  txt.type = rt::Item::Type::Text;
  txt.width = 60;
  txt.height = 30;
  m->kinds["txtf"] = txt;
  for (const char* kind : {"tile", "big"}) {
    rt::KindData k;
    k.name = kind;
    k.placements = {Place(1, std::string(kind) + "_sq", "bg"), Place(2, "txtf", "txt")};
    m->kinds[kind] = k;
  }
  rt::KindData plain;
  plain.name = "plain";
  plain.placements = {Place(1, "tile_sq", "bg")};
  m->kinds["plain"] = plain;
  rt::KindData top;
  top.name = "top";
  m->kinds["top"] = top;
  m->top = "top";
  return m;
}

struct Fixture {
  rt::Stage stage{1280, 720, 24};
  std::shared_ptr<rt::MovieContext> movie = std::make_shared<rt::MovieContext>(Library(), "");
  std::shared_ptr<rt::Clip> screen = std::make_shared<rt::Clip>();

  Fixture() { stage.Root().AddChild(screen); }

  // A clip of a library kind, named and placed in `parent`.
  rt::Clip* Add(rt::Clip* parent, const std::string& kind, const std::string& name, double x, double y) {
    auto c = std::static_pointer_cast<rt::Clip>(movie->Instantiate(kind));
    c->SetName(name);
    c->SetXY(x, y);
    parent->AddChild(c);
    return c.get();
  }
  // An empty clip.
  rt::Clip* AddEmpty(rt::Clip* parent, const std::string& name, double x = 0, double y = 0) {
    auto c = std::make_shared<rt::Clip>();
    c->SetName(name);
    c->SetXY(x, y);
    parent->AddChild(c);
    return c.get();
  }
  // A clip holding a filled rect drawn from its origin.
  rt::Clip* AddBox(rt::Clip* parent, const std::string& name, double x, double y, double w, double h) {
    rt::Clip* c = AddEmpty(parent, name, x, y);
    auto s = std::make_shared<rt::Shape>();
    s->Gfx().BeginFill(0x999999);
    s->Gfx().DrawRect(0, 0, w, h);
    s->Gfx().EndFill();
    c->AddChild(s);
    return c;
  }

  static std::string Text(const rt::Item* item) {
    auto* c = dynamic_cast<const rt::Clip*>(item);
    auto* t = c ? c->ChildAs<rt::TextField>("txt") : nullptr;
    return t ? t->Text() : std::string("<none>");
  }
  void Frame() { stage.Tick(1000.0 / 24); }
  void Press(double x, double y) { stage.PointerDown(x, y); }
  void Move(double x, double y) { stage.PointerMove(x, y); }
  void Release(double x, double y) { stage.PointerUp(x, y); }
  // Press at (x0, y0), move to (x1, y1), release there.
  void DragTo(double x0, double y0, double x1, double y1) {
    Press(x0, y0);
    Move(x1, y1);
    Release(x1, y1);
  }
};

// A building screen: "mcCover" (300 x coverH at the origin), "host",
// "panelHost" (at the origin, holding "bg" 300 x trayH and the pieces "btn" + i
// at (100, 50 + 100 i)), "menu", "btnMenu" and "btnRotate". With hostAbove
// the building area is drawn above the tray.
struct BuildingScreen : Fixture {
  rt::Clip* cover = nullptr;
  rt::Clip* host = nullptr;
  rt::Clip* panel = nullptr;
  rt::Clip* bg = nullptr;
  rt::Clip* menu = nullptr;

  void BuildScreen(int pieces, bool hostAbove, double trayH = 900, double coverH = 600, bool buttons = true) {
    cover = AddBox(screen.get(), "mcCover", 0, 0, 300, coverH);
    if (!hostAbove) host = AddEmpty(screen.get(), "host");
    panel = AddEmpty(screen.get(), "panelHost");
    bg = AddBox(panel, "bg", 0, 0, 300, trayH);
    for (int i = 0; i < pieces; ++i) Add(panel, i == 2 ? "plain" : "tile", "btn" + std::to_string(i), 100, PieceY(i));
    if (hostAbove) host = AddEmpty(screen.get(), "host");
    menu = AddBox(screen.get(), "menu", 1000, 0, 100, 100);
    if (buttons) {
      AddBox(screen.get(), "btnMenu", 1100, 650, 50, 50);
      AddBox(screen.get(), "btnRotate", 1200, 650, 50, 50);
    }
  }
  static double PieceY(int i) { return 50 + 100 * i; }
  rt::Item* Piece(int i) { return panel->Child("btn" + std::to_string(i)); }
  // Presses piece i (with the tray at its place), moves to (x, y) and
  // releases there.
  void CopyTo(int piece, double x, double y) { DragTo(130, PieceY(piece) + 30, x, y); }
  void ClickMenu() { DragTo(1120, 670, 1120, 670); }
  void ClickRotate() { DragTo(1220, 670, 1220, 670); }
};

}  // namespace copy_fixture
