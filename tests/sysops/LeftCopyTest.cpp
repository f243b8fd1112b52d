#include "sysops/LeftCopy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LeftCopyCheck, OnlyTheSourcesOwnStartWithZerosAfterItHolds) {
  using namespace std::string_literals;
  const std::string source = "disc bytes\0 and more"s;
  struct Case {
    std::string left;
    bool holds;
  };
  const Case cases[] = {
      {"", true},                                   // made, nothing written yet
      {"disc b", true},                             // cut short while writing
      {source, true},                               // whole, not yet in place
      {"disc b\0\0\0\0\0"s, true},                  // given its full size first
      {"disc bytes\0 and\0\0\0\0\0"s, true},        // a zero of the source's own on the way
      {"disc x", false},                            // another file's bytes
      {"disc b\0\0x\0\0"s, false},                  // something after the zeros
      {"\0\0\0"s, true},                            // nothing but zeros holds nothing
      {"user", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    LeftCopyCheck check;
    // In two pieces, as a file is read chunk by chunk.
    const std::size_t half = c.left.size() / 2;
    check.Feed(c.left.data(), source.data(), half);
    check.Feed(c.left.data() + half, source.data() + half, c.left.size() - half);
    EXPECT_EQ(check.Holds(), c.holds);
  }
}

}  // namespace
