/*
 * Ties a drawing to its item and keeps hidden shapes from being hit.
 */
#include "Shape.h"

namespace rt {

Shape::Shape() : Item(Type::Shape) { graphics_.SetOwner(this); }

bool Shape::HitLocal(Point p) const { return Visible() && graphics_.HitTest(p.x, p.y); }

std::shared_ptr<Item> Shape::NewEmpty() const { return Make<Shape>(); }

}  // namespace rt
