// Linking pairs with lines.

#include <algorithm>

#include "Adapters.h"
#include "Codes/Catalogue/AdapterKit.h"
#include "Velunto/Games/Link_Multi.h"
#include "Velunto/Games/Link_Single4.h"

namespace catalogue::adapters {

namespace {

using namespace kit;
using Velunto::Games::Link_Multi;
using Velunto::Games::Link_Single;
using Velunto::Games::Link_Single4;

// Items "btn" + i joined by clicks on two of them; the stored answer only.
template <class M>
class LinkAdapter : public AdapterOf<M> {
 public:
  explicit LinkAdapter(std::vector<std::string> checkOps = {"Check"}) : AdapterOf<M>("Init", std::move(checkOps)) {}
  using Args = typename AdapterOf<M>::Args;
  // The answer holds one entry per item, so its length is the item count, and it also fixes how
  // many names LookedUp and Roles produce.
  int Pieces(const MechanicSpec& m) const override { return static_cast<int>(this->A(m).answer.size()); }
  std::vector<std::string> LookedUp(const MechanicSpec& m) const override {
    return Names(this->A(m).btnName, Pieces(m));
  }
  std::vector<RoleOfItem> Roles(const MechanicSpec& m) const override {
    std::vector<RoleOfItem> out;
    kit::Roles(out, this->A(m).btnName, this->Pieces(m), {.role = ItemRole::LinkCard});
    // Settled at compile time for each M: the branch exists only for argument types that have a
    // color field, so one template serves links with and without a colour clip.
    if constexpr (requires { this->A(m).color; }) out.push_back({.name = this->A(m).color, .role = ItemRole::ColourClip});
    return out;
  }

 protected:
  void Init(M& mech, const Args& a, rt::Clip* container) const override { mech.Init(a, container); }
  void Restart(M& mech) const override { mech.InitState(); }
  bool CheckOn(M& mech, const std::string& op, const Value& answer) const override {
    // A given answer is logged and then judged false: the && below stops before mech.Check() is
    // called, so only a null answer reaches the mechanic.
    if (!answer.is_null()) rt::Log::Write(std::string(M::kName) + " " + op + " judges only its stored pairs");
    return answer.is_null() && mech.Check();
  }
};

// One partner per item, -1 for none (Link_Single4: -2, must stay unlinked).
template <class M>
class SingleAdapter : public LinkAdapter<M> {
 public:
  // Returns "" when each linked item's partner names it back. With {1, 0, -1} items 0 and 1 agree
  // and item 2 is skipped. With {1, 2, 0} item 0 names 1, but entry 1 is 2, so item 0 is reported.
  std::string Unsolvable(const MechanicSpec& m, const std::string&, const Value& given) const override {
    const Value ans = AnswerOr(given, this->Json(m), "answer");
    const int pieces = this->Pieces(m);
    // Must come before the loop, which uses entries as indexes into the same list.
    if (!IntsIn(ans, Lowest(), pieces - 1)) return "partner out of range";
    for (int i = 0; i < pieces; ++i) {
      const int p = ans[static_cast<size_t>(i)];
      if (p < 0) continue;
      // The self test is needed because an item that names itself would pass the mutual test.
      if (p == i || ans[static_cast<size_t>(p)] != i) return "item " + std::to_string(i) + " not in a mutual pair";
    }
    return "";
  }

 protected:
  // The smallest entry Unsolvable accepts. The loop there skips negative entries alike, so an
  // override changes only which of them are legal.
  virtual int Lowest() const { return -1; }
};

class PlainSingleAdapter : public SingleAdapter<Link_Single> {
 public:
  Value Json(const MechanicSpec& m) const override {
    return {{"btnName", A(m).btnName}, {"answer", A(m).answer}, {"container", "root"}};
  }
  std::string RangeFault(const MechanicSpec& m) const override {
    return Expect(Pieces(m) >= 6 && Pieces(m) <= 12, "items");
  }
};

// Unlocked by a click on the colour clip.
class Single4Adapter : public SingleAdapter<Link_Single4> {
 public:
  Value Json(const MechanicSpec& m) const override {
    return {{"btnName", A(m).btnName}, {"answer", A(m).answer}, {"container", "root"}, {"color", A(m).color}};
  }
  std::vector<std::string> LookedUp(const MechanicSpec& m) const override {
    std::vector<std::string> out = SingleAdapter::LookedUp(m);
    // The clip follows the items, so a screen built from these names gets an entry for it too.
    out.push_back(A(m).color);
    return out;
  }
  std::string RangeFault(const MechanicSpec& m) const override {
    return Expect((Pieces(m) == 8 || Pieces(m) == 16) && A(m).color == "color0", "items");
  }

 protected:
  int Lowest() const override { return -2; }
};

// A list of acceptable partners per item.
class MultiAdapter : public LinkAdapter<Link_Multi> {
 public:
  Value Json(const MechanicSpec& m) const override {
    return {{"btnName", A(m).btnName}, {"answer", A(m).answer}, {"container", "root"}};
  }
  std::string RangeFault(const MechanicSpec& m) const override {
    return Expect(Pieces(m) == 7 || Pieces(m) == 9, "items");
  }
  // Looser than the mutual pairs above: an item passes when at least one partner on its list
  // accepts it. With {[1], [2], [1]} item 0 names 1, but item 1 accepts only 2, so item 0 is
  // reported. An item with an empty list needs no partner.
  std::string Unsolvable(const MechanicSpec& m, const std::string&, const Value& given) const override {
    const Value ans = AnswerOr(given, Json(m), "answer");
    const int pieces = Pieces(m);
    for (int i = 0; i < pieces; ++i) {
      const Value& mine = ans[static_cast<size_t>(i)];
      if (mine.empty()) continue;
      bool partner = false;
      for (const Value& v : mine) {
        const int j = v;
        // Checked before j is used as an index. The loop goes on after a partner is found, so
        // later entries are range-checked as well.
        if (j < 0 || j >= pieces || j == i) return "bad partner";
        const Value& theirs = ans[static_cast<size_t>(j)];
        // An empty list on the other side counts as accepting.
        partner = partner || theirs.empty() || std::find(theirs.begin(), theirs.end(), Value(i)) != theirs.end();
      }
      if (!partner) return "item " + std::to_string(i) + " has no partner that accepts it";
    }
    return "";
  }
};

}  // namespace

// The adapters are function-local statics, built on the first call and kept until the program
// ends. The pointers stay valid, repeated calls give the same objects, and the caller must not
// delete them.
std::vector<const MechanicAdapter*> Linking() {
  static const PlainSingleAdapter single;
  static const Single4Adapter single4;
  static const MultiAdapter multi;
  return {&single, &single4, &multi};
}

}  // namespace catalogue::adapters
