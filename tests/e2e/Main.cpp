// The driver: GoogleTest scenarios by default; "--tour" walks a person's
// whole way through the sample disc (install, then uninstall) for the demo.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

int RunTour();

int main(int argc, char** argv) {
  // The program's windows in device pixels at any display scaling: a
  // driver that is not DPI-aware would be shown them scaled back to 96 dpi.
  SetProcessDPIAware();
  if (argc > 1 && std::strcmp(argv[1], "--tour") == 0) return RunTour();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
