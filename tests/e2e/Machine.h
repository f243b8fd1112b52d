#pragma once
// The machine the scenarios play on: C: the system, D: the sample disc
// (setup.exe at its root), E: a data drive. Every scenario starts from a
// clean machine: E: empty, nothing of ours on the desktop or in the Start
// menu, no logs, no markers.
#include <string>

#include "e2e/driver/Disk.h"
#include "e2e/driver/Wizard.h"

namespace e2e {

inline const std::wstring kDiscSetup = L"D:\\setup.exe";
// The sample disc's package (examples/sample-disc/qarn.mdb).
inline const std::wstring kSampleFolder = L"禾嶺數學五上";
inline const std::wstring kSampleTitle = L"國小數學五上";
inline const std::wstring kSampleCaption = L"禾嶺國小數學五年級上學期 電子教科書";
inline const std::wstring kSampleEBook = L"禾嶺電子書.exe";
inline const std::wstring kSampleEBookShortcut = L"國小數學五上電子書";
inline const std::wstring kSampleRemoveShortcut = L"移除數學五上電子課本.lnk";

std::wstring Desktop();
std::wstring Programs();
std::wstring Profile();

void ResetMachine();

// A disc folder D:\cases\<name>\ holding setup.exe and, unless the
// description is null, a qarn.mdb with that text (UTF-8 with a BOM).
// Returns the path of its setup.exe.
std::wstring MakeCase(const std::wstring& name, const wchar_t* description);

// The stand-in programs leave <program file name>.txt here when started.
std::wstring MarkerFolder();
bool WaitForMarker(const std::wstring& programFileName, unsigned milliseconds);
std::wstring MarkerText(const std::wstring& programFileName);

// From the welcome page: install, choose `driveRoot` (for example E:\),
// press next. False when a page or the drive did not come.
bool StartInstall(Wizard& wizard, const std::wstring& driveRoot);
// The same, then waits for the finish page.
bool InstallThroughWizard(Wizard& wizard, const std::wstring& driveRoot);
int DriveIndex(Wizard& wizard, const std::wstring& driveRoot);

// A variable of the driver's environment (Wine hands on the Unix one); empty
// when unset.
std::wstring EnvironmentValue(const wchar_t* name);

// Tells what the driver is doing; a demo takes a screenshot at each step.
void Announce(const std::wstring& step);

}  // namespace e2e
