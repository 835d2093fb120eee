#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace rt {

class Clip;

// The C++ classes that movie kinds can be bound to, by class name (for
// example "lession5/game1" or "Wrong"). When a kind names a class, its
// instances are made by that class's factory instead of as plain clips.
//
// The program creates one registry at start-up and registers its classes
// there; a test creates its own. Movies use the current registry: the most
// recently created one that still exists.
class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Clip>()>;

  ClassRegistry();
  ~ClassRegistry();
  ClassRegistry(const ClassRegistry&) = delete;
  ClassRegistry& operator=(const ClassRegistry&) = delete;

  static ClassRegistry* Current();

  // Adds a class. A name registered before keeps its first factory; the
  // second registration is logged and refused (false).
  bool Register(const std::string& className, Factory factory);
  template <class T>
  bool Register(const std::string& className) {
    return Register(className, [] { return std::make_shared<T>(); });
  }

  bool Has(const std::string& className) const { return factories_.count(className) != 0; }
  // A new instance of the class; null when it is not registered or its
  // factory made nothing.
  std::shared_ptr<Clip> Create(const std::string& className) const;

 private:
  std::map<std::string, Factory> factories_;
  ClassRegistry* previous_ = nullptr;
};

}  // namespace rt
