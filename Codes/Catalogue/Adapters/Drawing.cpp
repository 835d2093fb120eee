// The drawing board.

#include "Adapters.h"
#include "Codes/Catalogue/AdapterKit.h"
#include "Velunto/Games/DrawingBoard.h"

namespace catalogue::adapters {

namespace {

using namespace kit;
using Velunto::Games::DrawingBoard;

// Describes a mechanic without pieces or checks. Its items are fixed by the board itself and not
// by the arguments, so the item lists below ignore the spec they are given.
class BoardAdapter : public NoVerdict<DrawingBoard> {
 public:
  BoardAdapter() : NoVerdict("InitDrawWithTools") {}
  std::string Field() const override { return "draw"; }
  Value Json(const MechanicSpec& m) const override {
    return {{"_container", "root"}, {"boardIndex", A(m).boardIndex}, {"defaultColorIndex", A(m).defaultColorIndex}};
  }
  int Pieces(const MechanicSpec&) const override { return 0; }
  std::vector<std::string> LookedUp(const MechanicSpec&) const override {
    std::vector<std::string> out = {"mcBoard", "mcColorBoard", "mcPen", "region"};
    // The counts of colour and thickness buttons are written out as 4 here, while Roles takes them
    // from the board's ColorArray and ThickArray. The lists agree only as long as both arrays have
    // four entries.
    Indexed(out, "mcColorBoard/btnC", 4);
    for (int j = 1; j <= 4; ++j) out.push_back("region/btnL" + std::to_string(j));
    return out;
  }
  // The pen shows frame 1 without a colour and frame k + 2 in colour k; the
  // colour board holds "btnC" + k, the thickness board "btnL" + 1 .. 4.
  std::vector<RoleOfItem> Roles(const MechanicSpec&) const override {
    // A board that is never initialised, made just to read its colours and thicknesses. It must
    // outlive the loops below, because `colours` may refer to data inside it.
    const DrawingBoard board;
    std::vector<RoleOfItem> out = {{.name = "mcBoard", .role = ItemRole::BoardPart},
                                   {.name = "mcColorBoard", .role = ItemRole::BoardPart}};
    const auto& colours = board.ColorArray();
    kit::Roles(out, "mcColorBoard/btnC", static_cast<int>(colours.size()), {.role = ItemRole::ColourButton, .frames = 2},
               [&](RoleOfItem& r, int k) { r.colour = colours[static_cast<size_t>(k)]; });
    // One frame more than there are colours, for the pen without a colour: four colours make five
    // frames.
    out.push_back({.name = "mcPen", .role = ItemRole::BoardPart, .frames = static_cast<int>(colours.size()) + 1});
    out.push_back({.name = "region", .role = ItemRole::BoardPart});
    // The names count from 1 but `index` counts from 0, so "region/btnL1" has index 0. It also
    // rests on frame 2 while the others rest on 1.
    for (int j = 1; j <= static_cast<int>(board.ThickArray().size()); ++j)
      out.push_back({.name = "region/btnL" + std::to_string(j), .role = ItemRole::Tool, .frames = 2,
                     .rest = j == 1 ? 2 : 1, .index = j - 1});
    return out;
  }
  std::string Picture(const MechanicSpec&, const std::string&) const override { return "drawing board part"; }
  std::string RangeFault(const MechanicSpec& m) const override {
    // Just two board indexes are accepted, 1 and -1, and the default colour index must be -1.
    return Expect((A(m).boardIndex == 1 || A(m).boardIndex == -1) && A(m).defaultColorIndex == -1, "board");
  }

 protected:
  void Init(DrawingBoard& mech, const Args& a, rt::Clip* container) const override {
    mech.InitDrawWithTools(a, container);
  }
};

}  // namespace

std::vector<const MechanicAdapter*> Drawing() {
  static const BoardAdapter board;
  return {&board};
}

}  // namespace catalogue::adapters
