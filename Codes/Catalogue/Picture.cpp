/*
 * Builds Picture values and converts them to English words and back. The makers at the top fill in
 * the fields of one kind; Describe words a picture by recursing through its parts, and
 * ParsePicture tries the readings in ParseWords, then keeps the result only if Describe gives the
 * same text again. Quantity, GroupCounts and SentenceHolds take numbers from the finished data,
 * whether it was built in code or parsed. A card's `join` decides how it is read: " and " means
 * groups to add up, " " a sentence to evaluate. The vocabulary tables are static, filled at first
 * use.
 */
#include "Picture.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "ScreenSpec.h"

namespace catalogue {

// Parses the member `shows`, not the parameter `s`, which has been moved from by then. Members
// initialise in declaration order, so ItemSpec must declare `shows` before `picture`.
ItemSpec::ItemSpec(std::string n, std::string s) : name(std::move(n)), shows(std::move(s)), picture(ParsePicture(shows)) {}
ItemSpec::ItemSpec(std::string n, std::string s, Picture p)
    : name(std::move(n)), shows(std::move(s)), picture(std::move(p)) {}

// ---- making pictures

Picture Words(const std::string& text) {
  Picture p;
  p.text = text;
  return p;
}

Picture Many(int count, const std::string& thing, Arrangement a) {
  Picture p;
  p.kind = Picture::Kind::Things;
  p.thing = thing;
  p.count = count;
  p.arrangement = a;
  return p;
}

// Clearing `numbered` makes Describe say "hat" instead of "1 hat", and Quantity then gives no
// number for it.
Picture One(const std::string& thing) {
  Picture p = Many(1, thing);
  p.numbered = false;
  return p;
}

Picture Dots(int count, Arrangement a) { return Many(count, "", a); }

Picture Numeral(int value, const std::string& label) {
  Picture p;
  p.kind = Picture::Kind::Numeral;
  p.value = value;
  p.label = label;
  return p;
}

Picture SignOf(char sign, const std::string& label) {
  Picture p;
  p.kind = Picture::Kind::Sign;
  p.sign = sign;
  p.label = label;
  return p;
}

Picture ShapeOf(const std::string& shape, const std::string& look) {
  Picture p;
  p.kind = Picture::Kind::Shape;
  p.thing = shape;
  p.look = look;
  return p;
}

Picture ColourOf(uint32_t colour, const std::string& label) {
  Picture p;
  p.kind = Picture::Kind::Colour;
  p.colour = colour;
  p.label = label;
  return p;
}

Picture Coin(int value) {
  Picture p;
  p.kind = Picture::Kind::Token;
  p.value = value;
  return p;
}

Picture RegionOf(const std::string& thing) {
  Picture p;
  p.kind = Picture::Kind::Region;
  p.thing = thing;
  return p;
}

Picture Holding(const std::string& holder, Picture content) {
  Picture p;
  p.kind = Picture::Kind::Container;
  p.holder = holder;
  p.parts = {std::move(content)};
  return p;
}

Picture TwoGroups(Picture a, Picture b) {
  Picture p;
  p.kind = Picture::Kind::Card;
  p.join = " and ";
  p.parts = {std::move(a), std::move(b)};
  return p;
}

Picture Sentence(const std::vector<Picture>& terms) {
  Picture p;
  p.kind = Picture::Kind::Card;
  p.join = " ";
  p.parts = terms;
  return p;
}

Picture Labelled(Picture p, const std::string& label) {
  p.label = label;
  return p;
}

Picture Some(const std::string& thing) {
  Picture p = One(thing);
  p.count = 0;
  return p;
}

Picture Ten(const std::string& thing) { return Many(10, thing, Arrangement::Groups); }

Picture Blank() { return Numeral(-1); }

Picture SignPlace() { return SignOf(0); }

Picture Tile(int value) { return Numeral(value, "number tile showing"); }

// Sentence gives a one-part card joined by " ". Changing the join makes it a group, so
// GroupCounts(DotCard(15)) is {15} rather than empty.
Picture DotCard(int count) {
  Picture card = Sentence({Dots(count, Arrangement::TenFrame)});
  card.join = " and ";
  return Labelled(card, "dot card");
}

Picture Groups(const std::vector<Picture>& groups) {
  Picture p = TwoGroups(Picture{}, Picture{});
  p.parts = groups;
  return p;
}

Term::Term(int number) : picture(Numeral(number)) {}
// A character literal picks this constructor, so '+' is a sign and 10 a number; '3' in quotes
// would become a sign too.
Term::Term(char sign) : picture(SignOf(sign)) {}
Term::Term(Picture p) : picture(std::move(p)) {}

Picture Expr(std::initializer_list<Term> terms) {
  std::vector<Picture> parts;
  for (const Term& t : terms) parts.push_back(t.picture);
  return Sentence(parts);
}

// The colour's name becomes the label, replacing an earlier one. An unknown name throws
// std::logic_error rather than leaving the picture in its own colours.
Picture InColour(Picture p, const std::string& colour) {
  static const std::vector<std::pair<std::string, uint32_t>> colours = {
      {"red", 0xE8453C}, {"yellow", 0xF7C531}, {"blue", 0x3D8AE0}, {"green", 0x4CAF50}};
  for (const auto& [name, value] : colours) {
    if (name != colour) continue;
    p.colour = value;
    return Labelled(std::move(p), colour);
  }
  throw std::logic_error("no colour " + colour);
}

// ---- the drawn vocabulary

const std::vector<Thing>& VocabularyThings() {
  static const std::vector<Thing> things = {
      // fruit and food
      {"apple", "apples"}, {"pear", "pears"}, {"plum", "plums"}, {"banana", "bananas"},
      {"orange", "oranges"}, {"strawberry", "strawberries"}, {"cherry", "cherries"},
      {"egg", "eggs"}, {"cake", "cakes"}, {"bun", "buns"}, {"sweet", "sweets"},
      {"lollipop", "lollipops"}, {"candle", "candles"},
      // animals
      {"cat", "cats"}, {"dog", "dogs"}, {"fish", "fish"}, {"duck", "ducks"}, {"bird", "birds"},
      {"bee", "bees"}, {"butterfly", "butterflies"}, {"frog", "frogs"}, {"ladybird", "ladybirds"},
      {"cow", "cows"}, {"pig", "pigs"}, {"hen", "hens"}, {"mouse", "mice"}, {"giraffe", "giraffes"},
      // nature
      {"flower", "flowers"}, {"daisy", "daisies"}, {"tulip", "tulips"}, {"rose", "roses"}, {"poppy", "poppies"}, {"leaf", "leaves"},
      {"shell", "shells"}, {"star", "stars"}, {"sun", "suns"}, {"moon", "moons"}, {"spot", "spots"},
      // vehicles
      {"car", "cars"}, {"bus", "buses"}, {"train", "trains"}, {"boat", "boats"},
      // toys
      {"ball", "balls"}, {"balloon", "balloons"}, {"kite", "kites"}, {"doll", "dolls"},
      {"teddy", "teddies"}, {"drum", "drums"}, {"cube", "cubes"}, {"bead", "beads"},
      {"marble", "marbles"}, {"counter", "counters"}, {"dot", "dots"},
      // school and home
      {"pen", "pens"}, {"pencil", "pencils"}, {"crayon", "crayons"}, {"book", "books"},
      {"stick", "sticks"}, {"button", "buttons"}, {"hat", "hats"}, {"sock", "socks"},
      {"cup", "cups"}, {"spoon", "spoons"}, {"fork", "forks"}, {"coin", "coins"}, {"mitten", "mittens"},
      {"shoe", "shoes"}, {"dice", "dice"}, {"tin", "tins"}, {"clock", "clocks"}, {"child", "children"},
      {"robot", "robots"}, {"house", "houses"}, {"box", "boxes"},
      // where animals live
      {"kennel", "kennels"}, {"nest", "nests"}, {"hive", "hives"}, {"pond", "ponds"},
  };
  return things;
}

// Returns a pointer into the static table, valid for the whole run and not to be deleted. Words
// such as "fish" match as name and plural at once, so a caller that cares must compare the two
// forms itself.
const Thing* FindThing(const std::string& word) {
  for (const Thing& t : VocabularyThings())
    if (t.name == word || t.plural == word) return &t;
  return nullptr;
}

// Some names, such as "box" and "cake", are things as well. ParseWords treats them as holders only
// when more words follow and the joiner fits.
const std::vector<Holder>& VocabularyHolders() {
  static const std::vector<Holder> holders = {
      {"plate", "of"}, {"box", "of"},   {"bag", "of"},   {"jar", "of"},    {"basket", "of"},
      {"purse", "of"}, {"tower", "of"}, {"train", "of"}, {"cake", "with"}, {"ladybird", ""},
  };
  return holders;
}

const Holder* FindHolder(const std::string& name) {
  for (const Holder& h : VocabularyHolders())
    if (h.name == name) return &h;
  return nullptr;
}

const std::vector<std::string>& VocabularyShapes() {
  static const std::vector<std::string> shapes = {"circle", "square", "triangle", "rectangle"};
  return shapes;
}

// ---- words

namespace {

std::string SignWords(char sign) {
  switch (sign) {
    case '+': return "plus sign";
    case '-': return "minus sign";
    case '=': return "equals sign";
    case '>': return "more-than sign";
    case '<': return "fewer-than sign";
    default: return "sign";
  }
}

bool IsATen(const Picture& p) { return p.count == 10 && p.arrangement == Arrangement::Groups; }

// Gives the words without the label, except for a sign: a labelled one becomes its symbol ("number
// tile showing +") and a bare one its name ("plus sign").
std::string Core(const Picture& p) {
  using K = Picture::Kind;
  switch (p.kind) {
    case K::Text: return p.text;
    case K::Things: {
      const Thing* t = FindThing(p.thing);
      const std::string one = t ? t->name : p.thing, many = t ? t->plural : p.thing;
      if (!p.numbered) return p.count == 1 ? one : many;
      // A full box of ten is "a ten": "ten", "ten beads".
      const std::string n = IsATen(p) ? "ten" : std::to_string(p.count);
      if (p.thing.empty()) return n;
      return n + " " + (p.count == 1 ? one : many);
    }
    case K::Numeral: return p.value < 0 ? "_" : std::to_string(p.value);
    case K::Sign: return p.label.empty() ? SignWords(p.sign) : std::string(1, p.sign);
    case K::Shape: return p.look.empty() ? p.thing : p.thing + " " + p.look;
    case K::Colour: {
      // Eight characters hold '#', six digits and the terminating null; the mask drops higher bits
      // so that the digits cannot exceed six.
      char hex[8];
      std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(p.colour & 0xFFFFFF));
      return hex;
    }
    case K::Card: {
      std::string out;
      // Three groups or more: "5 coin, 1 coin and 1 coin".
      const bool list = p.join == " and " && p.parts.size() > 2;
      for (size_t i = 0; i < p.parts.size(); ++i) {
        const Picture& part = p.parts[i];
        if (list) {
          out += (i == 0 ? "" : i + 1 == p.parts.size() ? " and " : ", ") + Describe(part);
          continue;
        }
        // Signs between numbers read as their symbols.
        const bool symbol = part.kind == K::Sign && part.sign != 0;
        out += (i ? p.join : "") + (symbol ? std::string(1, part.sign) : Describe(part));
      }
      return out;
    }
    case K::Token: return std::to_string(p.value) + " coin";
    case K::Region: return p.thing.empty() ? "region to colour" : p.thing + " to colour";
    case K::Container: {
      const Holder* h = FindHolder(p.holder);
      const std::string joiner = h && !h->joiner.empty() ? " " + h->joiner + " " : " ";
      return p.holder + joiner + (p.parts.empty() ? "" : Describe(p.parts[0]));
    }
  }
  return p.text;
}

// Runs of spaces collapse, so "7  hats" splits like "7 hats"; ParsePicture then keeps the former
// as text because Describe prints one space.
std::vector<std::string> SplitWords(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == ' ') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

std::string JoinWords(const std::vector<std::string>& w, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to && i < w.size(); ++i) out += (i > from ? " " : "") + w[i];
  return out;
}

