#include "content/ScreenMovie.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

#include "Codes/Catalogue/Adapter.h"
#include "Codes/Catalogue/ScreenKinds.h"
#include "content/Buttons.h"
#include "content/ItemArt.h"
#include "content/Layout.h"
#include "content/MovieBuilder.h"
#include "content/OwnItems.h"
#include "content/Palette.h"
#include "content/Shapes.h"
#include "content/Vocabulary.h"

namespace content {

namespace {

constexpr double kW = 1280, kH = 720;
using M = MovieBuilder;
using catalogue::ItemRole;
using catalogue::RoleOfItem;
using layout::Box;
using layout::Zone;

struct Look {
  uint32_t tint;
  rt::Graphics (*picture)();
};

Look LookOf(catalogue::Look look) {
  switch (look) {
    case catalogue::Look::Scene: return {Palette::kSceneBg, &Shapes::ScenePicture};
    case catalogue::Look::Explore: return {Palette::kExploreBg, &Shapes::ExplorePicture};
    case catalogue::Look::Build: return {Palette::kBuildBg, &Shapes::BuildPicture};
    case catalogue::Look::Baobao: return {Palette::kBaobaoBg, &Shapes::BaobaoPicture};
    case catalogue::Look::Game: break;
  }
  return {Palette::kGameBg, &Shapes::GamePicture};
}

bool IsStandard(const std::string& item) {
  static const std::set<std::string> standard = {"btnIntro", "btnReturn", "btnRestart",
                                                 "btnCheck", "btnPrev",   "btnNext"};
  return standard.count(item) != 0;
}

// The button kind (see Buttons::AddStandard) of a standard item name.
std::string KindOf(const std::string& item) {
  if (item.rfind("btn", 0) != 0) throw std::logic_error("not a standard button: " + item);
  return item.substr(3);
}

std::string PrefixOf(const std::string& name) {
  size_t end = name.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  return name.substr(0, end);
}

std::string KindName(const std::string& item) {
  std::string k = "item_" + item;
  std::replace(k.begin(), k.end(), '/', '_');
  return k;
}

// Where a number place's picture goes: at its left, `wide` item sides wide
// (and as tall as the place), or, with `tall`, above it, `tall` item sides
// tall and as wide as the place and `wide` more (none: neither).
struct Beside {
  double wide = 0, tall = 0;
  bool Above() const { return tall > 0; }
};

// The items of one role that one mechanic looks up under one prefix.
struct ItemGroup {
  int mechanic = -1;  // -1: the screen's own items
  ItemRole role = ItemRole::Piece;
  std::string prefix;
  std::vector<RoleOfItem> items;
  int layoutGroup = -1;  // index into the layout's groups, -1 when placed otherwise
};

struct Screen {
  const catalogue::ScreenSpec& spec;
  std::vector<ItemGroup> groups;
  std::vector<std::string> own;  // the screen's own items: listed, but looked up by no mechanic
  std::map<std::string, std::string> shows;
  std::map<std::string, const catalogue::ItemSpec*> specs;
  int sentences = 1;  // number places that write sentences go this many sentences a row (0: in a grid)
  Beside beside;      // where the pictures beside number places go
  double sentencePad = 6;  // pixels round each sentence's row
  double sentencePlace = 0;  // the side of a sentence's places (0: as tall as its row)

