/*
 * Prepares and drives the test machine. It resets drives and folders to a clean state, builds a
 * disc folder per case, finds marker files left by started programs, and steps the install wizard
 * through its welcome and drive pages. StartInstall needs the welcome page first and finds the
 * drive through DriveIndex; InstallThroughWizard adds the wait for the finish page. Announce
 * numbers the steps across the whole run and, when a sync folder is set, waits for a screenshot
 * handshake at each one.
 */
#include "e2e/Machine.h"

#include <shlobj.h>

#include <cstdio>
#include <vector>

#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"

namespace e2e {

namespace {

bool IsAscii(const std::wstring& name) {
  for (wchar_t c : name) {
    // One code unit above 0x7F is enough, so a name with a single Chinese character is removed by
    // ResetMachine.
    if (c > 0x7F) return false;
  }
  return true;
}

}  // namespace

std::wstring EnvironmentValue(const wchar_t* name) {
  wchar_t buffer[1024];
  const DWORD length = GetEnvironmentVariableW(name, buffer, 1024);
  // A result of 1024 or more is the size the value would need, so a value that does not fit is
  // treated as unset, just like 0.
  return length > 0 && length < 1024 ? std::wstring(buffer, length) : L"";
}

std::wstring Desktop() { return SpecialFolder(CSIDL_DESKTOPDIRECTORY); }
std::wstring Programs() { return SpecialFolder(CSIDL_PROGRAMS); }
std::wstring Profile() { return SpecialFolder(CSIDL_PROFILE); }

std::wstring MarkerFolder() { return L"C:\\qarn-markers"; }

void ResetMachine() {
  for (const auto& entry : EntriesIn(L"E:")) RemoveTree(L"E:\\" + entry);
  for (const auto& entry : EntriesIn(Desktop())) RemoveTree(Desktop() + L"\\" + entry);
  // Wine's own Start-menu entries have ASCII names; every group and log
  // folder that our packages name holds Chinese.
  for (const auto& entry : EntriesIn(Programs())) {
    if (!IsAscii(entry)) RemoveTree(Programs() + L"\\" + entry);
  }
  for (const auto& entry : EntriesIn(L"C:")) {
    if (!IsAscii(entry)) RemoveTree(L"C:\\" + entry);
  }
  // Log files at the root of C: go regardless of their names.
  for (const auto& log : LogFilesIn(L"C:")) RemoveTree(L"C:\\" + log.name);
  RemoveTree(MarkerFolder());
  RemoveTree(L"D:\\cases");
}

std::wstring MakeCase(const std::wstring& name, const wchar_t* description) {
  const std::wstring folder = L"D:\\cases\\" + name;
  // Removed first so that a reused case name keeps no qarn.mdb from before, for example when the
  // description is now null.
  RemoveTree(folder);
  MakeFolders(folder);
  CopyOneFile(kDiscSetup, folder + L"\\setup.exe");
  if (description) WriteUtf8(folder + L"\\qarn.mdb", description);
  return folder + L"\\setup.exe";
}

bool WaitForMarker(const std::wstring& programFileName, unsigned milliseconds) {
  return WaitUntil([&] { return FileExists(MarkerFolder() + L"\\" + programFileName + L".txt"); },
                   milliseconds);
}

std::wstring MarkerText(const std::wstring& programFileName) {
  return FromUtf8(ReadBytes(MarkerFolder() + L"\\" + programFileName + L".txt"));
}

int DriveIndex(Wizard& wizard, const std::wstring& driveRoot) {
  const auto items = ComboItems(wizard.Control(IDC_CDPATHCMB));
  for (size_t i = 0; i < items.size(); ++i) {
    // Case-insensitive, so "e:\" matches "E:\"; -1 when no item matches.
    if (_wcsicmp(items[i].c_str(), driveRoot.c_str()) == 0) return static_cast<int>(i);
  }
  return -1;
}

bool StartInstall(Wizard& wizard, const std::wstring& driveRoot) {
  if (!wizard.WaitForPage(IDC_WELCOMTS, 20000)) return false;
  Announce(L"welcome page");
  wizard.ClickOn(IDC_INSTALLEBOOKBTN);
  if (!wizard.WaitForPage(IDC_SELECTTS, 10000)) return false;
  const int index = DriveIndex(wizard, driveRoot);
  if (index < 0) return false;
  SelectComboItem(wizard.Control(IDC_CDPATHCMB), index);
  // Lets the selection register, up to 3 s, before next is pressed.
  WaitUntil([&] { return ComboSelection(wizard.Control(IDC_CDPATHCMB)) == index; }, 3000);
  Announce(L"select page, drive " + driveRoot + L" chosen");
  wizard.ClickOn(IDC_SELPATHNEXTBTN);
  return true;
}

bool InstallThroughWizard(Wizard& wizard, const std::wstring& driveRoot) {
  return StartInstall(wizard, driveRoot) && wizard.WaitForPage(IDC_FINISHTS, 120000);
}

void Announce(const std::wstring& step) {
  // One counter for the whole process, so each step's request and done files have distinct names.
  static int number = 0;
  ++number;
  std::printf("STEP %d: %s\n", number, ToUtf8(step).c_str());
  std::fflush(stdout);
  // A demo takes a screenshot of each step: it watches this folder for a
  // request and answers with a file of its own once the picture is taken.
  const std::wstring sync = EnvironmentValue(L"QARN_TOUR_SYNC");
  if (sync.empty()) return;
  Sleep(400);  // let the page finish painting
  const std::wstring request = sync + L"\\" + std::to_wstring(number) + L".req";
  WriteUtf8(request, step);
  const std::wstring done = sync + L"\\" + std::to_wstring(number) + L".done";
  // Goes on after 15 s even if no answer came.
  WaitUntil([&] { return FileExists(done); }, 15000);
}

}  // namespace e2e
