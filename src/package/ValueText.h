#pragma once
// How a JSON value of the description becomes a text.
#include <string>

struct JsonValue;

// A string: its characters in double quotes, inner double quotes left plain
// (stripping the outer pair gives the characters back exactly). A number: as
// written. true, false, null: those words. An object or array: its compact
// JSON text, members in file order, strings escaped as JSON.
std::wstring ValueText(const JsonValue& value);
