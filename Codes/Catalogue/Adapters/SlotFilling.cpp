// Slot filling and numbered slot filling.

#include <functional>
#include <map>
#include <set>

#include "Adapters.h"
#include "Codes/Catalogue/AdapterKit.h"
#include "Velunto/Games/Drag_Fill2.h"
#include "Velunto/Games/Drag_FillNum.h"
#include "Velunto/Games/ItemHelpers.h"

namespace catalogue::adapters {

namespace {

using namespace kit;
using Velunto::Games::Drag_Fill;
using Velunto::Games::Drag_Fill2;
using Velunto::Games::Drag_FillNum;

// Pieces "btn" + i dragged onto areas "area" + i; the answer names a piece
// per area.
template <class M>
class FillAdapter : public AdapterOf<M> {
 public:
  explicit FillAdapter(std::vector<std::string> checkOps = {"Check"}) : AdapterOf<M>("Init", std::move(checkOps)) {}
  using Args = typename AdapterOf<M>::Args;
  Value Json(const MechanicSpec& m) const override {
    const Args& a = this->A(m);
    return {{"btnName", a.btnName},
            {"areaName", a.areaName},
            {"_ans", a._ans},
            {"container", "root"},
            {"_btnCount", a._btnCount}};
  }
  // A _btnCount of -1 means one piece per area; another value is taken as it stands, so there can
  // be pieces no area asks for. With _ans {2, 0}, -1 gives 2 pieces and 4 gives 4.
  int Pieces(const MechanicSpec& m) const override {
    const Args& a = this->A(m);
    return a._btnCount == -1 ? static_cast<int>(a._ans.size()) : a._btnCount;
  }
  int Areas(const MechanicSpec& m) const override { return static_cast<int>(this->A(m)._ans.size()); }
  std::vector<std::string> LookedUp(const MechanicSpec& m) const override {
    std::vector<std::string> out;
    Indexed(out, this->A(m).btnName, Pieces(m));
    Indexed(out, this->A(m).areaName, Areas(m));
    return out;
  }
  std::vector<RoleOfItem> Roles(const MechanicSpec& m) const override {
    std::vector<RoleOfItem> out;
    kit::Roles(out, this->A(m).btnName, Pieces(m), {.role = ItemRole::Piece});
    kit::Roles(out, this->A(m).areaName, Areas(m), {.role = ItemRole::Area});
    return out;
  }
  std::string RangeFault(const MechanicSpec& m) const override {
    static const std::set<int> counts = {-1, 1, 2, 4, 5, 8, 14};
    // The set is tested against the raw _btnCount, not Pieces(m), so -1 has to be a member, and
    // with it the piece count simply follows the areas.
    return Expect(counts.count(this->A(m)._btnCount) && Areas(m) >= 1, "piece count");
  }
  // Returns "" when every area can have its piece at the same time. For three areas {1, -1, 0}
  // passes, since a negative entry asks for nothing but still counts as that area's entry. {1, -1,
  // 1} fails because piece 1 would have to lie on two areas. Length is tested last, so a bad piece
  // is reported first.
  std::string Unsolvable(const MechanicSpec& m, const std::string& op, const Value& given) const override {
    if (op != "Check") return "no check " + op;
    const Value ans = AnswerOr(given, Json(m), "_ans");
    std::set<int> used;
    for (const Value& v : ans) {
      const int p = v;
      if (p < 0) continue;
      if (p >= Pieces(m)) return "no piece " + std::to_string(p);
      // insert reports false in .second when the piece is already in the set, which makes this the
      // duplicate test.
      if (!used.insert(p).second) return "piece " + std::to_string(p) + " asked on two areas";
    }
    return static_cast<int>(ans.size()) == Areas(m) ? "" : "one entry per area";
  }

