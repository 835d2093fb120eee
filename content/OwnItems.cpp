#include "content/OwnItems.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "Codes/Catalogue/Forms.h"
#include "content/Palette.h"
#include "content/Shapes.h"
#include "content/Vocabulary.h"

namespace content {

namespace {

using M = MovieBuilder;
using Op = catalogue::OwnEffect::Op;

// The free middle of the stage, between the title and the row of triggers.
// The row of triggers stays above the bottom middle, where the logo sits.
constexpr double kLeft = 150, kRight = 1130, kTop = 132, kBottom = 448;
constexpr double kTrigger = 120, kTriggerGap = 28, kTriggerY = 468;
constexpr uint32_t kGroupColours[] = {Palette::kRed, Palette::kBlue, Palette::kGold, Palette::kGreen};
constexpr uint32_t kTriggerColours[] = {Palette::kTeal, Palette::kPurple, Palette::kOrange, Palette::kBlue,
                                        Palette::kGreen};

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

bool Has(const std::string& words, const std::string& part) { return Lower(words).find(part) != std::string::npos; }

// What a picture shows, read from its words: one or two groups of things
// (joined, or the second taken away from the first), things in pairs, two
// lengths lined up, a thing growing, coins paid for a price, a shape, or
// words. The things are the vocabulary's; counters where words name none.
struct Look {
  std::vector<int> groups;
  bool takeAway = false;
  bool taking = false;  // the words take some away, however many numbers they name
  int total = -1;       // the number the picture ends on, -1 for none
  std::string shape;    // circle, square, triangle, rectangle
  std::vector<std::string> things;  // the thing of each group (the last for the rest)
  std::string holder;   // what they lie in ("plate of cakes")
  std::string held;     // a holder counted as a thing ("plates, one for each child")
  bool eachOne = false; // one for each: as many in both rows
  bool tenFrame = false;
  bool pairs = false;       // laid out two by two, the odd one marked
  bool countPairs = false;  // the pairs numbered one by one
  bool lineUp = false;      // two of a thing lined up at one end
  bool grows = false;
  bool money = false;       // coins of `coins` paid for the first thing at `price`
  int price = -1;           // without money: a price tag showing it
  std::vector<int> change;  // a coin and the coins it is worth ("a ten coin is two fives": 10, 5, 5)
  std::vector<int> coins;

