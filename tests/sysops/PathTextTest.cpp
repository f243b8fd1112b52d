/*
 * Pins down the string helpers that split program and folder paths. They cover the folder part up
 * to the last backslash or colon, the drive letter or server-and-share prefix, the name after the
 * last backslash, a program path with its long-form or bare "UNC\" prefix turned back into a plain
 * one, and the chain of folders leading down to a path. Every case is pure text, with no file
 * system access.
 */
#include "sysops/PathText.h"

#include <gtest/gtest.h>

#include "sysops/FileSystem.h"

namespace {

struct TextCase {
  const wchar_t* input;
  const wchar_t* expected;
};

TEST(ExtractFilePath, KeepsEverythingUpToLastBackslashOrColon) {
  const TextCase cases[] = {
      {L"C:\\Books\\Math\\ebook.exe", L"C:\\Books\\Math\\"},
      {L"C:\\Books\\Math\\", L"C:\\Books\\Math\\"},
      {L"C:ebook.exe", L"C:"},
      {L"ebook.exe", L""},
      {L"", L""},
      {L"\\\\server\\share\\a.exe", L"\\\\server\\share\\"},
      {L"C:/Books/ebook.exe", L"C:"},  // a slash is not a delimiter here
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractFilePath(c.input), c.expected) << c.input;
}

TEST(ExtractFileDrive, DriveLetterOrShare) {
  // A share prefix stops after its second component, and "\\srv" alone is returned whole. A path
  // that starts with a single backslash has no drive.
  const TextCase cases[] = {
      {L"C:\\x\\y", L"C:"},          {L"C:", L"C:"},
      {L"d:", L"d:"},                {L"\\\\srv\\share\\dir\\f", L"\\\\srv\\share"},
      {L"\\\\srv\\share", L"\\\\srv\\share"}, {L"\\\\srv", L"\\\\srv"},
      {L"\\dir\\f", L""},            {L"relative", L""},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractFileDrive(c.input), c.expected) << c.input;
}

TEST(PlainProgramPath, EveryFormOfAShareReadsAsServerAndShare) {
  // Only "\\?\", "\\?\UNC\" and a bare "UNC\" prefix are rewritten, and the match is
  // case-sensitive and needs the backslash right after "UNC". That is why "unc\" and "UNCLE" stay
  // as they are, and so do volume paths.
  const TextCase cases[] = {
      // Windows started from a share, through the long form, and Wine.
      {L"\\\\nas\\discs\\setup.exe", L"\\\\nas\\discs\\setup.exe"},
      {L"\\\\?\\UNC\\nas\\discs\\setup.exe", L"\\\\nas\\discs\\setup.exe"},
      {L"UNC\\nas\\discs\\setup.exe", L"\\\\nas\\discs\\setup.exe"},
      {L"UNC\\nas\\discs\\數學五上\\setup.exe", L"\\\\nas\\discs\\數學五上\\setup.exe"},
      // A drive letter, plain or in the long form.
      {L"D:\\setup.exe", L"D:\\setup.exe"},
      {L"\\\\?\\D:\\setup.exe", L"D:\\setup.exe"},
      // Nothing else is taken for one of those forms.
      {L"\\\\?\\Volume{1}\\setup.exe", L"\\\\?\\Volume{1}\\setup.exe"},
      {L"unc\\nas\\setup.exe", L"unc\\nas\\setup.exe"},
      {L"UNCLE\\setup.exe", L"UNCLE\\setup.exe"},
      {L"D:\\UNC\\setup.exe", L"D:\\UNC\\setup.exe"},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainProgramPath(c.input), c.expected) << c.input;
}

TEST(TextAfterLastBackslash, FileNameOrWholeText) {
  // With no backslash the whole text comes back, even after a drive colon.
  const TextCase cases[] = {
      {L"C:\\Books\\ebook.exe", L"ebook.exe"},
      {L"ebook.exe", L"ebook.exe"},
      {L"C:\\Books\\", L""},
      {L"C:ebook.exe", L"C:ebook.exe"},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(TextAfterLastBackslash(c.input), c.expected) << c.input;
}

TEST(FolderChain, ParentsFirstWithoutRoot) {
  using Chain = std::vector<std::wstring>;
  // Lists each folder from the first one below the root down to the path itself. Trailing
  // backslashes are dropped, but doubled inner ones are kept. A root, bare drive or bare share
  // gives an empty chain, and relative or driveless paths start at their first component.
  EXPECT_EQ(FolderChain(L"C:\\a\\b"), (Chain{L"C:\\a", L"C:\\a\\b"}));
  EXPECT_EQ(FolderChain(L"C:\\a\\b\\\\"), (Chain{L"C:\\a", L"C:\\a\\b"}));
  EXPECT_EQ(FolderChain(L"C:\\a\\\\b"), (Chain{L"C:\\a", L"C:\\a\\\\b"}));
  EXPECT_EQ(FolderChain(L"C:\\"), Chain{});
  EXPECT_EQ(FolderChain(L"C:"), Chain{});
  EXPECT_EQ(FolderChain(L"\\\\srv\\share\\a\\b"),
            (Chain{L"\\\\srv\\share\\a", L"\\\\srv\\share\\a\\b"}));
  EXPECT_EQ(FolderChain(L"\\\\srv\\share"), Chain{});
  EXPECT_EQ(FolderChain(L"\\top\\sub"), (Chain{L"\\top", L"\\top\\sub"}));
  EXPECT_EQ(FolderChain(L"rel\\sub"), (Chain{L"rel", L"rel\\sub"}));
}

}  // namespace
