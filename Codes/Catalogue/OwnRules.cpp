#include "OwnRules.h"

#include <optional>
#include <set>

#include "Adapter.h"
#include "Velunto/Common.h"
#include "runtime/Log.h"

namespace catalogue {

namespace {

// Safe reads of a board: what is not there is empty, on no area, blank.
struct Reader {
  explicit Reader(const Board& board) : b(board) {}
  const Board& b;
  mutable std::optional<std::vector<std::string>> read;
  const std::vector<std::string>& Texts() const {
    if (!b.readTexts) return b.texts;
    if (!read) read = b.readTexts();
    return *read;
  }
  std::string Text(size_t i) const { return i < Texts().size() ? Texts()[i] : ""; }
  int Number(size_t i) const {
    const std::string t = Text(i);
    if (t.empty()) return 0;
    try {
      return std::stoi(t);
    } catch (const std::exception&) {
      return 0;
    }
  }
  int On(size_t piece) const { return piece < b.pieceOn.size() ? b.pieceOn[piece] : -1; }
  int Value(size_t i, int blank) const { return i < b.values.size() ? b.values[i] : blank; }
};

std::string AsText(const catalogue::Value& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// Each sentence of `places` places: the addends, then the result, which must
// be the given one (read as text or as a number) and the addends' sum.
bool SumsWithFixedResults(const Value& p, const Reader& r) {
  const size_t places = p.at("places");
  const bool asText = p.value("read", "") == "text";
  for (size_t k = 0; k < p.at("results").size(); ++k) {
    const int result = p["results"][k];
    const size_t last = k * places + places - 1;
    if (asText ? r.Text(last) != std::to_string(result) : r.Number(last) != result) return false;
    int sum = 0;
    for (size_t i = 0; i + 1 < places; ++i) sum += r.Number(k * places + i);
    if (sum != r.Number(last)) return false;
  }
  return true;
}

// Sentences of three places: the two parts in either order, then the whole.
bool FixedPairsInEitherOrder(const Value& p, const Reader& r) {
  for (size_t k = 0; k < p.at("sentences").size(); ++k) {
    const Value& t = p["sentences"][k];
    const std::string x = AsText(t[0]), y = AsText(t[1]);
    const std::string u = r.Text(3 * k), v = r.Text(3 * k + 1);
    if (!((u == x && v == y) || (u == y && v == x)) || r.Text(3 * k + 2) != AsText(t[2])) return false;
  }
  return true;
}

// Every two places in a row add up to the total.
bool PairsThatMake(const Value& p, const Reader& r, int areas) {
  const int total = p.at("total");
  for (int k = 0; 2 * k + 1 < areas; ++k)
    if (r.Number(static_cast<size_t>(2 * k)) + r.Number(static_cast<size_t>(2 * k + 1)) != total) return false;
  return true;
}

// Each area holds one of the pieces of its set.
bool ResultCheck(const Value& p, const Reader& r) {
  const Value& sets = p.at("sets");
  auto held = [&](size_t area) {
    for (const Value& piece : sets.at(area))
      if (r.On(piece.get<size_t>()) == static_cast<int>(area)) return true;
    return false;
  };
  for (size_t area = 0; area < sets.size(); ++area)
    if (!held(area)) return false;
  return true;
}

// The first regions of the groups in four different colours (two blank ones
// count as equal), then each group's first region filled and the others in
// its colour.
bool ColourGroups(const Value& p, const Reader& r) {
  std::vector<int> firsts;
  for (const Value& g : p.at("groups")) firsts.push_back(r.Value(g.at(0).get<size_t>(), -2));
  if (Velunto::Common::filterArray(firsts).size() < firsts.size()) return false;
  for (const Value& g : p["groups"]) {
    const int c = r.Value(g.at(0).get<size_t>(), -2);
    if (c == -2) return false;
    for (const Value& region : g)
      if (r.Value(region.get<size_t>(), -2) != c) return false;
  }
  return true;
}

// Each pair stamped with one pen of its own (frame 1 is unstamped); the
// items of `unstamped` left alone.
bool PenPairs(const Value& p, const Reader& r) {
  std::set<int> pens;
  for (const Value& pair : p.at("pairs")) {
    const int f = r.Value(pair.at(0).get<size_t>(), 1);
    if (f == 1 || r.Value(pair.at(1).get<size_t>(), 1) != f) return false;
    pens.insert(f);
  }
  for (const Value& i : p.at("unstamped"))
    if (r.Value(i.get<size_t>(), 1) != 1) return false;
  return pens.size() == p["pairs"].size();
}

// The parts and the whole, all filled, and the parts add up to the whole.
bool PartsAddUp(const Value& p, const Reader& r) {
  std::vector<size_t> places;
  for (const Value& i : p.at("parts")) places.push_back(i.get<size_t>());
  const size_t whole = p.at("whole");
  places.push_back(whole);
  for (size_t i : places)
    if (r.Text(i).empty()) return false;
  int sum = 0;
  for (size_t k = 0; k + 1 < places.size(); ++k) sum += r.Number(places[k]);
  if (sum != r.Number(whole)) {
    rt::Log::Write("parts add up to " + std::to_string(sum) + ", not " + std::to_string(r.Number(whole)));
    return false;
  }
  return true;
}

// The selected tokens (frame 2) of each group add up to its sum, and the
// places read the stored answer.
bool ValueTokens(const Value& p, const Reader& r, const Value& stored) {
  for (const Value& g : p.at("groups")) {
    int sum = 0;
    for (const Value& t : g.at("tokens"))
      if (r.Value(t.get<size_t>(), 1) == 2) sum += p.at("values").at(t.get<size_t>()).get<int>();
    if (sum != g.at("sum")) return false;
  }
  for (size_t i = 0; i < stored.size(); ++i)
    if (r.Text(i) != AsText(stored[i])) return false;
  return true;
}

}  // namespace

const std::vector<std::string>& OwnRuleNames() {
  static const std::vector<std::string> names = {"sums with fixed results", "fixed pairs in either order",
                                                 "pairs that make",         "resultCheck",
                                                 "colour groups",           "pen pairs",
                                                 "parts add up",            "value tokens"};
  return names;
}

bool JudgeOwn(const ScreenSpec& s, const Board& board) {
  const Value& p = s.check.params;
  const std::string& rule = s.check.rule;
  const Reader r{board};
  try {
    if (rule == "sums with fixed results") return SumsWithFixedResults(p, r);
    if (rule == "fixed pairs in either order") return FixedPairsInEitherOrder(p, r);
    if (rule == "pairs that make")
      return PairsThatMake(p, r, s.mechanics.empty() ? 0 : AdapterOf(s.mechanics[0]).Areas(s.mechanics[0]));
    if (rule == "resultCheck") return ResultCheck(p, r);
    if (rule == "colour groups") return ColourGroups(p, r);
    if (rule == "pen pairs") return PenPairs(p, r);
    if (rule == "parts add up") return PartsAddUp(p, r);
    if (rule == "value tokens")
      return !s.mechanics.empty() && ValueTokens(p, r, ArgsJson(s.mechanics[0]).at("_ans"));
  } catch (const Value::exception& e) {
    rt::Log::Write("own rule " + rule + ": " + e.what());
    return false;
  }
  rt::Log::Write("unknown own rule " + rule);
  return false;
}

}  // namespace catalogue
