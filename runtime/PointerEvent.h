#pragma once

#include "Event.h"

namespace rt {

// A pointer event; stageX/stageY are window (stage) coordinates.
class PointerEvent : public Event {
 public:
  PointerEvent(std::string type, double stageX, double stageY, bool bubbles = true)
      : Event(std::move(type), bubbles), stageX(stageX), stageY(stageY) {}
  double stageX;
  double stageY;
};

}  // namespace rt