  std::string Shows(const std::string& name, int mechanic) const {
    auto it = shows.find(name);
    if (it != shows.end() && !it->second.empty()) return it->second;
    if (mechanic >= 0) {
      const catalogue::MechanicSpec& m = spec.mechanics[static_cast<size_t>(mechanic)];
      return catalogue::AdapterOf(m).Picture(m, name);
    }
    return "picture";
  }
  // What the item pictures: the catalogue's picture of it, or the picture
  // of the words its mechanic gives it.
  catalogue::Picture PictureOf(const std::string& name, int mechanic) const {
    auto it = specs.find(name);
    if (it != specs.end() && !it->second->shows.empty()) return it->second->picture;
    return catalogue::ParsePicture(Shows(name, mechanic));
  }
  const ItemGroup* Find(ItemRole role) const {
    for (const ItemGroup& g : groups)
      if (g.role == role) return &g;
    return nullptr;
  }
};

// Every item the mechanics look up, grouped, each name once (the first
// mechanic that names it decides its role).
Screen Collect(const catalogue::ScreenSpec& spec) {
  Screen s{spec, {}, {}, {}, {}, 1, {}, 6, 0};
  for (const catalogue::ItemSpec& item : spec.items) {
    s.shows[item.name] = item.shows;
    s.specs[item.name] = &item;
  }
  std::set<std::string> seen;
  for (size_t mi = 0; mi < spec.mechanics.size(); ++mi) {
    const catalogue::MechanicSpec& m = spec.mechanics[mi];
    for (const RoleOfItem& r : catalogue::AdapterOf(m).Roles(m)) {
      if (!seen.insert(r.name).second) continue;
      const std::string prefix = PrefixOf(r.name);
      auto it = std::find_if(s.groups.begin(), s.groups.end(), [&](const ItemGroup& g) {
        return g.mechanic == static_cast<int>(mi) && g.role == r.role && g.prefix == prefix;
      });
      if (it == s.groups.end()) {
        s.groups.push_back({static_cast<int>(mi), r.role, prefix, {}, -1});
        it = s.groups.end() - 1;
      }
      it->items.push_back(r);
    }
  }
  for (const catalogue::ItemSpec& item : spec.items)
    if (!IsStandard(item.name) && !seen.count(item.name)) s.own.push_back(item.name);
  return s;
}

bool HasAreas(const Screen& s, int mechanic) {
  for (const ItemGroup& g : s.groups)
    if (g.mechanic == mechanic && g.role == ItemRole::Area) return true;
  return false;
}

bool IsNested(const ItemGroup& g) { return g.prefix.find('/') != std::string::npos; }

// Whether a place for a number shows beside it what it asks for: things to
// count, groups, a sentence, coins, a holder. A numeral or a sign there
// would be the answer itself; words say nothing to a child.
bool Counted(const catalogue::Picture& p) {
  using K = catalogue::Picture::Kind;
  switch (p.kind) {
    case K::Things: return p.count > 0 && p.numbered;  // "birds", "fish": not counted out
    case K::Numeral: return catalogue::FindThing(p.label) != nullptr;  // a thing with its price
    case K::Card:
    case K::Token:
    case K::Container:
    case K::Shape:
    case K::Colour: return true;
    default: return false;
  }
}

bool AnyBeside(const Screen& s, const ItemGroup& g) {
  return std::any_of(g.items.begin(), g.items.end(),
                     [&](const RoleOfItem& r) { return r.txt && Counted(s.PictureOf(r.name, g.mechanic)); });
}

bool AnyDrawn(const Screen& s, const ItemGroup& g) {
  return std::any_of(g.items.begin(), g.items.end(),
                     [&](const RoleOfItem& r) { return art::Drawn(s.PictureOf(r.name, g.mechanic)); });
}

// The sentences that a group of number places writes, each in a row of its
// own: an adding sentence is two or more places with things to count ended
// by a place for what they make together ("12 books", "3 books", "all"),
// drawn with + and = between them (− and = when the last place is what is
// "left"); a comparison is two places with things
// to count and a place for the sign between them. Empty when the places do
// not read so.
struct Run {
  size_t begin = 0, end = 0;  // the items [begin, end)
  std::vector<char> signs;    // the sign drawn after each item but the last (0: none; '_': a gap)
};
bool IsSignPlace(const catalogue::Picture& p) { return p.kind == catalogue::Picture::Kind::Sign && p.sign == 0; }
std::vector<Run> Sentences(const Screen& s, const ItemGroup& g) {
  if (!s.sentences || g.role != ItemRole::Area || g.items.empty() || g.items.front().holds > 1) return {};
  for (const ItemGroup& o : s.groups)
    if (o.mechanic == g.mechanic && o.role == ItemRole::Piece && !o.items.front().txt) return {};
  const size_t n = g.items.size();
  auto pic = [&](size_t i) { return s.PictureOf(g.items[i].name, g.mechanic); };
  auto counted = [&](size_t i) { return i < n && g.items[i].txt && Counted(pic(i)); };
  std::vector<Run> runs;
  for (size_t i = 0; i < n;) {
    if (counted(i) && i + 2 < n && g.items[i + 1].txt && IsSignPlace(pic(i + 1)) && counted(i + 2)) {
      runs.push_back({i, i + 3, {0, 0}});
      i += 3;
      continue;
    }
    size_t end = i;
    while (counted(end)) ++end;
    if (end - i < 2 || end >= n || !g.items[end].txt || IsSignPlace(pic(end))) return {};
    // What is left after taking away ("9 balls", "3 balls", "left") is a
    // taking-away sentence: 9 − 3 = _.
    const catalogue::Picture last = pic(end);
    const bool takingAway = last.kind == catalogue::Picture::Kind::Text && last.text == "left";
    Run run{i, end + 1, std::vector<char>(end - i, takingAway ? '-' : '+')};
    run.signs.back() = '=';
    runs.push_back(run);
    i = end + 1;
  }
  // Signs the child is to choose, on places of their own elsewhere on the
  // screen ("which sign goes in story 1?"), are not drawn for them: the
  // first adding or taking-away sentences keep an empty gap ('_') there.
  int toChoose = 0;
  for (const ItemGroup& o : s.groups)
    if (&o != &g && o.role == ItemRole::Area)
      for (const RoleOfItem& r : o.items) toChoose += IsSignPlace(s.PictureOf(r.name, o.mechanic));
  for (Run& run : runs)
    if (toChoose > 0 && run.signs.size() > 1 && run.signs.front() != 0) {
      run.signs.front() = '_';
      --toChoose;
    }
  return runs;
}

// The share of a counting place's height that its mark takes.
constexpr double kMarkTall = 0.7;
// The shapes tried, in order of preference where they serve alike: the one
// whose pictures draw the things they count largest (up to what a child
// needs) while the screen's items stay large enough wins.
constexpr Beside kBesides[] = {{1.5, 0},   {1.1, 0},   {0.8, 0},   {0.55, 0},  {2.0, 0},   {2.6, 0},
                               {0, 0.6},   {0, 0.8},   {0, 1.0},   {0.25, 0.9}, {0.5, 0.7}, {0.8, 0.9},
                               {1.2, 0.8}, {0.6, 1.1}, {1.1, 1.2}, {1.6, 1.6}, {2.2, 1.4}, {3.2, 0},
                               {0, 0.45},  {0, 0.35},  {0, 0}};
// The things a picture counts are drawn at least this large where they fit,
// and never smaller than kLeastCounted in a sentence.
constexpr double kCountable = 28, kLeastCounted = 24;
// The padding round a number place in its box.
constexpr double kPlacePad = 8;

// A number place's square and its picture's box inside the item's box.
struct PlaceAndPicture {
  Box place, picture;
};
PlaceAndPicture SplitBox(const Box& box, Beside beside) {
  const double item = (box.h - 2 * kPlacePad) / (1 + beside.tall);
  const double side = std::min(item + 2 * kPlacePad, box.w);
  if (beside.Above()) {
    // The place under its picture, in the middle.
    const Box place{box.Cx() - side / 2, box.Bottom() - side, side, side};
    return {place, {box.x + 4, box.y + 4, box.w - 8, box.h - side - 6}};
  }
  const Box place{box.Right() - side, box.Bottom() - side, side, side};
  return {place, {box.x + 4, box.y + 4, box.w - side - 10, box.h - 8}};
}

// The layout group of an item group, or none when the group is drawn inside
// another item or not drawn at all.
std::optional<layout::Group> LayoutOf(const Screen& s, const ItemGroup& g, Beside beside) {
  const int n = static_cast<int>(g.items.size());
  const bool numbers = !g.items.empty() && g.items.front().txt;
  if (IsNested(g)) return std::nullopt;
  switch (g.role) {
    case ItemRole::Piece: {
      // Pieces that go several to a place are square, so that the place can hold them.
      bool counted = false;
      for (const ItemGroup& o : s.groups)
        counted = counted || (o.mechanic == g.mechanic && o.role == ItemRole::Area && o.items.front().holds > 1);
      return layout::Group{.zone = Zone::Tray, .count = n, .most = counted ? 100.0 : numbers ? 110.0 : 130.0,
                           .wide = numbers || counted ? 1.0 : 1.25, .tight = numbers};
    }
    case ItemRole::Area: {
      const int holds = g.items.front().holds;
      if (holds > 1) {
        // Room for `holds` square pieces side by side, in rows of three.
        const int rows = (holds + 2) / 3;
        return layout::Group{.zone = Zone::Work, .count = n, .most = 100, .wide = 3.1,
                             .tall = rows * 1.05 + (AnyDrawn(s, g) ? kMarkTall : 0), .fixed = true};
      }
      // Sentences of places, one a row, each picture beside its place.
      if (const std::vector<Run> runs = Sentences(s, g); !runs.empty())
        return layout::Group{.zone = Zone::Work, .count = static_cast<int>(runs.size()), .most = 110, .pad = s.sentencePad,
                             .stretch = true, .perRow = s.sentences};
      const bool cardPieces = [&] {
        for (const ItemGroup& o : s.groups)
          if (o.mechanic == g.mechanic && o.role == ItemRole::Piece) return !o.items.front().txt;
        return false;
      }();
      // A place for a number with a picture to count has the picture at its left.
      const bool pictured = !cardPieces && AnyBeside(s, g);
      return layout::Group{.zone = Zone::Work, .count = n, .most = cardPieces ? 130.0 : 110.0,
                           .wide = cardPieces ? 1.25 : pictured ? 1.0 + beside.wide : 1.0,
                           .tall = pictured ? 1.0 + beside.tall : 1.0, .pad = kPlacePad};
    }
    case ItemRole::TrayTile: return layout::Group{.zone = Zone::Tray, .count = n, .most = 100, .tight = true};
    case ItemRole::Region: return layout::Group{.zone = Zone::Work, .count = n, .most = 150, .wide = 1.2};
    case ItemRole::ColourButton: return layout::Group{.zone = Zone::Palette, .count = n};
    case ItemRole::ColourClip: return layout::Group{.zone = Zone::Side, .count = n};
    case ItemRole::LinkCard: return layout::Group{.zone = Zone::Pairs, .count = n, .most = 110, .wide = 1.4};
    case ItemRole::Switch: return layout::Group{.zone = Zone::Work, .count = n, .most = 150, .wide = 1.3};
    case ItemRole::Stamp: return layout::Group{.zone = Zone::Work, .count = n, .most = 140, .wide = 1.2};
    case ItemRole::PenBoard: {
      const ItemGroup* pens = s.Find(ItemRole::Pen);
      const int count = pens ? static_cast<int>(pens->items.size()) : 1;
      return layout::Group{.zone = Zone::Palette, .count = 1, .wide = 1.3, .tall = count * 1.2 + 0.3};
    }
    case ItemRole::Tool: return layout::Group{.zone = Zone::Side, .count = n};
    case ItemRole::BoardPart: {
      const std::string& name = g.items.front().name;
      if (name == "mcBoard") return layout::Group{.zone = Zone::Board, .count = 1};
      // The colour board and the thickness board stand side by side on the left.
      if (name == "mcColorBoard") return layout::Group{.zone = Zone::Palette, .count = 1, .wide = 1.24, .tall = 4.9};
      if (name == "region")
        return layout::Group{.zone = Zone::Palette, .count = 1, .wide = 1.24, .tall = 4.9, .column = 1};
      return std::nullopt;
    }
    case ItemRole::Pen:
    case ItemRole::Host:
    case ItemRole::TrayPart: return std::nullopt;
  }
  return std::nullopt;
}

int BandOrder(const layout::Group& g, ItemRole role) {
  switch (g.zone) {
    case Zone::Work: return role == ItemRole::Area ? 0 : 1;
    case Zone::Board: return 2;
    case Zone::Free: return 3;
    case Zone::Tray: return role == ItemRole::TrayTile ? 5 : 4;
    default: return 6;
  }
}

// ---- drawing

struct Placer {
  MovieBuilder& b;
  const std::string& top;