// Takes at most three digits, so std::stoi cannot overflow. A minus sign is refused, but leading
// zeros pass: "007" gives 7.
std::optional<int> Number(const std::string& w) {
  if (w.empty() || w.size() > 3) return std::nullopt;
  for (char c : w)
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  return std::stoi(w);
}

bool IsSign(const std::string& w) { return w.size() == 1 && std::string("+-=><").find(w[0]) != std::string::npos; }

// "7", "7 hats", "hat", "hats", "1 egg"; "ten", "ten beads": a box of ten.
std::optional<Picture> ParseGroup(const std::vector<std::string>& w) {
  if (!w.empty() && w[0] == "ten") {
    if (w.size() == 1) return Dots(10, Arrangement::Groups);
    const Thing* t = w.size() == 2 ? FindThing(w[1]) : nullptr;
    if (t && w[1] == t->plural) return Many(10, t->name, Arrangement::Groups);
    return std::nullopt;
  }
  if (w.size() == 1) {
    // Reached for numbers inside a holder or a group; ParseWords has already turned a number
    // standing alone into a numeral.
    if (auto n = Number(w[0])) return Dots(*n, Arrangement::Dice);
    if (const Thing* t = FindThing(w[0])) {
      Picture p = One(t->name);
      // A plural that differs from the singular means an uncounted amount. "fish" is both, so it
      // stays one fish.
      if (w[0] == t->plural && t->plural != t->name) p.count = 0;
      return p;
    }
    return std::nullopt;
  }
  // The singular decides: "5 coin" is one coin worth 5, while "5 coins" passes on to the counting
  // branch and gives five coins. Placed after that branch, "5 coin" would be counted too.
  if (w.size() == 2 && w[1] == "coin")
    if (auto n = Number(w[0])) return Coin(*n);
  if (w.size() == 2) {
    auto n = Number(w[0]);
    const Thing* t = FindThing(w[1]);
    // Zero must not pass, because a count of 0 means "some" in a Picture; "0 hats" therefore stays
    // text.
    if (n && t && *n > 0) return Many(*n, t->name);
  }
  return std::nullopt;
}