  const std::string& Thing(size_t group) const {
    static const std::string counter = "counter";
    return things.empty() ? counter : things[std::min(group, things.size() - 1)];
  }
};

std::vector<std::string> Tokens(const std::string& words) {
  std::vector<std::string> out{""};
  for (char c : Lower(words)) {
    if (std::isalpha(static_cast<unsigned char>(c))) out.back() += c;
    else if (!out.back().empty()) out.push_back("");
  }
  if (out.back().empty()) out.pop_back();
  return out;
}

// The holder the words put things in ("plate of", "purse of"), or "".
std::string HolderOf(const std::string& words) {
  std::vector<std::string> t = Tokens(words);
  for (size_t i = 0; i + 1 < t.size(); ++i)
    if (const catalogue::Holder* h = catalogue::FindHolder(t[i]); h && !h->joiner.empty() && t[i + 1] == h->joiner)
      return h->name;
  return "";
}

// The vocabulary things the words name, in order, without holders.
std::vector<std::string> ThingsOf(const std::string& words) {
  std::vector<std::string> out;
  std::vector<std::string> t = Tokens(words);
  std::string holder = HolderOf(words);
  for (const std::string& w : t) {
    const catalogue::Thing* thing = catalogue::FindThing(w);
    if (!thing || thing->name == "button" || thing->name == holder) continue;
    if (std::find(out.begin(), out.end(), thing->name) == out.end()) out.push_back(thing->name);
  }
  return out;
}

std::string ShapeWord(const std::string& words) {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> shapes = {
      {"circle", {"circle", "round", "wheel"}},
      {"triangle", {"triangle", "roof"}},
      {"rectangle", {"rectangle", "door", "book"}},
      {"square", {"square", "window", "wall"}},
  };
  for (const auto& [shape, words_] : shapes)
    for (const std::string& w : words_)
      if (Has(words, w)) return shape;
  return "";
}

// The part of the words that says most: the first sentence with two
// numbers and a sum or a taking away, else the first with a number.
std::string Telling(const std::string& words) {
  std::vector<std::string> sentences{""};
  for (char c : words) {
    if (c == '.' || c == '!' || c == '?' || c == ';') sentences.push_back("");
    else sentences.back() += c;
  }
  for (const std::string& s : sentences)
    if (OwnItems::Numbers(s).size() >= 2 &&
        (Has(s, "+") || Has(s, " and ") || Has(s, "take") || Has(s, " - ") || Has(s, "more")))
      return s;
  for (const std::string& s : sentences)
    if (!OwnItems::Numbers(s).empty()) return s;
  return words;
}

Look LookOf(const std::string& all) {
  Look l;
  std::string words = Telling(all);
  // "one for each child" says how they match, not how many there are.
  for (size_t at; (at = Lower(words).find("one for each")) != std::string::npos;) words.erase(at, 3);
  std::vector<int> n = OwnItems::Numbers(words);
  for (int& v : n) v = std::clamp(v, 0, 20);
  l.things = ThingsOf(all);
  l.holder = HolderOf(all);
  l.eachOne = Has(all, "one for each");
  if (l.holder.empty())
    for (std::string t : Tokens(all)) {
      if (t.size() > 1 && t.back() == 's') t.pop_back();
      if (catalogue::FindHolder(t) && !catalogue::FindThing(t)) {
        l.held = t;
        break;
      }
    }
  l.tenFrame = Has(all, "ten frame");
  l.pairs = Has(all, "pair") || Has(all, "left over") || Has(all, "odd");
  l.countPairs = l.pairs && Has(all, "count");
  l.money = Has(all, "pay") || Has(all, "till ");
  if (l.money) {
    // "paying 10 for a ball of 8": the thing's price is the last number.
    std::vector<int> all_ = OwnItems::Numbers(all);
    if (!l.things.empty() && !all_.empty()) {
      l.price = all_.back();
      all_.pop_back();
    }
    l.coins = all_;
    l.things.resize(std::min<size_t>(l.things.size(), 1));
    return l;
  }
  // "A ten coin is the same as two fives": one coin, and as many of a
  // smaller one that are worth as much.
  if (Has(all, "coin") && Has(words, "same as") && n.size() >= 2 && n[1] > 0 && n[0] % n[1] == 0) {
    l.change = {n[0]};
    for (int k = 0; k < n[1]; ++k) l.change.push_back(n[0] / n[1]);
    return l;
  }
  // "The price card says seven": a price tag.
  if (Has(all, "price") && n.size() == 1) {
    l.price = n[0];
    return l;
  }
  l.taking = Has(words, "take") || Has(words, " - ") || (Has(words, "left") && !Has(words, "left over")) ||
             Has(words, "eat") || Has(words, "sold") || Has(words, "away");
  l.takeAway = l.taking;
  // "We eat two cakes" after "eat two": one number, said twice.
  if (l.taking && n.size() >= 2 && n[0] == n[1]) n.erase(n.begin() + 1);
  bool join = Has(words, "+") || Has(words, " and ") || Has(words, "more") || Has(words, "together") ||
              Has(words, "tie") || Has(words, "slide") || Has(words, "fill");
  // "fill to 16" names where it ends.
  if (Has(words, "fill to") && !n.empty()) n = {n.back()}, join = false;
  if (l.countPairs && !n.empty()) {
    int pairs = *std::max_element(n.begin(), n.end());
    l.groups = {std::min(20, 2 * pairs)};
    l.total = pairs;
    l.takeAway = false;
  } else if (n.size() >= 2 && (l.takeAway || join)) {
    l.groups = {n[0], n[1]};
    if (l.takeAway && n[1] > n[0]) l.groups = {n[1], n[0]};
    l.total = l.takeAway ? l.groups[0] - l.groups[1] : std::min(20, l.groups[0] + l.groups[1]);
  } else if (!n.empty() && n[0] > 0) {
    l.groups = {n[0]};
    l.takeAway = false;
    l.total = n[0];
  } else {
    l.takeAway = false;
    l.lineUp = Has(all, "line") && !Has(all, "number line") && !l.things.empty();
    l.grows = Has(all, "grow") && !l.things.empty();
  }
  l.shape = ShapeWord(all);
  return l;
}

// The things, holder and layout that a clip's own words give to the looks of
// its frames, where the frame's words do not say.
void Fill(Look& l, const Look& clip) {
  if (l.things.empty()) l.things = clip.things;
  if (l.holder.empty()) l.holder = clip.holder;
  l.tenFrame = l.tenFrame || clip.tenFrame;
  l.pairs = l.pairs || clip.pairs;
}

// Text to show for an item of words or an equation: from its first digit on.
std::string EquationText(const std::string& words) {
  size_t at = words.find_first_of("0123456789");
  return at == std::string::npos ? words : words.substr(at);
}

// The stages that a picture's words name one after another ("3 and 4 cars,
// then 7 and 2 cars"; "2 and 3 birds, turning to 5").
std::vector<std::string> Phases(const std::string& words) {
  std::vector<std::string> out;
  std::string rest = words;
  for (;;) {
    size_t at = std::string::npos, len = 0;
    for (const char* sep : {" then ", "turning to", "; "}) {
      size_t f = rest.find(sep);
      if (f < at) at = f, len = std::string(sep).size();
    }
    if (at == std::string::npos) break;
    out.push_back(rest.substr(0, at));
    rest = rest.substr(at + len);
  }
  out.push_back(rest);
  return out;
}

bool IsWords(const catalogue::ItemSpec& item) {
  return item.name == "equation" || item.name.rfind("words", 0) == 0 || item.shows.find('=') != std::string::npos;
}

// ---- drawings
//
// Things, holders, shapes, numerals and coins are the drawn vocabulary's
// (content/Vocabulary): a thing is one drawing for the whole movie, placed
// scaled wherever it is counted or moved; numerals and coins are catalogue
// pictures placed by AddPicture into clips of their own; ten-frames and
// clocks are the vocabulary's too. Only the panel and the marks that point
// things out are drawn here.

rt::Graphics Panel(double w, double h) {
  rt::Graphics g;
  g.NoLine();
  g.BeginFill(Palette::kShadow, 0.12);
  g.DrawRoundRect(4, 6, w, h, 28);
  g.EndFill();
  g.LineStyle(3, 0xCFD8E3);
  g.BeginFill(Palette::kWhite);
  g.DrawRoundRect(0, 0, w, h, 28);
  g.EndFill();
  return g;
}

std::string KindWord(const std::string& s) {
  std::string out;
  for (char c : s) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return out;
}

// The vocabulary's drawing of `name`, drawn at 100 and placed scaled; the
// same kind AddPicture uses for the prefix "Own_vocab".
std::string ThingKind(M& b, const std::string& name) {
  std::string k = "Own_vocab_thing_" + name;
  if (!b.Has(k)) {
    rt::Graphics g;
    vocab::DrawThing(g, name, 0, 0, 100);
    b.AddShape(k, std::move(g));
  }
  return k;
}

// A catalogue picture drawn by the vocabulary into (0, 0, w, h) of a clip of
// its own, one clip per picture and size.
std::string PictureClip(M& b, const catalogue::Picture& p, double w, double h) {
  std::string k = "Own_pic_" + KindWord(catalogue::Describe(p)) + "_" + std::to_string(static_cast<int>(w)) + "x" +
                  std::to_string(static_cast<int>(h));
  if (!b.Has(k)) {
    b.AddClip(k);
    AddPicture(b, k, "Own_vocab", p, 0, 0, w, h);
  }
  return k;
}

// A ring that points a thing out (the one left over), at 100.
std::string RingKind(M& b) {
  const std::string k = "Own_mark_ring";
  if (!b.Has(k)) {
    rt::Graphics g;
    g.LineStyle(7, Palette::kGold);
    g.BeginFill(0, 0);
    g.DrawCircle(0, 0, 58);
    g.EndFill();
    b.AddShape(k, std::move(g));
  }
  return k;
}

// A soft disc behind a thing of the second group, at 100.
std::string TintKind(M& b, int group) {
  const std::string k = "Own_mark_tint" + std::to_string(group % 4);
  if (!b.Has(k)) {
    rt::Graphics g;
    g.NoLine();
    g.BeginFill(kGroupColours[group % 4], 0.28);
    g.DrawCircle(0, 0, 56);
    g.EndFill();
    b.AddShape(k, std::move(g));
  }
  return k;
}

// Where the things of a look go inside a panel: the vocabulary's counting
// cells, one box per group side by side (or one run through ten frames),
// two by two for pairs, inside the holder when there is one; room below for
// the number it ends on.
struct Spot {
  double cx, cy, side;
  int group;
};

struct Layout {
  std::vector<Spot> spots;
  std::vector<vocab::Box> frames;  // ten-frame outlines
  std::vector<vocab::Box> boxes;   // one per group, when side by side
  vocab::Box holder;               // the holder's box, when there is one
};

constexpr double kMaxSide = 130;

Layout Arrange(const Look& l, double w, double h) {
  Layout out;
  vocab::Box area{28, 22, w - 56, h - 132};
  if (!l.holder.empty()) {
    rt::Graphics scratch;
    const double hw = std::min(area.w, area.h * 2.2);
    out.holder = {area.x + (area.w - hw) / 2, area.y, hw, area.h};
    area = vocab::DrawHolder(scratch, l.holder, out.holder);
  }
  std::vector<int> groups = l.takeAway ? std::vector<int>{l.groups[0]} : l.groups;
  int all = 0;
  for (int g : groups) all += g;
  auto add = [&](const vocab::Cell& c, int group) {
    out.spots.push_back({c.cx, c.cy, std::min(c.side, kMaxSide), group});
  };
  if (l.pairs) {
    const int cols = (all + 1) / 2;
    const double cell = std::min({area.w / std::max(1, cols), area.h / 2, kMaxSide / 0.8});
    const double x0 = area.x + (area.w - cols * cell) / 2, y0 = area.y + (area.h - 2 * cell) / 2;
    for (int i = 0; i < all; ++i)
      out.spots.push_back({x0 + (i / 2 + 0.5) * cell, y0 + (i % 2 + 0.5) * cell, cell * 0.8, i / 2});
    for (int c = 0; c < all / 2; ++c)
      out.boxes.push_back({x0 + c * cell + cell * 0.06, y0 - cell * 0.04, cell * 0.88, cell * 2.08});
    return out;
  }
  // More than five go in rows of five, as in a ten frame (its outlines
  // drawn only for a ten frame).
  auto arrangement = [&](int n) {
    return l.tenFrame || n > 5 ? catalogue::Arrangement::TenFrame : catalogue::Arrangement::Row;
  };
  if (l.tenFrame || groups.size() < 2) {
    std::vector<vocab::Cell> cells = vocab::CountCells(all, arrangement(all), area, l.tenFrame ? &out.frames : nullptr);
    int group = 0, left = groups.empty() ? 0 : groups[0];
    for (const vocab::Cell& c : cells) {
      while (left == 0 && group + 1 < static_cast<int>(groups.size())) left = groups[static_cast<size_t>(++group)];
      add(c, group);
      --left;
    }
    return out;
  }
  // Side by side, each as wide as its rows need.
  const double gap = area.w * 0.06;
  double cols = 0;
  for (int g : groups) cols += std::clamp(g, 1, 5);
  double x = area.x;
  for (size_t gi = 0; gi < groups.size(); ++gi) {
    const double bw = (area.w - gap * (groups.size() - 1)) * std::clamp(groups[gi], 1, 5) / cols;
    vocab::Box box{x, area.y, bw, area.h};
    x += bw + gap;
    out.boxes.push_back(box);
    for (const vocab::Cell& c : vocab::CountCells(groups[gi], arrangement(groups[gi]), box))
      add(c, static_cast<int>(gi));
  }
  // Things of one size in every group.
  double side = kMaxSide;
  for (const Spot& s : out.spots) side = std::min(side, s.side);
  for (Spot& s : out.spots) s.side = side;
  return out;
}

// The builder of one picture clip: kinds are named after the clip.
class Picture {
 public:
  Picture(M& b, std::string kind, double w, double h) : b_(b), kind_(std::move(kind)), w_(w), h_(h) {}

