/*
 * Compares Windows paths after folding them: slashes become backslashes, letters go upper case,
 * trailing backslashes are trimmed.
 */
#include "qarncheck/PathCompare.h"

#include <cwctype>

namespace {

std::wstring Folded(const std::wstring& path) {
  std::wstring folded = path;
  for (wchar_t& c : folded) c = c == L'/' ? L'\\' : static_cast<wchar_t>(std::towupper(c));
  while (folded.size() > 3 && folded.back() == L'\\') folded.pop_back();
  return folded;
}

}  // namespace

bool SamePath(const std::wstring& a, const std::wstring& b) { return Folded(a) == Folded(b); }

bool StartsWithPath(const std::wstring& path, const std::wstring& prefix) {
  const std::wstring p = Folded(path);
  std::wstring f = Folded(prefix);
  return p.compare(0, f.size(), f) == 0;
}

bool IsPathWithin(const std::wstring& path, const std::wstring& folder) {
  const std::wstring p = Folded(path);
  std::wstring f = Folded(folder);
  if (p == f) return true;
  if (f.empty()) return false;
  // The appended separator keeps "C:\AB" outside "C:\A"; an empty folder holds only an empty path.
  if (f.back() != L'\\') f += L'\\';
  return p.compare(0, f.size(), f) == 0;
}
