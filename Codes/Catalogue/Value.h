#pragma once

#include <nlohmann/json.hpp>

namespace catalogue {

// The catalogue's generic value: numbers, texts, flags, lists and keyed maps.
// Keys keep their insertion order, so a mechanic's arguments read in the
// order its initialising operation takes them.
using Value = nlohmann::ordered_json;

}  // namespace catalogue
