// ravune, the desktop program.
#include "gui/application.h"

int main(int argc, char** argv) { return ravune::runProgram(argc, argv); }