  const std::string& Kind() const { return kind_; }
  double W() const { return w_; }
  double H() const { return h_; }

  std::string NumberKind(int n, double w = 120, double h = 88) {
    return PictureClip(b_, catalogue::Numeral(n), w, h);
  }
  std::string TextKind(const std::string& text, double size) {
    std::string k = kind_ + "_text" + std::to_string(texts_++);
    b_.AddText(k, text, M::Bold(size, Palette::kInk), w_ - 40, h_ - 40, true);
    return k;
  }
  std::string ShapeKind(const std::string& shape, int colour, double size) {
    std::string k = "Own_shape_" + (shape.empty() ? "square" : shape) + std::to_string(colour % 4) + "_" +
                    std::to_string(static_cast<int>(size));
    if (!b_.Has(k)) {
      rt::Graphics g;
      vocab::DrawShape(g, shape.empty() ? "square" : shape, {-size / 2, -size / 2, size, size},
                       kGroupColours[colour % 4]);
      b_.AddShape(k, std::move(g));
    }
    return k;
  }
  std::string Drawing(rt::Graphics g) {
    std::string k = kind_ + "_draw" + std::to_string(drawings_++);
    b_.AddShape(k, std::move(g));
    return k;
  }

  rt::Placement& Put(const std::string& kind, double x, double y, int from, int to, double scale = 1,
                     double rotation = 0) {
    rt::Placement& p = b_.Place(kind_, kind, "", M::At(x, y, scale, rotation), from, to);
    p.mouseEnabled = false;
    return p;
  }
  // A thing of the vocabulary centred on (x, y), `side` across.
  rt::Placement& PutThing(const std::string& thing, double x, double y, double side, int from, int to) {
    return Put(ThingKind(b_, thing), x, y, from, to, side / 100);
  }
  void Total(int n, int from, int to) {
    if (n >= 0) Put(NumberKind(n), w_ / 2 - 60, h_ - 100, from, to);
  }

  // What stands behind the things: the holder, ten-frame outlines, the
  // boxes of groups side by side.
  void Behind(const Look& l, const Layout& d, int from, int to) {
    rt::Graphics g;
    if (!l.holder.empty()) vocab::DrawHolder(g, l.holder, d.holder);
    for (const vocab::Box& f : d.frames) vocab::DrawFrame(g, f);
    for (size_t i = 0; i < d.boxes.size() && (d.boxes.size() > 1 || l.pairs); ++i) {
      const vocab::Box& x = d.boxes[i];
      g.NoLine();
      g.BeginFill(kGroupColours[(l.pairs ? 1 : i) % 4], 0.12);
      g.DrawRoundRect(x.x, x.y, x.w, x.h, 24);
      g.EndFill();
    }
    if (!g.IsEmpty()) Put(Drawing(std::move(g)), 0, 0, from, to);
  }