// Groups side by side: "4 and 4", "5 coin, 1 coin and 1 coin" (commas
// between all but the last two, "and" before the last).
std::optional<std::vector<Picture>> ParseGroups(const std::vector<std::string>& w) {
  // Each chunk collects the words of one group. "5 coin, 1 coin and 1 coin" closes the first chunk
  // at the comma and the second at "and", leaving three; an empty chunk fails in ParseGroup.
  std::vector<std::vector<std::string>> chunks(1);
  bool anded = false;
  for (const std::string& word : w) {
    // "and" must come once and last, so a second one or a later comma rejects the text. SplitWords
    // yields no empty word, so back() is valid here.
    if (anded && (word == "and" || word.back() == ',')) return std::nullopt;
    if (word == "and") {
      anded = true;
      chunks.emplace_back();
    } else if (word.size() > 1 && word.back() == ',') {
      chunks.back().push_back(word.substr(0, word.size() - 1));
      chunks.emplace_back();
    } else {
      chunks.back().push_back(word);
    }
  }
  if (!anded) return std::nullopt;
  std::vector<Picture> groups;
  for (const auto& c : chunks) {
    auto g = ParseGroup(c);
    if (!g || !g->numbered) return std::nullopt;
    groups.push_back(*g);
  }
  return groups;
}

