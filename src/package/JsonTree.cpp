/*
 * Reads JSON through rapidjson's event reader into a JsonValue tree. TreeBuilder receives one
 * callback per value, key and container edge. It keeps a stack of containers that are still open
 * and attaches each finished value to the innermost one. ParseJsonText parses a counted stream,
 * stops after the first value and rejects any text after it other than blanks.
 */
#include "package/JsonTree.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace {

// Builds the tree from the reader's events with an explicit stack of open
// containers, so neither the reader nor the builder recurses.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
 public:
  bool Null() { return Add(Scalar(JsonValue::Kind::Null)); }
  bool Bool(bool value) { return Add(Scalar(value ? JsonValue::Kind::True : JsonValue::Kind::False)); }
  // Called in place of the typed number handlers because of kParseNumbersAsStringsFlag, so "1.50"
  // is kept as the text "1.50".
  bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
    return Add(Scalar(JsonValue::Kind::Number, text, length));
  }
  bool String(const char* text, rapidjson::SizeType length, bool) {
    return Add(Scalar(JsonValue::Kind::String, text, length));
  }
  // The key goes onto the innermost open object. Its value arrives next through Add, which keeps
  // names and items parallel.
  bool Key(const char* text, rapidjson::SizeType length, bool) {
    open_.back().names.emplace_back(text, length);
    return true;
  }
  bool StartObject() { return Open(JsonValue::Kind::Object); }
  bool EndObject(rapidjson::SizeType) { return Close(); }
  bool StartArray() { return Open(JsonValue::Kind::Array); }
  bool EndArray(rapidjson::SizeType) { return Close(); }

  std::optional<JsonValue> TakeRoot() { return std::move(root_); }

 private:
  static JsonValue Scalar(JsonValue::Kind kind, const char* text = nullptr, std::size_t length = 0) {
    JsonValue value;
    value.kind = kind;
    if (text) value.text.assign(text, length);
    return value;
  }

  // Returning false at depth kMaxJsonDepth makes the reader stop with an error, so ParseJsonText
  // gives std::nullopt.
  bool Open(JsonValue::Kind kind) {
    if (open_.size() >= kMaxJsonDepth) return false;
    open_.push_back(Scalar(kind));
    return true;
  }

  // The reader pairs each end with a start, so open_ is not empty here. The closed container goes
  // to its parent, or becomes the root if no container is open.
  bool Close() {
    JsonValue done = std::move(open_.back());
    open_.pop_back();
    return Add(std::move(done));
  }

  // A scalar read with no container open becomes the root directly. For example, the text "5"
  // yields a Number root.
  bool Add(JsonValue value) {
    if (open_.empty()) {
      root_ = std::move(value);
    } else {
      open_.back().items.push_back(std::move(value));
    }
    return true;
  }

  std::vector<JsonValue> open_;
  std::optional<JsonValue> root_;
};

bool IsJsonBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

// A linear search by exact byte comparison that returns the first match. It returns null for any
// kind other than Object.
const JsonValue* JsonValue::Member(const std::string& name) const {
  if (kind != Kind::Object) return nullptr;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return &items[i];
  }
  return nullptr;
}

std::optional<JsonValue> ParseJsonText(const std::string& utf8) {
  constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag |
                              rapidjson::kParseNumbersAsStringsFlag |
                              rapidjson::kParseStopWhenDoneFlag;
  // The reader takes a NUL character for the end of its input; reading a
  // counted stream and checking the rest ourselves keeps a NUL from hiding
  // whatever follows it.
  rapidjson::MemoryStream bytes(utf8.data(), utf8.size());
  TreeBuilder builder;
  rapidjson::Reader reader;
  // kParseStopWhenDoneFlag ends the parse after the first value. Tell() then marks where the
  // trailing check starts, so "{} x" is rejected and "{} \n" is accepted.
  if (reader.Parse<kFlags>(bytes, builder).IsError()) return std::nullopt;
  for (std::size_t i = bytes.Tell(); i < utf8.size(); ++i) {
    if (!IsJsonBlank(utf8[i])) return std::nullopt;
  }
  return builder.TakeRoot();
}
