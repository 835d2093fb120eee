#pragma once

// Where the items of a screen go, computed from their counts: the standard
// buttons keep the corners and the middles of the side edges, and the rest of
// the stage is shared out in zones (a palette column on the left, two columns
// of cards, bands of grids from top to bottom, free slots between the side
// buttons). Every item gets a box in stage pixels; nothing is placed by hand.

#include <vector>

namespace content::layout {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  double Cx() const { return x + w / 2; }
  double Cy() const { return y + h / 2; }
  double Right() const { return x + w; }
  double Bottom() const { return y + h; }
  bool Overlaps(const Box& o) const { return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom(); }
};

inline constexpr double kStageW = 1280, kStageH = 720;

enum class Zone {
  Work,     // a band of grid near the top: places, regions, pictures to click
  Board,    // a band that takes the height left over (a drawing surface)
  Free,     // an empty band that takes the height left over (room to put things down)
  Tray,     // a band of grid near the bottom: what the child drags or copies
  Palette,  // stacked in a column on the left (colour buttons, pens)
  Pairs,    // cards in two columns at the left and right edges, over the whole height
  Side,     // one slot each between the standard buttons on the side edges
};

struct Group {
  Zone zone = Zone::Work;
  int count = 0;
  double most = 120;           // the largest item side in pixels
  double wide = 1, tall = 1;   // item width and height in item sides
  double pad = 0;              // pixels added to each side of the item (a place around a tile)
  bool fixed = false;          // keeps `most` as its side whatever the others get
  int column = 0;              // Palette: the column, from the left
  bool stretch = false;        // `perRow` items a row sharing the band's width (sentences of places)
  int perRow = 1;
  bool tight = false;          // number tiles stand closer (12 apart), so that a row of them fits
};

struct Plan {
  std::vector<std::vector<Box>> boxes;  // per group, per item
  double size = 0;                      // the item side chosen for the bands
  bool fits = true;                     // false when even the smallest side would not fit
};

// The free stage left by the standard buttons and the title.
Box MainArea();
// The slots between the standard buttons on the side edges, in the order
// they are handed out.
std::vector<Box> SideSlots();

inline constexpr double kSmallest = 64;  // no touchable item gets a side below this

// With `logo`, the bands stay above the logo that the shell shows at the
// bottom middle of some screens.
Plan Arrange(const std::vector<Group>& groups, bool logo = false);
inline constexpr double kLogoTop = 636;

// A scrolling building tray: a panel as tall as needed (at least the stage)
// with `pieces` cells in a few columns; boxes in the panel's own space, the
// panel's left edge at `panelX`.
struct TrayPlan {
  Box panel;               // in stage space, y = 0
  std::vector<Box> cells;  // in the panel's space
};
TrayPlan BuildingTray(int pieces);

}  // namespace content::layout
