#pragma once

#include <string>

#include "runtime/Event.h"

namespace Velunto {

// An event that carries a payload, read through param().
class MsgEvent : public rt::Event {
 public:
  struct Param {
    std::string url;
  };
  MsgEvent(std::string type, Param param, bool bubbles = false)
      : rt::Event(std::move(type), bubbles), param_(std::move(param)) {}
  const Param& param() const { return param_; }

 private:
  Param param_;
};

}  // namespace Velunto
