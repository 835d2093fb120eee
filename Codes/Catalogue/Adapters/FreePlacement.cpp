// Free placement: free boards, the shape board and the counting board.

#include <set>

#include "Adapters.h"
#include "Codes/Catalogue/AdapterKit.h"
#include "Velunto/Games/Drag_Free_NoCopy.h"
#include "Velunto/Games/Drag_Free_NoCopy_CountArea.h"
#include "Velunto/Games/Drag_Free_NoCopy_PinBanV5.h"

namespace catalogue::adapters {

namespace {

using namespace kit;
using Velunto::Games::Drag_Free_NoCopy;
using Velunto::Games::Drag_Free_NoCopy_CountArea;
using Velunto::Games::Drag_Free_NoCopy_PinBanV5;

// Keeps an unset list apart from an empty one: unset becomes null, while an empty list stays an
// empty JSON list.
Value Scales(const std::optional<std::vector<double>>& s) { return s ? Value(*s) : Value(nullptr); }

// Pieces "btn" + i put anywhere; no verdict.
class FreeAdapter : public NoVerdict<Drag_Free_NoCopy> {
 public:
  FreeAdapter() : NoVerdict("InitGame") {}
  Value Json(const MechanicSpec& m) const override {
    const Args& a = A(m);
    return {{"btnCount", a.btnCount},       {"btnName", a.btnName},     {"_container", "root"},
            {"_scales", Scales(a._scales)}, {"rotateTri", a.rotateTri}, {"_isResetRotation", a._isResetRotation}};
  }
  int Pieces(const MechanicSpec& m) const override { return A(m).btnCount; }
  std::vector<std::string> LookedUp(const MechanicSpec& m) const override {
    // The names run from 0, so a btnCount of 3 gives the prefix followed by 0, 1 and 2.
    std::vector<std::string> out = Names(A(m).btnName, Pieces(m));
    // A board that turns its pieces has a rotate button.
    if (A(m).rotateTri > 0) out.push_back("btnRotate");
    return out;
  }
  std::vector<RoleOfItem> Roles(const MechanicSpec& m) const override {
    std::vector<RoleOfItem> out;
    kit::Roles(out, A(m).btnName, Pieces(m), {.role = ItemRole::Piece});
    return out;
  }
  std::string RangeFault(const MechanicSpec& m) const override {
    // The permitted values of rotateTri. With -1, the one value here that is not above 0, LookedUp
    // leaves the rotate button out.
    static const std::set<int> steps = {-1, 15, 45, 90};
    const Args& a = A(m);
    // Accepts 3 to 21 pieces. _scales must be unset, so even an empty list is refused, and
    // _isResetRotation must be on.
    return Expect(a.btnCount >= 3 && a.btnCount <= 21 && steps.count(a.rotateTri) && !a._scales && a._isResetRotation,
                  "pieces or rotation");
  }

 protected:
  void Init(Drag_Free_NoCopy& mech, const Args& a, rt::Clip* container) const override { mech.InitGame(a, container); }
};

// Shapes snapped onto painted areas; the answer is given at the check.
class PinBanAdapter : public AdapterOf<Drag_Free_NoCopy_PinBanV5> {
 public:
  PinBanAdapter() : AdapterOf("InitGame", {"Check", "Check2", "Check3"}) {}
  Value Json(const MechanicSpec& m) const override {
    const Args& a = A(m);
    // There is no "_ans" key because this mechanic stores no answer; Unsolvable and CheckOn
    // therefore work from the given answer alone.
    return {{"btnCount", a.btnCount}, {"btnName", a.btnName},         {"areaCount", a.areaCount},
            {"_container", "root"},   {"_scales", Scales(a._scales)}, {"rotateTri", a.rotateTri},
            {"isClose", a.isClose}};
  }
  int Pieces(const MechanicSpec& m) const override { return A(m).btnCount; }
  int Areas(const MechanicSpec& m) const override { return A(m).areaCount; }
  std::vector<std::string> LookedUp(const MechanicSpec& m) const override {
    std::vector<std::string> out;
    Indexed(out, A(m).btnName, Pieces(m));
    // The areas always use the prefix "area"; the counting board below takes its prefix from the
    // arguments.
    Indexed(out, "area", Areas(m));
    return out;
  }
  std::vector<RoleOfItem> Roles(const MechanicSpec& m) const override {
    std::vector<RoleOfItem> out;
    kit::Roles(out, A(m).btnName, Pieces(m), {.role = ItemRole::Piece});
    kit::Roles(out, "area", Areas(m), {.role = ItemRole::Area});
    return out;
  }
  std::string RangeFault(const MechanicSpec& m) const override {
    // The board is fixed at eight pieces and eight areas, which makes 0 to 7 the valid area
    // indexes in an answer.
    return Expect(Pieces(m) == 8 && Areas(m) == 8 && !A(m).isClose && !A(m)._scales, "board");
  }
  std::string Unsolvable(const MechanicSpec& m, const std::string& op, const Value& given) const override {
    // Check2 takes sets per area and not an area per piece, so it is answered before the test
    // below, which would misread that shape. The reason is given whether or not sets were passed.
    if (op == "Check2") return "no stored sets";
    // Entry i is the area of piece i. An area may occur more than once, since nothing here asks
    // for distinct values. A null answer has size 0 and is refused for any board that has pieces.
    return Expect(static_cast<int>(given.size()) == Pieces(m) && IntsIn(given, 0, Areas(m) - 1), "an area per piece");
  }

