#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Rect.h"

namespace rt {

class Item;
class GraphicsPath;

// A list of vector drawing commands. Appending commands never changes what
// earlier ones drew; the renderer is told only the area of the new ones.
class Graphics {
 public:
  struct Stop {
    double offset;
    uint32_t color;
    double alpha;
  };
  struct Command {
    enum Op { LineStyle, NoLine, MoveTo, LineTo, CurveTo, BeginFill, BeginLinearGradient, EndFill, DrawRect, DrawRoundRect, DrawCircle, DrawEllipse };
    Op op;
    double v[6] = {0, 0, 0, 0, 0, 0};
    uint32_t color = 0;
    double alpha = 1;
    std::vector<Stop> stops;  // gradient fills
  };

  Graphics() = default;
  // Copies the drawing but not the owner: a drawing assigned to a shape
  // (from a movie's library, say) keeps telling that shape of changes.
  Graphics(const Graphics& o) : commands_(o.commands_), path_(o.path_) { boundsValid_ = false; }
  Graphics& operator=(const Graphics& o);

  void Clear();
  void LineStyle(double thickness, uint32_t color = 0, double alpha = 1);
  void NoLine();
  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void CurveTo(double cx, double cy, double x, double y);
  void BeginFill(uint32_t color, double alpha = 1);
  // Linear gradient from (x0, y0) to (x1, y1).
  void BeginLinearGradient(double x0, double y0, double x1, double y1, std::vector<Stop> stops);
  void EndFill();
  void DrawRect(double x, double y, double w, double h);
  void DrawRoundRect(double x, double y, double w, double h, double radius);
  void DrawCircle(double x, double y, double r);
  void DrawEllipse(double x, double y, double w, double h);

  const std::vector<Command>& Commands() const { return commands_; }
  bool IsEmpty() const { return commands_.empty(); }
  // Bounds of everything drawn, strokes included, in the owner's space.
  Rect Bounds() const;
  // Whether a point (owner's space) lies on a painted fill or stroke.
  bool HitTest(double x, double y) const;
  // The commands resolved into the fills and strokes they paint; kept until
  // the next change.
  const GraphicsPath& Path() const;

  // Incremental damage for the renderer: true when the list was cleared or
  // rebuilt since the last TakeChange; otherwise `appended` is the area of the
  // commands added since then.
  struct Change {
    bool rebuilt = false;
    Rect appended;
  };
  Change TakeChange();
  // The item told of every change (its look is invalidated).
  void SetOwner(Item* owner) { owner_ = owner; }

 private:
  void Push(Command c);
  Rect CommandBounds(size_t from) const;

  Item* owner_ = nullptr;
  std::vector<Command> commands_;
  mutable Rect bounds_;
  mutable bool boundsValid_ = true;
  size_t changedFrom_ = 0;
  bool rebuilt_ = true;
  mutable std::shared_ptr<const GraphicsPath> path_;
};

}  // namespace rt
