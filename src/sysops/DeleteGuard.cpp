/*
 * Decides whether a Windows path may be deleted, and compares paths the same way. Each path is
 * split into a root ("C:" or "\\server\share") and its non-empty segments, then turned into one
 * upper-cased key. DeleteRefusalAmong checks in a fixed order (empty, not full, a root, "." or
 * "..", a name ending in a dot or blank, then each folder that must survive) and returns the first
 * reason it finds. SamePath and IsPathWithin compare the same keys.
 */
#include "sysops/DeleteGuard.h"

#include <algorithm>
#include <optional>

namespace {

// Windows compares file names by upper case; this covers the scripts whose
// letters have case (Latin, Greek, Cyrillic). CJK names have no case.
wchar_t UpperForCompare(wchar_t c) {
  if (c >= L'a' && c <= L'z') return static_cast<wchar_t>(c - 0x20);
  if (c < 0xE0) return c;
  if (c <= 0xFE) return c == 0xF7 ? c : static_cast<wchar_t>(c - 0x20);
  if (c == 0xFF) return 0x178;
  // In these ranges upper case is the even code point and lower case the next odd one. Clearing
  // the low bit maps a lower letter to its upper one and leaves an upper letter alone.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return static_cast<wchar_t>(c & ~1);
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
    // Here the pairing is reversed: upper case is odd, so an even letter steps down by one.
    return (c & 1) ? c : static_cast<wchar_t>(c - 1);
  }
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return static_cast<wchar_t>(c - 0x20);
  if (c >= 0x430 && c <= 0x44F) return static_cast<wchar_t>(c - 0x20);
  if (c >= 0x450 && c <= 0x45F) return static_cast<wchar_t>(c - 0x50);
  return c;
}

bool IsAsciiLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

struct FullPath {
  std::wstring root;  // "C:" or "\\server\share"
  std::vector<std::wstring> segments;
};

std::vector<std::wstring> SplitSegments(const std::wstring& text, std::size_t from) {
  std::vector<std::wstring> segments;
  while (from < text.size()) {
    std::size_t end = text.find(L'\\', from);
    if (end == std::wstring::npos) end = text.size();
    // Empty pieces from doubled or trailing backslashes are dropped, so "a\\b\" gives "a" and "b".
    if (end > from) segments.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return segments;
}

// Nothing when the path is not full. "\\?\" and "\\.\" name devices and
// namespaces, not shares, and count as not full.
std::optional<FullPath> SplitFullPath(std::wstring path) {
  std::replace(path.begin(), path.end(), L'/', L'\\');
  if (path.size() >= 3 && IsAsciiLetter(path[0]) && path[1] == L':' && path[2] == L'\\') {
    return FullPath{path.substr(0, 2), SplitSegments(path, 3)};
  }
  if (path.size() < 3 || path[0] != L'\\' || path[1] != L'\\' || path[2] == L'\\') return std::nullopt;
  std::vector<std::wstring> parts = SplitSegments(path, 2);
  // "\\server\share\x" gives the root "\\server\share" and the segment "x". "\\server" alone gives
  // a root with no segments, which DeleteRefusalAmong refuses as a share root.
  if (parts.empty() || parts[0] == L"?" || parts[0] == L".") return std::nullopt;
  std::wstring root = L"\\\\" + parts[0];
  std::size_t named = 1;
  if (parts.size() > 1) {
    root += L'\\' + parts[1];
    named = 2;
  }
  return FullPath{root, {parts.begin() + static_cast<std::ptrdiff_t>(named), parts.end()}};
}

std::wstring ComparisonKey(const FullPath& path) {
  std::wstring key = path.root;
  for (const auto& segment : path.segments) key += L'\\' + segment;
  std::transform(key.begin(), key.end(), key.begin(), UpperForCompare);
  return key;
}

// A text that is no full path is compared as it stands, letters without case.
std::wstring ComparisonKey(const std::wstring& path) {
  if (const std::optional<FullPath> full = SplitFullPath(path)) return ComparisonKey(*full);
  std::wstring key = path;
  std::transform(key.begin(), key.end(), key.begin(), UpperForCompare);
  return key;
}

bool KeyWithin(const std::wstring& inner, const std::wstring& outer) {
  // The backslash required after the prefix keeps "C:\AB" out of "C:\A". Equal keys are not within
  // each other, because inner must be longer.
  return inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0 &&
         inner[outer.size()] == L'\\';
}

bool IsDotSegment(const std::wstring& segment) { return segment == L"." || segment == L".."; }

bool EndsInDotOrBlank(const std::wstring& segment) {
  // SplitSegments drops empty pieces, so a segment is never empty and back() always has a
  // character.
  return segment.back() == L'.' || segment.back() == L' ';
}

std::wstring Refused(const std::wstring& path, const std::wstring& reason) {
  return L"拒絕刪除「" + path + L"」：" + reason;
}

}  // namespace

std::wstring DeleteRefusalAmong(const std::wstring& path,
                               const std::vector<std::wstring>& foldersThatMustSurvive) {
  if (path.empty()) return L"拒絕刪除：路徑是空的，不知道要刪除什麼。";
  const std::optional<FullPath> full = SplitFullPath(path);
  if (!full) {
    return Refused(path, L"這不是完整路徑，應以磁碟機代號加「:\\」或「\\\\伺服器\\共用名稱\\」開頭。");
  }
  if (full->segments.empty()) return Refused(path, L"這是整個磁碟機或網路共用資料夾的根目錄。");
  if (std::any_of(full->segments.begin(), full->segments.end(), IsDotSegment)) {
    return Refused(path, L"路徑含有「.」或「..」，無法確定實際要刪除的位置。");
  }
  if (std::any_of(full->segments.begin(), full->segments.end(), EndsInDotOrBlank)) {
    return Refused(path, L"路徑中有名稱以句點或空白結尾，Windows 會把它當成另一個資料夾。");
  }
  const std::wstring candidate = ComparisonKey(*full);
  for (const auto& folder : foldersThatMustSurvive) {
    const std::optional<FullPath> kept = SplitFullPath(folder);
    // A must-survive entry that is not a full path is skipped rather than causing every path to be
    // refused.
    if (!kept) continue;
    const std::wstring keptKey = ComparisonKey(*kept);
    if (keptKey == candidate) {
      return Refused(path, L"這是必須保留的資料夾「" + folder + L"」。");
    }
    // A kept folder inside the candidate refuses it; a candidate that lies inside a kept folder is
    // not refused.
    if (KeyWithin(keptKey, candidate)) {
      return Refused(path, L"其中含有必須保留的資料夾「" + folder + L"」。");
    }
  }
  return L"";
}

bool SamePath(const std::wstring& a, const std::wstring& b) { return ComparisonKey(a) == ComparisonKey(b); }

bool IsPathWithin(const std::wstring& path, const std::wstring& folder) {
  const std::wstring inner = ComparisonKey(path);
  const std::wstring outer = ComparisonKey(folder);
  return inner == outer || KeyWithin(inner, outer);
}
