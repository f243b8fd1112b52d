/*
 * Tests CombinePath, which joins two path parts. It adds a backslash only when the first part is
 * non-empty and ends in neither a separator nor a colon, so "C:" plus "qarn.mdb" gives
 * "C:qarn.mdb". A second part that starts with a separator or with a letter and a colon replaces
 * the first; a digit before the colon does not count as rooted. Quotes, angle brackets, the bar
 * and control characters in a non-empty part throw QarnError, while wildcards pass.
 */
#include "package/CombinePath.h"

#include <gtest/gtest.h>

#include "base/QarnError.h"

namespace {

struct JoinCase {
  const wchar_t* first;
  const wchar_t* second;
  const wchar_t* joined;
};

TEST(CombinePath, JoinsWithOneSeparatorWhereMissing) {
  const JoinCase cases[] = {
      {L"C:\\Books\\Math", L"qarn.mdb", L"C:\\Books\\Math\\qarn.mdb"},
      {L"C:\\Books\\Math\\", L"qarn.mdb", L"C:\\Books\\Math\\qarn.mdb"},
      {L"C:/Books/", L"qarn.mdb", L"C:/Books/qarn.mdb"},
      {L"C:", L"qarn.mdb", L"C:qarn.mdb"},
      {L"", L"qarn.mdb", L"qarn.mdb"},
      {L"C:\\A", L"", L"C:\\A"},
      {L"", L"", L""},
      // A rooted second part replaces the first.
      {L"C:\\A", L"\\B", L"\\B"},
      {L"C:\\A", L"/B", L"/B"},
      {L"C:\\A", L"D:\\B", L"D:\\B"},
      {L"C:\\A", L"d:B", L"d:B"},
      {L"C:\\A", L"1:B", L"C:\\A\\1:B"},
      // Wildcards are no reason to refuse.
      {L"C:\\A", L"*.?", L"C:\\A\\*.?"},
      // With an empty part nothing is checked.
      {L"", L"a\"b", L"a\"b"},
      {L"a|b", L"", L"a|b"},
  };
  // Both parts are streamed on failure, so a failing case names its pair.
  for (const auto& c : cases) {
    EXPECT_EQ(CombinePath(c.first, c.second), c.joined) << c.first << L" + " << c.second;
  }
}

TEST(CombinePath, RefusesCharactersNoPathMayHold) {
  // The length argument keeps the embedded NUL, which construction from the plain literal would
  // cut off at. \x1f is the highest control character that is refused.
  const std::wstring bad[] = {L"a\"b", L"a<b", L"a>b", L"a|b", L"a\tb", std::wstring(L"a\0b", 3),
                              L"a\x1f" L"b"};
  for (const auto& part : bad) {
    // Each bad part is tried first and second, so both positions are checked whenever neither part
    // is empty.
    for (const bool inFirst : {true, false}) {
      try {
        if (inFirst) {
          CombinePath(part, L"qarn.mdb");
        } else {
          CombinePath(L"C:\\A", part);
        }
        // Reached only when no exception came, so an accepted bad part fails the test.
        ADD_FAILURE() << "accepted " << part;
      } catch (const QarnError& error) {
        EXPECT_EQ(error.Message(), L"Invalid characters in path");
      }
    }
  }
}

}  // namespace