  // A still picture of a look on frames from..to; `after` shows it once
  // done: joined, taken away, matched.
  void Still(const Look& l, int from, int to, bool after = false) {
    if (l.money) return Money(l, from, to, -1);
    if (!l.change.empty()) {
      // The coin above, "=", and below it the coins it is worth joined by "+".
      const size_t n = l.change.size() - 1;
      const double small = std::min((w_ - 40) / (n + 0.6 * (n - 1)), (h_ - 60) * 0.3);
      const double big = std::min(w_ - 40, (h_ - 60) * 0.45), sign = small * 0.8;
      double y = 20;
      Put(PictureClip(b_, catalogue::Coin(l.change[0]), big, big), (w_ - big) / 2, y, from, to);
      y += big;
      Put(PictureClip(b_, catalogue::SignOf('='), sign, sign), (w_ - sign) / 2, y, from, to);
      y += sign;
      double x = (w_ - (n * small + (n - 1) * sign)) / 2;
      for (size_t k = 1; k <= n; ++k) {
        if (k > 1) {
          Put(PictureClip(b_, catalogue::SignOf('+'), sign, sign), x, y + (small - sign) / 2, from, to);
          x += sign;
        }
        Put(PictureClip(b_, catalogue::Coin(l.change[k]), small, small), x, y, from, to);
        x += small;
      }
      return;
    }
    if (l.price >= 0) {
      const double tw = std::min(w_ - 40, (h_ - 40) * 1.6), th = tw / 1.6;
      Put(PictureClip(b_, catalogue::Numeral(l.price, "price"), tw, th), (w_ - tw) / 2, (h_ - th) / 2, from, to);
      return;
    }
    if (l.lineUp) return LineUp(l, from, to, after ? 1 : 0);
    if (l.grows) return Grow(l, from, to, after ? 1 : 0);
    if (l.groups.empty()) {
      if (!l.shape.empty()) {
        Put(ShapeKind(l.shape, 0, std::min(w_, h_) * 0.5), w_ / 2, h_ / 2, from, to);
        return;
      }
      // Nothing counted: two rows to match up, paired after the switch;
      // one for each leaves none over.
      Look pairs = l;
      pairs.groups = {l.eachOne ? 5 : 4, 5};
      StillPairs(pairs, from, to, after);
      return;
    }
    if (after && !l.takeAway && l.groups.size() == 2) {
      Look joined = l;
      joined.groups = {l.total};
      joined.things.resize(std::min<size_t>(joined.things.size(), 1));
      Still(joined, from, to);
      return;
    }
    Layout d = Arrange(l, w_, h_);
    Behind(l, d, from, to);
    for (size_t i = 0; i < d.spots.size(); ++i) {
      const Spot& s = d.spots[i];
      bool gone = Gone(l, i);
      if (l.tenFrame && s.group > 0 && !l.takeAway) Put(TintKind(b_, s.group), s.cx, s.cy, from, to, s.side / 100);
      rt::Placement& pl = PutThing(l.Thing(l.takeAway ? 0 : static_cast<size_t>(s.group)), s.cx, s.cy, s.side, from, to);
      // Taken ones stay faint where they were, so what is left stands out.
      if (gone && after) pl.keys.back().alpha = 0.25;
    }
    Odd(l, d, from, to);
    if (l.countPairs) CountPairs(d, from, to);
    else if (after || l.groups.size() == 1) Total(l.total, from, to);
  }

  // In pairs, the one without a partner is ringed.
  void Odd(const Look& l, const Layout& d, int from, int to) {
    if (!l.pairs || d.spots.size() % 2 == 0) return;
    const Spot& s = d.spots.back();
    Put(RingKind(b_), s.cx, s.cy, from, to, s.side / 100);
  }
  void CountPairs(const Layout& d, int from, int to) {
    for (size_t i = 0; i + 1 < d.spots.size(); i += 2) {
      const Spot& s = d.spots[i + 1];
      Put(NumberKind(static_cast<int>(i / 2 + 1), 90, 66), s.cx - 45, s.cy + s.side * 0.6, from, to);
    }
  }

  // Two rows of things, one above the other; after the switch each of the
  // first row is joined to one of the second and the one left over is ringed.
  void StillPairs(const Look& l, int from, int to, bool after) {
    int top = l.groups[0], bottom = l.groups[1];
    double cell = std::min(100.0, (w_ - 60) / std::max(top, bottom));
    double side = cell * 0.8;
    double x0 = (w_ - cell * std::max(top, bottom)) / 2 + cell / 2;
    double yTop = h_ * 0.28, yBottom = h_ * 0.7;
    if (after) {
      rt::Graphics lines;
      lines.LineStyle(4, Palette::kInk, 0.5);
      for (int k = 0; k < std::min(top, bottom); ++k) {
        lines.MoveTo(x0 + k * cell, yTop + side / 2);
        lines.LineTo(x0 + k * cell, yBottom - side / 2);
      }
      Put(Drawing(std::move(lines)), 0, 0, from, to);
    }
    // Before matching, the first row is bunched up to one side. Where the
    // words name one thing only, counters stand for the other row: for
    // those it is one for each of ("cups, one for each child"), or for
    // what it is matched to.
    const bool both = l.things.size() > 1 && l.held.empty();
    const std::string first = both || !l.eachOne ? l.Thing(0) : "counter";
    const std::string second = both ? l.Thing(1) : l.eachOne ? l.Thing(0) : "counter";
    for (int k = 0; k < top; ++k) PutThing(first, x0 + k * (after ? cell : cell * 0.8), yTop, side, from, to);
    for (int k = 0; k < bottom; ++k) {
      double y = yBottom + (after ? 0 : (k % 2) * 14);
      if (!l.held.empty()) {
        rt::Graphics g;
        vocab::DrawHolder(g, l.held, {x0 + k * cell - side / 2, y - side / 2, side, side});
        Put(Drawing(std::move(g)), 0, 0, from, to);
      } else {
        PutThing(second, x0 + k * cell, y, side, from, to);
      }
      if (after && k >= top) Put(RingKind(b_), x0 + k * cell, y, from, to, side / 100);
    }
  }

  // Coins paid for a thing at its price: the thing with its price on the
  // right, the coins coming in from the left (`at` the frame they start
  // moving, -1 for a still of them arrived).
  void Money(const Look& l, int from, int to, int at) {
    const double s = std::min(170.0, h_ - 150);
    if (l.price >= 0 && !l.things.empty())
      Put(PictureClip(b_, catalogue::Numeral(l.price, l.things[0]), s, s * 1.4), w_ * 0.72 - s / 2, 24, from, to);
    for (size_t i = 0; i < l.coins.size(); ++i) {
      const double x = (l.price >= 0 ? w_ * 0.3 : w_ / 2) - s / 2 + i * s * 0.3, y = h_ / 2 - s / 2 - 20;
      rt::Placement& p = Put(PictureClip(b_, catalogue::Coin(l.coins[i]), s, s), at < 0 ? x : -s, y, from, to);
      if (at >= 0) {
        p.keys.back().alpha = 0;
        M::Key(p, at + 1, M::At(-s * 0.5, y), 1);
        M::Key(p, std::min(to, at + 14), M::At(x, y));
        if (at + 14 < to) M::Key(p, to, M::At(x, y), 1, false);
      }
    }
  }

