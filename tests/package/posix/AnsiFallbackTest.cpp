/*
 * Without a system code page, bytes that are not valid UTF-8 decode one per character as Latin-1.
 */
#include <gtest/gtest.h>

#include "package/TextDecode.h"

namespace {

TEST(DecodeText, WithoutAnsiCodePageBytesThatAreNotUtf8AreLatin1) {
  EXPECT_EQ(DecodeText("{\"t\":\"caf\xE9 \xA9\x80\"}"), L"{\"t\":\"caf\u00E9 \u00A9\u0080\"}");
}

}  // namespace
