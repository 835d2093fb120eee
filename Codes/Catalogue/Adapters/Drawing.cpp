// The drawing board.

#include "Adapters.h"
#include "Codes/Catalogue/AdapterKit.h"
#include "Velunto/Games/DrawingBoard.h"

namespace catalogue::adapters {

namespace {

using namespace kit;
using Velunto::Games::DrawingBoard;

class BoardAdapter : public NoVerdict<DrawingBoard> {
 public:
  BoardAdapter() : NoVerdict("InitDrawWithTools") {}
  std::string Field() const override { return "draw"; }
  Value Json(const MechanicSpec& m) const override {
    return {{"_container", "root"}, {"boardIndex", A(m).boardIndex}, {"defaultColorIndex", A(m).defaultColorIndex}};
  }
  int Pieces(const MechanicSpec&) const override { return 0; }
  std::vector<std::string> LookedUp(const MechanicSpec&) const override {
    return {"mcBoard", "mcColorBoard", "mcPen", "region"};
  }
  std::string Picture(const MechanicSpec&, const std::string&) const override { return "drawing board part"; }
  std::string RangeFault(const MechanicSpec& m) const override {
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
