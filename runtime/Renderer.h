#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Rect.h"

namespace rt {

class Stage;
class TextField;

// Draws a stage's display tree into an ARGB32 image (premultiplied, native
// byte order, as cairo and SDL's ARGB8888 textures use it).
//
// Stage units map to pixels by `pixel = stage * scale + offset`, so the
// desktop backend can render at the window's physical resolution with the
// stage letterboxed in it; pixels outside the stage are black.
//
// Only what changed is redrawn. Render() compares every changed item
// (Item::Invalidate marks them) with what it drew last time and repaints the
// area it covered before and the area it covers now; a segment appended to a
// drawing repaints only the segment's area; areas that the stage reports
// (Stage::AddDamage: removed children) are repainted too. A frame in which
// nothing changed costs a flag test. The renderer keeps its memory of the
// last frame in the items (Item::Render()), so one renderer draws a stage:
// give a second renderer of the same stage a full redraw (Invalidate) before
// each use.
//
// A clip with a good deal to draw whose subtree has not changed lately is
// drawn once into a picture of its own and copied from it afterwards,
// wherever its translation takes it; a moved picture is placed at whole
// pixels (up to half a pixel from the clip's exact place). Anything else
// that changes in or about the clip drops its picture.
//
// The walks over the tree recurse once per level; items nested deeper than
// kMaxDepth below the root (only code can make such trees: movie files are
// limited far below it) are not drawn, with one line in the debug log.
class Renderer {
 public:
  static constexpr int kMaxDepth = 1024;

  // Scale and offset that fit a stage into a pixel area, aspect kept and
  // centred (letterbox or pillarbox bars).
  struct Fit {
    double scale = 1, offsetX = 0, offsetY = 0;
  };
  static Fit FitStage(double stageWidth, double stageHeight, int pixelWidth, int pixelHeight);

  Renderer(int pixelWidth, int pixelHeight, double scale = 1, double offsetX = 0, double offsetY = 0);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // New size or mapping; the next Render() redraws everything.
  void Resize(int pixelWidth, int pixelHeight, double scale, double offsetX, double offsetY);
  // The next Render() redraws everything.
  void Invalidate();

  // Brings the image up to date with the stage. Returns the pixel rectangles
  // that were repainted (whole pixels, inside the image, not overlapping);
  // empty when nothing changed.
  std::vector<Rect> Render(Stage& stage);

  int Width() const;
  int Height() const;
  double Scale() const;
  double OffsetX() const;
  double OffsetY() const;
  const uint32_t* Pixels() const;
  int Stride() const;  // bytes from one row to the next
  uint32_t PixelAt(int x, int y) const;  // premultiplied 0xAARRGGBB
  bool SavePng(const std::string& path) const;

  // The pictures of clips kept between frames (see Renderer.cpp): how many,
  // and the bytes they hold (at most two images' worth).
  int Pictures() const;
  size_t PictureBytes() const;

  // How many characters of the field's text the installed fonts cannot show.
  int UnknownGlyphs(const TextField& field);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
