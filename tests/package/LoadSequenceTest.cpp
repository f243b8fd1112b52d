/*
 * Tests RunLoadSequence, which reads qarn.mdb from a folder into a TPackageInfo and then calls at
 * most one of two callbacks, loaded or failed. A description that cannot be used counts as a
 * failure, not an error, and leaves the info at its defaults. Anything raised during the run,
 * including an exception thrown by a callback, comes back as the returned error text, wrapped with
 * an error prefix and a closing line; otherwise no text is returned.
 */
#include "package/LoadSequence.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "package/PackageInfo.h"
#include "base/QarnError.h"
#include "support/TempFolder.h"

namespace {

// Collects what one run reported: the returned error text and how many times each callback fired.
struct Outcome {
  std::optional<std::wstring> errorText;
  int loaded = 0;
  int failed = 0;
  TPackageInfo info;
};

// The lambdas capture outcome by reference, so the counts land in the object that is returned.
Outcome Load(const std::wstring& folder) {
  Outcome outcome;
  outcome.errorText = RunLoadSequence(folder, outcome.info, [&] { ++outcome.loaded; },
                                      [&] { ++outcome.failed; });
  return outcome;
}

TEST(RunLoadSequence, ReadsQarnMdbOfTheFolderWithOrWithoutTrailingBackslash) {
  TempFolder folder;
  folder.Write(L"qarn.mdb", "{\"title\": \"\xE6\x95\xB8\xE5\xAD\xB8\"}\r\n");
  // Both spellings of the folder must reach the same file, so joining the folder and the file name
  // must not double the separator.
  for (const std::wstring& path : {folder.Path(), folder.Path() + L"\\"}) {
    const Outcome outcome = Load(path);
    EXPECT_FALSE(outcome.errorText.has_value());
    EXPECT_EQ(outcome.loaded, 1);
    EXPECT_EQ(outcome.failed, 0);
    EXPECT_EQ(outcome.info.title, L"數學");
  }
}

TEST(RunLoadSequence, UnusableDescriptionsAreLoadFailures) {
  // Whitespace only, an array root, a trailing comma, binary bytes, an unclosed object and nesting
  // too deep all fail to parse.
  const std::string unusable[] = {" \r\n\t \r\n", "[{\"title\": \"x\"}]", "{\"title\": \"x\",}",
                                  "\x00\x01\x02\xFF\xFE", "{\"title\": \"x\"", "{\"t\":" + std::string(5000, '[')};
  for (const auto& content : unusable) {
    TempFolder folder;
    folder.Write(L"qarn.mdb", content);
    const Outcome outcome = Load(folder.Path());
    EXPECT_FALSE(outcome.errorText.has_value()) << content;
    EXPECT_EQ(outcome.loaded, 0) << content;
    EXPECT_EQ(outcome.failed, 1) << content;
    // The title keeps its constructor default, which shows that nothing from the failed
    // description was applied.
    EXPECT_EQ(outcome.info.title, L"光碟標籤") << content;
  }
  // A folder with no qarn.mdb at all is also a failure rather than an error.
  TempFolder empty;
  EXPECT_EQ(Load(empty.Path()).failed, 1);
}

TEST(RunLoadSequence, AnEmptyFolderMeansTheCurrentFolder) {
  TempFolder folder;
  folder.Write(L"qarn.mdb", "{\"title\": \"here\"}");
  // The working directory is restored right after the call, so later tests run where they started.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::u8path(WideToUtf8(folder.Path())));
  const Outcome outcome = Load(L"");
  std::filesystem::current_path(previous);
  EXPECT_EQ(outcome.loaded, 1);
  EXPECT_EQ(outcome.info.title, L"here");
}

TEST(RunLoadSequence, RaisedErrorsBecomeTheLoadErrorText) {
  // A path wrapped in quotes is refused before anything is read, so neither callback fires.
  const Outcome quoted = Load(L"\"C:\\Books\\Math\"");
  EXPECT_EQ(quoted.errorText, std::wstring(L"錯誤(0)：Invalid characters in path\r\n將關閉程式。"));
  EXPECT_EQ(quoted.loaded + quoted.failed, 0);

  // An error of the window's own reactions is caught by the same guard.
  TempFolder folder;
  TPackageInfo info;
  // The empty folder has no description, so the failed callback runs and throws; the guard turns
  // its message into the same wrapped text.
  EXPECT_EQ(RunLoadSequence(folder.Path(), info, nullptr, [] { throw QarnError(L"no label"); }),
            std::wstring(L"錯誤(0)：no label\r\n將關閉程式。"));
  // RunLoadSequenceForMessage returns only the raised message, without the prefix and the closing
  // line.
  EXPECT_EQ(RunLoadSequenceForMessage(L"a|b", info, nullptr, nullptr),
            std::wstring(L"Invalid characters in path"));
}

}  // namespace
