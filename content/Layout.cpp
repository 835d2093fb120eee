#include "content/Layout.h"

#include <algorithm>
#include <cmath>

namespace content::layout {

namespace {

constexpr double kButton = 100, kEdge = 24;  // the standard buttons (see Buttons::PlaceOf)

double GapFor(const Group& g, double size) { return g.tight ? 12 : size >= 100 ? 22 : 14; }

struct Grid {
  int cols = 1, rows = 0;
  double itemW = 0, itemH = 0, gap = 0;
  double Height() const { return rows == 0 ? 0 : rows * itemH + (rows - 1) * gap; }
  double Width() const { return cols * itemW + (cols - 1) * gap; }
};

// The grid of a group of side `size` in a band `width` wide, rows balanced.
Grid GridOf(const Group& g, double size, double width) {
  Grid grid;
  const double side = g.fixed ? g.most : std::min(size, g.most);
  grid.itemW = side * g.wide + 2 * g.pad;
  grid.itemH = side * g.tall + 2 * g.pad;
  grid.gap = GapFor(g, side);
  if (g.count <= 0) return grid;
  if (g.stretch) {
    grid.cols = std::max(1, std::min(g.perRow, g.count));
    grid.itemW = (width - (grid.cols - 1) * grid.gap) / grid.cols;
    grid.rows = (g.count + grid.cols - 1) / grid.cols;
    return grid;
  }
  const int fit = std::max(1, static_cast<int>(std::floor((width + grid.gap) / (grid.itemW + grid.gap))));
  grid.rows = (g.count + fit - 1) / fit;
  grid.cols = (g.count + grid.rows - 1) / grid.rows;
  return grid;
}

bool IsFlex(Zone z) { return z == Zone::Board || z == Zone::Free; }
// A free band keeps room for a few copies (see Arrange).
constexpr double kFreeRoom = 110;
double FlexMin(Zone z, double free) { return z == Zone::Board ? 260 : free; }

}  // namespace

Box MainArea() {
  // Between the button columns (24 .. 124 and 1156 .. 1256) and below the title.
  const double left = kEdge + kButton + 16, right = kStageW - kEdge - kButton - 16;
  return {left, 126, right - left, kStageH - 126 - 12};
}

std::vector<Box> SideSlots() {
  // Halfway between the corner buttons and the middle ones.
  const double upper = (kEdge + kButton + 310) / 2 - kButton / 2;
  const double lower = (410 + 592) / 2 - kButton / 2;
  const double right = kStageW - kEdge - kButton;
  return {{right, upper, kButton, kButton}, {right, lower, kButton, kButton},
          {kEdge, upper, kButton, kButton}, {kEdge, lower, kButton, kButton}};
}

Plan Arrange(const std::vector<Group>& groups, bool logo) {
  Plan plan;
  plan.boxes.resize(groups.size());
  Box main = MainArea();
  if (logo) main.h = kLogoTop - main.y;

  // Side slots, in order.
  {
    std::vector<Box> slots = SideSlots();
    size_t next = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
      if (groups[i].zone != Zone::Side) continue;
      for (int k = 0; k < groups[i].count; ++k) {
        if (next >= slots.size()) {
          plan.fits = false;
          break;
        }
        plan.boxes[i].push_back(slots[next++]);
      }
    }
  }

