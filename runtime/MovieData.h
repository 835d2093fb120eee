#pragma once

#include <map>
#include <string>
#include <vector>

#include "ColorTransform.h"
#include "GlowFilter.h"
#include "Graphics.h"
#include "Item.h"
#include "Matrix.h"
#include "TextField.h"

namespace rt {

// What a movie may hold. The reader refuses a movie with a value outside
// these, so that the renderer, the clock and clip building only ever see
// sizes they can handle; docs/movie-format.md lists them field by field.
struct MovieLimits {
  static constexpr double kMinStageSize = 1, kMaxStageSize = 4096;  // stage width and height, pixels
  static constexpr double kMinFps = 1, kMaxFps = 120;
  static constexpr int kMaxFrames = 10000;                           // frames of one clip
  static constexpr double kMinTextSize = 1, kMaxTextSize = 1000;     // pixels
  static constexpr double kMaxCoordinate = 100000;  // positions, drawing coordinates, sizes, radii, text boxes
  static constexpr double kMaxScale = 1000;         // scales and the matrix's a, b, c, d
  static constexpr double kMaxAngle = 3600;         // rotation and skews, degrees
  static constexpr double kMaxThickness = 1000;     // line thickness
  static constexpr double kMaxMultiplier = 10;      // colour adjustment multipliers, either sign
  static constexpr double kMaxOffset = 255;         // colour adjustment offsets, either sign
  static constexpr double kMaxBlur = 255, kMaxStrength = 255;
  static constexpr int kMaxQuality = 15;            // blur passes of a glow
  static constexpr int kMaxGlows = 8;               // glows on one keyframe
  static constexpr int kMaxNesting = 256;           // clips inside clips, the outer one counted
  static constexpr long kMaxItems = 100000;         // placements one clip reaches through its children
  static constexpr int kMaxJsonDepth = 64;          // arrays and objects inside each other in the file
};

// The state of a placed instance at one of its keyframes.
struct KeyState {
  int frame = 1;
  Matrix matrix;
  double alpha = 1;
  bool visible = true;
  ColorTransform color;  // alpha multiplier comes from `alpha`
  std::vector<GlowFilter> filters;
  // Interpolate from this keyframe to the placement's next one.
  bool tween = false;
};

// One instance that a timeline shows from frame `from` to frame `to`. Within
// that span the same object continues, so references to it stay valid.
// Placements are listed bottom to top (their order is their depth).
struct Placement {
  int id = 0;             // unique within the timeline
  std::string kind;       // library entry
  std::string name;       // instance name ("" for anonymous)
  int from = 1;
  int to = 1;
  std::vector<KeyState> keys;  // at least one, sorted by frame, first at `from`
  bool mouseEnabled = true;
};

struct FrameAction {
  enum class Op { Stop, Play, Sound, GotoAndPlay, GotoAndStop };
  Op op = Op::Stop;
  std::string sound;  // Op::Sound: path relative to the movie's folder
  int frame = 0;      // Op::Goto*: target frame
};

// A library entry: a clip with a timeline, a shape, a text field or a bitmap.
struct KindData {
  std::string name;
  Item::Type type = Item::Type::Clip;
  std::string className;  // registered class its instances are made as ("" for a plain clip)

  // Clip
  int frames = 1;
  std::map<std::string, int> labels;
  std::map<int, std::vector<FrameAction>> actions;
  std::vector<Placement> placements;
  bool mouseChildren = true;

  // Shape
  Graphics graphics;

  // Text field
  std::string text;
  TextStyle style;
  double width = 100;
  double height = 30;
  bool multiline = false;

  // Bitmap: image path relative to the movie's folder
  std::string image;
};

struct MovieData {
  double width = 1280;
  double height = 720;
  double fps = 24;
  uint32_t background = 0xFFFFFF;
  std::map<std::string, KindData> kinds;
  std::string top;  // the kind of the top clip
};

}  // namespace rt