 protected:
  void Init(Drag_Free_NoCopy_PinBanV5& mech, const Args& a, rt::Clip* container) const override {
    mech.InitGame(a, container);
  }
  bool CheckOn(Drag_Free_NoCopy_PinBanV5& mech, const std::string& op, const Value& answer) const override {
    // Null normally means the stored answer, but there is none to fall back on. Stopping here
    // gives a log line that names the cause; converting null to a list would throw and be logged
    // as a wrong shape.
    if (answer.is_null()) {
      rt::Log::Write(std::string(Drag_Free_NoCopy_PinBanV5::kName) + " " + op + " needs an answer");
      return false;
    }
    // This must come before the conversion below: a list of lists does not convert to a flat list
    // of numbers and would throw. SetsOf reads [[0, 1], null, [2]] as three sets, the middle one
    // empty.
    if (op == "Check2") return mech.Check2(SetsOf(answer));
    const auto ans = answer.get<std::vector<int>>();
    return op == "Check3" ? mech.Check3(ans) : mech.Check(ans);
  }
};

// Pieces put into areas, judged by how many each area holds.
class CountAreaAdapter : public AdapterOf<Drag_Free_NoCopy_CountArea> {
 public:
  CountAreaAdapter() : AdapterOf("InitGame", {"Check"}) {}
  Value Json(const MechanicSpec& m) const override {
    const Args& a = A(m);
    return {{"btnName", a.btnName}, {"_areaName", a._areaName}, {"btnCount", a.btnCount}, {"areaCount", a.areaCount},
            {"_ans", a._ans},       {"_container", "root"},     {"isSetTop", a.isSetTop}};
  }
  int Pieces(const MechanicSpec& m) const override { return A(m).btnCount; }
  int Areas(const MechanicSpec& m) const override { return A(m).areaCount; }
  std::vector<std::string> LookedUp(const MechanicSpec& m) const override {
    std::vector<std::string> out;
    Indexed(out, A(m).btnName, Pieces(m));
    Indexed(out, A(m)._areaName, Areas(m));
    return out;
  }
  // A counting area takes the most pieces any area is asked to hold, and one more.
  std::vector<RoleOfItem> Roles(const MechanicSpec& m) const override {
    std::vector<RoleOfItem> out;
    kit::Roles(out, A(m).btnName, Pieces(m), {.role = ItemRole::Piece});
    const auto& ans = A(m)._ans;
    // An empty answer is handled apart because max_element would return the end of the list, which
    // must not be dereferenced.
    const int most = ans.empty() ? 1 : *std::max_element(ans.begin(), ans.end());
    // The same capacity goes to each area, not its own expected count. Counts {3, 4, 5} give 6
    // places per area. The minimum keeps the capacity within the pieces there are: {12, 0, 0} with
    // 12 pieces gives 12, not 13.
    kit::Roles(out, A(m)._areaName, Areas(m), {.role = ItemRole::Area, .holds = std::min(most + 1, Pieces(m))});
    return out;
  }
  std::string RangeFault(const MechanicSpec& m) const override {
    return Expect(Pieces(m) == 12 && Areas(m) == 3 && !A(m).isSetTop, "count board");
  }
  std::string Unsolvable(const MechanicSpec& m, const std::string&, const Value& given) const override {
    const Value ans = AnswerOr(given, Json(m), "_ans");
    int sum = 0;
    for (const Value& v : ans) sum += v.get<int>();
    // Each count may be in range while the total is too high, so the sum is tested as well. With
    // 12 pieces, {3, 4, 5} passes and {5, 5, 3} fails at 13. A total below 12, such as {4, 4, 2},
    // is allowed and leaves two pieces outside the areas.
    return Expect(static_cast<int>(ans.size()) == Areas(m) && IntsIn(ans, 0, Pieces(m)) && sum <= Pieces(m), "counts");
  }

 protected:
  void Init(Drag_Free_NoCopy_CountArea& mech, const Args& a, rt::Clip* container) const override {
    mech.InitGame(a, container);
  }
  bool CheckOn(Drag_Free_NoCopy_CountArea& mech, const std::string& op, const Value& answer) const override {
    // The mechanic has no check that takes an argument. A given answer is logged and gives false
    // without running Check, so it cannot be mistaken for a verdict on the stored counts.
    if (!answer.is_null())
      rt::Log::Write(std::string(Drag_Free_NoCopy_CountArea::kName) + " " + op + " judges only its stored counts");
    return answer.is_null() && mech.Check();
  }
};

}  // namespace

// Each adapter is constant and keeps nothing about a running screen, so one object per class
// serves any number of mechanics made by Create.
std::vector<const MechanicAdapter*> FreePlacement() {
  static const FreeAdapter free;
  static const PinBanAdapter pinBan;
  static const CountAreaAdapter countArea;
  return {&free, &pinBan, &countArea};
}

}  // namespace catalogue::adapters
