/*
 * Carries out an install plan against a window and records what happened. The plan is built once
 * in the constructor, from the window's members and the desktop and Programs folders. Run hides
 * the window, then steps through the plan. number_ tracks the current stage, so an exception is
 * logged with where it stopped. Afterwards the window is shown again, and the collected log lines
 * are written to a file, with a warning when the log holds failures or could not be written.
 */
#include "install/InstallationRun.h"

#include <shlobj.h>

#include <exception>

#include "base/QarnError.h"
#include "install/InstallLog.h"
#include "install/InstallPlan.h"
#include "package/CombinePath.h"
#include "sysops/FileSystem.h"
#include "sysops/Qarnfileop.h"

namespace {

using Number = InstallStepNumber;
using Condition = InstallStep::Condition;

// The two special folders are asked for once here, so every shortcut step of the plan uses the
// same ones.
InstallSetting SettingOf(const InstallRunWindow& window) {
  InstallSetting setting;
  setting.window = window.Members();
  setting.desktopFolder = GetSpecialFolderPath(window.Handle(), CSIDL_DESKTOPDIRECTORY);
  setting.programsFolder = GetSpecialFolderPath(window.Handle(), CSIDL_PROGRAMS);
  return setting;
}

// Carries out the plan's steps, one function per kind of step, in the plan's
// order; each step's condition is asked when its turn comes.
class InstallationRun {
 public:
  // The plan is made from the window's members at construction, so the drive must already be set
  // on the window when a run is created.
  InstallationRun(const TPackageInfo& info, InstallRunWindow& window)
      : window_(window), plan_(PlanInstallation(info, SettingOf(window))) {}

  void Run() {
    window_.HideWindow();
    RunProtectedSection();
    // The window is back before the log is written, so any warning box shows over it.
    window_.ShowWindowAgain();
    WriteLogAndTellUser();
  }

 private:
  void RunProtectedSection() {
    try {
      number_ = Number::kEntered;
      // A fresh log each time the protected section runs, so lines from an earlier run never carry
      // over.
      log_ = InstallLog();
      number_ = Number::kLogEmptied;
      // A step that throws ends the loop; the catch below logs the number_ it reached and the
      // remaining steps are not carried out.
      for (const InstallStep& step : plan_.steps) CarryOut(step);
      // The planned stop is logged only after every step planned before it has been carried out,
      // and kListsDone is then never reached.
      if (plan_.stop) {
        LogError(plan_.stop->number, plan_.stop->message);
        return;
      }
      number_ = Number::kListsDone;
    } catch (const std::exception&) {
      LogError(number_, CurrentExceptionMessage());
    }
  }

  void LogError(Number number, const std::wstring& message) {
    // AddFailure sets the failure flag, so every error line leads to a warning once the log is
    // written. The last file-operation text fills in when the message is empty.
    log_.AddFailure(InstallErrorLine(static_cast<int>(number), message, GetFileOpLastError()));
  }

  void CarryOut(const InstallStep& step) {
    number_ = step.entryNumber;
    switch (step.kind) {
      case InstallStep::Kind::kCopyFile:
        CopyFileStep(step);
        break;
      case InstallStep::Kind::kCopyFolder:
        CopyFolderStep(step);
        break;
      case InstallStep::Kind::kDelete:
        DeleteStep(step);
        break;
      case InstallStep::Kind::kShortcut:
        ShortcutStep(step);
        break;
    }
  }

  void CopyFileStep(const InstallStep& step) {
    const std::wstring& source = step.source;
    const std::wstring& destination = step.target;
    // File steps have no kNever case: an empty side or a missing source is logged as missing and
    // nothing is copied.
    if (source.empty() || destination.empty() || !FileExists(source)) {
      // A file the package lists but the disc lacks is not installed: the user must hear of it.
      log_.AddFailure(MissingFileLine(source, destination));
    } else {
      number_ = Number::kFileChecked;
      // The destination's folder is created first, since the copy needs it to exist.
      ForceDirectories(ExtractFilePath(destination));
      // Only a whole copy takes a file's place: a full disk never leaves a broken or spoiled file.
      if (CopyFileWhole(source, destination)) {
        log_.Add(FileCopyLine(source, destination, true));
      } else {
        log_.AddFailure(FileCopyLine(source, destination, false));
      }
    }
    number_ = Number::kFileDone;
  }