  // Two of a thing, a long one and a short one, sliding to a line at their
  // left ends (`t` 0: apart, 1: lined up).
  void LineUp(const Look& l, int from, int to, int t, int at = -1) {
    const double lineX = 90;
    rt::Graphics g;
    g.LineStyle(5, Palette::kInk, 0.45);
    g.MoveTo(lineX, 30);
    g.LineTo(lineX, h_ - 30);
    Put(Drawing(std::move(g)), 0, 0, from, to);
    // The vocabulary draws a pencil from corner to corner and a pen standing
    // up; turned level, a pencil's point lies 60 from its middle at 100, a
    // pen's 48.
    const bool diagonal = l.Thing(0) == "pencil", upright = l.Thing(0) == "pen";
    const double turn = diagonal ? 45 : upright ? 90 : 0, reach = diagonal ? 0.6 : upright ? 0.48 : 0.5;
    const double sides[2] = {std::min(300.0, (w_ - 160) / (2 * reach)), std::min(200.0, (w_ - 160) / (3 * reach))};
    for (int k = 0; k < 2; ++k) {
      const double y = h_ * (k ? 0.64 : 0.3), half = sides[k] * reach;
      const double apart = lineX + half + (k ? 170 : 60), lined = lineX + half;
      rt::Placement& p = Put(ThingKind(b_, l.Thing(0)), t ? lined : apart, y, from, to, sides[k] / 100, turn);
      if (at >= 0) {
        M::Key(p, at + 4 + k * 4, M::At(apart, y, sides[k] / 100, turn));
        M::Key(p, std::min(to, at + 18 + k * 4), M::At(lined, y, sides[k] / 100, turn));
        if (at + 18 + k * 4 < to) M::Key(p, to, M::At(lined, y, sides[k] / 100, turn), 1, false);
      }
    }
  }

  // A thing standing on the ground and growing taller (`t` 0: small, 1:
  // grown).
  void Grow(const Look& l, int from, int to, int t, int at = -1) {
    rt::Graphics g;
    g.NoLine();
    g.BeginFill(Palette::kGrass);
    g.DrawRoundRect(40, h_ - 60, w_ - 80, 24, 12);
    g.EndFill();
    Put(Drawing(std::move(g)), 0, 0, from, to);
    const double small = 70, big = std::min(h_ - 90, 260.0), ground = h_ - 56;
    auto at_ = [&](double side) { return M::At(w_ / 2, ground - side / 2, side / 100); };
    rt::Placement& p = b_.Place(kind_, ThingKind(b_, l.Thing(0)), "", at_(t ? big : small), from, to);
    p.mouseEnabled = false;
    if (at >= 0) {
      M::Key(p, to - 2, at_(big));
      M::Key(p, to, at_(big), 1, false);
    }
  }

  // An animation of a look from frame `from`, `Length(l)` frames long:
  // things appear one by one; a second group slides in and joins the first,
  // or slides away when it is taken away; a shape grows into its place.
  void Animate(const Look& l, int from) {
    int to = from + Length(l) - 1;
    if (l.money) return Money(l, from, to, from);
    if (l.lineUp) return LineUp(l, from, to, 0, from);
    if (l.grows) return Grow(l, from, to, 0, from);
    if (l.groups.empty()) {
      std::string shape = l.shape.empty() ? "circle" : l.shape;
      rt::Placement& p = Put(ShapeKind(shape, 2, std::min(w_, h_) * 0.5), w_ * 0.2, h_ * 0.6, from, to, 0.3);
      M::Key(p, to - 4, M::At(w_ / 2, h_ / 2, 1));
      M::Key(p, to, M::At(w_ / 2, h_ / 2, 1), 1, false);
      return;
    }
    Layout d = Arrange(l, w_, h_);
    Behind(l, d, from, to);
    int step = Step(l), frame = from;
    for (size_t i = 0; i < d.spots.size(); ++i) {
      const Spot& s = d.spots[i];
      const std::string thing = l.Thing(l.takeAway ? 0 : static_cast<size_t>(s.group));
      const double scale = s.side / 100;
      bool second = l.takeAway ? Gone(l, i) : (s.group == 1 && !l.pairs);
      if (l.takeAway) {
        // All things are there from the start; the taken ones leave.
        rt::Placement& pl = PutThing(thing, s.cx, s.cy, s.side, from, to);
        if (second) {
          M::Key(pl, std::min(to - 1, frame + 1), M::At(s.cx, s.cy, scale));
          M::Key(pl, std::min(to, frame + 8), M::At(s.cx + w_ * 0.5, s.cy - 40, scale), 0);
          frame += step;
        }
        continue;
      }
      if (second) {
        // Slides in from the right edge to its place beside the first group.
        if (l.tenFrame) Put(TintKind(b_, 1), s.cx, s.cy, frame + 6, to, scale);
        rt::Placement& pl = PutThing(thing, s.cx + w_ * 0.5, s.cy, s.side, frame, to);
        pl.keys.back().alpha = 0;
        M::Key(pl, frame + 6, M::At(s.cx, s.cy, scale));
        M::Key(pl, to, M::At(s.cx, s.cy, scale), 1, false);
      } else {
        rt::Placement& pl = PutThing(thing, s.cx, s.cy, s.side * 0.2, frame, to);
        M::Key(pl, frame + 3, M::At(s.cx, s.cy, scale));
        if (frame + 3 < to) M::Key(pl, to, M::At(s.cx, s.cy, scale), 1, false);
      }
      frame += step;
    }
    Odd(l, d, to - 5, to);
    if (l.countPairs) CountPairs(d, to - 5, to);
    else Total(l.total, to - 5, to);
  }

  static bool Gone(const Look& l, size_t i) {
    return l.takeAway && static_cast<int>(i) >= l.groups[0] - l.groups[1];
  }

