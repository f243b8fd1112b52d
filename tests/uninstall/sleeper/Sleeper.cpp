// Stands in for a running e-book program in the removal tests. The tests end
// it; should one not, it ends by itself.
#include <windows.h>

int wmain() {
  Sleep(120 * 1000);
  return 0;
}
