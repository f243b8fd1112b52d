#pragma once
#include <string>

struct TPackageInfo;

// The record as one JSON object in UTF-8: its eighteen fields in record
// order, texts as strings, required_size as a number, lists as string arrays.
std::string RecordJson(const TPackageInfo& info);
