#pragma once
// How a JSON value of the description becomes a text.
#include <string>

struct JsonValue;

// A string: its characters in double quotes, each inner double quote written
// as \" and nothing else changed. A number: as written. true, false, null:
// those words. An object or array: its compact JSON text, members in file order.
std::wstring ValueText(const JsonValue& value);
