#pragma once

namespace rt {
class ClassRegistry;
}

namespace Codes {

// Registers every class that the volume's movies are bound to: the home
// screen, the fail movies' animation clip and each lesson's screen classes
// ("lession5/game1", ...).
void RegisterClasses(rt::ClassRegistry& registry);

}  // namespace Codes
