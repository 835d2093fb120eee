// The velunto program as the end-to-end tests run it: the real program, with
// the test movies' classes bound as well.
#include "Program.h"
#include "ToggleButton.h"
#include "runtime/ClassRegistry.h"

int main(int argc, char** argv) {
  return RunVelunto(argc, argv, [](rt::ClassRegistry& classes) {
    classes.Register<ToggleButton>(ToggleButton::kClassName);
  });
}