// Needs at least two groups, which ParseGroups ensures by requiring "and". The first two are
// copied before the list is moved into the card.
Picture GroupsCard(std::vector<Picture> groups) {
  if (groups.size() == 2) return TwoGroups(groups[0], groups[1]);
  Picture p = TwoGroups(groups[0], groups[1]);
  p.parts = std::move(groups);
  return p;
}

// "3 + 12", "10 + _ = 14": numbers (or "_") between signs.
std::optional<Picture> ParseSentence(const std::vector<std::string>& w) {
  // Numbers stand at even positions and signs at odd ones, so a full sentence has an odd number of
  // words: "10 + _ = 14" has five.
  if (w.size() < 3 || w.size() % 2 == 0) return std::nullopt;
  std::vector<Picture> terms;
  for (size_t i = 0; i < w.size(); ++i) {
    if (i % 2 == 1) {
      if (!IsSign(w[i])) return std::nullopt;
      terms.push_back(SignOf(w[i][0]));
      continue;
    }
    if (w[i] == "_") {
      terms.push_back(Numeral(-1));
    } else if (auto n = Number(w[i])) {
      terms.push_back(Numeral(*n));
    } else {
      return std::nullopt;
    }
  }
  return Sentence(terms);
}

// Labels that may stand before a card or a numeral.
const std::set<std::string>& CardLabels() {
  static const std::set<std::string> labels = {"domino",   "button:", "dot card", "frame with", "sentence",
                                               "the sentence", "words:", "beside",  "spot by"};
  return labels;
}
const std::set<std::string>& NumeralLabels() {
  static const std::set<std::string> labels = {"numeral", "number tile showing", "tile", "price", "box marked",
                                                 "clock at"};
  return labels;
}

