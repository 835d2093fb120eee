/*
 * Records drawing calls as commands and resolves them into a path only when the path, the bounds
 * or a hit is asked for. The drawing methods fill a command and hand it to Push, which drops the
 * cached results and invalidates the owner. changedFrom_ and rebuilt_ carry the state between
 * calls of TakeChange.
 */
#include "Graphics.h"

#include "GraphicsPath.h"
#include "Item.h"

namespace rt {

namespace {
Graphics::Command NewCommand(Graphics::Command::Op op) {
  Graphics::Command c;
  c.op = op;
  return c;
}
}  // namespace

Graphics& Graphics::operator=(const Graphics& o) {
  if (this == &o) return *this;
  commands_ = o.commands_;
  // The resolved path is shared, not copied. It is const, and a later change here only lets go of
  // this object's pointer.
  path_ = o.path_;
  boundsValid_ = false;
  changedFrom_ = 0;
  rebuilt_ = true;
  if (owner_) owner_->Invalidate();
  return *this;
}

void Graphics::Clear() {
  bool had = !commands_.empty();
  commands_.clear();
  path_.reset();
  bounds_ = {};
  // The bounds of an empty list are known, so no path has to be built for them.
  boundsValid_ = true;
  changedFrom_ = 0;
  // Clearing an empty list changes nothing on screen, so the owner is not disturbed.
  if (!had) return;
  rebuilt_ = true;
  if (owner_) owner_->Invalidate();
}

void Graphics::Push(Command c) {
  commands_.push_back(std::move(c));
  path_.reset();
  boundsValid_ = false;
  if (owner_) owner_->Invalidate();
}

void Graphics::LineStyle(double thickness, uint32_t color, double alpha) {
  Command c = NewCommand(Command::LineStyle);
  // Builder in GraphicsPath.cpp reads v by position, so the slots filled here and the cases there
  // must agree for each op.
  c.v[0] = thickness;
  c.color = color;
  c.alpha = alpha;
  Push(std::move(c));
}

void Graphics::NoLine() { Push(NewCommand(Command::NoLine)); }

void Graphics::MoveTo(double x, double y) {
  Command c = NewCommand(Command::MoveTo);
  c.v[0] = x;
  c.v[1] = y;
  Push(std::move(c));
}

void Graphics::LineTo(double x, double y) {
  Command c = NewCommand(Command::LineTo);
  c.v[0] = x;
  c.v[1] = y;
  Push(std::move(c));
}

void Graphics::CurveTo(double cx, double cy, double x, double y) {
  Command c = NewCommand(Command::CurveTo);
  c.v[0] = cx;
  c.v[1] = cy;
  c.v[2] = x;
  c.v[3] = y;
  Push(std::move(c));
}

void Graphics::BeginFill(uint32_t color, double alpha) {
  Command c = NewCommand(Command::BeginFill);
  c.color = color;
  c.alpha = alpha;
  Push(std::move(c));
}

void Graphics::BeginLinearGradient(double x0, double y0, double x1, double y1, std::vector<Stop> stops) {
  Command c = NewCommand(Command::BeginLinearGradient);
  c.v[0] = x0;
  c.v[1] = y0;
  c.v[2] = x1;
  c.v[3] = y1;
  c.stops = std::move(stops);
  Push(std::move(c));
}

void Graphics::EndFill() { Push(NewCommand(Command::EndFill)); }

void Graphics::DrawRect(double x, double y, double w, double h) {
  Command c = NewCommand(Command::DrawRect);
  c.v[0] = x;
  c.v[1] = y;
  c.v[2] = w;
  c.v[3] = h;
  Push(std::move(c));
}

void Graphics::DrawRoundRect(double x, double y, double w, double h, double radius) {
  Command c = NewCommand(Command::DrawRoundRect);
  c.v[0] = x;
  c.v[1] = y;
  c.v[2] = w;
  c.v[3] = h;
  c.v[4] = radius;
  Push(std::move(c));
}

void Graphics::DrawCircle(double x, double y, double r) {
  Command c = NewCommand(Command::DrawCircle);
  c.v[0] = x;
  c.v[1] = y;
  c.v[2] = r;
  Push(std::move(c));
}

void Graphics::DrawEllipse(double x, double y, double w, double h) {
  Command c = NewCommand(Command::DrawEllipse);
  c.v[0] = x;
  c.v[1] = y;
  c.v[2] = w;
  c.v[3] = h;
  Push(std::move(c));
}

const GraphicsPath& Graphics::Path() const {
  // Built on first use. The reference returned should not be kept past the next change, because
  // Push and Clear release the path.
  if (!path_) path_ = std::make_shared<const GraphicsPath>(commands_);
  return *path_;
}

Rect Graphics::Bounds() const {
  if (!boundsValid_) {
    bounds_ = Path().Bounds();
    boundsValid_ = true;
  }
  return bounds_;
}

bool Graphics::HitTest(double x, double y) const {
  // The bounds are a cheap first test that spares most misses the walk over the path.
  if (commands_.empty() || !Bounds().Contains(x, y)) return false;
  return Path().Hit({x, y});
}

Rect Graphics::CommandBounds(size_t from) const {
  if (from >= commands_.size()) return {};
  return Path().Bounds(from);
}

Graphics::Change Graphics::TakeChange() {
  Change c;
  c.rebuilt = rebuilt_;
  // After 5 commands were taken and 2 more added, this measures commands 5 and 6 only. A rebuild
  // leaves the area empty, as the flag already says that everything changed.
  if (!rebuilt_) c.appended = CommandBounds(changedFrom_);
  rebuilt_ = false;
  changedFrom_ = commands_.size();
  return c;
}

}  // namespace rt