  static int Step(const Look& l) {
    int n = 0;
    for (int g : l.groups) n += g;
    return n > 12 ? 2 : 3;
  }
  // The town of shapes on frames from..to; with `shape`, the rest pale and
  // the parts of that shape lit, each swelling and settling twice.
  void Town(const std::string& shape, int from, int to) {
    const std::vector<vocab::ShapePart> parts = vocab::ShapeTown({30, 24, w_ - 60, h_ - 60});
    rt::Graphics g;
    g.NoLine();
    g.BeginFill(Palette::kGrass);
    g.DrawRoundRect(20, h_ - 40, w_ - 40, 18, 9);
    g.EndFill();
    for (const vocab::ShapePart& part : parts) vocab::DrawShapePart(g, part);
    if (!shape.empty()) {
      g.NoLine();
      g.BeginFill(Palette::kWhite, 0.62);
      g.DrawRoundRect(0, 0, w_, h_, 28);
      g.EndFill();
    }
    Put(Drawing(std::move(g)), 0, 0, from, to);
    if (shape.empty()) return;
    for (const vocab::ShapePart& part : parts) {
      if (part.shape != shape) continue;
      const double cx = part.box.x + part.box.w / 2, cy = part.box.y + part.box.h / 2;
      const double grow = std::max(6.0, std::min(part.box.w, part.box.h) * 0.18);
      vocab::ShapePart glow = part;
      glow.box = {part.box.x - grow, part.box.y - grow, part.box.w + 2 * grow, part.box.h + 2 * grow};
      rt::Graphics lit;
      vocab::DrawShapePart(lit, glow, Palette::kGold, -cx, -cy);
      vocab::DrawShapePart(lit, part, 0, -cx, -cy);
      rt::Placement& p = Put(Drawing(std::move(lit)), cx, cy, from, to);
      for (int k = 1; k <= 4 && from + 6 * k <= to; ++k) M::Key(p, from + 6 * k, M::At(cx, cy, k % 2 ? 1.18 : 1));
    }
  }

  static int Length(const Look& l) {
    if (l.money || l.lineUp || l.grows) return 30;
    if (l.groups.empty()) return 24;
    int n = 0;
    for (int g : l.groups) n += g;
    return std::max(18, n * Step(l) + 14);
  }

