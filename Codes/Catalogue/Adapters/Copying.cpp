// Copy filling and building with copies.

#include <map>
#include <set>

#include "Adapters.h"
#include "Codes/Catalogue/AdapterKit.h"
#include "Velunto/Games/Drag_FillNumCopy.h"
#include "Velunto/Games/Drag_Free_Copy_Tanmi3.h"
#include "Velunto/Games/ItemHelpers.h"

namespace catalogue::adapters {

namespace {

using namespace kit;
using Velunto::Games::Drag_FillNumCopy;
using Velunto::Games::Drag_Free_Copy_Tanmi3;

// Number tiles copied out of a tray onto answer places.
class NumCopyAdapter : public AdapterOf<Drag_FillNumCopy> {
 public:
  NumCopyAdapter() : AdapterOf("Init", {"Check"}) {}
  Value Json(const MechanicSpec& m) const override {
    const Args& a = A(m);
    // RangeFault and Unsolvable read "btnNums", "_limits" and "_ans" back by these names, so a key
    // renamed here must be renamed there too.
    return {{"btnName", a.btnName}, {"_areaName", a._areaName}, {"btnNums", a.btnNums},
            {"_limits", a._limits}, {"_ans", a._ans},           {"_contaienr", "root"}};
  }
  // Neither count is stored separately: the tray has one tile per entry of btnNums, and there is
  // one area per entry of _ans. Lengthening either list therefore changes which items are looked
  // up.
  int Pieces(const MechanicSpec& m) const override { return static_cast<int>(A(m).btnNums.size()); }
  int Areas(const MechanicSpec& m) const override { return static_cast<int>(A(m)._ans.size()); }
  std::vector<std::string> LookedUp(const MechanicSpec& m) const override {
    std::vector<std::string> out;
    Indexed(out, A(m).btnName, Pieces(m));
    Indexed(out, A(m)._areaName, Areas(m));
    out.push_back("host");
    return out;
  }
  std::vector<RoleOfItem> Roles(const MechanicSpec& m) const override {
    std::vector<RoleOfItem> out;
    const auto& nums = A(m).btnNums;
    // A tile shows its own number from the start: if btnNums[2] is 7, tile 2 carries the label
    // "7". The areas below also have a text field, but their label stays empty and each holds one
    // piece.
    kit::Roles(out, A(m).btnName, Pieces(m), {.role = ItemRole::TrayTile, .txt = true},
               [&](RoleOfItem& r, int i) { r.label = std::to_string(nums[static_cast<size_t>(i)]); });
    kit::Roles(out, A(m)._areaName, Areas(m), {.role = ItemRole::Area, .txt = true});
    out.push_back({.name = "host", .role = ItemRole::Host});
    return out;
  }
  std::string Picture(const MechanicSpec& m, const std::string& item) const override {
    const int i = Velunto::Games::IndexAfter(item, A(m).btnName);
    // Both bounds are checked before btnNums is indexed; a name that gives no tile index falls
    // through to the text for answer places.
    if (i >= 0 && i < Pieces(m)) return "number tile showing " + std::to_string(A(m).btnNums[static_cast<size_t>(i)]);
    return "answer place, a tile with an empty txt field";
  }
  std::string RangeFault(const MechanicSpec& m) const override {
    // The arguments are taken in their JSON form because IntsIn works on JSON lists. Each limit
    // must be at least 1, so no tile may be in the tray without being able to give a copy.
    const Value a = Json(m);
    const int pieces = Pieces(m);
    return Expect(pieces >= 5 && pieces <= 20 && IntsIn(a["btnNums"], 0, 20) && IntsIn(a["_ans"], 0, 20) &&
                      IntsIn(a["_limits"], 1, 20),
                  "tray, limits or expected numbers");
  }
  std::string Unsolvable(const MechanicSpec& m, const std::string&, const Value& given) const override {
    const Args& a = A(m);
    const Value ans = AnswerOr(given, Json(m), "_ans");
    if (static_cast<int>(ans.size()) != Areas(m)) return "one expected number per area";
    // Counts how many copies of each number the answer asks for. An entry of -1 asks for nothing,
    // so {3, 3, -1, 5} needs 3 twice and 5 once.
    std::map<int, int> need;
    for (const Value& v : ans)
      if (v != -1) ++need[v.get<int>()];
    for (auto [number, count] : need) {
      // Several tiles may carry the same number, so their limits are added up. With btnNums {3, 5,
      // 3} and limits {1, 2, 1}, the supply of 3 is 2, which is just enough for the answer above.
      // A tile without an entry in _limits adds nothing. The map is in ascending order, so the
      // smallest number that falls short is the one reported.
      int supply = 0;
      for (size_t i = 0; i < a.btnNums.size(); ++i)
        if (a.btnNums[i] == number && i < a._limits.size()) supply += a._limits[i];
      if (supply < count) return "the tray cannot give " + std::to_string(count) + " of " + std::to_string(number);
    }
    return "";
  }