 protected:
  void Init(M& mech, const Args& a, rt::Clip* container) const override { mech.Init(a, container); }
  bool CheckOn(M& mech, const std::string&, const Value& answer) const override {
    return StoredOr<std::vector<int>>(mech, answer);
  }
};

// Drag_Fill2 adds Check2: a set of acceptable pieces per area.
class Fill2Adapter : public FillAdapter<Drag_Fill2> {
 public:
  // These names must match the strings that Unsolvable and CheckOn compare with.
  Fill2Adapter() : FillAdapter({"Check", "Check2"}) {}
  // For Check2 this is a matching problem: each area with a non-empty set needs a piece of its
  // own. Taking the first acceptable piece is not enough. With {[0, 1], [0]} area 0 takes piece 0,
  // then area 1 needs it, so area 0 is moved to piece 1 and both are served.
  std::string Unsolvable(const MechanicSpec& m, const std::string& op, const Value& given) const override {
    if (op != "Check2") return FillAdapter::Unsolvable(m, op, given);
    const int pieces = Pieces(m), areas = Areas(m);
    if (!given.is_array() || static_cast<int>(given.size()) != areas) return "one set per area";
    // A piece lies on one area at a time: look for distinct pieces (augmenting paths).
    std::vector<int> owner(static_cast<size_t>(pieces), -1);
    // Tries to give the area a piece, moving earlier areas to other pieces if it must. It is a
    // std::function because the lambda calls itself through the captured name.
    std::function<bool(int, std::vector<bool>&)> place = [&](int area, std::vector<bool>& tried) {
      for (const Value& v : given[static_cast<size_t>(area)]) {
        const int p = v;
        // Numbers outside the piece range are passed over, not reported. The tried marks let each
        // piece be visited once per search, which keeps the recursion finite.
        if (p < 0 || p >= pieces || tried[static_cast<size_t>(p)]) continue;
        tried[static_cast<size_t>(p)] = true;
        // A free piece is taken at once. An owned one is taken only after its present owner has
        // found another, so owner changes only along a chain that succeeds.
        if (owner[static_cast<size_t>(p)] < 0 || place(owner[static_cast<size_t>(p)], tried)) {
          owner[static_cast<size_t>(p)] = area;
          return true;
        }
      }
      return false;
    };
    for (int i = 0; i < areas; ++i) {
      // An empty set asks for no piece. Without this skip place would find nothing to try and the
      // area would be reported.
      if (given[static_cast<size_t>(i)].empty()) continue;
      // Starts afresh for each area: owners have changed since the last search, so a piece that
      // led nowhere then may be movable now.
      std::vector<bool> tried(static_cast<size_t>(pieces), false);
      if (!place(i, tried)) return "no free piece for area " + std::to_string(i);
    }
    return "";
  }

