#include "package/CdDrive.h"

#include <gtest/gtest.h>

namespace {

struct CdDriveCase {
  const wchar_t* appPath;
  const wchar_t* cdDrive;
};

TEST(CdDriveFor, TheDiscDriveOrTheSharedFolderTheProgramRunsFrom) {
  const CdDriveCase cases[] = {
      {L"D:\\", L"D:"},
      {L"D:\\Setup\\", L"D:"},
      {L"d:\\", L"d:"},
      // A disc copied to a file server: the folder that holds setup.exe.
      {L"\\\\nas\\discs\\", L"\\\\nas\\discs"},
      {L"\\\\nas\\discs\\數學五上\\", L"\\\\nas\\discs\\數學五上"},
      {L"\\\\nas\\discs", L"\\\\nas\\discs"},
      // Anything else keeps its first two characters, as before.
      {L"\\Setup\\", L"\\S"},
      {L"D:", L"D:"},
      {L"D", L"D"},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(CdDriveFor(c.appPath), c.cdDrive) << c.appPath;
}

}  // namespace
