/*
 * Puts a named pipe that nobody writes in place of qarn.mdb and requires ReadTextFile to return
 * empty text instead of blocking.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "package/TextFile.h"

namespace {

TEST(ReadTextFile, APipeInPlaceOfTheFileReadsAsEmptyWithoutWaiting) {
  TempFolder folder;
  ASSERT_EQ(mkfifo(WideToUtf8(folder.PathOf(L"qarn.mdb")).c_str(), 0600), 0);
  EXPECT_EQ(ReadTextFile(folder.Path() + L"\\qarn.mdb"), L"");
}

}  // namespace
