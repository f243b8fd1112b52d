#include "qarncheck/JolietNames.h"

#include <string>

namespace {

// Joliet keeps names of up to 64 UCS-2 characters and paths of up to 240
// bytes; longer ones are cut by every writer that keeps to it.
constexpr std::size_t kNameCharacters = 64;
constexpr std::size_t kPathCharacters = 120;

// UCS-2 characters: one per character of the Basic Multilingual Plane.
std::size_t Ucs2Length(const std::wstring& text) { return text.size(); }

}  // namespace

std::wstring JolietNameProblem(const std::wstring& name) {
  if (name.empty()) return L"is empty";
  for (const wchar_t c : name) {
    const auto code = static_cast<unsigned long>(c);
    if (code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return L"holds a character beyond the 65,536 that Joliet knows";
    }
    if (code < 0x20 || code == 0x7F) return L"holds a control character";
    if (std::wstring(L"*/:;?\\").find(c) != std::wstring::npos) {
      return std::wstring(L"holds '") + c + L"', which Joliet does not allow";
    }
    // Joliet carries these, but Windows cannot open such a file.
    if (std::wstring(L"\"<>|").find(c) != std::wstring::npos) {
      return std::wstring(L"holds '") + c + L"', which Windows does not allow in a name";
    }
  }
  if (name.back() == L'.' || name.back() == L' ') return L"ends in a dot or a blank, which Windows drops";
  if (Ucs2Length(name) > kNameCharacters) {
    return L"is " + std::to_wstring(Ucs2Length(name)) + L" characters long; Joliet keeps " +
           std::to_wstring(kNameCharacters);
  }
  return L"";
}

std::wstring JolietProblem(const std::wstring& relativePath) {
  std::size_t start = 0;
  while (start <= relativePath.size()) {
    const std::size_t end = std::min(relativePath.find(L'/', start), relativePath.size());
    const std::wstring name = relativePath.substr(start, end - start);
    if (name.empty()) return L"holds an empty name";
    const std::wstring problem = JolietNameProblem(name);
    if (!problem.empty()) return L"the name \"" + name + L"\" " + problem;
    start = end + 1;
  }
  // The root's own separator counts as the path's first character.
  const std::size_t pathLength = Ucs2Length(relativePath) + 1;
  if (pathLength > kPathCharacters) {
    return L"the path is " + std::to_wstring(pathLength) + L" characters long; Joliet keeps " +
           std::to_wstring(kPathCharacters);
  }
  return L"";
}
