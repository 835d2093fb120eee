#pragma once

#include <string>

#include "runtime/MovieData.h"

namespace content {

// Puts a movie together kind by kind: clips with timelines, shapes and text
// fields, and the placements of kinds inside clips.
class MovieBuilder {
 public:
  MovieBuilder(double width, double height, double fps, uint32_t background);

  // A clip kind with `frames` frames, bound to `className` when given.
  rt::KindData& AddClip(const std::string& kind, int frames = 1, const std::string& className = "");
  void AddShape(const std::string& kind, rt::Graphics g);
  void AddText(const std::string& kind, const std::string& text, const rt::TextStyle& style, double w, double h,
               bool multiline = false);
  bool Has(const std::string& kind) const { return data_.kinds.count(kind) != 0; }
  rt::KindData& Kind(const std::string& kind) { return data_.kinds.at(kind); }

  // Places `kind` inside the clip kind `clip` as its topmost placement, from
  // frame `from` to `to` (0: the clip's last frame), in the state `m` at
  // `from`. The reference stays valid until the next placement in `clip`.
  rt::Placement& Place(const std::string& clip, const std::string& kind, const std::string& name, const rt::Matrix& m,
                       int from = 1, int to = 0);
  // Adds a keyframe to a placement; `tween` interpolates from the keyframe
  // before it to this one.
  static void Key(rt::Placement& p, int frame, const rt::Matrix& m, double alpha = 1, bool tween = true);
  void Action(const std::string& clip, int frame, rt::FrameAction::Op op, const std::string& sound = "");

  // Every placement lets the pointer through to what lies beneath.
  void PassPointerThrough();

  void SetTop(const std::string& kind) { data_.top = kind; }
  const rt::MovieData& Data() const { return data_; }
  rt::MovieData Take() { return std::move(data_); }

  // A transform from position, uniform scale and rotation in degrees.
  static rt::Matrix At(double x, double y, double scale = 1, double rotation = 0);
  static rt::TextStyle Bold(double size, uint32_t color, rt::TextStyle::Align align = rt::TextStyle::Align::Center);

 private:
  rt::MovieData data_;
};

}  // namespace content
