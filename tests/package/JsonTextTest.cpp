/*
 * Checks ParseJsonText, which turns UTF-8 bytes into a JsonValue tree or into nothing. It must
 * reject any text outside the strict JSON grammar, including comments, trailing commas, a byte
 * order mark, ill-formed UTF-8 and NUL bytes, while accepting any single value as the root. A
 * parsed tree keeps an object's members in parallel names and items vectors, in file order and
 * with duplicates, and keeps each number as its source text. Nesting is capped at kMaxJsonDepth,
 * with arrays and objects each counting as a level.
 */
#include "package/JsonTree.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseJsonText, FollowsRfc8259Strictly) {
  // Each entry breaks one rule; the last two are built with an explicit length so the NUL byte
  // stays inside the std::string instead of ending the literal.
  const std::string rejected[] = {
      "{\"a\":1,}", "{\"a\":[1,]}", "{'a':1}", "{a:1}", "{\"a\":01}", "{\"a\":.5}", "{\"a\":1.}",
      "{\"a\":+1}", "{\"a\":NaN}", "{\"a\":Infinity}", "{\"a\":-}", "{\"a\":1e}", "{\"a\":0x10}",
      "{\"a\":\"\\x41\"}", "{\"a\":\"\\u12\"}", "{\"a\":\"\\U0041\"}", "{\"a\":\"\\'\"}",
      "{\"a\":\"tab\there\"}", "{\"a\":\"\\ud800\"}", "{\"a\":True}", "{\"a\":nul}", "{\"a\" 1}",
      "{\"a\":1}/*c*/", "/*c*/{}", "{\"a\":1}//c", "{\"a\":1}x", "{}{}", "", " ", "\xEF\xBB\xBF{}",
      "{\"a\":\"\xC3\"}", "{\"a\":\"\xED\xA0\x80\"}", "\f{}", "{\"a\":1}\v",
      std::string("{}\0", 3), std::string("{\"a\":\"x\0\"}", 10),
  };
  for (const auto& text : rejected) {
    // Streaming the text names the failing case in the test output.
    EXPECT_FALSE(ParseJsonText(text).has_value()) << text;
  }
  const std::string accepted[] = {
      "{}", " \t\r\n{} \t\r\n", "[]", "\"x\"", "0", "-0.5e+10", "null",
      "{\"a\":\"\\/\\b\\f\\n\\r\\t\\\"\\\\\\u00e9\\uD83D\\uDE00\"}", "{\"\":1}",
      "{\"a\":\"\xE6\x95\xB8\"}",
  };
  for (const auto& text : accepted) {
    EXPECT_TRUE(ParseJsonText(text).has_value()) << text;
  }
}

TEST(ParseJsonText, KeepsMembersInFileOrderWithDuplicatesAndNumbersAsWritten) {
  // Key b appears twice, as a number and then as a string, so both members are kept and Member has
  // to choose one.
  const auto root = ParseJsonText("{\"b\":1.50,\"a\":[2E3,-0],\"b\":\"x\"}");
  ASSERT_TRUE(root.has_value());
  ASSERT_EQ(root->names, (std::vector<std::string>{"b", "a", "b"}));
  EXPECT_EQ(root->items[0].kind, JsonValue::Kind::Number);
  EXPECT_EQ(root->items[0].text, "1.50");
  EXPECT_EQ(root->items[1].items[0].text, "2E3");
  EXPECT_EQ(root->items[1].items[1].text, "-0");
  // Member returns the first match, index 0, not the later string member.
  EXPECT_EQ(root->Member("b"), &root->items[0]);
  EXPECT_EQ(root->Member("c"), nullptr);
}

// Builds depth opening brackets followed by as many closing ones; depth 2 gives [[]].
std::string Nested(std::size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

TEST(ParseJsonText, RefusesAbsurdNestingWithoutRecursing) {
  // kMaxJsonDepth levels pass and one more fails; the enclosing object counts as a level, so its
  // array may only be kMaxJsonDepth - 1 deep.
  EXPECT_TRUE(ParseJsonText(Nested(kMaxJsonDepth)).has_value());
  EXPECT_FALSE(ParseJsonText(Nested(kMaxJsonDepth + 1)).has_value());
  EXPECT_TRUE(ParseJsonText("{\"a\":" + Nested(kMaxJsonDepth - 1) + "}").has_value());
  EXPECT_FALSE(ParseJsonText("{\"a\":" + Nested(kMaxJsonDepth) + "}").has_value());
  // Far deeper than any stack would take, open or closed.
  EXPECT_FALSE(ParseJsonText(std::string(1000000, '[')).has_value());
  // The same million levels closed again must also fail, so the limit applies to well-formed input
  // and not only to unbalanced text.
  EXPECT_FALSE(ParseJsonText(Nested(1000000)).has_value());
  std::string objects;
  // 200000 unclosed object openings test the limit for objects rather than arrays.
  for (int i = 0; i < 200000; ++i) objects += "{\"a\":";
  EXPECT_FALSE(ParseJsonText(objects).has_value());
}

}  // namespace
