#pragma once

// The one place that knows each mechanic class: an adapter per class, kept in
// one registry. Everything that needs to know what a mechanic of the
// catalogue takes, looks up or accepts (the screens, the builders, the
// content generator, the validity tests) asks its adapter.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "MechanicSpec.h"

namespace rt {
class Clip;
}

namespace catalogue {

// What an item that a mechanic looks up is to it, so that the content can
// draw and place it: something dragged, a place it is dropped on, a tile
// copies are taken from, and so on.
enum class ItemRole {
  Piece,         // dragged by the child; `holds` says nothing
  Area,          // a place pieces are dropped on; takes `holds` pieces
  TrayTile,      // stays put; a press makes a copy of it
  Host,          // the empty container that receives copies
  Region,        // painted flat in the chosen colour by a click
  ColourButton,  // chooses a colour: frame 1 not chosen, 2 chosen
  ColourClip,    // clicked once to unlock, or picks a paint frame; may hold "light"
  LinkCard,      // clicked in pairs to be joined by a line
  Switch,        // clicked to change its frame
  Stamp,         // stamped by a click in the chosen colour's frame
  Pen,           // carried under the pointer while chosen
  PenBoard,      // where pens are put back
  BoardPart,     // a part of the drawing board (surface, pen, tool boards)
  TrayPart,      // a part of a scrolling building tray (panel, window, menu)
  Tool,          // a button of a board: rotate, open the tray, a thickness
};

struct RoleOfItem {
  std::string name{};  // as LookedUp names it; "a/b" for a child of an item
  ItemRole role = ItemRole::Piece;
  int frames = 1;         // frames it holds
  int rest = 1;           // the frame it shows at the start and after a restart
  bool txt = false;       // holds a text field "txt"
  std::string label{};    // what its "txt" shows at the start
  int holds = 1;          // Area: how many pieces it may take at once
  int index = 0;          // its index among the items of its role and prefix
  // ColourButton: the colour it chooses, when the mechanic fixes it;
  // Stamp, Pen, ColourClip: frame 1 + k (Pen: frame k + 1) shows colour k.
  std::optional<uint32_t> colour{};
  bool light = false;     // ColourClip: holds a child "light" that marks it chosen
  bool lit = false;       // ColourClip: its "light" shows at the start
};

// A mechanic running on a screen, made by its adapter.
class Running {
 public:
  virtual ~Running() = default;
  // The mechanic's restart (Restart, or InitState for the linking mechanics).
  virtual void Restart() = 0;
  // One check operation ("Check", "Check2", ...) against `answer`, or against
  // the stored answer when `answer` is null. An operation the class does not
  // have, or an answer of the wrong shape, writes a line to the debug log and
  // gives false.
  virtual bool Check(const std::string& op, const Value& answer) = 0;

  // The mechanic object itself, for a screen's own rule; null when it is of
  // another class.
  template <class M>
  M* As() const {
    return Type() == typeid(M) ? static_cast<M*>(Object()) : nullptr;
  }

 protected:
  virtual const std::type_info& Type() const = 0;
  virtual void* Object() const = 0;
};

class MechanicAdapter {
 public:
  virtual ~MechanicAdapter() = default;

  virtual std::string Class() const = 0;
  // Init, InitGame or InitDrawWithTools.
  virtual std::string InitOp() const = 0;
  // The screen field that holds it: "print", "draw", or "game" (the screen
  // names a second one "game0").
  virtual std::string Field() const { return "game"; }
  // The check operations it has.
  virtual std::vector<std::string> CheckOps() const = 0;

  virtual Value Json(const MechanicSpec& m) const = 0;
  // The names of the screen items it looks up when it starts.
  virtual std::vector<std::string> LookedUp(const MechanicSpec& m) const = 0;
  // Pieces (tray items, regions, link items) it runs, and areas it judges.
  virtual int Pieces(const MechanicSpec& m) const = 0;
  virtual int Areas(const MechanicSpec&) const { return 0; }
  // Every looked-up item with its role, in the order LookedUp gives them,
  // plus the children the mechanic finds inside them. By default every item
  // is a plain piece.
  virtual std::vector<RoleOfItem> Roles(const MechanicSpec& m) const {
    std::vector<RoleOfItem> out;
    for (const std::string& name : LookedUp(m)) out.push_back({.name = name});
    return out;
  }
  // A plain description of one of its items, for a screen that gives none.
  virtual std::string Picture(const MechanicSpec& m, const std::string& item) const = 0;

  // What is wrong with its arguments for this volume, "" when nothing.
  virtual std::string RangeFault(const MechanicSpec& m) const = 0;
  // Why no child could meet the check `op` with `answer` (null: the stored
  // answer) within its pieces, limits and counts; "" when one can.
  virtual std::string Unsolvable(const MechanicSpec& m, const std::string& op, const Value& answer) const = 0;

  // Creates the mechanic and runs its initialising operation on `container`.
  virtual std::unique_ptr<Running> Create(const MechanicSpec& m, rt::Clip* container) const = 0;
};

// The adapter of a class, or null.
const MechanicAdapter* FindAdapter(const std::string& cls);
// The adapter of a mechanic of the catalogue; throws std::logic_error for a
// class that has none.
const MechanicAdapter& AdapterOf(const MechanicSpec& m);
// Every class that has an adapter, in registry order.
std::vector<std::string> AdapterClasses();

}  // namespace catalogue
