#pragma once

// What the adapters share: the typed base that turns a class's Args and its
// operations into an adapter, and small helpers over item names and answers.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Adapter.h"
#include "runtime/Log.h"

namespace catalogue::kit {

// prefix + 0 .. count-1, appended to `out`.
void Indexed(std::vector<std::string>& out, const std::string& prefix, int count);
// prefix + 0 .. count-1 as items like `like` (its name and index set per
// item), appended to `out`; `each` may adjust item i.
template <class F = void (*)(RoleOfItem&, int)>
void Roles(std::vector<RoleOfItem>& out, const std::string& prefix, int count, RoleOfItem like,
           F each = [](RoleOfItem&, int) {}) {
  for (int i = 0; i < count; ++i) {
    RoleOfItem r = like;
    r.name = prefix + std::to_string(i);
    r.index = i;
    each(r, i);
    out.push_back(std::move(r));
  }
}
// Whether `list` is a list of whole numbers from lo to hi.
bool IntsIn(const Value& list, int lo, int hi);
// "" when `ok`, else `what`.
std::string Expect(bool ok, const std::string& what);
// A label as the child sees it: a text as it stands, a number in decimal.
std::string Text(const Value& v);
// The given answer, or the stored one (the argument named `stored`).
Value AnswerOr(const Value& given, const Value& args, const char* stored);
// prefix + 0 .. count-1.
std::vector<std::string> Names(const std::string& prefix, int count);
// One set of pieces per area; a set written {} in a braced list arrives as
// null, which is an empty set.
std::vector<std::vector<int>> SetsOf(const Value& v);
// A given answer list, or none for the stored one.
std::optional<std::vector<int>> Given(const Value& answer);
// A check against the stored answer (null) or a given one of type A.
template <class A, class M>
bool StoredOr(M& mech, const Value& answer) {
  return answer.is_null() ? mech.Check() : mech.Check(answer.template get<A>());
}

// An adapter for mechanic class M from what differs per class: its JSON,
// items, counts and rules (the MechanicAdapter operations), its initialising
// call and its checks. M::Args is the aggregate the builders store.
template <class M>
class AdapterOf : public MechanicAdapter {
 public:
  using Args = typename M::Args;

  // `initOp`: Init, InitGame or InitDrawWithTools; `checkOps`: its checks.
  AdapterOf(std::string initOp, std::vector<std::string> checkOps)
      : initOp_(std::move(initOp)), checkOps_(std::move(checkOps)) {}

  std::string Class() const override { return M::kName; }
  std::string InitOp() const override { return initOp_; }
  std::vector<std::string> CheckOps() const override { return checkOps_; }
  std::string Picture(const MechanicSpec&, const std::string& item) const override {
    return item.rfind("color", 0) == 0 ? "colour clip" : "picture";
  }

  std::unique_ptr<Running> Create(const MechanicSpec& m, rt::Clip* container) const override {
    auto mech = std::make_shared<M>();
    Init(*mech, A(m), container);
    return std::make_unique<Run>(std::move(mech), this);
  }

 protected:
  static const Args& A(const MechanicSpec& m) { return m.ArgsAs<Args>(); }

  virtual void Init(M& mech, const Args& a, rt::Clip* container) const = 0;
  virtual void Restart(M& mech) const {
    if constexpr (requires { mech.Restart(); }) mech.Restart();
  }
  // One of CheckOps(); `answer` is null for the stored answer. A wrong shape
  // of answer throws (the JSON library's exception).
  virtual bool CheckOn(M& mech, const std::string& op, const Value& answer) const = 0;

 private:
  class Run : public Running {
   public:
    Run(std::shared_ptr<M> mech, const AdapterOf* adapter) : mech_(std::move(mech)), adapter_(adapter) {}
    void Restart() override { adapter_->Restart(*mech_); }
    bool Check(const std::string& op, const Value& answer) override {
      const std::vector<std::string> ops = adapter_->CheckOps();
      if (std::find(ops.begin(), ops.end(), op) == ops.end()) {
        rt::Log::Write(std::string(M::kName) + " has no check " + op);
        return false;
      }
      try {
        return adapter_->CheckOn(*mech_, op, answer);
      } catch (const Value::exception&) {
        rt::Log::Write(std::string(M::kName) + " " + op + ": answer of the wrong shape " + answer.dump());
        return false;
      }
    }

   protected:
    const std::type_info& Type() const override { return typeid(M); }
    void* Object() const override { return mech_.get(); }

   private:
    std::shared_ptr<M> mech_;
    const AdapterOf* adapter_;
  };

  std::string initOp_;
  std::vector<std::string> checkOps_;
};

// An adapter for a class that gives no verdict (free boards, trays, drawing).
template <class M>
class NoVerdict : public AdapterOf<M> {
 public:
  explicit NoVerdict(std::string initOp) : AdapterOf<M>(std::move(initOp), {}) {}
  std::string Unsolvable(const MechanicSpec&, const std::string& op, const Value&) const override {
    return "no check " + op;
  }

 protected:
  bool CheckOn(M&, const std::string&, const Value&) const override { return false; }
};

}  // namespace catalogue::kit
