#pragma once
// Shared by the removal tests: a window stand-in that records what the run
// asks of it, descriptions written as JSON, and small disk helpers. Every
// test works under names holding its own token, so tests never meet.
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "package/PackageInfo.h"
#include "package/WindowMembers.h"
#include "uninstall/RemovalRun.h"

namespace removal_test {

// The drive of the test prefix that maps to a scratch folder (set up by the
// uninstall_map_test_drive fixture).
constexpr const wchar_t* kScratchDrive = L"U:";

// A name part no other test uses.
std::wstring UniqueToken();

// Every "{T}" of the text replaced by the token.
std::wstring WithToken(std::wstring text, const std::wstring& token);

// The record of a description; fails the test when it does not parse.
TPackageInfo Describe(const std::wstring& json);

std::wstring DesktopFolder();
std::wstring ProgramsFolder();

bool IsFile(const std::wstring& path);
bool IsFolder(const std::wstring& path);
// Writes a small file, creating its folders.
void MakeFile(const std::wstring& path, const std::string& content = "canary");
void MakeFolder(const std::wstring& path);
void RemoveIfPresent(const std::wstring& path);

// Everything below the folder's entries whose names hold the token, by path
// relative to the folder; folders end in a backslash.
std::set<std::wstring> TreeWithToken(const std::wstring& folder, const std::wstring& token);

// What the uninstall window would be for `removeArgument`, recording the
// run's requests in order: "hide", "next page", "show", "warn: <text>",
// "message: <text>".
class RecordingWindow : public RemovalRunWindow {
 public:
  // The window's members are the product's own for `removeArgument`.
  RecordingWindow(const TPackageInfo& info, const std::wstring& removeArgument);

  HWND Handle() const override { return nullptr; }
  void HideWindow() override { journal.push_back(L"hide"); }
  void ShowWindowAgain() override { journal.push_back(L"show"); }
  void NextPage() override { journal.push_back(L"next page"); }
  std::wstring Expand(const std::wstring& templateText) const override;
  void Warn(const std::wstring& text) override { journal.push_back(L"warn: " + text); }
  void ShowPlainMessage(const std::wstring& text) override {
    journal.push_back(L"message: " + text);
  }

  // Texts that expand to nothing, as the lookup of a special folder that
  // failed would give.
  std::set<std::wstring> lostFolders;
  std::vector<std::wstring> journal;

 private:
  const TPackageInfo& info_;
  WindowMembers members_;
};

// The journal of a run that went through without a word.
std::vector<std::wstring> QuietRun();

// The current folder for one scope.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::wstring& folder);
  ~CurrentFolder();
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::wstring previous_;
};

// Fails the test unless the scratch drive is mapped.
void ExpectScratchDrive();

}  // namespace removal_test
