// Where setup.exe's DLLs come from: its import table names only DLLs that
// Windows always takes from its system folder, and everything else is
// loaded from there, never from the folder the program runs from.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "support/WineSupport.h"
#include "base/win/SystemLibraries.h"

namespace {

// The names of the DLLs a 32-bit PE file imports at start (import table)
// and those it imports late (delay-import table), in lower case.
struct ImportedNames {
  bool readable = false;
  std::set<std::string> atStart;
  std::set<std::string> delayed;
};

template <typename T>
bool ReadAt(const std::string& bytes, std::size_t offset, T& value) {
  if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) return false;
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return true;
}

ImportedNames ReadImportedNames(const std::string& bytes) {
  ImportedNames names;
  IMAGE_DOS_HEADER dos{};
  IMAGE_NT_HEADERS32 nt{};
  if (!ReadAt(bytes, 0, dos) || dos.e_magic != IMAGE_DOS_SIGNATURE) return names;
  const std::size_t ntOffset = static_cast<std::size_t>(dos.e_lfanew);
  if (!ReadAt(bytes, ntOffset, nt) || nt.Signature != IMAGE_NT_SIGNATURE ||
      nt.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC) {
    return names;
  }
  const std::size_t sectionsOffset = ntOffset + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) +
                                     nt.FileHeader.SizeOfOptionalHeader;
  // A relative virtual address as an offset into the file; npos outside
  // every section.
  auto fileOffset = [&](DWORD rva) -> std::size_t {
    for (WORD i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
      IMAGE_SECTION_HEADER section{};
      if (!ReadAt(bytes, sectionsOffset + i * sizeof(section), section)) break;
      const DWORD size = std::max(section.Misc.VirtualSize, section.SizeOfRawData);
      if (rva >= section.VirtualAddress && rva - section.VirtualAddress < size) {
        return rva - section.VirtualAddress + section.PointerToRawData;
      }
    }
    return std::string::npos;
  };
  auto nameAt = [&](DWORD rva) {
    const std::size_t offset = fileOffset(rva);
    if (offset >= bytes.size()) return std::string("?");
    std::string name(bytes.c_str() + offset, strnlen(bytes.c_str() + offset, bytes.size() - offset));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
  };
  // Both tables end with an entry that is all zeros.
  const IMAGE_DATA_DIRECTORY imports = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress != 0) {
    IMAGE_IMPORT_DESCRIPTOR entry{};
    for (std::size_t at = fileOffset(imports.VirtualAddress);
         ReadAt(bytes, at, entry) && entry.Name != 0; at += sizeof(entry)) {
      names.atStart.insert(nameAt(entry.Name));
    }
  }
  const IMAGE_DATA_DIRECTORY delayed =
      nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT];
  if (delayed.VirtualAddress != 0) {
    IMAGE_DELAYLOAD_DESCRIPTOR entry{};
    for (std::size_t at = fileOffset(delayed.VirtualAddress);
         ReadAt(bytes, at, entry) && entry.DllNameRVA != 0; at += sizeof(entry)) {
      names.delayed.insert(nameAt(entry.DllNameRVA));
    }
  }
  names.readable = true;
  return names;
}

std::string Listed(const std::set<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += name + " ";
  return text;
}

// Known DLLs on every Windows from 7 to 11 (the KnownDLLs list of the
// session manager, also for 32-bit programs on 64-bit Windows): Windows
// loads them, and what they import, from its system folder only. Missing on
// purpose: comctl32 and version (not known DLLs), gdiplus (known only since
// Windows 8), msimg32, uxtheme, dwmapi.
const std::set<std::string> kKnownDlls = {
    "advapi32.dll", "comdlg32.dll", "gdi32.dll",  "kernel32.dll", "msvcrt.dll",
    "ole32.dll",    "oleaut32.dll", "shell32.dll", "shlwapi.dll", "user32.dll"};

TEST(SetupImports, AtStartOnlyKnownDllsAndNoneLate) {
  const ImportedNames names = ReadImportedNames(ReadWholeFile(WinePathOfBuildFile(QARN_SETUP_EXE)));
  ASSERT_TRUE(names.readable);
  // The table was read: every Windows program imports kernel32.
  EXPECT_EQ(names.atStart.count("kernel32.dll"), 1u) << Listed(names.atStart);
  std::set<std::string> unknown;
  for (const auto& name : names.atStart) {
    if (kKnownDlls.count(name) == 0) unknown.insert(name);
  }
  EXPECT_EQ(Listed(unknown), "")
      << "load these through FindSystemFunction (base/win/SystemLibraries.h) instead";
  // A delay-load helper would look for them along the default search path.
  EXPECT_EQ(Listed(names.delayed), "");
}

