#include "package/ValueText.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "package/JsonTree.h"
#include "base/Utf.h"

namespace {

using CompactWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Depth is bounded by kMaxJsonDepth, so recursion is safe here.
void Write(const JsonValue& value, CompactWriter& writer) {
  switch (value.kind) {
    case JsonValue::Kind::Null:
      writer.Null();
      break;
    case JsonValue::Kind::False:
      writer.Bool(false);
      break;
    case JsonValue::Kind::True:
      writer.Bool(true);
      break;
    case JsonValue::Kind::Number:
      writer.RawValue(value.text.data(), value.text.size(), rapidjson::kNumberType);
      break;
    case JsonValue::Kind::String:
      writer.String(value.text.data(), static_cast<rapidjson::SizeType>(value.text.size()));
      break;
    case JsonValue::Kind::Array:
      writer.StartArray();
      for (const JsonValue& item : value.items) Write(item, writer);
      writer.EndArray();
      break;
    case JsonValue::Kind::Object:
      writer.StartObject();
      for (std::size_t i = 0; i < value.items.size(); ++i) {
        writer.Key(value.names[i].data(), static_cast<rapidjson::SizeType>(value.names[i].size()));
        Write(value.items[i], writer);
      }
      writer.EndObject();
      break;
  }
}

}  // namespace

std::wstring ValueText(const JsonValue& value) {
  // Inner quotes stay plain, so once the outer quotes are stripped a title or
  // a program argument reads 他說"好", never 他說\"好\".
  if (value.kind == JsonValue::Kind::String) return L"\"" + Utf8ToWide(value.text) + L"\"";
  rapidjson::StringBuffer buffer;
  CompactWriter writer(buffer);
  Write(value, writer);
  return Utf8ToWide(std::string(buffer.GetString(), buffer.GetSize()));
}
