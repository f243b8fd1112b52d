// The scratch folder every test here starts from: empty, whatever an earlier
// run left behind, and gone afterwards, read-only files and all.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "support/WineSupport.h"

namespace {

TEST(ScratchFolder, GoesWithEverythingInItReadOnlyToo) {
  std::wstring path;
  {
    const ScratchFolder scratch;
    path = scratch.Path();
    // What a copy test that failed half-way leaves: a read-only temporary copy.
    WriteTextFile(scratch / L"~qarn1.tmp", "half a copy");
    WriteTextFile(scratch / L"inner\\deeper\\page.txt", "page");
    for (const wchar_t* name : {L"~qarn1.tmp", L"inner\\deeper\\page.txt", L"inner\\deeper", L"inner"}) {
      ASSERT_TRUE(SetFileAttributesW((scratch / name).c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN))
          << GetLastError();
    }
  }
  EXPECT_FALSE(Exists(path));
}

// Process IDs and the folders' numbers repeat from run to run: a run that
// stopped before its clean-up leaves folders under the very names this run
// goes on to choose.
TEST(ScratchFolder, NeverStartsInAFolderAnEarlierRunLeftBehind) {
  std::wstring first;
  {
    const ScratchFolder scratch;
    first = scratch.Path();
  }
  const std::size_t dash = first.rfind(L'-');
  ASSERT_NE(dash, std::wstring::npos) << "scratch folders are named <stem>-<number>";
  const std::wstring stem = first.substr(0, dash + 1);
  const int number = std::stoi(first.substr(dash + 1));
  std::vector<std::wstring> leftovers;
  for (int next = number + 1; next <= number + 3; ++next) {
    const std::wstring leftover = stem + std::to_wstring(next);
    WriteTextFile(leftover + L"\\~qarn1.tmp", "an earlier run's");
    ASSERT_TRUE(SetFileAttributesW((leftover + L"\\~qarn1.tmp").c_str(), FILE_ATTRIBUTE_READONLY));
    leftovers.push_back(leftover);
  }

  {
    const ScratchFolder scratch;
    EXPECT_EQ(ChildNames(scratch.Path()), std::vector<std::wstring>{}) << scratch.Path();
    for (const std::wstring& leftover : leftovers) EXPECT_NE(scratch.Path(), leftover);
  }

  // Never taken, never touched: what a scratch folder did not make is not its to delete.
  for (const std::wstring& leftover : leftovers) {
    EXPECT_EQ(ReadWholeFile(leftover + L"\\~qarn1.tmp"), "an earlier run's");
    RemoveTree(leftover);
    EXPECT_FALSE(Exists(leftover));
  }
}

}  // namespace
