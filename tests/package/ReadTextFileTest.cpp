/*
 * Tests ReadTextFile, which decodes a file by its byte order mark or by its content, then joins
 * the lines with nothing between them. Any path that gives no readable file, and a file several
 * megabytes long, reads as empty text.
 */
#include "package/TextFile.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

TEST(ReadTextFile, ReadsLinesJoinedWithNothing) {
  TempFolder folder;
  folder.Write(L"qarn.mdb", "\xEF\xBB\xBF{\r\n  \"title\": \"ab\r\ncd\",\n  \"folder\": \"\xE6\x95\xB8\"\r}\r\n");
  // Line breaks inside a string value vanish too, so ab and cd are joined into abcd.
  EXPECT_EQ(ReadTextFile(folder.PathOf(L"qarn.mdb")), L"{  \"title\": \"abcd\",  \"folder\": \"數\"}");
}

TEST(ReadTextFile, FindsFilesInFoldersWithChineseNames) {
  TempFolder folder;
  folder.MakeFolder(L"數學");
  // Little-endian UTF-16 with its mark, stored in a subfolder with a non-ASCII name.
  folder.Write(L"數學/qarn.mdb", std::string("\xFF\xFE{\0}\0", 6));
  EXPECT_EQ(ReadTextFile(folder.PathOf(L"數學") + L"\\qarn.mdb"), L"{}");
}

TEST(ReadTextFile, AnythingThatIsNoReadableFileReadsAsEmpty) {
  TempFolder folder;
  folder.MakeFolder(L"sub");
  folder.Write(L"empty.mdb", "");
  EXPECT_EQ(ReadTextFile(folder.PathOf(L"missing.mdb")), L"");
  // A folder, an empty file and an empty path all give empty text instead of an error.
  EXPECT_EQ(ReadTextFile(folder.PathOf(L"sub")), L"");
  EXPECT_EQ(ReadTextFile(folder.PathOf(L"empty.mdb")), L"");
  EXPECT_EQ(ReadTextFile(L""), L"");
}

TEST(ReadTextFile, RefusesFilesFarLargerThanAnyDescription) {
  TempFolder folder;
  folder.Write(L"huge.mdb", "{\"title\":\"" + std::string(5 * 1024 * 1024, 'x') + "\"}");
  EXPECT_EQ(ReadTextFile(folder.PathOf(L"huge.mdb")), L"");
}

}  // namespace
