#include "Program.h"

int main(int argc, char** argv) { return RunVelunto(argc, argv); }
