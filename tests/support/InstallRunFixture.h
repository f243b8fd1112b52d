#pragma once
// Drives the installation run on temporary folders: a stand-in for the install
// window, a workspace under the temp folder, a package folder name of the
// test's own (so the log folder C:\<folder> and the shortcuts are its own),
// and readers for what the run leaves behind.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "install/InstallationRun.h"
#include "package/Expand.h"
#include "package/PackageInfo.h"
#include "package/WindowMembers.h"

class FakeInstallWindow : public InstallRunWindow {
 public:
  // The window as the product makes it in appPath, once the select page has
  // chosen installDrive (E:).
  FakeInstallWindow(const TPackageInfo& info, const std::wstring& appPath, const std::wstring& installDrive);

  HWND Handle() const override { return nullptr; }
  void HideWindow() override { events.push_back(L"hide"); }
  void ShowWindowAgain() override { events.push_back(L"show"); }
  void ProcessMessages() override { ++messageRounds; }
  WindowMembers Members() const override { return members_; }
  std::wstring Expand(const std::wstring& templateText) const override {
    return ExpandPlaceholders(templateText, members_.With(&info_));
  }
  void Warn(const std::wstring& text) override;

  std::vector<std::wstring> events;  // "hide", "show", "warn"
  std::vector<std::wstring> warnings;
  int messageRounds = 0;

 private:
  const TPackageInfo& info_;
  WindowMembers members_;
};

struct ShortcutFields {
  std::wstring target;
  std::wstring workingDirectory;
  std::wstring arguments;
};

class InstallRunTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Parses the description (its `folder` becomes the test's own), runs the
  // installation for the chosen drive and keeps the window's record in window_.
  void Run(const std::wstring& descriptionJson, const std::wstring& installDrive = L"C:");
  // Run in two halves, for a test that looks at the record and window between.
  void Prepare(const std::wstring& descriptionJson, const std::wstring& installDrive = L"C:");
  void RunPrepared();

  // Workspace path of a relative name given with backslashes.
  std::wstring At(const std::wstring& relative) const { return workspace_ + L"\\" + relative; }
  void MakeFile(const std::wstring& relative, const std::string& content = "content") const;
  std::string FileText(const std::wstring& path) const;
  static bool Exists(const std::wstring& path);
  // The path and everything below it, as full paths; empty when it is missing.
  static std::set<std::wstring> Tree(const std::wstring& path);
  // Removes the path with everything in it, read-only files too.
  static void RemoveAll(const std::wstring& path);

  std::wstring LogFolder() const { return L"C:\\" + folder_; }
  std::vector<std::wstring> LogFiles() const;
  // The one log file of the run: its name, bytes and lines are checked here.
  std::vector<std::wstring> LogLines();
  std::wstring LogPath() const;

  static std::wstring DesktopFolder();
  static std::wstring ProgramsFolder();
  static ShortcutFields ReadShortcut(const std::wstring& linkFile);

  std::wstring workspace_;
  std::wstring folder_;
  TPackageInfo info_;
  std::unique_ptr<FakeInstallWindow> window_;
  std::wstring timeBefore_;
  std::wstring timeAfter_;
};

// The text of the error DescriptionEntry raises for an entry that is no object.
std::wstring NotAnObjectMessage(const std::wstring& entryText);
