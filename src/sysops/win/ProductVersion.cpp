/*
 * Reads a module's ProductVersion text through version.dll functions found once per process.
 * GetProductVersion fetches the file's version block, reads its first translation entry, builds
 * that translation's query and copies the text out; each failure along the way gives an empty
 * string.
 */
#include <vector>

#include "sysops/FileSystem.h"
#include "sysops/Qarnfileop.h"
#include "sysops/VersionQuery.h"
#include "base/win/SystemLibraries.h"

namespace {

// version.dll is not a known DLL: taken from the system folder, never from
// the folder setup.exe runs from, once for the process.
struct VersionFunctions {
  decltype(&::GetFileVersionInfoSizeW) infoSize =
      FindSystemFunction<decltype(&::GetFileVersionInfoSizeW)>(L"version.dll", "GetFileVersionInfoSizeW");
  decltype(&::GetFileVersionInfoW) info =
      FindSystemFunction<decltype(&::GetFileVersionInfoW)>(L"version.dll", "GetFileVersionInfoW");
  decltype(&::VerQueryValueW) query = FindSystemFunction<decltype(&::VerQueryValueW)>(L"version.dll", "VerQueryValueW");
};

// The lookups run in the static's initialisation on the first call only; later calls reuse the
// three pointers.
const VersionFunctions& Version() {
  static const VersionFunctions functions;
  return functions;
}

}  // namespace

void LoadSystemOperationLibraries() { Version(); }

std::wstring GetProductVersion(const std::wstring& modulePath) {
  if (!FileExists(modulePath)) return L"";
  const auto GetFileVersionInfoSizeW = Version().infoSize;
  const auto GetFileVersionInfoW = Version().info;
  const auto VerQueryValueW = Version().query;
  // A function version.dll did not give makes the version unknown rather than a call through null.
  if (!GetFileVersionInfoSizeW || !GetFileVersionInfoW || !VerQueryValueW) return L"";
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(modulePath.c_str(), &ignored);
  if (size == 0) return L"";
  std::vector<BYTE> block(size);
  if (!GetFileVersionInfoW(modulePath.c_str(), 0, size, block.data())) return L"";

  void* translation = nullptr;
  UINT translationBytes = 0;
  if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &translation,
                      &translationBytes) ||
      translation == nullptr || translationBytes < 2 * sizeof(WORD)) {
    return L"";
  }
  // The first entry: language in the low half, code page in the high half.
  const WORD* firstEntry = static_cast<const WORD*>(translation);
  const std::wstring query = ProductVersionQuery(firstEntry[0], firstEntry[1]);

  void* text = nullptr;
  UINT textLength = 0;
  if (!VerQueryValueW(block.data(), query.c_str(), &text, &textLength) || text == nullptr) return L"";
  const wchar_t* characters = static_cast<const wchar_t*>(text);
  std::size_t length = 0;
  while (length < textLength && characters[length] != L'\0') ++length;
  return std::wstring(characters, length);
}
