/*
 * Collects a movie's kinds in a table keyed by name, and the placements inside each clip in a
 * list. Clips, shapes and texts share that one table, so a name can be used once across all three.
 * Mistakes in building, such as a repeated name, an unknown kind or a bad frame span, throw at the
 * call that makes them.
 */
#include "content/MovieBuilder.h"

#include <stdexcept>

namespace content {

MovieBuilder::MovieBuilder(double width, double height, double fps, uint32_t background) {
  data_.width = width;
  data_.height = height;
  data_.fps = fps;
  data_.background = background;
}

rt::KindData& MovieBuilder::AddClip(const std::string& kind, int frames, const std::string& className) {
  rt::KindData k;
  k.name = kind;
  k.type = rt::Item::Type::Clip;
  k.frames = frames;
  k.className = className;
  auto [it, added] = data_.kinds.emplace(kind, std::move(k));
  if (!added) throw std::logic_error("kind added twice: " + kind);
  return it->second;
}

void MovieBuilder::AddShape(const std::string& kind, rt::Graphics g) {
  rt::KindData k;
  k.name = kind;
  k.type = rt::Item::Type::Shape;
  k.graphics = std::move(g);
  if (!data_.kinds.emplace(kind, std::move(k)).second) throw std::logic_error("kind added twice: " + kind);
}

void MovieBuilder::AddText(const std::string& kind, const std::string& text, const rt::TextStyle& style, double w,
                           double h, bool multiline) {
  rt::KindData k;
  k.name = kind;
  k.type = rt::Item::Type::Text;
  k.text = text;
  k.style = style;
  k.width = w;
  k.height = h;
  k.multiline = multiline;
  if (!data_.kinds.emplace(kind, std::move(k)).second) throw std::logic_error("kind added twice: " + kind);
}

// Appends to the clip's list, so ids run from 1 in stacking order. Both the clip and the kind must
// have been added already; an unknown clip throws from at().
rt::Placement& MovieBuilder::Place(const std::string& clip, const std::string& kind, const std::string& name,
                                   const rt::Matrix& m, int from, int to) {
  rt::KindData& c = data_.kinds.at(clip);
  if (c.type != rt::Item::Type::Clip) throw std::logic_error("not a clip: " + clip);
  if (!Has(kind)) throw std::logic_error("unknown kind " + kind + " placed in " + clip);
  rt::Placement p;
  p.id = static_cast<int>(c.placements.size()) + 1;
  p.kind = kind;
  p.name = name;
  p.from = from;
  // The clip's length is read now: with `to` left at 0 in a 10 frame clip the placement ends at
  // frame 10, and a later change of `frames` does not move it.
  p.to = to > 0 ? to : c.frames;
  if (p.from < 1 || p.to > c.frames || p.from > p.to) throw std::logic_error("bad frame span in " + clip);
  rt::KeyState key;
  key.frame = from;
  key.matrix = m;
  p.keys.push_back(key);
  c.placements.push_back(std::move(p));
  return c.placements.back();
}

void MovieBuilder::Key(rt::Placement& p, int frame, const rt::Matrix& m, double alpha, bool tween) {
  // Keyframes must be added in rising order within the span. For a placement up to frame 10 whose
  // last key is at 5, only 6 to 10 are accepted.
  if (frame <= p.keys.back().frame || frame > p.to) throw std::logic_error("keyframe out of order: " + p.kind);
  // The tween flag sits on the keyframe where the movement starts, so it is set on the previous
  // one, not the new one.
  p.keys.back().tween = tween;
  rt::KeyState key;
  key.frame = frame;
  key.matrix = m;
  key.alpha = alpha;
  p.keys.push_back(key);
}

void MovieBuilder::Action(const std::string& clip, int frame, rt::FrameAction::Op op, const std::string& sound) {
  rt::FrameAction a;
  a.op = op;
  a.sound = sound;
  // Several actions on one frame are kept in the order they were added.
  data_.kinds.at(clip).actions[frame].push_back(a);
}

// Changes just the placements that exist at this moment, in all clips, so it belongs after the
// last Place.
void MovieBuilder::PassPointerThrough() {
  for (auto& [name, kind] : data_.kinds)
    for (rt::Placement& p : kind.placements) p.mouseEnabled = false;
}

rt::Matrix MovieBuilder::At(double x, double y, double scale, double rotation) {
  return rt::Compose({x, y, scale, scale, rotation, rotation});
}

rt::TextStyle MovieBuilder::Bold(double size, uint32_t color, rt::TextStyle::Align align) {
  rt::TextStyle s;
  s.font = "DejaVu Sans";
  s.size = size;
  s.color = color;
  s.align = align;
  s.bold = true;
  return s;
}

}  // namespace content
