#pragma once

#include <string>

namespace rt {

class Item;

// Names of the events that the runtime itself raises.
namespace ev {
inline constexpr const char* Press = "press";          // pointer pressed over the item
inline constexpr const char* Release = "release";      // pointer released over the item
inline constexpr const char* Click = "click";          // press and release over the same item
inline constexpr const char* Move = "move";            // pointer moved over the item
inline constexpr const char* Over = "over";            // pointer entered the item
inline constexpr const char* Out = "out";              // pointer left the item
inline constexpr const char* EnterFrame = "enterFrame";  // once per displayed frame, not bubbling
inline constexpr const char* AddedToStage = "addedToStage";  // the item became part of the displayed tree
inline constexpr const char* RemovedFromStage = "removedFromStage";
}  // namespace ev

// An event with a type; when it bubbles it is delivered to the target and
// then to each ancestor up to the root.
class Event {
 public:
  explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
  virtual ~Event() = default;

  const std::string& Type() const { return type_; }
  bool Bubbles() const { return bubbles_; }
  // The item the event was raised on, and the item whose handler runs now.
  Item* Target() const { return target_; }
  Item* CurrentTarget() const { return currentTarget_; }
  void StopPropagation() { stopped_ = true; }
  bool Stopped() const { return stopped_; }

  template <class T>
  T* As() { return dynamic_cast<T*>(this); }

 private:
  friend class Item;
  std::string type_;
  bool bubbles_;
  Item* target_ = nullptr;
  Item* currentTarget_ = nullptr;
  bool stopped_ = false;
};

}  // namespace rt