// The first reading that fits wins, with a text card as the fallback. Loose matches are allowed
// here, since ParsePicture checks the result against the text. The order matters: coins and
// holders are tried before the label step, which would read some of them differently.
Picture ParseWords(const std::string& text) {
  const std::vector<std::string> w = SplitWords(text);
  if (w.empty()) return Words(text);
  // Colours of the colouring buttons.
  if (text.rfind("colour button #", 0) == 0 && text.size() == 21) {
    try {
      // The digits start after the 15 characters of the prefix. std::stoul throws when it can read
      // no number; if it stops halfway, as in "12G456", ParsePicture rejects the result because
      // Describe prints "#000012".
      return ColourOf(static_cast<uint32_t>(std::stoul(text.substr(15), nullptr, 16)));
    } catch (...) {
      return Words(text);
    }
  }
  if (text == "region to colour") return RegionOf();
  if (text == "sign") return SignOf(0);
  for (char s : std::string("+-=")) {
    if (text == SignWords(s)) return SignOf(s);
  }
  for (const std::string& s : VocabularyShapes()) {
    if (text == s) return ShapeOf(s);
    for (const char* look : {"outline", "shadow"})
      if (text == s + " " + look) return ShapeOf(s, look);
  }
  if (w.size() == 2 && w[1] == "coin")
    if (auto n = Number(w[0])) return Coin(*n);
  // Holders: "plate of 7 strawberries", "cake with 16 candles", "ladybird 11 spots".
  if (const Holder* h = FindHolder(w[0]); h && w.size() >= 2) {
    size_t from = 1;
    if (!h->joiner.empty() && w[1] == h->joiner) from = 2;
    // Passes when a holder with a joiner is followed by it, or when the holder has none: "plate of
    // 7 strawberries" and "ladybird 11 spots" go on, "box marked 7" is left for the label step.
    if ((from == 2) == !h->joiner.empty()) {
      std::vector<std::string> rest(w.begin() + static_cast<long>(from), w.end());
      if (auto g = ParseGroup(rest)) return Holding(h->name, *g);
      if (auto gs = ParseGroups(rest)) return Holding(h->name, GroupsCard(*gs));
    }
  }
  // A label, then a numeral, a sign, two groups or a sentence.
  size_t first = 0;
  while (first < w.size() && !Number(w[first]) && w[first] != "_" && w[first] != "ten") ++first;
  // The label is everything before the first number, "_" or "ten": "the sentence 3 + 12" splits
  // into "the sentence" and "3 + 12".
  const std::string label = JoinWords(w, 0, first);
  std::vector<std::string> rest(w.begin() + static_cast<long>(first), w.end());
  if (first == w.size()) {
    if (w.size() == 4 && label.rfind("number tile showing", 0) == 0 && IsSign(w[3]))
      return SignOf(w[3][0], "number tile showing");
    if (auto g = ParseGroup(w)) return *g;
    return Words(text);
  }
  // A thing or holder may serve as the label of a number, so "balloon 5" is the numeral 5, not
  // five balloons.
  if (rest.size() == 1 && (label.empty() || NumeralLabels().count(label) || FindThing(label) || FindHolder(label))) {
    if (auto n = Number(rest[0])) return Numeral(*n, label);
  }
  if (!label.empty() && !CardLabels().count(label)) return Words(text);
  if (label == "dot card" || label == "frame with") {
    if (auto n = rest.size() == 1 ? Number(rest[0]) : std::nullopt)
    {
      return Labelled(DotCard(*n), label);
    }
  }
  if (std::find(rest.begin(), rest.end(), "and") != rest.end()) {
    auto groups = ParseGroups(rest);
    if (!groups) return Words(text);
    if (label == "domino")
      for (Picture& g : *groups) g.arrangement = Arrangement::Dice;
    return Labelled(GroupsCard(*groups), label);
  }
  if (auto s = ParseSentence(rest)) return Labelled(*s, label);
  // A bare "ten" names a place, not a box of ten.
  if (label.empty() && rest != std::vector<std::string>{"ten"})
    if (auto g = ParseGroup(rest)) return *g;
  return Words(text);
}

}  // namespace

