// Prints the twips per pixel the programs use on this display, so the
// display tests place their clicks by the same rule.
#include <QApplication>
#include <cstdio>

#include "platform/screen.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::printf("%.6f %.6f\n", zel::TwipsPerPixelX(), zel::TwipsPerPixelY());
  return 0;
}