  // Cards to link beside a drawing board: the lines between the two columns
  // would cross the board, so the cards go in two rows along the top (partners
  // apart, as in the columns) with an aisle for the lines between them, and
  // the board takes the band below, its tool boards lying on their side to its left.
  {
    int cards = -1, board = -1;
    for (size_t i = 0; i < groups.size(); ++i) {
      if (groups[i].zone == Zone::Pairs && groups[i].count > 0) cards = static_cast<int>(i);
      if (groups[i].zone == Zone::Board) board = static_cast<int>(i);
    }
    if (cards >= 0 && board >= 0) {
      const Group& g = groups[static_cast<size_t>(cards)];
      const int perRow = (g.count + 1) / 2;
      const double gap = 14, aisle = 70, bandGap = 26;
      const double side = std::min(g.most, (main.w - (perRow - 1) * gap) / perRow);
      if (side < kSmallest) plan.fits = false;
      plan.size = side;
      const double rowW = perRow * side + (perRow - 1) * gap;
      const double left = main.x + (main.w - rowW) / 2;
      const double y2 = main.y + side + aisle;
      for (int k = 0; k < g.count; ++k) {
        const int col = k % 2 == 0 || perRow < 2 ? k / 2 : (k / 2 + 1) % (g.count / 2);
        plan.boxes[static_cast<size_t>(cards)].push_back(
            {left + col * (side + gap), k % 2 == 0 ? main.y : y2, side, side});
      }
      const double top = y2 + side + bandGap, h = main.Bottom() - top;
      std::vector<size_t> tools;
      for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i].zone == Zone::Palette) tools.push_back(i);
      double x = main.x;
      if (!tools.empty()) {
        const double th = (h - (tools.size() - 1) * gap) / static_cast<double>(tools.size());
        double y = top, widest = 0;
        for (size_t i : tools) {
          // On its side: its length along the band, its width across it.
          const double unit = th / groups[i].wide;
          const double w = unit * groups[i].tall;
          plan.boxes[i].push_back({x, y, w, th});
          widest = std::max(widest, w);
          y += th + gap;
          if (unit < kSmallest) plan.fits = false;
        }
        x += widest + bandGap;
      }
      plan.boxes[static_cast<size_t>(board)].push_back({x, top, main.Right() - x, h});
      if (main.Right() - x < 260 || h < FlexMin(Zone::Board, 0) * 0.9) plan.fits = false;
      return plan;
    }
  }

  // Palette columns: items stacked in each, all of one side per column.
  for (int column = 0; column < 2; ++column) {
    double units = 0;
    int items = 0;
    double widest = 1;
    for (const Group& g : groups)
      if (g.zone == Zone::Palette && g.column == column) {
        units += g.count * g.tall;
        items += g.count;
        widest = std::max(widest, g.wide);
      }
    if (items == 0) continue;
    const double gap = 14;
    const double side = std::min(kButton, (main.h - (items - 1) * gap) / units);
    double y = main.y + (main.h - (units * side + (items - 1) * gap)) / 2;
    for (size_t i = 0; i < groups.size(); ++i) {
      const Group& g = groups[i];
      if (g.zone != Zone::Palette || g.column != column) continue;
      for (int k = 0; k < g.count; ++k) {
        const double w = side * g.wide, h = side * g.tall;
        plan.boxes[i].push_back({main.x + (side * widest - w) / 2, y, w, h});
        y += h + gap;
      }
    }
    if (side < kSmallest) plan.fits = false;
    const double used = side * widest + 30;
    main.x += used;
    main.w -= used;
  }

  // Bands: the tray bands along the bottom over the whole width; above them
  // the cards in two columns at the edges and, between the columns, the
  // work bands from the top. The largest common side with which all fit.
  std::vector<size_t> tray, upper, pairs;
  for (size_t i = 0; i < groups.size(); ++i) {
    const Zone z = groups[i].zone;
    if (z == Zone::Tray) tray.push_back(i);
    if (z == Zone::Work || z == Zone::Board || z == Zone::Free) upper.push_back(i);
    if (z == Zone::Pairs && groups[i].count > 0) pairs.push_back(i);
  }
  if (tray.empty() && upper.empty() && pairs.empty()) return plan;
  const double bandGap = 26, cardGap = 14, aisle = 40;
  // Cards may use the height beside the title too.
  const Box cards{main.x, 24, main.w, kStageH - 24 - 16};

  struct Fit {
    bool ok = false;
    double trayH = 0;
    Box top;
    double cardSide = 0;
    double upperH = 0;  // without the spare
    double flexMin = 0;
    int flexCount = 0;
  };
  auto fitAt = [&](double side, double free) {
    Fit f;
    f.top = main;
    for (size_t i : pairs) {
      const Group& g = groups[i];
      const int rows = (g.count + 1) / 2;
      f.cardSide = std::min(g.most, (cards.h - (rows - 1) * cardGap) / (rows * g.tall));
      if (f.cardSide < kSmallest) return f;
      const double w = f.cardSide * g.wide + aisle;
      f.top.x += w;
      f.top.w -= 2 * w;
    }
    f.trayH = 0;
    for (size_t k = 0; k < tray.size(); ++k)
      f.trayH += GridOf(groups[tray[k]], side, f.top.w).Height() + (k > 0 ? bandGap : 0);
    f.top.h = main.h - f.trayH - (tray.empty() ? 0 : bandGap);
    for (size_t k = 0; k < upper.size(); ++k) {
      const Group& g = groups[upper[k]];
      if (k > 0) f.upperH += bandGap;
      if (IsFlex(g.zone)) {
        f.flexMin += FlexMin(g.zone, free);
        ++f.flexCount;
      } else {
        f.upperH += GridOf(g, side, f.top.w).Height();
      }
    }
    f.ok = f.top.w > 0 && f.upperH + f.flexMin <= f.top.h;
    return f;
  };
  double most = kSmallest;
  for (const Group& g : groups)
    if ((g.zone == Zone::Tray || g.zone == Zone::Work)) most = std::max(most, g.most);
  // The largest side that leaves the free bands their room and keeps every
  // item at 100; else with less room; else the room stays and the items get
  // smaller (a crowded screen still needs a place to put copies down).
  double side = most, free = kFreeRoom;
  Fit fit;
  auto search = [&](double least) {
    side = most;
    fit = fitAt(side, free);
    while (!fit.ok && side - 2 >= least) fit = fitAt(side -= 2, free);
    return fit.ok;
  };
  const double full = std::max(kSmallest, std::min(most, kButton));
  bool found = false;
  for (double least : {full, kSmallest})
    for (double room : {kFreeRoom, kFreeRoom * 0.65, kFreeRoom * 0.4})
      if (!found) {
        free = room;
        found = search(least);
      }
  if (!found) {
    free = 0;
    if (!search(kSmallest)) plan.fits = false;
  }
  plan.size = side;

  auto placeGrid = [&](size_t i, double width, double x, double y) {
    const Group& g = groups[i];
    const Grid grid = GridOf(g, side, width);
    const double left = x + (width - grid.Width()) / 2;
    for (int k = 0; k < g.count; ++k) {
      const int row = k / grid.cols, col = k % grid.cols;
      // The last row is centred when it is short.
      const int inRow = std::min(grid.cols, g.count - row * grid.cols);
      const double rowLeft = left + (grid.cols - inRow) * (grid.itemW + grid.gap) / 2;
      plan.boxes[i].push_back(
          {rowLeft + col * (grid.itemW + grid.gap), y + row * (grid.itemH + grid.gap), grid.itemW, grid.itemH});
    }
    return grid.Height();
  };

  // Tray bands, from the bottom edge up.
  double y = main.Bottom() - fit.trayH;
  for (size_t i : tray) y += placeGrid(i, fit.top.w, fit.top.x, y) + bandGap;

  // Cards.
  for (size_t i : pairs) {
    const Group& g = groups[i];
    const int rows = (g.count + 1) / 2;
    const double w = fit.cardSide * g.wide, h = fit.cardSide * g.tall;
    const double top = cards.y + (cards.h - (rows * h + (rows - 1) * cardGap)) / 2;
    // Partners (2j, 2j + 1) do not face each other: the right column is
    // turned on by one row.
    for (int k = 0; k < g.count; ++k) {
      const int rightRows = g.count / 2;
      const int row = k % 2 == 0 || rightRows < 2 ? k / 2 : (k / 2 + 1) % rightRows;
      const double x = k % 2 == 0 ? main.x : main.Right() - w;
      plan.boxes[i].push_back({x, top + row * (h + cardGap), w, h});
    }
  }

  // Work bands between the cards; what is left over goes to the flexible
  // bands, or evenly around the bands.
  const double spare = std::max(0.0, fit.top.h - fit.upperH - fit.flexMin);
  const double flexExtra = fit.flexCount > 0 ? spare / fit.flexCount : 0;
  const double spacing = fit.flexCount > 0 || upper.empty() ? 0 : spare / static_cast<double>(upper.size() + 1);
  y = fit.top.y + spacing;
  for (size_t i : upper) {
    const Group& g = groups[i];
    if (IsFlex(g.zone)) {
      const double h = FlexMin(g.zone, free) + flexExtra;
      for (int k = 0; k < std::max(g.count, 1); ++k) plan.boxes[i].push_back({fit.top.x, y, fit.top.w, h});
      y += h + bandGap + spacing;
      continue;
    }
    y += placeGrid(i, fit.top.w, fit.top.x, y) + bandGap + spacing;
  }
  return plan;
}

TrayPlan BuildingTray(int pieces) {
  // Three columns of 100 with room around them to take hold of the tray.
  const int cols = pieces > 12 ? 3 : 2;
  const double cell = 100, gap = 26, margin = 34;
  const int rows = (pieces + cols - 1) / cols;
  TrayPlan plan;
  const double height = std::max(kStageH, 2 * margin + rows * cell + (rows - 1) * gap);
  const double width = 2 * margin + cols * cell + (cols - 1) * gap;
  plan.panel = {MainArea().x, 0, width, height};
  for (int i = 0; i < pieces; ++i)
    plan.cells.push_back(
        {margin + (i % cols) * (cell + gap), margin + (i / cols) * (cell + gap), cell, cell});
  return plan;
}

}  // namespace content::layout
