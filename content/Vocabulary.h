#pragma once

// The drawn vocabulary: one drawing per thing that the lessons count,
// compare, sort, colour, link and build, and the placing of a catalogue
// picture (counted things laid out so that a child can count them, numerals,
// signs, shapes, colours, cards, coins, holders) into a box of a clip.

#include <cstdint>
#include <string>
#include <vector>

#include "Codes/Catalogue/Picture.h"
#include "content/MovieBuilder.h"
#include "runtime/Graphics.h"

namespace content {

namespace vocab {

// Draws the thing `name` (a catalogue vocabulary thing) inside the square of
// side `side` centred on (cx, cy). False, and nothing drawn, for a name the
// vocabulary does not have.
bool DrawThing(rt::Graphics& g, const std::string& name, double cx, double cy, double side, uint32_t colour = 0);
// Whether the vocabulary draws the thing `name`: the catalogue's things, and
// a few more that cards name only for their look (a window, a cheese slice,
// a bowl).
bool Draws(const std::string& name);
// The holder `name` (plate, box, bag, ...) in the box (x, y, w, h); returns
// the part of the box where what it holds goes.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};
Box DrawHolder(rt::Graphics& g, const std::string& name, const Box& box);
// circle, square, triangle, rectangle, flat in `colour`.
bool DrawShape(rt::Graphics& g, const std::string& shape, const Box& box, uint32_t colour);
// A coin, without its number.
void DrawCoin(rt::Graphics& g, double cx, double cy, double side);
// A clock face showing `hour` o'clock, in the square of side `side`.
void DrawClock(rt::Graphics& g, int hour, double cx, double cy, double side);
// The frame that counted things lie in: a ten-frame of two rows of five
// cells, or (`cells` false) a plain box of ten; `box` is its outline.
void DrawFrame(rt::Graphics& g, const Box& box, bool cells = true);

// A little town made of flat shapes, fitted into `box`: houses of square
// walls and windows, triangle roofs and rectangle doors, a round sun, a
// cart with round wheels, a tree. Each part is one shape of its own, so
// that the parts of one shape can be pointed out.
struct ShapePart {
  std::string shape;  // circle, square, triangle, rectangle
  Box box;            // a rectangle fills its box, upright in a tall one
  uint32_t colour = 0;
};
std::vector<ShapePart> ShapeTown(const Box& box);
// One part drawn in `colour` (its own when 0), its middle at (dx, dy) from
// where ShapeTown put it.
void DrawShapePart(rt::Graphics& g, const ShapePart& part, uint32_t colour = 0, double dx = 0, double dy = 0);

// The cells in which `count` things go inside `box`, by arrangement: equal
// squares that do not overlap, centred in the box; `frames` receives the
// outlines of ten-frames and boxes of ten to draw behind them.
struct Cell {
  double cx = 0, cy = 0, side = 0;
};
std::vector<Cell> CountCells(int count, catalogue::Arrangement a, const Box& box, std::vector<Box>* frames = nullptr);

}  // namespace vocab

// Places the drawing of `p` fitted into the box (x, y, w, h) of the clip kind
// `clipKind`: shapes, and text fields for numerals, signs and words. The
// kinds it adds are named from `prefix`; nothing it places takes the pointer.
// Each counted thing is a placement of its own (named "" like the rest).
void AddPicture(MovieBuilder& b, const std::string& clipKind, const std::string& prefix, const catalogue::Picture& p,
                double x, double y, double w, double h);

}  // namespace content
