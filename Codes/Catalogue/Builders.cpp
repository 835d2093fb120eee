/*
 * Turns short lesson descriptions into a complete LessonSpec. Small helpers make number lists,
 * pictures, mechanic specs and check rules, and Screen joins them by asking each mechanic's
 * adapter which item names it looks up. The flag functions take a screen by value and return a
 * changed one; they have to be applied before the screen is handed to LessonBuilder, because Done
 * reads those fields when it frames it. Done fixes the screen order, links the Prev and Next
 * labels and fills in the narration, and throws std::logic_error when the data does not fit
 * together. It changes the stored screens in place, so call it once per builder.
 */
#include "Builders.h"

#include "ScreenKinds.h"

#include <algorithm>
#include <map>
#include <stdexcept>


namespace catalogue::build {

// Both ends are included: Range(3, 6) gives 3, 4, 5, 6. If from is greater than to, the list is
// empty.
Ints Range(int from, int to) {
  Ints out;
  for (int i = from; i <= to; ++i) out.push_back(i);
  return out;
}

// The parentheses choose the constructor that takes a count and a value. The count must not be
// negative, since the cast would turn it into a huge size.
Ints Repeat(int value, int count) { return Ints(static_cast<size_t>(count), value); }

Pics Repeat(const Picture& picture, int count) { return Pics(static_cast<size_t>(count), picture); }

// Each entry names its neighbour's index, the mutual form the single-link adapters ask for:
// Pairs(4) gives {1, 0, 3, 2}. The count must be even, because with 3 the last entry would point
// at an item 3 that does not exist.
Ints Pairs(int count) {
  Ints out;
  for (int i = 0; i < count; ++i) out.push_back(i % 2 == 0 ? i + 1 : i - 1);
  return out;
}

Pics Tiles(int from, int to) {
  Pics out;
  for (int i = from; i <= to; ++i) out.push_back(Tile(i));
  return out;
}

Pics Coloured(const Picture& picture, const Texts& colours) {
  Pics out;
  for (const std::string& c : colours) out.push_back(InColour(picture, c));
  return out;
}

Pics Things(const Texts& things) {
  Pics out;
  for (const std::string& t : things) out.push_back(One(t));
  return out;
}

Pics Shapes(const Texts& shapes) {
  Pics out;
  for (const std::string& t : shapes) out.push_back(ShapeOf(t));
  return out;
}

std::vector<G::Drag_FillNum::Label> Labels(const Ints& numbers) {
  // The braces hold two iterators, so the range constructor builds one Label from each number.
  return {numbers.begin(), numbers.end()};
}

const std::vector<uint32_t> kPrimary = {0xFF0000, 0xFFFF00, 0x0000FF, 0x00FF00};

MechanicSpec CountArea(G::Drag_Free_NoCopy_CountArea::Args a) {
  // Zero means "take it from the answer"; a count that is set is kept. It has to be read before
  // the arguments are moved away in the next line.
  if (a.areaCount == 0) a.areaCount = static_cast<int>(a._ans.size());
  return Make<G::Drag_Free_NoCopy_CountArea>(std::move(a));
}

MechanicSpec Switch(G::Click_Switch::Args a) {
  if (a.btnCount == 0) a.btnCount = static_cast<int>(a._ans.size());
  return Make<G::Click_Switch>(std::move(a));
}

MechanicSpec SwitchV2(G::Click_SwitchV2::Args a) {
  if (a.btnCount == 0) a.btnCount = static_cast<int>(a._ans.size());
  return Make<G::Click_SwitchV2>(std::move(a));
}

MechanicSpec Tanmi3(G::Drag_Free_Copy_Tanmi3::Args a) {
  // Stops a mismatch while the lesson is being built, before the limits are paired with pieces.
  if (static_cast<int>(a._limits.size()) != a.btnCount) throw std::logic_error("one limit per piece");
  return Make<G::Drag_Free_Copy_Tanmi3>(std::move(a));
}

// ---- check rules

CheckCall Call(int mechanic, const std::string& op, const Value& answer) {
  return CheckCall{mechanic, op, answer};
}

CheckRule Unwired() { return CheckRule{}; }

CheckRule Nothing() {
  CheckRule r;
  r.kind = CheckRule::Kind::Nothing;
  return r;
}

CheckRule Single(int mechanic, const std::string& op, const Value& answer) {
  CheckRule r;
  r.kind = CheckRule::Kind::Single;
  r.calls.push_back(Call(mechanic, op, answer));
  return r;
}

// One call per alternative, all to the same mechanic and operation. An alternative may be null, as
// the first one from Exchanges is.
CheckRule AnyOf(int mechanic, const std::string& op, const std::vector<Value>& alternatives) {
  CheckRule r;
  r.kind = CheckRule::Kind::AnyOf;
  for (const Value& a : alternatives) r.calls.push_back(Call(mechanic, op, a));
  return r;
}

CheckRule AllOf(const std::vector<CheckCall>& calls) {
  CheckRule r;
  r.kind = CheckRule::Kind::AllOf;
  r.calls = calls;
  return r;
}

CheckRule Own(const std::string& rule, const Value& params, const std::vector<CheckCall>& calls) {
  CheckRule r;
  r.kind = CheckRule::Kind::Own;
  r.rule = rule;
  r.params = params;
  r.calls = calls;
  return r;
}

// Lists every answer reached by applying or leaving out each group of swaps, 2 to the number of
// groups in all. For {1, 2, 3, 4} with groups {(0, 1)} and {(2, 3)} the result is null, {2, 1, 3,
// 4}, {1, 2, 4, 3} and {2, 1, 4, 3}.
std::vector<Value> Exchanges(const Ints& expected,
                             const std::vector<std::vector<std::pair<int, int>>>& groups) {
  std::vector<Value> out;
  const size_t combos = size_t{1} << groups.size();
  for (size_t mask = 0; mask < combos; ++mask) {
    Ints list = expected;
    for (size_t g = 0; g < groups.size(); ++g) {
      // Bit g of the mask says whether group g is applied. The swaps of one group are made
      // together or not at all.
      if (!(mask & (size_t{1} << g))) continue;
      // at() throws for a position outside the list, so a wrong pair in the data cannot touch
      // other memory.
      for (auto [i, j] : groups[g]) std::swap(list.at(static_cast<size_t>(i)), list.at(static_cast<size_t>(j)));
    }
    // The unswapped case is passed as null, not as a list, so that the mechanic judges by its own
    // stored answer.
    out.push_back(mask == 0 ? Value(nullptr) : Value(list));
  }
  return out;
}

// ---- items

ItemSpec Item(const std::string& name, const Picture& picture) { return ItemSpec{name, Describe(picture), picture}; }

// Names count from 0, like the names the adapters look up; Screen matches the two by exact name.
std::vector<ItemSpec> Pictures(const std::string& prefix, const Pics& pictures) {
  std::vector<ItemSpec> out;
  for (size_t i = 0; i < pictures.size(); ++i) out.push_back(Item(prefix + std::to_string(i), pictures[i]));
  return out;
}

ScreenSpec Screen(const std::string& form, std::vector<MechanicSpec> mechanics, CheckRule check,
                  const ScreenText& text, const std::vector<ItemSpec>& pictures,
                  const std::vector<ItemSpec>& own) {
  ScreenSpec s;
  s.form = form;
  s.check = std::move(check);
  s.shows = text.shows;
  s.asks = text.asks;
  bool haveGame = false;
  std::map<std::string, ItemSpec> given;
  // Keyed by name, so if two pictures share a name the later one counts.
  for (const ItemSpec& p : pictures) given[p.name] = p;
  for (MechanicSpec& m : mechanics) {
    const MechanicAdapter& adapter = AdapterOf(m);
    m.field = adapter.Field();
    // The first mechanic whose field is "game" keeps it and a second one becomes "game0", so the
    // two do not share a field. Other field names are left alone.
    if (m.field == "game") {
      if (haveGame) m.field = "game0";
      haveGame = true;
    }
    for (const std::string& name : adapter.LookedUp(m)) {
      // Two mechanics may look up the same item. It is listed once, at the place where it was
      // first met.
      bool seen = std::any_of(s.items.begin(), s.items.end(), [&](const ItemSpec& i) { return i.name == name; });
      if (seen) continue;
      auto it = given.find(name);
      // A picture from the data comes first, then the fixed wording for "host", and the adapter's
      // own description is the last resort.
      s.items.push_back(it != given.end() ? it->second
                        : name == "host"     ? Item(name, Words("empty container that receives the copies"))
                                             : ItemSpec(name, adapter.Picture(m, name)));
      // Used pictures are taken out, so whatever remains after the loop was looked up by nothing.
      // The erase must follow the push_back, which still reads through the iterator.
      if (it != given.end()) given.erase(it);
    }
  }
  // Moved only now, because the loop above still reads the specs and writes their field names.
  s.mechanics = std::move(mechanics);
  // An own item that a mechanic also looks up (a rotate button) is listed
  // once, with the screen's own picture.
  for (const ItemSpec& o : own) {
    auto it = std::find_if(s.items.begin(), s.items.end(), [&](const ItemSpec& i) { return i.name == o.name; });
    if (it == s.items.end()) s.items.push_back(o);
    else *it = o;
  }
  // A picture for an item that nothing looks up is a slip in the data.
  if (!given.empty()) throw std::logic_error("picture for an unknown item: " + given.begin()->first);
  return s;
}

ScreenSpec CopyGame(const std::string& form, G::Drag_FillNumCopy::Args tray, CheckRule check, const ScreenText& text,
                    const Pics& places) {
  return Screen(form, {NumCopy(std::move(tray))}, std::move(check), text, Pictures("area", places));
}

// ---- screen flags

ScreenSpec SharedClass(ScreenSpec s, int ownerLesson) {
  // The closing slash matters: Frame adds the movie name to a class that ends in one, so the
  // screen uses the class of the same movie in the other lesson's folder.
  s.cls = LessonFolder(ownerLesson) + "/";
  return s;
}

ScreenSpec NumberedSounds(ScreenSpec s, const Ints& numbers) {
  s.narration.sounds.clear();
  // The texts start empty. Done fills them from the narration row whose file name carries the
  // number.
  for (int n : numbers) s.narration.sounds.push_back({n, ""});
  return s;
}

ScreenSpec NoIntro(ScreenSpec s) {
  // Frame leaves btnIntro off its default buttons when it finds it here, yet still lists an item
  // for it.
  s.inert.push_back("btnIntro");
  return s;
}

ScreenSpec NoRestart(ScreenSpec s) {
  // A list that is not empty makes Frame skip its defaults, so btnRestart and btnCheck are both
  // left out. Prev and Next are still added.
  s.buttons = {"btnIntro", "btnReturn"};
  return s;
}

ScreenSpec Inert(ScreenSpec s, const Texts& buttons) {
  s.inert.insert(s.inert.end(), buttons.begin(), buttons.end());
  return s;
}

// ---- the lesson

LessonBuilder::LessonBuilder(int lesson, std::string title, std::string topic) {
  lesson_.lesson = lesson;
  lesson_.title = std::move(title);
  lesson_.topic = std::move(topic);
}

LessonBuilder& LessonBuilder::Scene(ScreenSpec s) { scene_ = std::move(s); return *this; }
LessonBuilder& LessonBuilder::Explore(ScreenSpec s) { explore_ = std::move(s); return *this; }
LessonBuilder& LessonBuilder::Building(ScreenSpec s) { building_ = std::move(s); return *this; }
// Games are appended while the other setters replace, so the order of these calls gives the games
// their numbers.
LessonBuilder& LessonBuilder::Game(ScreenSpec s) { games_.push_back(std::move(s)); return *this; }
LessonBuilder& LessonBuilder::Baobao(ScreenSpec s) { baobao_ = std::move(s); return *this; }

namespace {

bool Has(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The frame of a screen of kind `movie`: label and title from its kind,
// the Prev and Next targets of the chain (labels, "" for none).
void Frame(ScreenSpec& s, int lesson, const std::string& movie, const std::string& prev, const std::string& next) {
  const std::optional<ScreenKind> kind = KindOf(movie);
  if (!kind) throw std::logic_error("no screen kind " + movie);
  s.movie = movie;
  s.label = kind->label;
  s.title = kind->title;
  s.prev = prev;
  s.next = next;
  if (s.cls.empty()) s.cls = LessonFolder(lesson) + "/";
  // A class that ends in a slash is only a folder and gets the movie name; a full class name is
  // kept. The line above makes sure the string is not empty when back() reads it.
  if (s.cls.back() == '/') s.cls += movie;
  if (s.buttons.empty()) {
    if (!Has(s.inert, "btnIntro")) s.buttons.push_back("btnIntro");
    s.buttons.push_back("btnReturn");
    s.buttons.push_back("btnRestart");
    if (s.check.kind != CheckRule::Kind::Unwired) s.buttons.push_back("btnCheck");
  }
  // Outside the block above, so a screen with its own button list is still linked into the chain.
  if (!prev.empty()) s.buttons.push_back("btnPrev");
  if (!next.empty()) s.buttons.push_back("btnNext");
  std::vector<ItemSpec> buttons;
  for (const std::string& b : s.buttons) buttons.push_back(Item(b, Words("standard button")));
  for (const std::string& b : s.inert) buttons.push_back(Item(b, Words("standard button, not wired")));
  // Put in front so that the buttons come before the items Screen gathered.
  s.items.insert(s.items.begin(), buttons.begin(), buttons.end());
}

const char kObjectivesFile[] = "Caidan_Mubiao.mp3";

// Built from the label, which Frame sets, so file names are right only for framed screens.
std::string IntroFile(const ScreenSpec& s) { return s.label + "_Intro.mp3"; }
std::string SoundFile(const ScreenSpec& s, const SoundSpec& sd) {
  return s.label + "_Sd" + std::to_string(sd.number) + ".mp3";
}

// Every text the lesson speaks, given the file name of its sound.
template <class Lesson, class Each>
void EachSpoken(Lesson& l, Each each) {
  // Lesson is a template parameter so that Done can pass a lesson whose texts may be written,
  // while NarrationFaults walks a const one in the same order.
  each(std::string(kObjectivesFile), l.objectives);
  for (auto& s : l.screens) {
    each(IntroFile(s), s.narration.intro);
    for (auto& sd : s.narration.sounds) each(SoundFile(s, sd), sd.text);
  }
}

}  // namespace

// Compares both ways: each spoken file needs a row and each row must be spoken. All mismatches are
// collected in one pass, and an empty list means the table fits the lesson exactly.
std::vector<std::string> NarrationFaults(const LessonSpec& lesson, NarrationTable narration) {
  const std::string where = "lesson " + std::to_string(lesson.lesson) + ": ";
  std::vector<std::string> faults;
  std::map<std::string, int> rows;  // file -> times used
  for (const NarrationRow& r : narration)
    if (!rows.emplace(r.file, 0).second) faults.push_back(where + r.file + " is given twice");
  EachSpoken(lesson, [&](const std::string& file, const std::string&) {
    auto it = rows.find(file);
    if (it == rows.end()) faults.push_back(where + "no text for " + file);
    else ++it->second;
  });
  // Walks the table and not the map, so faults come out in the order of the rows.
  for (const NarrationRow& r : narration)
    if (rows[r.file] == 0) {
      faults.push_back(where + r.file + " is spoken by no screen");
      rows[r.file] = -1;  // once for a file given twice
    }
  return faults;
}

LessonSpec LessonBuilder::Done() { return Done(LessonNarration(lesson_.lesson)); }

LessonSpec LessonBuilder::Done(NarrationTable narration) {
  const int n = lesson_.lesson;
  // Tested before any screen is framed, so a wrong number of games leaves the stored screens
  // unchanged.
  if (games_.size() < kMinGames || games_.size() > kMaxGames) throw std::logic_error("a lesson has four to eight games");
  auto label = [](const std::string& movie) { return KindOf(movie)->label; };
  Frame(scene_, n, "qingjing", "", "");
  // The two tanmi screens point at each other and the games form a chain of their own; the scene
  // and baobao have no neighbours.
  Frame(explore_, n, "tanmi1", "", label("tanmi2"));
  Frame(building_, n, "tanmi2", label("tanmi1"), "");
  // These are copies, so the three screens must be framed first.
  lesson_.screens = {scene_, explore_, building_};
  const int count = static_cast<int>(games_.size());
  auto game = [](int g) { return "game" + std::to_string(g); };
  for (int g = 1; g <= count; ++g) {
    ScreenSpec& s = games_[static_cast<size_t>(g - 1)];
    // Has to happen before Frame, which makes items from the inert list. A game without a wired
    // check thus still has a btnCheck item, marked as not wired.
    if (s.check.kind == CheckRule::Kind::Unwired && !Has(s.inert, "btnCheck")) s.inert.push_back("btnCheck");
    // Games count from 1 while the vector counts from 0. The first game gets no Prev and the last
    // no Next: of four games, game 1 links only to game 2 and game 4 only back to game 3.
    Frame(s, n, game(g), g > 1 ? label(game(g - 1)) : "", g < count ? label(game(g + 1)) : "");
    lesson_.screens.push_back(s);
  }
  Frame(baobao_, n, "baobao", "", "");
  lesson_.screens.push_back(baobao_);
  std::map<std::string, const char*> texts;
  // emplace keeps the first row of a file given twice; the repeat is reported by NarrationFaults
  // below.
  for (const NarrationRow& r : narration) texts.emplace(r.file, r.text);
  // A file without a row keeps the text it had, and the check that follows reports it.
  EachSpoken(lesson_, [&](const std::string& file, std::string& text) {
    auto it = texts.find(file);
    if (it != texts.end()) text = it->second;
  });
  const std::vector<std::string> faults = NarrationFaults(lesson_, narration);
  if (!faults.empty()) {
    std::string all = faults.front();
    // All faults go into one message, so a lesson's narration can be put right in a single round.
    for (size_t i = 1; i < faults.size(); ++i) all += "; " + faults[i];
    throw std::logic_error(all);
  }
  return lesson_;
}

}  // namespace catalogue::build
