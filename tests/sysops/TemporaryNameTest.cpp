/*
 * Checks that TemporaryNameBeside keeps the destination's folder, whether drive, share or
 * non-Latin path, and replaces only the file name with ~qarn, the attempt number and .tmp.
 */
#include "sysops/TemporaryName.h"

#include <gtest/gtest.h>

namespace {

TEST(TemporaryNameBeside, ShortNamesInTheDestinationsOwnFolder) {
  EXPECT_EQ(TemporaryNameBeside(L"E:\\Math\\Reader.exe", 1), L"E:\\Math\\~qarn1.tmp");
  EXPECT_EQ(TemporaryNameBeside(L"E:\\Math\\說明\\使用說明.txt", 12),
            L"E:\\Math\\說明\\~qarn12.tmp");
  EXPECT_EQ(TemporaryNameBeside(L"\\\\nas\\share\\a.txt", 3), L"\\\\nas\\share\\~qarn3.tmp");
  // Each attempt its own name.
  EXPECT_NE(TemporaryNameBeside(L"E:\\a.txt", 1), TemporaryNameBeside(L"E:\\a.txt", 2));
}

}  // namespace
