/*
 * Tests the two builders of WindowMembers. The install window takes its disc drive from its own
 * folder and installs to C:. The uninstall window has no disc drive and takes the first two
 * characters of the folder as its drive.
 */
#include "package/WindowMembers.h"

#include <gtest/gtest.h>

namespace {

struct MembersCase {
  const wchar_t* given;
  const wchar_t* appPath;
  const wchar_t* cdDrive;
  const wchar_t* installDrive;
};

TEST(InstallWindowMembers, ProgramFolderDiscDriveAndC) {
  const MembersCase cases[] = {
      {L"D:\\Setup\\", L"D:\\Setup\\", L"D:", L"C:"},
      {L"D:\\Setup", L"D:\\Setup\\", L"D:", L"C:"},
      {L"D:\\", L"D:\\", L"D:", L"C:"},
  };
  for (const MembersCase& c : cases) {
    // A trailing backslash is added to appPath when the given folder lacks one.
    const WindowMembers members = InstallWindowMembers(c.given);
    EXPECT_EQ(members.appPath, c.appPath) << c.given;
    EXPECT_EQ(members.cdDrive, c.cdDrive) << c.given;
    EXPECT_EQ(members.installDrive, c.installDrive) << c.given;
  }
}

TEST(UninstallWindowMembers, FolderAsGivenNoDiscDrive) {
  const MembersCase cases[] = {
      {L"D:\\Books", L"D:\\Books", L"", L"D:"},
      {L"C:\\Books\\Math\\", L"C:\\Books\\Math\\", L"", L"C:"},
      {L" C:\\X", L" C:\\X", L"", L" C"},
      {L"", L"", L"", L""},
  };
  for (const MembersCase& c : cases) {
    // The folder is kept exactly as given, even with a leading space, which is why the drive comes
    // out as " C".
    const WindowMembers members = UninstallWindowMembers(c.given);
    EXPECT_EQ(members.appPath, c.appPath) << c.given;
    EXPECT_EQ(members.cdDrive, c.cdDrive) << c.given;
    EXPECT_EQ(members.installDrive, c.installDrive) << c.given;
  }
}

}  // namespace