 protected:
  void Init(Drag_FillNumCopy& mech, const Args& a, rt::Clip* container) const override { mech.Init(a, container); }
  bool CheckOn(Drag_FillNumCopy& mech, const std::string&, const Value& answer) const override {
    // A null answer runs the stored check; anything else must convert to a list of whole numbers,
    // or the exception ends in Run::Check as false.
    return StoredOr<std::vector<int>>(mech, answer);
  }
};

// The building screens' tray: copies of its pieces put down freely.
class BuildingAdapter : public NoVerdict<Drag_Free_Copy_Tanmi3> {
 public:
  // NoVerdict passes on an empty list of checks, so Run::Check logs and refuses any operation
  // before CheckOn is reached.
  BuildingAdapter() : NoVerdict("InitGame") {}
  Value Json(const MechanicSpec& m) const override {
    const Args& a = A(m);
    return {{"btnCount", a.btnCount},
            {"btnName", a.btnName},
            {"_limits", a._limits},
            {"_container", "root"},
            {"_scales", a._scales},
            {"rotateTri", a.rotateTri},
            {"btnTxts", a.btnTxts ? Value(*a.btnTxts) : Value(nullptr)},
            {"_isSetTop", a._isSetTop}};
  }
  int Pieces(const MechanicSpec& m) const override { return A(m).btnCount; }
  std::vector<std::string> LookedUp(const MechanicSpec& m) const override {
    // The pieces sit inside the panel, so their names are paths such as "panelHost/" + btnName +
    // "0". The order of the panel, its pieces and then the fixed parts is repeated by hand in
    // Roles; a part added here needs its entry there in the same place.
    std::vector<std::string> out = {"panelHost", "panelHost/bg"};
    Indexed(out, "panelHost/" + A(m).btnName, Pieces(m));
    out.insert(out.end(), {"host", "mcCover", "menu", "btnMenu", "btnRotate"});
    return out;
  }
  std::vector<RoleOfItem> Roles(const MechanicSpec& m) const override {
    const Args& a = A(m);
    std::vector<RoleOfItem> out = {{.name = "panelHost", .role = ItemRole::TrayPart},
                                   {.name = "panelHost/bg", .role = ItemRole::TrayPart}};
    // A tile gets a text field only if btnTxts reaches its index. With five pieces and three
    // texts, tiles 0 to 2 have labels, and tiles 3 and 4 keep txt false.
    kit::Roles(out, "panelHost/" + a.btnName, Pieces(m), {.role = ItemRole::TrayTile}, [&](RoleOfItem& r, int i) {
      if (!a.btnTxts || i >= static_cast<int>(a.btnTxts->size())) return;
      r.txt = true;
      r.label = (*a.btnTxts)[static_cast<size_t>(i)];
    });
    out.push_back({.name = "host", .role = ItemRole::Host});
    out.push_back({.name = "mcCover", .role = ItemRole::TrayPart});
    out.push_back({.name = "menu", .role = ItemRole::TrayPart});
    out.push_back({.name = "btnMenu", .role = ItemRole::Tool});
    out.push_back({.name = "btnRotate", .role = ItemRole::Tool});
    return out;
  }
  std::string Picture(const MechanicSpec&, const std::string&) const override { return "building tray part"; }
  std::string RangeFault(const MechanicSpec& m) const override {
    // These are the exact limits allowed, not a range: 7 and 10 pass, 8 does not.
    static const std::set<int> limits = {1, 2, 3, 4, 5, 6, 7, 10, 18, 20};
    const Args& a = A(m);
    // There must be one limit per piece. The test for an empty _scales has to precede the reading
    // of its first entry.
    bool ok = a.btnCount >= 3 && a.btnCount <= 53 && static_cast<int>(a._limits.size()) == a.btnCount &&
              !a._scales.empty() && a._scales[0] == 5;
    // `ok` can only go from true to false here, so one limit outside the set spoils the result
    // whatever follows it.
    for (int l : a._limits) ok = ok && limits.count(l);
    return Expect(ok, "pieces, limits or scales");
  }

 protected:
  void Init(Drag_Free_Copy_Tanmi3& mech, const Args& a, rt::Clip* container) const override {
    mech.InitGame(a, container);
  }
};

}  // namespace

// The addresses returned stay the same on every call, since the adapters are built just once.
std::vector<const MechanicAdapter*> Copying() {
  static const NumCopyAdapter numCopy;
  static const BuildingAdapter building;
  return {&numCopy, &building};
}

}  // namespace catalogue::adapters
