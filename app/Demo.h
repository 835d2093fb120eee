#pragma once

#include <string>

// The built-in demo: a script that walks the home screen, one lesson's menu
// and each of its entries, with a screenshot of every step.
std::string DemoScript();