std::string Describe(const Picture& p) {
  const std::string core = Core(p);
  if (p.label.empty() || p.kind == Picture::Kind::Text) return core;
  return p.label + " " + core;
}

// "07 hats" reads as seven hats, but Describe says "7 hats", so the given words are kept as a
// plain card.
Picture ParsePicture(const std::string& text) {
  Picture p = ParseWords(text);
  // Only what the data says in the same words: anything read differently
  // stays the words themselves.
  if (p.kind != Picture::Kind::Text && Describe(p) != text) return Words(text);
  return p;
}

namespace {

// The number a term of a sentence stands for: a numeral, or a counted
// group of things ("9 apples + 5 apples", "1 counter + _ = 10").
std::optional<int> TermValue(const Picture& t) {
  using K = Picture::Kind;
  if (t.kind == K::Numeral) return t.value < 0 ? std::nullopt : std::optional<int>(t.value);
  if (t.kind == K::Things && t.numbered && t.count > 0) return t.count;
  return std::nullopt;
}

// The value of a sentence of numbers and signs + and -, from the left.
std::optional<int> Evaluate(const std::vector<Picture>& terms, size_t from, size_t to) {
  if (from >= to) return std::nullopt;
  std::optional<int> v = TermValue(terms[from]);
  if (!v) return std::nullopt;
  // Takes sign and term in pairs, without precedence: 10 - 3 + 2 goes 10, 7, 9. Another sign or a
  // blank in the range gives no value, so "5 > 3" has none.
  for (size_t i = from + 1; i + 1 < to; i += 2) {
    const Picture& s = terms[i];
    const std::optional<int> n = TermValue(terms[i + 1]);
    if (s.kind != Picture::Kind::Sign || !n) return std::nullopt;
    if (s.sign == '+') *v += *n;
    else if (s.sign == '-') *v -= *n;
    else return std::nullopt;
  }
  return v;
}

// Blank numerals are tested by kind because TermValue gives nothing for them; otherwise "_ + 4 =
// 9" would not count as a sentence.
bool IsSentence(const Picture& p) {
  return p.kind == Picture::Kind::Card && p.join == " " && !p.parts.empty() &&
         (p.parts[0].kind == Picture::Kind::Numeral || TermValue(p.parts[0]));
}

size_t EqualsAt(const Picture& p) {
  for (size_t i = 0; i < p.parts.size(); ++i)
    if (p.parts[i].kind == Picture::Kind::Sign && p.parts[i].sign == '=') return i;
  return p.parts.size();
}

}  // namespace