 private:
  M& b_;
  std::string kind_;
  double w_, h_;
  int texts_ = 0, drawings_ = 0;
};

// ---- what the table asks of each clip

struct Plan {
  int stills = 1;                       // frames 1..stills stop where they are
  int playFrom = 0;                     // a click plays the clip from this frame (0: none)
  std::vector<std::string> labels;      // labelled segments, in order
  std::vector<std::string> labelWords;  // the words of the trigger that plays each label
  std::string playWords;                // the words of the trigger that plays it
  std::string showWords;                // the words of the first trigger that shows it
  bool toggled = false;
  bool paged = false;
  std::map<int, std::string> selected;  // frame -> the words of the trigger that selects it
};

std::string WordsOf(const catalogue::ScreenSpec& s, const std::string& item) {
  for (const catalogue::ItemSpec& i : s.items)
    if (i.name == item) return i.shows;
  return "";
}

// The words that say what a trigger shows: its description, then its
// spoken explanation.
std::string TriggerWords(const catalogue::ScreenSpec& s, const catalogue::OwnTrigger& t) {
  std::string words = WordsOf(s, t.item);
  if (words.rfind("button", 0) == 0) {
    size_t colon = words.find(':');
    words = colon == std::string::npos ? "" : words.substr(colon + 1);
  }
  for (const catalogue::OwnEffect& e : t.effects)
    if (e.op == Op::Sound)
      for (const catalogue::SoundSpec& snd : s.narration.sounds)
        if (snd.number == e.frame && OwnItems::Numbers(words).empty()) words += " " + snd.text;
  return words;
}

std::map<std::string, Plan> Plans(const catalogue::OwnTable& t, const catalogue::ScreenSpec& s) {
  std::map<std::string, Plan> plans;
  for (const catalogue::OwnTrigger& c : t.clicks) {
    std::string words = TriggerWords(s, c);
    for (const catalogue::OwnEffect& e : c.effects) {
      if (e.item.empty()) continue;
      Plan& p = plans[e.item];
      switch (e.op) {
        case Op::Play:
          if (!p.playFrom || e.frame < p.playFrom) p.playFrom = e.frame;
          if (p.playWords.empty()) p.playWords = words;
          break;
        case Op::PlayLabel:
          p.labels.push_back(e.label);
          p.labelWords.push_back(words);
          break;
        case Op::ToFrame:
          p.selected[e.frame] = words;
          break;
        case Op::Show:
          if (p.showWords.empty()) p.showWords = words;
          break;
        case Op::Toggle: p.toggled = true; break;
        case Op::NextFrame: p.paged = true; break;
        default: break;
      }
    }
  }
  for (const auto& effects : {t.start, t.restart})
    for (const catalogue::OwnEffect& e : effects)
      if (!e.item.empty()) plans[e.item];
  for (auto& [item, p] : plans) {
    if (p.toggled) p.stills = 2;
    for (const auto& [frame, words] : p.selected)
      if (!p.playFrom || frame < p.playFrom) p.stills = std::max(p.stills, frame);
    if (p.playFrom) p.stills = std::max(p.stills, p.playFrom - 1);
  }
  return plans;
}

// ---- one clip

void AddTarget(M& b, const catalogue::ScreenSpec& screen, const catalogue::ItemSpec& item, const Plan& plan,
               const std::string& kind, double w, double h) {
  const std::string& words = item.shows;
  Picture pic(b, kind, w, h);
  std::string panel = kind + "_panel";

  if (IsWords(item)) {
    b.AddClip(kind);
    b.AddShape(panel, Panel(w, h));
    pic.Put(panel, 0, 0, 1, 1);
    pic.Put(pic.TextKind(EquationText(words), std::min(64.0, w / 6)), 20, 20, 1, 1);
    b.Action(kind, 1, rt::FrameAction::Op::Stop);
    return;
  }
  if (Has(words, "arrow")) {
    b.AddClip(kind);
    bool red = Has(words, "red");
    b.AddShape(panel, Shapes::ButtonFace(w, h, red ? Palette::kRed : Palette::kBlue, 28));
    pic.Put(panel, 0, 0, 1, 1);
    std::string arrow = kind + "_arrow";
    b.AddShape(arrow, Shapes::ArrowIcon(!red));
    double s = std::min(w, h) / 100 * 0.8;
    pic.Put(arrow, (w - 100 * s) / 2, (h - 100 * s) / 2, 1, 1, s);
    b.Action(kind, 1, rt::FrameAction::Op::Stop);
    return;
  }

  // Frames: the stills, then the animation played from playFrom, then the
  // labelled segments, each ending with a stop.
  // What the clip's own words, its picture and the screen say the things
  // are hold for every frame whose words do not say.
  Look clip = LookOf(words);
  if (item.picture.kind == catalogue::Picture::Kind::Container && clip.holder.empty()) clip.holder = item.picture.holder;
  if (clip.things.empty()) clip.things = ThingsOf(screen.shows);
  auto look = [&](const std::string& w) {
    Look l = LookOf(w);
    Fill(l, clip);
    return l;
  };
  auto blank = [](const Look& l) {
    return l.groups.empty() && l.shape.empty() && !l.money && !l.lineUp && !l.grows && l.change.empty() && l.price < 0;
  };
  Look own = clip;
  // A picture that its words do not count is counted by the click that shows it.
  if (blank(own) && !plan.showWords.empty()) own = look(words + ". " + plan.showWords);
  int pages = 0;
  std::vector<int> hours = OwnItems::Numbers(screen.shows);
  if (plan.paged) {
    std::vector<int> n = OwnItems::Numbers(words);
    pages = n.empty() ? 3 : std::clamp(n[0], 2, 8);
  }
  int stills = plan.paged ? pages : plan.stills;
  std::vector<Look> segments;
  if (plan.playFrom) segments.push_back(blank(own) ? look(plan.playWords) : own);
  for (const std::string& w : plan.labelWords) segments.push_back(look(w));
  int frames = stills;
  for (const Look& l : segments) frames += Picture::Length(l);
  // Shapes to find in a picture (a town made of shapes): every frame shows
  // the town, and each labelled segment points out the parts of its shape.
  const bool town = !plan.labels.empty() && Has(screen.shows, "made of shapes") &&
                    std::all_of(segments.begin(), segments.end(), [](const Look& l) { return !l.shape.empty(); });

  b.AddClip(kind, frames);
  b.AddShape(panel, Panel(w, h));
  pic.Put(panel, 0, 0, 1, frames);
  for (int f = 1; f <= stills; ++f) b.Action(kind, f, rt::FrameAction::Op::Stop);

  // The stills. A click that takes some away takes them from what the
  // frame before showed.
  int before = -1;
  for (int f = 1; f <= stills; ++f) {
    if (town) {
      pic.Town("", f, f);
      continue;
    }
    if (plan.paged) {
      int hour = f - 1 < static_cast<int>(hours.size()) ? hours[static_cast<size_t>(f - 1)] : 3 * f;
      if (Has(words, "clock")) {
        rt::Graphics g;
        vocab::DrawClock(g, hour, w / 2, h / 2, std::min(w, h) * 0.8);
        pic.Put(pic.Drawing(std::move(g)), 0, 0, f, f);
      } else {
        Look page = clip;
        page.groups = {std::clamp(hour, 1, 20)};
        page.total = page.groups[0];
        pic.Still(page, f, f);
      }
      continue;
    }
    auto sel = plan.selected.find(f);
    std::vector<std::string> phases = Phases(words);
    if (plan.toggled) {
      if (phases.size() > 1) pic.Still(look(phases[static_cast<size_t>(f - 1)]), f, f, f == 2);
      else pic.Still(own, f, f, f == 2);
    } else if (sel != plan.selected.end() && (f > 1 || phases.size() > 1 || Has(words, "price"))) {
      // The frame a click selects shows what that click names, or the
      // stage of the picture's words with the frame's number.
      std::string selWords = sel->second;
      if (OwnItems::Numbers(selWords).empty() && f - 1 < static_cast<int>(phases.size()))
        selWords = phases[static_cast<size_t>(f - 1)];
      // Both groups stay in their colours, so that sums with the same total
      // still look different; the total stands below them.
      Look l = look(selWords);
      if (l.taking && l.groups.size() == 1 && before > l.groups[0]) {
        l.groups = {before, l.groups[0]};
        l.takeAway = true;
        l.total = before - l.groups[1];
      }
      if (l.total >= 0) before = l.total;
      pic.Still(l, f, f, l.takeAway);
      if (l.groups.size() == 2 && !l.takeAway) pic.Total(l.total, f, f);
    } else if (plan.playFrom && !own.takeAway && own.groups.size() == 2) {
      // Before the animation: the first group waits for the second.
      Look first = own;
      first.groups = {own.groups[0]};
      first.total = -1;
      pic.Still(first, f, f);
    } else if (plan.playFrom || !plan.selected.empty() || !plan.labels.empty()) {
      if (own.takeAway || own.lineUp || own.grows) {
        pic.Still(own, f, f);
      } else if (own.money) {
        // The thing and its price wait for the coins.
        Look priced = own;
        priced.coins.clear();
        pic.Still(priced, f, f);
      }
      // Otherwise the panel rests empty until a click starts it.
    } else {
      // Things that match one for each show matched.
      pic.Still(own, f, f, Has(words, "each") || Has(words, "matched"));
    }
  }

  // The parts that labelled segments build, in a row; a house stands on
  // the ground with its walls, roof and door in their places.
  struct Part {
    std::string kind;
    double x, y, turn;
  };
  const bool house = Has(words, "house") || Has(screen.shows, "house");
  auto PartOf = [&](const Look& l, size_t j) {
    const double S = std::min(w, h) * 0.38, wallY = h * 0.62, groundY = wallY + 0.405 * S;
    const int colour = static_cast<int>(j);
    if (!house) {
      double cx = w * (static_cast<double>(j) + 1) / (static_cast<double>(segments.size()) + 1);
      return Part{pic.ShapeKind(l.shape, colour, std::min(w, h) * 0.3), cx, h / 2, 0};
    }
    if (l.shape == "triangle") {
      const double R = S * 1.2;
      return Part{pic.ShapeKind(l.shape, colour, R), w / 2, wallY - 0.405 * S - 0.36 * R, 0};
    }
    if (l.shape == "rectangle") {
      const double D = S * 0.5;
      return Part{pic.ShapeKind(l.shape, colour, D), w / 2, groundY - 0.45 * D, 90};
    }
    if (l.shape.empty()) {
      // The ground it stands on.
      std::string ground = kind + "_ground";
      if (!b.Has(ground)) {
        rt::Graphics g;
        g.NoLine();
        g.BeginFill(Palette::kGrass);
        g.DrawRoundRect(-w * 0.4, 0, w * 0.8, 22, 11);
        g.EndFill();
        b.AddShape(ground, std::move(g));
      }
      return Part{ground, w / 2, groundY, 0};
    }
    return Part{pic.ShapeKind(l.shape, colour, S), w / 2, wallY, 0};
  };

  // The animations.
  rt::KindData& k = b.Kind(kind);
  int at = stills + 1;
  size_t label = 0;
  std::vector<Look> built;
  for (size_t s = 0; s < segments.size(); ++s) {
    bool labelled = !(plan.playFrom && s == 0);
    if (labelled) k.labels[plan.labels[label++]] = at;
    int len = Picture::Length(segments[s]);
    if (town) {
      pic.Town(segments[s].shape, at, at + len - 1);
    } else if (!plan.labels.empty()) {
      // Building up: what the segments before it showed stays in place.
      for (size_t j = 0; j < built.size(); ++j) {
        Part part = PartOf(built[j], j);
        pic.Put(part.kind, part.x, part.y, at, at + len - 1, 1, part.turn);
      }
      Part part = PartOf(segments[s], s);
      rt::Placement& p = pic.Put(part.kind, part.x, -40, at, at + len - 1, 1, part.turn);
      M::Key(p, at + std::min(len - 1, 12), M::At(part.x, part.y, 1, part.turn));
      if (len - 1 > 12) M::Key(p, at + len - 1, M::At(part.x, part.y, 1, part.turn), 1, false);
      built.push_back(segments[s]);
    } else {
      pic.Animate(segments[s], at);
    }
    b.Action(kind, at + len - 1, rt::FrameAction::Op::Stop);
    at += len;
  }
}

void AddTrigger(M& b, const std::string& kind, const std::string& words, int index) {
  b.AddClip(kind).mouseChildren = false;
  std::string face = kind + "_face";
  b.AddShape(face, Shapes::ButtonFace(kTrigger, kTrigger, kTriggerColours[index % 5], 30));
  b.Place(kind, face, "", M::At(0, 0));
  std::string shape = ShapeWord(words);
  if (!shape.empty()) {
    rt::Graphics g;
    vocab::DrawShape(g, shape, {kTrigger * 0.2, kTrigger * 0.2, kTrigger * 0.6, kTrigger * 0.6}, Palette::kWhite);
    std::string icon = kind + "_icon";
    b.AddShape(icon, std::move(g));
    b.Place(kind, icon, "", M::At(0, 0));
  } else {
    std::string num = kind + "_num";
    b.AddText(num, std::to_string(index + 1), M::Bold(64, Palette::kWhite), kTrigger, kTrigger);
    b.Place(kind, num, "", M::At(0, 0));
  }
}

}  // namespace

std::vector<int> OwnItems::Numbers(const std::string& words) {
  static const std::map<std::string, int> named = {
      {"zero", 0},     {"one", 1},        {"two", 2},       {"three", 3},     {"four", 4},
      {"five", 5},     {"six", 6},        {"seven", 7},     {"eight", 8},     {"nine", 9},
      {"ten", 10},     {"eleven", 11},    {"twelve", 12},   {"thirteen", 13}, {"fourteen", 14},
      {"fifteen", 15}, {"sixteen", 16},   {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19},
      {"twenty", 20}};
  std::vector<int> out;
  std::string token;
  auto flush = [&] {
    if (token.empty()) return;
    if (std::isdigit(static_cast<unsigned char>(token[0]))) out.push_back(std::stoi(token));
    else if (auto it = named.find(Lower(token)); it != named.end()) out.push_back(it->second);
    token.clear();
  };
  for (char c : words) {
    bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    bool alpha = std::isalpha(static_cast<unsigned char>(c)) != 0;
    if (!token.empty() && ((digit && !std::isdigit(static_cast<unsigned char>(token[0]))) ||
                           (alpha && std::isdigit(static_cast<unsigned char>(token[0])))))
      flush();
    if (digit || alpha) token += c;
    else flush();
  }
  flush();
  return out;
}

bool OwnItems::Add(M& b, const catalogue::LessonSpec&, const catalogue::ScreenSpec& screen, const std::string& top) {
  const catalogue::OwnTable* table = catalogue::OwnTableOf(screen.form);
  if (!table) return false;
  std::map<std::string, Plan> plans = Plans(*table, screen);
  std::vector<const catalogue::OwnTrigger*> triggers;
  for (const catalogue::OwnTrigger& t : table->clicks)
    if (!plans.count(t.item)) triggers.push_back(&t);
  std::vector<const catalogue::ItemSpec*> targets;
  for (const catalogue::ItemSpec& i : screen.items)
    if (plans.count(i.name)) targets.push_back(&i);

  // Items that the clicks show only one at a time (each click that shows
  // one hides the others, and the other way round) share one place.
  auto shows = [&](const catalogue::OwnTrigger& t, Op op, const std::string& item) {
    return std::any_of(t.effects.begin(), t.effects.end(),
                       [&](const catalogue::OwnEffect& e) { return e.op == op && e.item == item; });
  };
  auto exclusive = [&](const std::string& a, const std::string& c) {
    bool ab = false, ba = false;
    for (const catalogue::OwnTrigger& t : table->clicks) {
      if (shows(t, Op::Show, a) && shows(t, Op::Show, c)) return false;
      ab = ab || (shows(t, Op::Show, a) && shows(t, Op::Hide, c));
      ba = ba || (shows(t, Op::Show, c) && shows(t, Op::Hide, a));
    }
    return ab && ba;
  };
  std::vector<int> slotOf;
  int slots = 0;
  for (size_t i = 0; i < targets.size(); ++i) {
    int slot = -1;
    for (int k = 0; k < slots && slot < 0; ++k) {
      bool fits = true;
      for (size_t j = 0; j < i; ++j)
        if (slotOf[j] == k) fits = fits && exclusive(targets[j]->name, targets[i]->name);
      if (fits) slot = k;
    }
    slotOf.push_back(slot >= 0 ? slot : slots++);
  }

  // Panels side by side across the free middle of the stage.
  const double n = static_cast<double>(std::max(1, slots));
  const double gap = 24, w = std::min(640.0, (kRight - kLeft - gap * (n - 1)) / n), h = kBottom - kTop;
  const double x0 = (kLeft + kRight) / 2 - (w * n + gap * (n - 1)) / 2;
  for (size_t i = 0; i < targets.size(); ++i) {
    const catalogue::ItemSpec* item = targets[i];
    const double x = x0 + slotOf[i] * (w + gap);
    std::string kind = "Own_" + item->name;
    AddTarget(b, screen, *item, plans.at(item->name), kind, w, h);
    rt::Placement& p = b.Place(top, kind, item->name, M::At(x, kTop));
    // A panel that is clicked itself (a pager) takes the pointer for its parts.
    bool clicked = std::any_of(table->clicks.begin(), table->clicks.end(),
                               [&](const catalogue::OwnTrigger& t) { return t.item == item->name; });
    b.Kind(kind).mouseChildren = !clicked;
    p.mouseEnabled = clicked;
  }

  // The triggers in a row along the bottom.
  const double k = static_cast<double>(triggers.size());
  double tx = 640 - (kTrigger * k + kTriggerGap * (k - 1)) / 2;
  int index = 0;
  for (const catalogue::OwnTrigger* t : triggers) {
    std::string kind = "Own_" + t->item;
    AddTrigger(b, kind, WordsOf(screen, t->item), index++);
    b.Place(top, kind, t->item, M::At(tx, kTriggerY));
    tx += kTrigger + kTriggerGap;
  }
  return true;
}

}  // namespace content
