/*
 * Gathers the mechanic adapters of seven families into one list and finds them by class name. The
 * list and the name map are built once, at the first call that needs them, and keep bare pointers,
 * so the adapters must live as long as the program uses them. AdapterOf is the throwing lookup
 * that ArgsJson uses; the helpers in `kit` check and convert JSON values.
 */
#include <map>
#include <stdexcept>

#include "Adapter.h"
#include "AdapterKit.h"
#include "Adapters/Adapters.h"

namespace catalogue {

namespace {

const std::vector<const MechanicAdapter*>& All() {
  static const std::vector<const MechanicAdapter*> all = [] {
    std::vector<const MechanicAdapter*> out;
    for (auto family : {adapters::SlotFilling, adapters::FreePlacement, adapters::Copying, adapters::Switching,
                        adapters::Colouring, adapters::Linking, adapters::Drawing}) {
      for (const MechanicAdapter* a : family()) out.push_back(a);
    }
    return out;
  }();
  return all;
}

}  // namespace

const MechanicAdapter* FindAdapter(const std::string& cls) {
  static const std::map<std::string, const MechanicAdapter*> byName = [] {
    std::map<std::string, const MechanicAdapter*> out;
    // If two adapters share a class name, the later one in the list wins here, while
    // AdapterClasses names both.
    for (const MechanicAdapter* a : All()) out[a->Class()] = a;
    return out;
  }();
  auto it = byName.find(cls);
  return it == byName.end() ? nullptr : it->second;
}

const MechanicAdapter& AdapterOf(const MechanicSpec& m) {
  const MechanicAdapter* a = FindAdapter(m.cls);
  if (!a) throw std::logic_error("no adapter for mechanic class " + m.cls);
  return *a;
}

std::vector<std::string> AdapterClasses() {
  std::vector<std::string> out;
  for (const MechanicAdapter* a : All()) out.push_back(a->Class());
  return out;
}

Value ArgsJson(const MechanicSpec& m) { return AdapterOf(m).Json(m); }

namespace kit {

void Indexed(std::vector<std::string>& out, const std::string& prefix, int count) {
  for (int i = 0; i < count; ++i) out.push_back(prefix + std::to_string(i));
}

// Both bounds are included, and an empty array passes. The integer test comes first, so get<int>
// is not run on other values.
bool IntsIn(const Value& list, int lo, int hi) {
  return list.is_array() && std::all_of(list.begin(), list.end(), [&](const Value& v) {
           return v.is_number_integer() && v.get<int>() >= lo && v.get<int>() <= hi;
         });
}

std::string Expect(bool ok, const std::string& what) { return ok ? "" : what; }

std::string Text(const Value& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

std::vector<std::string> Names(const std::string& prefix, int count) {
  std::vector<std::string> out;
  Indexed(out, prefix, count);
  return out;
}

std::vector<std::vector<int>> SetsOf(const Value& v) {
  std::vector<std::vector<int>> out;
  // A null entry becomes an empty set and keeps its position: [[1,2],null] gives {1,2} and {}.
  for (const Value& s : v.get<std::vector<Value>>())
    out.push_back(s.is_null() ? std::vector<int>{} : s.get<std::vector<int>>());
  return out;
}

// Null means no answer; an empty array is an answer with no entries.
std::optional<std::vector<int>> Given(const Value& answer) {
  if (answer.is_null()) return std::nullopt;
  return answer.get<std::vector<int>>();
}

Value AnswerOr(const Value& given, const Value& args, const char* stored) {
  return given.is_null() ? args.at(stored) : given;
}

}  // namespace kit

}  // namespace catalogue