TEST(SetupImports, ReadsNothingFromWhatIsNoProgram) {
  EXPECT_FALSE(ReadImportedNames("").readable);
  EXPECT_FALSE(ReadImportedNames("MZ not really a program").readable);
  std::string cut = ReadWholeFile(WinePathOfBuildFile(QARN_SETUP_EXE));
  cut.resize(0x100);
  EXPECT_FALSE(ReadImportedNames(cut).readable);
}

std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH] = L"";
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

std::wstring SystemFolder() {
  wchar_t path[MAX_PATH] = L"";
  const UINT length = GetSystemDirectoryW(path, MAX_PATH);
  return std::wstring(path, length);
}

std::wstring ModulePath(HMODULE module) {
  wchar_t path[MAX_PATH] = L"";
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  return std::wstring(path, length);
}

bool SameText(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// The planted DLL of the end-to-end tests, copied beside this test program
// under a name no system has: loading it leaves a marker and fails.
class PlantedBesideTheProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CopyFileW(WinePathOfBuildFile(QARN_PLANTED_DLL).c_str(), planted_.c_str(), FALSE));
    DeleteFileW(marker_.c_str());
  }
  void TearDown() override {
    DeleteFileW(planted_.c_str());
    DeleteFileW(marker_.c_str());
  }
  bool Loaded() {
    const bool loaded = Exists(marker_);
    DeleteFileW(marker_.c_str());
    return loaded;
  }

  const std::wstring name_ = L"qarn-planted-probe.dll";
  const std::wstring planted_ = ProgramFolder() + name_;
  const std::wstring marker_ = L"C:\\qarn-markers\\planted-" + name_ + L".txt";
};

// What LoadLibraryExW answers on a Windows 7 without update KB2533623,
// which does not know LOAD_LIBRARY_SEARCH_SYSTEM32.
HMODULE SearchFlagUnknown(const wchar_t*) {
  SetLastError(ERROR_INVALID_PARAMETER);
  return nullptr;
}

HMODULE NotFound(const wchar_t*) {
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

// Before IsNeverLoadedFromThere, which limits the search of the whole process.
TEST_F(PlantedBesideTheProgram, IsNeverLoadedWhereWindowsLacksTheSearchFlag) {
  EXPECT_EQ(LoadLibraryW(name_.c_str()), nullptr);
  ASSERT_TRUE(Loaded()) << "the usual search should find the planted copy";

  EXPECT_EQ(LoadSystemLibraryWith(name_.c_str(), SearchFlagUnknown), nullptr);
  EXPECT_FALSE(Loaded());

  for (const wchar_t* name : {L"msimg32.dll", L"version.dll"}) {
    SCOPED_TRACE(std::string(name, name + wcslen(name)));
    HMODULE module = LoadSystemLibraryWith(name, SearchFlagUnknown);
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(SameText(ModulePath(module), SystemFolder() + L"\\" + name));
    // Any other failure is the answer: nothing else is tried.
    EXPECT_EQ(LoadSystemLibraryWith(name, NotFound), nullptr);
  }
}

TEST_F(PlantedBesideTheProgram, IsNeverLoadedFromThere) {
  // The usual search finds it: the fixture is real.
  EXPECT_EQ(LoadLibraryW(name_.c_str()), nullptr);
  ASSERT_TRUE(Loaded());

  EXPECT_EQ(LoadSystemLibrary(name_.c_str()), nullptr);
  EXPECT_FALSE(Loaded());
  EXPECT_EQ(FindSystemProcedure(name_.c_str(), "DllMain"), nullptr);
  EXPECT_FALSE(Loaded());

  // Process-wide from here on: the rest of this program's tests then run
  // with the search setup.exe has.
  RestrictDllSearchToSystemFolder();
  EXPECT_EQ(LoadLibraryW(name_.c_str()), nullptr);
  EXPECT_FALSE(Loaded());
}

TEST(LoadSystemLibrary, TakesTheSystemFoldersCopy) {
  for (const wchar_t* name : {L"msimg32.dll", L"version.dll", L"gdiplus.dll", L"uxtheme.dll"}) {
    SCOPED_TRACE(std::string(name, name + wcslen(name)));
    HMODULE module = LoadSystemLibrary(name);
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(SameText(ModulePath(module), SystemFolder() + L"\\" + name));
  }
}

TEST(FindSystemFunction, NullForWhatIsMissing) {
  EXPECT_NE(FindSystemFunction<decltype(&::AlphaBlend)>(L"msimg32.dll", "AlphaBlend"), nullptr);
  EXPECT_EQ(FindSystemProcedure(L"msimg32.dll", "NoSuchFunction"), nullptr);
  EXPECT_EQ(FindSystemProcedure(L"qarn-no-such-library.dll", "AlphaBlend"), nullptr);
}

}  // namespace