std::optional<int> Quantity(const Picture& p) {
  using K = Picture::Kind;
  switch (p.kind) {
    case K::Things:
      if (!p.numbered || p.count <= 0) return std::nullopt;
      return p.count;
    case K::Numeral:
      if (p.value < 0) return std::nullopt;
      return p.value;
    case K::Token: return p.value;
    case K::Container: return p.parts.empty() ? std::nullopt : Quantity(p.parts[0]);
    case K::Card: {
      if (IsSentence(p)) {
        const size_t eq = EqualsAt(p);
        if (eq == p.parts.size()) return Evaluate(p.parts, 0, p.parts.size());
        // One empty place: the number that makes the sentence true.
        const auto blank = std::find_if(p.parts.begin(), p.parts.end(), [](const Picture& t) {
          return t.kind == K::Numeral && t.value < 0;
        });
        if (blank != p.parts.end()) {
          Picture filled = p;
          const size_t at = static_cast<size_t>(blank - p.parts.begin());
          // Whole numbers from 0 to 100 are tried in the copy: for "10 + _ = 14" the sides first
          // agree at 4. A sentence with no answer in that range, such as "10 + _ = 4", gives
          // nothing.
          for (int v = 0; v <= 100; ++v) {
            filled.parts[at].value = v;
            // Both sides must have a value first, since SentenceHolds gives true when one is
            // missing. With a second blank, no number passes.
            if (Evaluate(filled.parts, 0, eq) && Evaluate(filled.parts, eq + 1, p.parts.size()) && SentenceHolds(filled))
              return v;
          }
          return std::nullopt;
        }
        if (!SentenceHolds(p)) return std::nullopt;
        return Evaluate(p.parts, eq + 1, p.parts.size());
      }
      int total = 0;
      for (const Picture& part : p.parts) {
        // Numerals do not count as groups here, though GroupCounts accepts them; one part that
        // fails leaves the whole card without a number.
        auto q = part.kind == K::Things || part.kind == K::Token ? Quantity(part) : std::nullopt;
        if (!q) return std::nullopt;
        total += *q;
      }
      return p.parts.empty() ? std::nullopt : std::optional<int>(total);
    }
    default: return std::nullopt;
  }
}

// One part without a number empties the whole result, so a caller never gets a partial list whose
// positions no longer match the groups.
std::vector<int> GroupCounts(const Picture& p) {
  std::vector<int> out;
  if (p.kind != Picture::Kind::Card || p.join != " and ") return out;
  for (const Picture& part : p.parts) {
    auto q = Quantity(part);
    if (!q) return {};
    out.push_back(*q);
  }
  return out;
}

// Means "not shown to be false": a blank on either side gives no value, so "10 + _ = 14" holds.
// Callers that need a value must check for it themselves, as Quantity does.
bool SentenceHolds(const Picture& p) {
  if (!IsSentence(p)) return true;
  const size_t eq = EqualsAt(p);
  if (eq == p.parts.size()) return true;
  auto l = Evaluate(p.parts, 0, eq), r = Evaluate(p.parts, eq + 1, p.parts.size());
  return !l || !r || *l == *r;
}

}  // namespace catalogue
