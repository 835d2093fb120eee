/*
 * Installs the quit signals before the program runs, then returns its result as the exit status.
 */
#include "Program.h"

int main(int argc, char** argv) {
  InstallQuitSignals();
  return RunVelunto(argc, argv);
}
