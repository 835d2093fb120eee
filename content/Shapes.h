#pragma once

#include <cstdint>

#include "runtime/Graphics.h"

namespace content {

// The drawings of the volume, as vector command lists in the item's own
// space. Functions that take a Graphics& add to it, so that pictures can be
// put together from parts; the others return a finished drawing.
class Shapes {
 public:
  // ---- building blocks
  static void Arc(rt::Graphics& g, double cx, double cy, double r, double fromDeg, double toDeg, bool moveFirst = true);
  static void Star(rt::Graphics& g, double cx, double cy, double outer, double inner, int points, uint32_t color);
  static void Polygon(rt::Graphics& g, const double* xy, int points, uint32_t color, double alpha = 1);
  static void Smile(rt::Graphics& g, double cx, double cy, double r, uint32_t color, double thickness);
  static void Face(rt::Graphics& g, double cx, double cy, double r, uint32_t ink);
  static void Cloud(rt::Graphics& g, double cx, double cy, double w, uint32_t color);

  // ---- backgrounds
  // Sky with a soft gradient, two rolling hills along the bottom.
  static rt::Graphics Landscape(double w, double h);
  // A calm flat background of one tint with a lighter rounded panel.
  static rt::Graphics Calm(double w, double h, uint32_t tint);
  // A full-size veil (used over the home screen by the intro overlay).
  static rt::Graphics Veil(double w, double h, uint32_t color, double alpha);

  // ---- buttons: a rounded face with a soft shadow and a highlight, of
  // size w x h at (0, 0).
  static rt::Graphics ButtonFace(double w, double h, uint32_t color, double radius = 28);
  static rt::Graphics RoundFace(double d, uint32_t color);

  // ---- icons, white, drawn for a 100 x 100 button
  static rt::Graphics SpeakerIcon();
  static rt::Graphics StopIcon();
  static rt::Graphics MenuIcon();
  static rt::Graphics RestartIcon();
  static rt::Graphics TickIcon();
  static rt::Graphics ArrowIcon(bool right);
  static rt::Graphics CrossIcon();
  static rt::Graphics HouseIcon();
  static rt::Graphics TargetIcon();
  static rt::Graphics PlayIcon(double d);

  // ---- pictures, centred on (0, 0), about 200 wide
  static rt::Graphics ScenePicture();     // a little house, a tree and the sun
  static rt::Graphics ExplorePicture();   // a magnifying glass over a ladybird
  static rt::Graphics BuildPicture();     // a tower of building blocks
  static rt::Graphics GamePicture();      // two friendly dice
  static rt::Graphics BaobaoPicture();    // a teddy bear
  static rt::Graphics SunPicture(double r);       // a smiling sun
  static rt::Graphics BalloonPicture(uint32_t color);
  static rt::Graphics TrophyPicture();
  static rt::Graphics StarPicture(double r, uint32_t color);
  static rt::Graphics GentleCloudPicture();  // a cloud with a kind face
  static rt::Graphics RaindropPicture();
  static rt::Graphics AgainArrowPicture(double r, uint32_t color);  // a round "once more" arrow
  static rt::Graphics SnailPicture();
  static rt::Graphics LogoPicture();
};

}  // namespace content