 protected:
  bool CheckOn(Drag_Fill2& mech, const std::string& op, const Value& answer) const override {
    // Operations other than Check2 take the base class path, whose answers are one piece per area,
    // not sets.
    if (op != "Check2") return FillAdapter::CheckOn(mech, op, answer);
    return answer.is_null() ? mech.Check2() : mech.Check2(SetsOf(answer));
  }
};

// A number label is parsed from its text, so it becomes a JSON number, while other labels stay
// strings even if they look like digits. LabelsOf relies on this difference when it turns JSON
// back into labels.
Value LabelJson(const Drag_FillNum::Label& l) {
  if (!l.number) return l.text;
  return Value::parse(l.text);
}

Value LabelsJson(const std::vector<Drag_FillNum::Label>& labels) {
  // Started as an array so that an empty list of labels gives [] and not null.
  Value out = Value::array();
  for (const auto& l : labels) out.push_back(LabelJson(l));
  return out;
}

std::vector<Drag_FillNum::Label> LabelsOf(const Value& v) {
  std::vector<Drag_FillNum::Label> out;
  for (const Value& e : v) {
    // The integer test has to come first, because is_number also holds for integers and would send
    // 7 through the double branch.
    if (e.is_number_integer())
      out.emplace_back(e.get<int>());
    else if (e.is_number())
      out.emplace_back(e.get<double>());
    else
      out.emplace_back(e.get<std::string>());
  }
  return out;
}

// Labelled pieces onto areas, compared as text.
class FillNumAdapter : public AdapterOf<Drag_FillNum> {
 public:
  FillNumAdapter() : AdapterOf("Init", {"Check"}) {}
  Value Json(const MechanicSpec& m) const override {
    const Args& a = A(m);
    return {{"btnName", a.btnName},       {"areaName", a.areaName}, {"btnNums", LabelsJson(a.btnNums)},
            {"_ans", LabelsJson(a._ans)}, {"container", "root"},    {"_isTransform", a._isTransform}};
  }
  int Pieces(const MechanicSpec& m) const override { return static_cast<int>(A(m).btnNums.size()); }
  int Areas(const MechanicSpec& m) const override { return static_cast<int>(A(m)._ans.size()); }
  std::vector<std::string> LookedUp(const MechanicSpec& m) const override {
    std::vector<std::string> out;
    Indexed(out, A(m).btnName, Pieces(m));
    Indexed(out, A(m).areaName, Areas(m));
    return out;
  }
  std::vector<RoleOfItem> Roles(const MechanicSpec& m) const override {
    std::vector<RoleOfItem> out;
    const auto& labels = A(m).btnNums;
    // The callback copies each piece's own label into its role. The areas below get a txt field
    // but no label.
    kit::Roles(out, A(m).btnName, Pieces(m), {.role = ItemRole::Piece, .txt = true},
               [&](RoleOfItem& r, int i) { r.label = labels[static_cast<size_t>(i)].text; });
    kit::Roles(out, A(m).areaName, Areas(m), {.role = ItemRole::Area, .txt = true});
    return out;
  }
  std::string Picture(const MechanicSpec& m, const std::string& item) const override {
    const int i = Velunto::Games::IndexAfter(item, A(m).btnName);
    // A name that does not yield a piece index, such as an area's, falls through to the text for
    // an answer place.
    if (i >= 0 && i < Pieces(m)) return "number tile showing " + A(m).btnNums[static_cast<size_t>(i)].text;
    return "answer place, a tile with an empty txt field";
  }
  std::string RangeFault(const MechanicSpec& m) const override {
    // A label is a number 0 to 20 or one character (a sign); an answer may be empty.
    auto fits = [](const Drag_FillNum::Label& l, bool allowEmpty) {
      if (l.number) {
        const int n = std::stoi(l.text);
        return n >= 0 && n <= 20;
      }
      return l.text.size() == 1 || (allowEmpty && l.text.empty());
    };
    const Args& a = A(m);
    const bool labels = std::all_of(a.btnNums.begin(), a.btnNums.end(), [&](const auto& l) { return fits(l, false); });
    const bool ans = std::all_of(a._ans.begin(), a._ans.end(), [&](const auto& l) { return fits(l, true); });
    const int pieces = Pieces(m), areas = Areas(m);
    return Expect(pieces >= 2 && pieces <= 20 && areas >= 1 && areas <= 12 && labels && ans, "pieces, areas or labels");
  }
  // Each answer uses up one piece with the same text. With pieces 3, 3 and 5 the answer {3, 3}
  // passes, but in {5, 5} the second 5 finds no piece left. Both sides go through Text, so number
  // and string labels are compared in one form.
  std::string Unsolvable(const MechanicSpec& m, const std::string&, const Value& given) const override {
    const Value a = Json(m);
    const Value ans = AnswerOr(given, a, "_ans");
    std::multiset<std::string> labels;
    for (const Value& v : a["btnNums"]) labels.insert(Text(v));
    if (static_cast<int>(ans.size()) != Areas(m)) return "one label per area";
    for (const Value& v : ans) {
      const std::string t = Text(v);
      // An area whose answer is empty uses up no piece.
      if (t.empty()) continue;
      auto it = labels.find(t);
      if (it == labels.end()) return "no piece left showing " + t;
      // Erasing by iterator removes one label; erasing by value would remove every piece that
      // shows the same text.
      labels.erase(it);
    }
    return "";
  }

 protected:
  void Init(Drag_FillNum& mech, const Args& a, rt::Clip* container) const override { mech.Init(a, container); }
  bool CheckOn(Drag_FillNum& mech, const std::string&, const Value& answer) const override {
    // Null means the answer stored in the mechanic; anything else is turned into labels first.
    return answer.is_null() ? mech.Check() : mech.Check(LabelsOf(answer));
  }
};

}  // namespace

std::vector<const MechanicAdapter*> SlotFilling() {
  static const FillAdapter<Drag_Fill> fill;
  static const Fill2Adapter fill2;
  static const FillNumAdapter fillNum;
  return {&fill, &fill2, &fillNum};
}

}  // namespace catalogue::adapters
