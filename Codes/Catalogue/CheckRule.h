#pragma once

#include <string>
#include <vector>

#include "Value.h"

namespace catalogue {

// One call of a mechanic's check operation.
struct CheckCall {
  int mechanic = 0;         // index into the screen's mechanics
  std::string op = "Check"; // Check, Check2, Check3
  Value answer;             // null: the answer stored at initialisation
};

// How a screen's Check button turns its mechanics' checks into one verdict.
struct CheckRule {
  enum class Kind {
    Unwired,  // no handler on the Check button (or no Check button at all)
    Nothing,  // the Check button runs a step that gives no verdict
    Single,   // one call
    AnyOf,    // calls in order, logical or: the first true ends the trial
    AllOf,    // calls in order, logical and: a later call runs only after a true
    Own,      // the screen's own rule over the mechanics' items
  };
  Kind kind = Kind::Unwired;
  std::vector<CheckCall> calls;
  std::string rule;  // Own: the rule's name
  Value params;      // Own: the rule's data
};

const char* KindName(CheckRule::Kind kind);

}  // namespace catalogue