  rt::Placement& At(const std::string& kind, const std::string& name, double x, double y, double scale = 1) {
    return b.Place(top, kind, name, M::At(x, y, scale));
  }
};

std::vector<uint32_t> Paints(int frames) {
  std::vector<uint32_t> out;
  for (int k = 0; k + 1 < frames; ++k) out.push_back(art::StampColour(k));
  return out;
}

// How many items of the mechanics a child can touch on the screen; above
// kCrowded the screen is crowded, and its items may go down to 64 pixels.
constexpr int kCrowded = 24;
int Touchable(const Screen& s) {
  int n = 0;
  for (const ItemGroup& g : s.groups)
    for (const RoleOfItem& r : g.items)
      n += g.role != ItemRole::Host && g.role != ItemRole::TrayPart &&
           (g.role != ItemRole::BoardPart || r.name == "mcBoard");
  return n;
}

// How many things a picture beside a place counts out, for its width.
int Units(const catalogue::Picture& p) {
  using K = catalogue::Picture::Kind;
  if (p.kind == K::Container && !p.parts.empty()) return Units(p.parts[0]) + 1;  // the holder's rim
  return p.kind == K::Things ? std::max(1, p.count) : p.kind == K::Numeral ? 2 : 1;
}

// The share of its square that the drawing of a thing spans (a ball is
// round, a fish long and low), as the things it counts are measured.
double Extent(const std::string& thing) {
  static std::map<std::string, double> known;
  auto it = known.find(thing);
  if (it != known.end()) return it->second;
  rt::Graphics g;
  const rt::Rect r = vocab::DrawThing(g, thing, 0, 0, 100) ? g.Bounds() : rt::Rect{0, 0, 100, 100};
  return known[thing] = std::min(1.0, std::max(r.w, r.h) / 100);
}

// How a sentence fills its box: the places as tall as the box, and the
// largest cell for the things of its pictures with which the row fits
// (none under 12).
struct SentenceFit {
  double row = 0, side = 0, sign = 0, gap = 8, apart = 0, fixed = 0, cell = 0;
  int rows = 1;
  std::vector<std::optional<catalogue::Picture>> pics;  // by item, none for the places without
  std::vector<Box> sizes;                               // by item, each picture's box (empty without)
  double smallest = 0;  // the side of the smallest thing the pictures count
};
SentenceFit FitSentence(const Screen& s, const ItemGroup& g, const Run& run, const Box& box, double most = 1e9) {
  SentenceFit f;
  // A place for a sign stands a little apart from the groups it compares.
  // The places as tall as the row, or on a crowded screen perhaps smaller,
  // leaving the row's height to the pictures.
  f.row = box.h, f.side = s.sentencePlace > 0 ? std::min(box.h, s.sentencePlace) : box.h;
  f.sign = f.side * 0.55, f.apart = f.side * 0.2;
  for (size_t i = run.begin; i < run.end; ++i) {
    const catalogue::Picture pic = s.PictureOf(g.items[i].name, g.mechanic);
    f.pics.push_back(Counted(pic) ? std::optional(pic) : std::nullopt);
    f.fixed += f.side + (f.pics.back() ? f.gap : 0) + (i + 1 < run.end ? f.gap : 0) + (IsSignPlace(pic) ? 2 * f.apart : 0);
    if (i + 1 < run.end && run.signs[i - run.begin]) f.fixed += f.sign + f.gap;
  }
  // Ten frames keep their two rows of five, side by side: as wide as that
  // many cells, in cells of at most half the row.
  auto frames = [](const catalogue::Picture& p) {
    const bool framed = p.kind == catalogue::Picture::Kind::Things && p.arrangement == catalogue::Arrangement::TenFrame;
    return framed ? (p.count + 9) / 10 : 0;
  };
  auto framedWidth = [](int n) { return 5.0 * n + 0.4 * (n - 1); };
  for (double c = std::min(f.row, most); c >= 12 && f.cell == 0; c -= 1) {
    const int fit = std::max(1, static_cast<int>(std::floor(f.row / c)));
    double width = 0;
    for (const auto& pic : f.pics)
      if (pic && frames(*pic))
        width += framedWidth(frames(*pic)) * std::min(c, f.row / 2);
      else if (pic)
        width += std::ceil(static_cast<double>(Units(*pic)) / fit) * c;
    if (width <= box.w - f.fixed) f.cell = c, f.rows = fit;
  }
  // Each picture in as few rows as its columns need.
  const double cell = std::max(12.0, f.cell);
  f.smallest = f.row;
  for (const auto& pic : f.pics) {
    const double n = pic ? Units(*pic) : 0, cols = std::ceil(n / f.rows);
    if (pic && frames(*pic)) {
      const double c = std::min(cell, f.row / 2);
      f.sizes.push_back(Box{0, 0, framedWidth(frames(*pic)) * c, 2 * c});
    } else {
      f.sizes.push_back(pic ? Box{0, 0, cols * cell, std::ceil(n / cols) * cell} : Box{});
    }
    if (!pic) continue;
    // Things in a holder lie in the part of its box that it leaves them.
    const bool held = pic->kind == catalogue::Picture::Kind::Container && !pic->parts.empty();
    const catalogue::Picture& things = held ? pic->parts[0] : *pic;
    vocab::Box room{0, 0, f.sizes.back().w, f.sizes.back().h};
    if (held) {
      rt::Graphics scratch;
      room = vocab::DrawHolder(scratch, pic->holder, room);
    }
    if (things.kind == catalogue::Picture::Kind::Things)
      for (const vocab::Cell& c : vocab::CountCells(things.count, things.arrangement, room))
        f.smallest = std::min(f.smallest, c.side * Extent(things.thing));
  }
  return f;
}

// How large the pictures beside a group's number places draw what they
// count in the boxes of a plan: the smallest thing's side and the smallest
// text (kCountable when there is none, or the group writes sentences, which
// size their own pictures).
double SmallestBeside(const Screen& s, const ItemGroup& g, const std::vector<Box>& boxes) {
  double smallest = kCountable;
  if (g.role != ItemRole::Area || !Sentences(s, g).empty()) return smallest;
  MovieBuilder scratch(kW, kH, 24, 0);
  scratch.AddClip("Beside");
  for (size_t i = 0; i < g.items.size() && i < boxes.size(); ++i) {
    const RoleOfItem& r = g.items[i];
    const catalogue::Picture pic = s.PictureOf(r.name, g.mechanic);
    if (!r.txt || r.holds > 1 || !Counted(pic)) continue;
    const Box picture = SplitBox(boxes[i], s.beside).picture;
    if (picture.w < 24 || picture.h < 24) return 0;  // not drawn at all
    AddPicture(scratch, "Beside", "b" + std::to_string(i), pic, 0, 0, picture.w, picture.h);
  }
  const rt::MovieData& d = scratch.Data();
  for (const rt::Placement& pl : d.kinds.at("Beside").placements) {
    const rt::KindData& k = d.kinds.at(pl.kind);
    if (k.type == rt::Item::Type::Text) {
      // A numeral is read at a smaller size than a thing is counted.
      if (!k.text.empty()) smallest = std::min(smallest, k.style.size * 1.2);
    } else if (pl.kind.find("_thing_") != std::string::npos) {
      const rt::Rect r = k.graphics.Bounds();
      smallest = std::min(smallest, std::max(r.w, r.h) * pl.keys.front().matrix.a);
    }
  }
  return smallest;
}

// A sentence in each box: "[12 books][ ] + [3 books][ ] = [ ]".
void DrawSentences(Placer& p, const Screen& s, const ItemGroup& g, const std::vector<Run>& runs,
                   const std::vector<Box>& boxes) {
  MovieBuilder& b = p.b;
  for (size_t r = 0; r < runs.size() && r < boxes.size(); ++r) {
    const Run& run = runs[r];
    const Box& box = boxes[r];
    // The things of every sentence of the screen drawn at one size: the
    // largest with which the longest sentence fits.
    double most = 1e9;
    for (size_t k = 0; k < runs.size() && k < boxes.size(); ++k)
      most = std::min(most, FitSentence(s, g, runs[k], boxes[k]).cell);
    const SentenceFit f = FitSentence(s, g, run, box, most);
    const double side = f.side, sign = f.sign, gap = f.gap, apart = f.apart, fixed = f.fixed;
    const auto& pics = f.pics;
    const std::vector<Box>& sizes = f.sizes;
    double used = fixed;
    for (const Box& size : sizes) used += size.w;
    double x = box.x + std::max(0.0, (box.w - used) / 2);
    for (size_t i = run.begin; i < run.end; ++i) {
      const size_t k = i - run.begin;
      const std::string kind = KindName(g.items[i].name);
      if (pics[k]) {
        p.At(art::PictureClip(b, kind + "_picture", sizes[k].w, sizes[k].h, *pics[k]), "", x,
             box.y + (f.row - sizes[k].h) / 2)
            .mouseEnabled = false;
        x += sizes[k].w + gap;
      }
      const bool signPlace = IsSignPlace(s.PictureOf(g.items[i].name, g.mechanic));
      if (signPlace) x += apart;
      p.At(art::NumberPlace(b), g.items[i].name, x + side / 2, box.Cy(), side / art::kTileSide);
      x += side + gap + (signPlace ? apart : 0);
      if (i + 1 < run.end && run.signs[k] == '_') {
        x += sign + gap;  // the gap of a sign to be chosen
      } else if (i + 1 < run.end && run.signs[k]) {
        const char c = run.signs[k];
        const std::string text = c == '-' ? "\u2212" : std::string(1, c);
        const std::string signKind = std::string("SentenceSign_") + (c == '+' ? "plus" : c == '-' ? "minus" : "equals") +
                                     std::to_string(static_cast<int>(side));
        if (!b.Has(signKind)) b.AddText(signKind, text, M::Bold(side * 0.5, Palette::kInk), sign, side * 0.7);
        p.At(signKind, "", x, box.Cy() - side * 0.35).mouseEnabled = false;
        x += sign + gap;
      }
    }
  }
}

void DrawGroup(Placer& p, const Screen& s, const ItemGroup& g, const std::vector<Box>& boxes) {
  if (const std::vector<Run> runs = Sentences(s, g); !runs.empty()) return DrawSentences(p, s, g, runs, boxes);
  MovieBuilder& b = p.b;
  for (size_t i = 0; i < g.items.size() && i < boxes.size(); ++i) {
    const RoleOfItem& r = g.items[i];
    const Box& box = boxes[i];
    const std::string kind = KindName(r.name);
    const catalogue::Picture pic = s.PictureOf(r.name, g.mechanic);
    switch (g.role) {
      case ItemRole::Piece:
        if (r.txt)
          p.At(art::NumberTile(b), r.name, box.Cx(), box.Cy(), box.w / art::kTileSide);
        else if (!s.spec.figure.empty())
          // Put together into the figure on the mat.
          p.At(art::BareCard(b, kind, box.w, box.h, pic), r.name, box.Cx(), box.Cy());
        else
          p.At(art::Card(b, kind, box.w, box.h, art::CardColour(r.index), pic), r.name, box.Cx(), box.Cy());
        break;
      case ItemRole::Area:
        if (r.txt) {
          // The place is square, at the right of its box or under its
          // picture; a picture to count takes the rest and lets the pointer
          // through.
          const PlaceAndPicture split = SplitBox(box, s.beside);
          const Box& place = split.place;
          const Box& picture = split.picture;
          p.At(art::NumberPlace(b), r.name, place.Cx(), place.Cy(), place.w / art::kTileSide);
          if (Counted(pic) && picture.w >= 24 && picture.h >= 24)
            p.At(art::PictureClip(b, kind + "_picture", picture.w, picture.h, pic), "", picture.x, picture.y)
                .mouseEnabled = false;
        } else if (r.holds > 1) {
          // A counting place: its mark along the top, the room for what is
          // counted into it below.
          const std::string made = art::Place(b, kind, box.w, box.h, catalogue::Words(""));
          if (art::Drawn(pic)) {
            // The group keeps a side of 100 (see LayoutOf).
            const double m = 14, markH = 100 * kMarkTall - 6;
            AddPicture(b, made, made + "_mark", pic, -box.w / 2 + m, -box.h / 2 + 8, box.w - 2 * m, markH);
          }
          p.At(made, r.name, box.Cx(), box.Cy());
        } else {
          p.At(art::Place(b, kind, box.w, box.h, pic), r.name, box.Cx(), box.Cy());
        }
        break;
      case ItemRole::TrayTile: {
        // No larger than the sentences' places they are copied onto.
        const double side = s.sentencePlace > 0 ? std::min(box.w, s.sentencePlace - 1) : box.w;
        p.At(art::NumberTile(b), r.name, box.Cx(), box.Cy(), side / art::kTileSide);
        break;
      }
      case ItemRole::Region:
        p.At(art::Region(b, kind, box.w, box.h, r.index), r.name, box.Cx(), box.Cy());
        break;
      case ItemRole::ColourButton:
        p.At(art::ColourButton(b, kind, box.w, r.colour.value_or(art::StampColour(r.index))), r.name, box.Cx(),
             box.Cy());
        break;
      case ItemRole::ColourClip:
        p.At(art::ColourClip(b, kind, box.w, r.frames, r.light, r.lit), r.name, box.Cx(), box.Cy());
        break;
      case ItemRole::LinkCard:
        p.At(art::Card(b, kind, box.w, box.h, art::CardColour(r.index), pic), r.name, box.Cx(), box.Cy());
        break;
      case ItemRole::Switch: {
        const std::vector<uint32_t> paints = s.Find(ItemRole::ColourClip) && r.frames > 2 ? Paints(r.frames)
                                                                                          : std::vector<uint32_t>{};
        p.At(art::FrameCard(b, kind, box.w, box.h, art::CardColour(r.index), pic, r.frames, r.rest, paints),
             r.name, box.Cx(), box.Cy());
        break;
      }
      case ItemRole::Stamp:
        p.At(art::StampCard(b, kind, box.w, box.h, pic, r.frames), r.name, box.Cx(), box.Cy());
        break;
      case ItemRole::PenBoard: {
        p.At(art::Board(b, kind, box.w, box.h, 0xF3E6D3), r.name, box.x, box.y);
        if (const ItemGroup* pens = s.Find(ItemRole::Pen)) {
          const double side = std::min(100.0, box.w - 20);
          for (size_t k = 0; k < pens->items.size(); ++k) {
            const RoleOfItem& pen = pens->items[k];
            const double top = box.y + 0.15 * side + static_cast<double>(k) * 1.2 * side;
            // The pen's tip is its registration point, at the lower left of its square.
            p.At(art::Pen(b, KindName(pen.name), side, pen.frames), pen.name, box.Cx() - side / 2 + 0.08 * side,
                 top + 0.92 * side);
          }
        }
        break;
      }
      case ItemRole::Tool:
        p.At(art::ToolButton(b, kind, r.name == "btnMenu" ? "tray" : "rotate"), r.name, box.Cx(), box.Cy());
        break;
      case ItemRole::BoardPart: {
        if (r.name == "mcBoard") {
          p.At(art::Board(b, kind, box.w, box.h, 0xFFFFFF), r.name, box.x, box.y);
          p.At(art::DrawingPen(b, KindName("mcPen"), {0xFF0000, 0xFFFF00, 0x0066FF, 0x00FF00}), "mcPen", box.Cx(),
               box.Cy()).mouseEnabled = false;
        } else if (r.name == "mcColorBoard" || r.name == "region") {
          const bool colours = r.name == "mcColorBoard";
          art::Board(b, kind, box.w, box.h, 0xF4F7FB);
          const std::string child = colours ? "btnC" : "btnL";
          int k = 0;
          for (const ItemGroup& inner : s.groups) {
            if (inner.prefix != r.name + "/" + child) continue;
            for (const RoleOfItem& c : inner.items) {
              const double side = std::min(box.w, box.h) - 24;
              const bool vertical = box.h > box.w;
              const double step = (vertical ? box.h : box.w) / static_cast<double>(inner.items.size());
              const double cx = vertical ? box.w / 2 : step * (k + 0.5);
              const double cy = vertical ? step * (k + 0.5) : box.h / 2;
              const std::string leaf = c.name.substr(c.name.find('/') + 1);
              const std::string ck = KindName(c.name);
              const std::string made =
                  colours ? art::ColourButton(b, ck, side, c.colour.value_or(art::StampColour(k)))
                          : art::ThicknessButton(b, ck, side, 2.5 + 2.0 * k);
              b.Place(kind, made, leaf, M::At(cx, cy));
              ++k;
            }
          }
          p.At(kind, r.name, box.x, box.y);
        }
        break;
      }
      case ItemRole::Pen:
      case ItemRole::Host:
      case ItemRole::TrayPart: break;
    }
    if (g.role == ItemRole::Region) {
      // The outline and words lie above the region and let the pointer through.
      p.At(art::RegionOutline(b, kind + "_outline", box.w, box.h, r.index, pic), "", box.Cx(), box.Cy())
          .mouseEnabled = false;
    }
  }
}

// A building screen: the tray panel on the left with its pieces, its window
// and its menu behind it, the building area above it, the tray's buttons in
// the side slots.
void DrawBuilding(Placer& p, const Screen& s) {
  MovieBuilder& b = p.b;
  const ItemGroup* tiles = nullptr;
  for (const ItemGroup& g : s.groups)
    if (g.role == ItemRole::TrayTile && IsNested(g)) tiles = &g;
  const int count = tiles ? static_cast<int>(tiles->items.size()) : 0;
  const layout::TrayPlan tray = layout::BuildingTray(count);
  const Box& panel = tray.panel;

  // The window the panel scrolls in: its size is what counts (the scroll's
  // span); it shows nothing, so that with the tray closed no empty frame
  // stands over the building area and the title.
  rt::Graphics window;
  window.NoLine();
  window.BeginFill(0xFFFFFF, 0);
  window.DrawRect(0, 0, panel.w, kH);
  window.EndFill();
  b.AddShape("item_mcCover_window", std::move(window));
  b.AddClip("item_mcCover");
  b.Place("item_mcCover", "item_mcCover_window", "", M::At(0, 0));
  p.At("item_mcCover", "mcCover", panel.x, 0).mouseEnabled = false;

  rt::Graphics shade;
  shade.NoLine();
  shade.BeginFill(Palette::kShadow, 0.12);
  shade.DrawRoundRect(0, 0, panel.w + 16, kH, 20);
  shade.EndFill();
  b.AddShape("item_menu_shade", std::move(shade));
  b.AddClip("item_menu");
  b.Place("item_menu", "item_menu_shade", "", M::At(0, 0));
  p.At("item_menu", "menu", panel.x, 0).mouseEnabled = false;

  art::Board(b, "item_panelHost_bg", panel.w, panel.h, 0xF4E9D8);
  b.AddClip("item_panelHost");
  b.Place("item_panelHost", "item_panelHost_bg", "bg", M::At(0, 0));
  if (tiles) {
    for (size_t i = 0; i < tiles->items.size(); ++i) {
      const RoleOfItem& r = tiles->items[i];
      const Box& cell = tray.cells[i];
      const std::string leaf = r.name.substr(r.name.find('/') + 1);
      b.Place("item_panelHost",
              art::BuildingPiece(b, KindName(r.name), cell.w, r.index, r.txt, r.label, s.PictureOf(r.name, tiles->mechanic)),
              leaf,
              M::At(cell.Cx(), cell.Cy()));
    }
  }
  p.At("item_panelHost", "panelHost", panel.x, panel.y);
  p.At(art::Empty(b, "item_host"), "host", 0, 0);

  const std::vector<Box> slots = layout::SideSlots();
  size_t slot = 0;
  for (const ItemGroup& g : s.groups)
    if (g.role == ItemRole::Tool)
      for (const RoleOfItem& r : g.items)
        if (slot < slots.size()) {
          const Box& box = slots[slot++];
          p.At(art::ToolButton(b, KindName(r.name), r.name == "btnMenu" ? "tray" : "rotate"), r.name, box.Cx(),
               box.Cy());
        }
}

// Coins of the screen's own laid out in piles, each paying for one thing:
// the groups of the screen's own rule ("tokens" and their "sum"), and the
// thing whose price place asks for that sum.
struct Pile {
  std::vector<std::string> coins;
  std::string thing;  // "" when no place names the price
  int sum = 0;
};
std::vector<Pile> PilesOf(const Screen& s) {
  std::vector<Pile> piles;
  const catalogue::CheckRule& rule = s.spec.check;
  if (rule.kind != catalogue::CheckRule::Kind::Own || !rule.params.is_object() || !rule.params.contains("groups"))
    return piles;
  for (const catalogue::Value& group : rule.params["groups"]) {
    if (!group.is_object() || !group.contains("tokens") || !group.contains("sum")) return {};
    Pile pile;
    pile.sum = group["sum"].get<int>();
    for (const catalogue::Value& t : group["tokens"]) {
      const std::string name = "mc" + std::to_string(t.get<int>());
      if (std::find(s.own.begin(), s.own.end(), name) == s.own.end()) return {};
      pile.coins.push_back(name);
    }
    for (const ItemGroup& g : s.groups)
      for (const RoleOfItem& r : g.items) {
        const catalogue::Picture pic = s.PictureOf(r.name, g.mechanic);
        if (pile.thing.empty() && r.txt && g.role == ItemRole::Area && pic.kind == catalogue::Picture::Kind::Numeral &&
            pic.value == pile.sum && catalogue::FindThing(pic.label))
          pile.thing = catalogue::FindThing(pic.label)->name;
      }
    piles.push_back(pile);
  }
  return piles;
}

// The screen's own items: by default a two-frame card for each, in the
// boxes the layout gives them (a button or a clip the screen's own code
// drives).
void AddOwnItems(Placer& p, const Screen& s, const std::map<std::string, Box>& boxes) {
  for (size_t i = 0; i < s.own.size(); ++i) {
    const std::string& name = s.own[i];
    auto at = boxes.find(name);
    if (at == boxes.end()) continue;
    const Box& box = at->second;
    if (name == "btnRotate") {
      p.At(art::ToolButton(p.b, KindName(name), "rotate"), name, box.Cx(), box.Cy());
      continue;
    }
    p.At(art::FrameCard(p.b, KindName(name), box.w, box.h, art::CardColour(static_cast<int>(i)), s.PictureOf(name, -1),
                        2, 1),
         name, box.Cx(), box.Cy());
  }
}

// What a free board's pieces make, pale on the mat: each part the outline of
// its piece's shape, as large as the piece draws it and turned as the part
// says, where the piece's middle goes to cover it. A guide only: it lies
// under the pieces and the pointer goes through it.
void DrawFigure(Placer& p, const Screen& s, const Box& mat, const ItemGroup& pieces, const std::vector<Box>& boxes) {
  MovieBuilder& b = p.b;
  const std::string figure = "item_figure";
  b.AddClip(figure).mouseChildren = false;
  for (size_t k = 0; k < s.spec.figure.size(); ++k) {
    const catalogue::FigurePart& part = s.spec.figure[k];
    const size_t i = static_cast<size_t>(part.piece);
    if (i >= pieces.items.size() || i >= boxes.size()) throw std::logic_error(s.spec.cls + ": a figure part names no piece");
    const Box& card = boxes[i];
    const catalogue::Picture pic = s.PictureOf(pieces.items[i].name, pieces.mechanic);
    const std::string kind = art::CardOutline(b, figure + "_part" + std::to_string(k), card.w, card.h, pic);
    // A piece side is the height of its card.
    b.Place(figure, kind, pic.thing + std::to_string(k),
            M::At(mat.Cx() + part.x * card.h, mat.Cy() + part.y * card.h, 1, part.turn))
        .mouseEnabled = false;
  }
  rt::Placement& at = p.At(figure, "figure", 0, 0);
  at.mouseEnabled = false;
  at.keys.front().alpha = 0.6;
}

void AddStandardButtons(MovieBuilder& b, const std::string& top, const catalogue::ScreenSpec& screen) {
  Buttons::AddStandard(b);
  // The movie holds every standard button of the screen, wired or not; a
  // button without behaviour is drawn quiet and grey.
  for (const std::string& item : screen.buttons) b.Place(top, KindOf(item), item, Buttons::PlaceOf(item));
  for (const std::string& item : screen.inert) {
    if (std::find(screen.buttons.begin(), screen.buttons.end(), item) != screen.buttons.end()) continue;
    rt::Placement& p = b.Place(top, KindOf(item), item, Buttons::PlaceOf(item));
    rt::KeyState& key = p.keys.front();
    key.alpha = 0.45;
    key.color.redMultiplier = key.color.greenMultiplier = key.color.blueMultiplier = 0.3;
    key.color.redOffset = key.color.greenOffset = key.color.blueOffset = 150;
  }
}

}  // namespace

rt::MovieData ScreenMovie::Build(const catalogue::LessonSpec& lesson, const catalogue::ScreenSpec& screen) {
  const std::optional<catalogue::ScreenKind> kind = catalogue::KindOf(screen.movie);
  if (!kind) throw std::logic_error("no screen kind " + screen.movie);
  Look look = LookOf(kind->look);
  MovieBuilder b(kW, kH, 24, look.tint);
  const std::string& top = screen.movie;
  b.AddClip(top, 1, screen.cls);
  b.SetTop(top);

  b.AddShape("ScreenBackground", Shapes::Calm(kW, kH, look.tint));
  b.Place(top, "ScreenBackground", "", M::At(0, 0));

  Screen s = Collect(screen);
  const bool items = !s.groups.empty() || !s.own.empty();
  // The picture of the screen's kind stands in for the task only on a screen
  // without items; elsewhere the items pose it.
  if (!items) {
    b.AddShape("ScreenPicture", look.picture());
    b.Place(top, "ScreenPicture", "", M::At(kW / 2, kH / 2 + 20, 1.6)).mouseEnabled = false;
  }

  rt::Graphics chip;
  chip.NoLine();
  chip.BeginFill(Palette::kYellow);
  chip.DrawCircle(34, 34, 34);
  chip.EndFill();
  b.AddShape("LessonChip", std::move(chip));
  b.Place(top, "LessonChip", "", M::At(kW / 2 - 250, 40)).mouseEnabled = false;
  b.AddText("LessonNumber", std::to_string(lesson.lesson), M::Bold(36, Palette::kInk), 68, 68);
  b.Place(top, "LessonNumber", "", M::At(kW / 2 - 250, 40)).mouseEnabled = false;
  b.AddText("ScreenTitle", kind->heading, M::Bold(48, Palette::kInk), 760, 80);
  b.Place(top, "ScreenTitle", "", M::At((kW - 760) / 2, 34)).mouseEnabled = false;

  Placer p{b, top};
  const bool building = std::any_of(s.groups.begin(), s.groups.end(),
                                    [](const ItemGroup& g) { return g.role == ItemRole::TrayPart; });
  if (building) {
    DrawBuilding(p, s);
  } else if (items) {
    // One layout for the whole screen: the mechanics' groups, room to put
    // things down where copies or free pieces go, and the own items.
    std::vector<ItemGroup> drawn = s.groups;
    bool room = false;
    for (const ItemGroup& g : drawn)
      room = room || ((g.role == ItemRole::Host || g.role == ItemRole::Piece) && !HasAreas(s, g.mechanic));
    std::vector<std::string> own;
    layout::Group ownGroup{.zone = Zone::Work, .count = 0, .most = 140, .wide = 1.25};
    layout::Group sideOwn{.zone = Zone::Side, .count = 0};
    // Coins in piles: a row each, the thing they pay for at its start.
    const std::vector<Pile> piles = PilesOf(s);
    std::set<std::string> piled;
    for (const Pile& pile : piles) piled.insert(pile.coins.begin(), pile.coins.end());
    // btnRotate, and beside piles the few other own items (a pencil to pick
    // coins with), take side slots.
    auto onSide = [&](const std::string& name) { return name == "btnRotate" || !piles.empty(); };
    for (const std::string& name : s.own)
      if (!piled.count(name)) (onSide(name) ? sideOwn : ownGroup).count += 1;

    struct Entry {
      int order;
      layout::Group group;
      int item;  // index into drawn, -1 own, -2 own side, -3 room, -4 - k pile k
    };
    auto entriesWith = [&](Beside beside) {
      std::vector<Entry> entries;
      for (size_t i = 0; i < drawn.size(); ++i)
        if (auto g = LayoutOf(s, drawn[i], beside)) entries.push_back({BandOrder(*g, drawn[i].role), *g, static_cast<int>(i)});
      if (ownGroup.count) entries.push_back({1, ownGroup, -1});
      for (size_t k = 0; k < piles.size(); ++k)
        entries.push_back({1, layout::Group{.zone = Zone::Work, .count = static_cast<int>(piles[k].coins.size()) + 1,
                                            .most = 130},
                           -4 - static_cast<int>(k)});
      if (sideOwn.count) entries.push_back({6, sideOwn, -2});
      if (room) entries.push_back({3, layout::Group{.zone = Zone::Free, .count = 1}, -3});
      std::stable_sort(entries.begin(), entries.end(),
                       [](const Entry& a, const Entry& c) { return a.order < c.order; });
      return entries;
    };
    // The shell shows its logo over the scene and the first exploration.
    const bool logo = screen.movie == "qingjing" || screen.movie == "tanmi1";
    auto arrange = [logo](const std::vector<Entry>& entries) {
      std::vector<layout::Group> groups;
      for (const Entry& e : entries) groups.push_back(e.group);
      return layout::Arrange(groups, logo);
    };
    // The largest pictures beside the number places that keep the items
    // large enough.
    std::vector<Entry> entries;
    layout::Plan plan;
    {
      // Sentences one a row, else two a row, unless that makes the items
      // smaller than the grid of places does; on a crowded screen rows of 64
      // will do.
      s.sentences = 0;
      const layout::Plan grid = arrange(entriesWith({}));
      layout::Plan bare = grid;
      // On a crowded screen the places of a sentence may be smaller than its
      // row, leaving the rest of the row's height to its pictures: 65, and
      // the tiles copied onto them 64 (a tile's rim is a pixel wider).
      const double crowdedPlace = Touchable(s) > kCrowded ? layout::kSmallest + 1 : 0;
      for (auto [perRow, pad, place] : {std::tuple{1, 6.0, 0.0}, {1, 0.0, 0.0}, {1, 6.0, crowdedPlace}, {1, 0.0, crowdedPlace},
                                        {2, 6.0, 0.0}, {2, 0.0, 0.0}}) {
        s.sentences = perRow;
        s.sentencePad = pad;
        s.sentencePlace = place;
        const std::vector<Entry> tried = entriesWith({});
        bare = arrange(tried);
        // Every sentence fits its box with things a child can count.
        bool countable = bare.fits;
        for (size_t k = 0; k < tried.size() && countable; ++k) {
          if (tried[k].item < 0) continue;
          const ItemGroup& g = drawn[static_cast<size_t>(tried[k].item)];
          const std::vector<Run> runs = Sentences(s, g);
          for (size_t r = 0; r < runs.size() && r < bare.boxes[k].size(); ++r)
            countable = countable && FitSentence(s, g, runs[r], bare.boxes[k][r]).smallest >= kLeastCounted;
        }
        if (countable && (bare.size >= std::min(grid.size, 100.0) - 0.5 ||
                          (Touchable(s) > kCrowded && bare.size >= layout::kSmallest)))
          break;
        s.sentences = 0;
        s.sentencePlace = 0;
        bare = grid;
      }
      Beside best;
      // Pictures may take room from the items down to what a finger needs:
      // 100, or 64 on a crowded screen.
      const double keep = bare.fits ? std::min(bare.size, Touchable(s) > kCrowded ? layout::kSmallest : 100.0) : 0;
      // Of the shapes that keep them, the one whose things are drawn
      // largest, up to kCountable; then the one with the largest items.
      bool found = false;
      double bestThings = -1, bestSize = -1;
      for (const Beside& beside : kBesides) {
        const std::vector<Entry> tried = entriesWith(beside);
        const layout::Plan triedPlan = arrange(tried);
        if ((triedPlan.fits ? triedPlan.size : 0) < keep - 0.5) continue;
        s.beside = beside;
        double things = kCountable;
        for (size_t k = 0; k < tried.size(); ++k)
          if (tried[k].item >= 0)
            things = std::min(things, SmallestBeside(s, drawn[static_cast<size_t>(tried[k].item)], triedPlan.boxes[k]));
        things = std::floor(things);
        if (things > bestThings + 0.5 || (things > bestThings - 0.5 && triedPlan.size > bestSize + 0.5)) {
          bestThings = things, bestSize = triedPlan.size;
          entries = tried, plan = triedPlan;
          found = true;
          best = beside;
        }
      }
      if (!found) {
        best = {};
        entries = entriesWith(best);
        plan = arrange(entries);
      }
      s.beside = best;
    }

    // Own items keep their listed order; btnRotate takes a side slot.
    std::map<std::string, Box> ownBoxes;
    std::vector<Box> ownWork, ownSide;
    for (size_t k = 0; k < entries.size(); ++k) {
      const int item = entries[k].item;
      if (item == -1) ownWork = plan.boxes[k];
      if (item == -2) ownSide = plan.boxes[k];
      if (item <= -4) {
        const Pile& pile = piles[static_cast<size_t>(-4 - item)];
        const std::vector<Box>& boxes = plan.boxes[k];
        for (size_t c = 0; c < pile.coins.size() && c + 1 < boxes.size(); ++c) ownBoxes[pile.coins[c]] = boxes[c + 1];
        if (!pile.thing.empty() && !boxes.empty()) {
          const Box& box = boxes.front();
          const std::string kind = "PileThing" + std::to_string(-4 - item);
          p.At(art::PictureClip(b, kind, box.w, box.h, catalogue::Numeral(pile.sum, pile.thing)), "", box.x, box.y)
              .mouseEnabled = false;
        }
      }
    }
    size_t w = 0, sd = 0;
    for (const std::string& name : s.own) {
      if (piled.count(name)) continue;
      if (onSide(name)) {
        if (sd < ownSide.size()) ownBoxes[name] = ownSide[sd++];
      } else if (w < ownWork.size()) {
        ownBoxes[name] = ownWork[w++];
      }
    }

    // Bottom to top: the places and pictures, the board, the pieces and
    // tiles, the palette, the host of copies above everything the child
    // drops copies on.
    auto drawWhere = [&](auto&& want) {
      for (size_t k = 0; k < entries.size(); ++k) {
        const int item = entries[k].item;
        if (item < 0 || !want(drawn[static_cast<size_t>(item)])) continue;
        DrawGroup(p, s, drawn[static_cast<size_t>(item)], plan.boxes[k]);
      }
    };
    drawWhere([](const ItemGroup& g) { return g.role == ItemRole::Area || g.role == ItemRole::Region; });
    drawWhere([](const ItemGroup& g) { return g.role == ItemRole::BoardPart; });
    drawWhere([](const ItemGroup& g) {
      return g.role == ItemRole::Switch || g.role == ItemRole::Stamp || g.role == ItemRole::LinkCard;
    });
    // The screen's own items: one call site, so that they can be drawn
    // otherwise without touching the rest.
    if (!OwnItems::Add(b, lesson, screen, top)) AddOwnItems(p, s, ownBoxes);
    drawWhere([](const ItemGroup& g) { return g.role == ItemRole::TrayTile; });
    if (!screen.figure.empty()) {
      const std::vector<Box>* mat = nullptr;
      const std::vector<Box>* pieces = nullptr;
      const ItemGroup* group = nullptr;
      for (size_t k = 0; k < entries.size(); ++k) {
        const int item = entries[k].item;
        if (item == -3) mat = &plan.boxes[k];
        if (item >= 0 && drawn[static_cast<size_t>(item)].role == ItemRole::Piece && !group) {
          group = &drawn[static_cast<size_t>(item)];
          pieces = &plan.boxes[k];
        }
      }
      if (!mat || mat->empty() || !group) throw std::logic_error(screen.cls + ": a figure needs a mat and pieces");
      DrawFigure(p, s, mat->front(), *group, *pieces);
    }
    drawWhere([](const ItemGroup& g) { return g.role == ItemRole::Piece; });
    drawWhere([](const ItemGroup& g) {
      return g.role == ItemRole::ColourButton || g.role == ItemRole::ColourClip || g.role == ItemRole::PenBoard ||
             g.role == ItemRole::Tool;
    });
    if (s.Find(ItemRole::Host)) p.At(art::Empty(b, "item_host"), "host", 0, 0);
  }

  AddStandardButtons(b, top, screen);
  return b.Take();
}

}  // namespace content
