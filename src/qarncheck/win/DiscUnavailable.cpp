#include "qarncheck/DiscCommand.h"

// The image writer and the signing tool are Linux programs: this build says
// so rather than pretending to know the command.
int Disc(const std::vector<std::wstring>&, QarnCheckOutput& output, const MachineFolders&) {
  output.err +=
      "qarncheck: disc is not in the Windows build of qarncheck; run the Linux build "
      "(build/host/src/qarncheck/qarncheck, see the README's section for publishers)\n";
  return kCheckUsage;
}