  void CopyFolderStep(const InstallStep& step) {
    const std::wstring& source = step.source;
    const std::wstring& destination = step.target;
    // A passed-over folder step logs nothing but still lets messages through and reaches
    // kFolderDone.
    if (step.condition != Condition::kNever) {
      if (!DirectoryExists(source)) {
        // A folder the package lists but the disc lacks is not installed: the user must hear of it.
        log_.AddFailure(MissingFolderLine(source, destination));
      } else {
        number_ = Number::kFolderChecked;
        ForceDirectories(destination);
        // Any non-zero result counts as a failed copy; the reason is taken from the file
        // operations' last error text.
        if (ShellCopyTree(source, destination, window_.Handle()) != 0) {
          log_.AddFailure(FolderCopyFailedLine(source, destination, GetFileOpLastError()));
        }
      }
    }
    // Lets the application handle pending messages between folder entries while the copies run.
    window_.ProcessMessages();
    number_ = Number::kFolderDone;
  }

  void DeleteStep(const InstallStep& step) {
    number_ = Number::kDeletePathRead;
    // A wildcard path returns before the guard is asked, leaving number_ at kDeletePathRead and
    // skipping ProcessMessages.
    if (step.condition == Condition::kNever) return;
    // Only a refusal is logged, and through Add, so a refused path alone does not count as a run
    // error.
    if (ShellDeletePath(step.target, window_.Handle()) == kDeleteRefused) {
      log_.Add(DeletionRefusedLine(step.target, GetFileOpLastError()));
    }
    window_.ProcessMessages();
    number_ = Number::kDeleteDone;
  }

  void ShortcutStep(const InstallStep& step) {
    std::wstring linkFile = step.target;
    // The group is tested at run time. When it is missing, each level of the chain is made only if
    // absent, and the link goes to targetWhenMade.
    if (!DirectoryExists(step.group.folder)) {
      for (const std::wstring& folder : step.group.made) {
        if (!DirectoryExists(folder)) CreateDirectoryW(folder.c_str(), nullptr);
      }
      linkFile = step.targetWhenMade;
    }
    CreateShellLink(step.source, step.workingFolder, linkFile, step.arguments);
  }

  // Whatever happens here, the user goes on to the finish page.
  void WriteLogAndTellUser() {
    // No lines means no file and no warning.
    if (log_.Empty()) return;
    // where names the folder until the file name is added, so a failure in ForceDirectories names
    // the folder in the warning and a later failure names the file.
    std::wstring where = plan_.logFolder;
    bool written = false;
    try {
      ForceDirectories(where);
      SYSTEMTIME now{};
      GetLocalTime(&now);
      where = CombinePath(where, LogFileName(now));
      written = WriteLogFile(where, log_.Lines());
    } catch (const std::exception&) {
      written = false;
    }
    // An unwritten log is always reported and tells whether the run had errors. A written log is
    // reported only when it holds a failure.
    if (!written) {
      window_.Warn(LogNotWrittenWarning(where, log_.HasFailures()));
    } else if (log_.HasFailures()) {
      window_.Warn(InstallErrorsWarning(where));
    }
  }

  InstallRunWindow& window_;
  const InstallPlan plan_;
  InstallLog log_;
  Number number_ = Number::kEntered;
};

}  // namespace

// Each call builds its own run, so the plan and log belong to that one installation.
void RunInstallationFor(const TPackageInfo& info, InstallRunWindow& window) {
  InstallationRun(info, window).Run();
}
