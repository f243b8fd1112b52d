#pragma once
// A JSON text read into a small tree that keeps what the description needs
// and a general-purpose document would lose: object members in file order,
// members of the same name side by side, and numbers exactly as written.
#include <optional>
#include <string>
#include <vector>

struct JsonValue {
  enum class Kind { Null, False, True, Number, String, Array, Object };

  Kind kind = Kind::Null;
  std::string text;                 // a number as written, or a string's UTF-8 characters
  std::vector<std::string> names;   // an object's member names, parallel to `items`
  std::vector<JsonValue> items;     // an array's elements or an object's member values

  // The value of the first member named exactly `name`; null when there is none.
  const JsonValue* Member(const std::string& name) const;
};

// Containers nested deeper than this make the text unreadable rather than
// exhaust the stack of whoever walks the tree.
constexpr std::size_t kMaxJsonDepth = 1000;

// Exactly one JSON value (RFC 8259), optionally surrounded by blanks;
// std::nullopt for anything else.
std::optional<JsonValue> ParseJsonText(const std::string& utf8);
