#pragma once
// Reading the package description: quotes, value texts, the parser, list entries.
#include <string>
#include <vector>

struct TPackageInfo;

std::wstring StripQuotes(const std::wstring& text);

// Fills the record from the description text; false (record untouched) when
// the text is empty or not exactly one JSON object.
bool ParseJson(TPackageInfo& info, const std::wstring& text);

// One stored list entry (or the font-installer object), parsed again so its
// members can be read by name. Parse throws QarnError when the text is not a
// JSON object.
class DescriptionEntry {
 public:
  static DescriptionEntry Parse(const std::wstring& entryText);
  // The value text of the first member named exactly `key`; empty when absent.
  std::wstring ValueText(const std::wstring& key) const;

 private:
  struct Member {
    std::wstring name;
    std::wstring valueText;
  };
  std::vector<Member> members_;
};
