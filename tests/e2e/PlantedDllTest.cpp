// setup.exe run from a folder others can write to: DLLs named like the
// system's lie beside it, each built to leave a marker and refuse to load,
// and Wine is told to prefer such a DLL to its own for setup.exe
// (AppDefaults\setup.exe\DllOverrides = native,builtin), which makes Wine
// search as Windows does for a DLL that is not a known DLL. The wizards must
// work as always and none of the planted DLLs may be loaded.
#include <gtest/gtest.h>

#include "e2e/Machine.h"
#include "e2e/SampleInstall.h"
#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"

using namespace e2e;

namespace {

const std::wstring kInstalled = L"E:\\" + kSampleFolder;
// Where run-e2e.sh puts the DLL to plant (tests/e2e/planted).
const std::wstring kPlantedLibrary = L"C:\\qarn-e2e\\planted.dll";
const wchar_t kOverrideKey[] = L"Software\\Wine\\AppDefaults\\setup.exe";

// What setup.exe uses, and what Windows and Wine load into a window program
// by name (theming, composition, picture codecs, text services). Not
// planted: version.dll, which Wine's own user32 imports, so that Wine loads
// it at start before any code of the program runs (Windows takes the imports
// of its known DLLs from the system folder); the import-table test and the
// system-library tests cover it.
const wchar_t* const kPlantedNames[] = {
    L"msimg32", L"gdiplus",  L"uxtheme", L"dwmapi",        L"comctl32",
    L"propsys", L"oleacc",   L"msctf",   L"windowscodecs", L"textinputframework",
    L"cryptbase", L"userenv", L"profapi", L"apphelp"};

std::string U8(const std::wstring& text) { return ToUtf8(text); }

bool SetNativeFirst(const std::wstring& name) {
  HKEY key = nullptr;
  const std::wstring path = std::wstring(kOverrideKey) + L"\\DllOverrides";
  if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return false;
  }
  static const wchar_t kOrder[] = L"native,builtin";
  const LONG set = RegSetValueExW(key, name.c_str(), 0, REG_SZ,
                                  reinterpret_cast<const BYTE*>(kOrder), sizeof(kOrder));
  RegCloseKey(key);
  return set == ERROR_SUCCESS;
}

// The planted DLLs that something loaded.
std::set<std::wstring> PlantedMarkers() {
  std::set<std::wstring> markers;
  for (const auto& entry : EntriesIn(MarkerFolder())) {
    if (entry.rfind(L"planted-", 0) == 0) markers.insert(entry);
  }
  return markers;
}

std::string Listed(const std::set<std::wstring>& names) {
  std::string text;
  for (const auto& name : names) text += U8(name) + " ";
  return text;
}

class PlantedDlls : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMachine();
    ASSERT_TRUE(FileExists(kPlantedLibrary));
    for (const wchar_t* name : kPlantedNames) ASSERT_TRUE(SetNativeFirst(name)) << U8(name);
  }

  void TearDown() override {
    for (const auto& folder : planted_) {
      for (const wchar_t* name : kPlantedNames) RemoveTree(folder + name + L".dll");
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, kOverrideKey);
  }

  // Puts a copy of the planted DLL under every name into `folder` (ending
  // in a backslash).
  void PlantInto(const std::wstring& folder) {
    planted_.push_back(folder);
    for (const wchar_t* name : kPlantedNames) {
      ASSERT_TRUE(CopyOneFile(kPlantedLibrary, folder + name + L".dll")) << U8(name);
    }
  }

  std::vector<std::wstring> planted_;
};

}  // namespace

TEST_F(PlantedDlls, NoneIsLoadedByTheInstallWizardThroughAWholeInstall) {
  PlantInto(L"D:\\");
  Wizard wizard(kDiscSetup);
  ASSERT_TRUE(InstallThroughWizard(wizard, L"E:\\"))
      << Describe(wizard.WaitForBox(0)) << "; loaded: " << Listed(PlantedMarkers());
  EXPECT_TRUE(wizard.Boxes().empty()) << Describe(wizard.WaitForBox(0));
  EXPECT_EQ(U8(wizard.Text(IDC_VERSIONCXLBL)), "版本:1.0.4.0");  // read through version.dll
  wizard.ClickOn(IDC_FINISHBTN);
  ASSERT_TRUE(wizard.WaitForExit());
  EXPECT_EQ(wizard.Program().ExitCode(), 0u);
  EXPECT_TRUE(FileExists(kInstalled + L"\\" + kSampleEBook));
  EXPECT_TRUE(FileExists(Desktop() + L"\\" + kSampleEBookShortcut + L".lnk"));
  // The finish page started the companions: the publisher's programs.
  EXPECT_TRUE(WaitForMarker(L"數學遊戲樂園.exe", 10000));
  EXPECT_EQ(Listed(PlantedMarkers()), "");
}

TEST_F(PlantedDlls, NoneIsLoadedByTheUninstallWizardThroughAWholeRemoval) {
  const ShortcutFields remover = InstallSampleForRemoval();
  ASSERT_TRUE(remover.loaded);
  ASSERT_EQ(U8(remover.target), U8(kInstalled + L"\\setup.exe"));
  PlantInto(kInstalled + L"\\");

  Wizard wizard(remover.target, remover.arguments);
  ASSERT_TRUE(wizard.WaitForPage(IDC_FIRSTTS))
      << Describe(wizard.WaitForBox(0)) << "; loaded: " << Listed(PlantedMarkers());
  EXPECT_EQ(U8(wizard.Text(IDC_UNINSTALL_VERSIONCXLBL)), "版本:1.0.4.0");
  wizard.ClickOn(IDC_BTNREMOVE);
  ASSERT_TRUE(wizard.WaitForPage(IDC_SECONDTS)) << Describe(wizard.WaitForBox(0));
  EXPECT_EQ(U8(wizard.Text(IDC_TITLE2CXLBL)), "反安裝成功");
  wizard.ClickOn(IDC_UNINSTALL_FINISHBTN);
  ASSERT_TRUE(wizard.WaitForExit());
  EXPECT_EQ(wizard.Program().ExitCode(), 0u);
  EXPECT_FALSE(FileExists(kInstalled + L"\\" + kSampleEBook));
  EXPECT_FALSE(FileExists(Desktop() + L"\\" + kSampleEBookShortcut + L".lnk"));
  EXPECT_EQ(Listed(PlantedMarkers()), "");
}
