// Entry of every simulator program.
#include "kernel/krnsdl.h"

int main(int argc, char **argv) {
  xMainInit(argc, argv);
  xMainLoop();
}
