/*
 * Maps class names to factories and links the registries through a global pointer to the current
 * one. Each registry remembers the one it displaced and puts it back when destroyed while current.
 */
#include "ClassRegistry.h"

#include "Clip.h"
#include "Log.h"

namespace rt {

namespace {
ClassRegistry* g_current = nullptr;
}  // namespace

ClassRegistry::ClassRegistry() : previous_(g_current) { g_current = this; }

ClassRegistry::~ClassRegistry() {
  if (g_current == this) g_current = previous_;
}

ClassRegistry* ClassRegistry::Current() { return g_current; }

bool ClassRegistry::Register(const std::string& className, Factory factory) {
  if (className.empty() || !factory) {
    Log::Write("class registry: a class needs a name and a factory");
    return false;
  }
  // emplace leaves an existing entry untouched, so a repeated name shows up as second == false.
  if (!factories_.emplace(className, std::move(factory)).second) {
    Log::Write("class registry: class " + className + " is registered twice");
    return false;
  }
  return true;
}

std::shared_ptr<Clip> ClassRegistry::Create(const std::string& className) const {
  auto it = factories_.find(className);
  if (it == factories_.end()) return nullptr;
  return it->second();
}

}  // namespace rt
