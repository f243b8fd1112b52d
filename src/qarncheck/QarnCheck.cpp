/*
 * Parses the qarncheck command line and runs dump, expand or plan, with disc dispatched too.
 * Output goes into QarnCheckOutput's out and err strings, never to streams, and the exit status is
 * returned. Each command loads the description with LoadDescriptionOf, then maps that load's exit
 * code onto its own scheme. plan turns the loaded record into a PublisherPlan through PlanOfFolder
 * and renders it with PlanOutput. Every usage error appends the problem and the full usage to err
 * and returns kCheckUsage.
 */
#include "qarncheck/QarnCheck.h"

#include <cwctype>
#include <filesystem>
#include <optional>
#include <system_error>

#include "package/CombinePath.h"
#include "package/Expand.h"
#include "package/LoadSequence.h"
#include "package/PackageInfo.h"
#include "package/WindowMembers.h"
#include "base/Utf.h"
#include "package/TextFile.h"
#include "qarncheck/DiscCommand.h"
#include "qarncheck/DiscFiles.h"
#include "qarncheck/FolderPlan.h"
#include "qarncheck/PlanOutput.h"
#include "qarncheck/RecordJson.h"

namespace {

// Printed to out by --help and to err after every usage error. Its exit statuses for dump, expand
// and plan are the values of QarnCheckExit and PlanExit.
const char kUsage[] =
    "usage: qarncheck dump FOLDER\n"
    "       qarncheck expand FOLDER [--uninstall] [--app-path TEXT] [--install-drive TEXT]"
    " TEMPLATE...\n"
    "       qarncheck plan DISC_FOLDER [--drive E:] [--json]\n"
    "       qarncheck disc FOLDER IMAGE.iso [--setup SETUP.EXE] [--label TEXT]\n"
    "                      [--sign CERT.p12 --password-file FILE [--timestamp URL]] [--drive E:]\n"
    "       qarncheck --help\n"
    "\n"
    "dump    loads FOLDER\\qarn.mdb as the wizards do and prints the record as JSON.\n"
    "expand  prints each TEMPLATE expanded as the install window would (app path FOLDER\n"
    "        with a trailing backslash, CD drive its first two characters or, for a\n"
    "        \\\\server\\share folder, the folder itself, install drive C:) or, with\n"
    "        --uninstall, as the uninstall window would (app path FOLDER,\n"
    "        no CD drive, install drive its first two characters). --app-path stands\n"
    "        for the window's own folder instead: the members are derived from it as\n"
    "        the window derives them, CD drive and (--uninstall) install drive too;\n"
    "        the description is still read from FOLDER. --install-drive overrides the\n"
    "        install drive. Put -- before templates that begin with --.\n"
    "plan    shows what the disc in DISC_FOLDER (standing for D:\\) installs to the drive a\n"
    "        user chooses (default C:), what its removal deletes, and everything suspicious\n"
    "        in them; --json prints one JSON object instead.\n"
    "disc    checks FOLDER as plan does, then makes IMAGE.iso (ISO 9660 with Joliet) of it\n"
    "        with setup.exe at its root (--setup, else the Windows Release build beside this\n"
    "        qarncheck's build), signed with --sign, an autorun.inf unless FOLDER has one,\n"
    "        labelled --label or the description's folder; then reads it back. Linux build only.\n"
    "\n"
    "Exit status: 0 loaded, 1 no JSON object could be read, 2 the load raised an error,\n"
    "64 bad arguments. plan: 0 no findings, 1 findings, 2 the description cannot be loaded.\n"
    "disc: 0 the image is ready, 1 an error finding or a failed check (no image written),\n"
    "2 the description cannot be loaded.\n";

int UsageError(QarnCheckOutput& output, const std::string& problem) {
  return QarnCheckUsageError(output, problem);
}

// Arguments are the command plus exactly one FOLDER. The record is printed only on kCheckOk, but
// the load's exit code is returned either way.
int Dump(const std::vector<std::wstring>& arguments, QarnCheckOutput& output) {
  if (arguments.size() != 2) return UsageError(output, "dump takes exactly one FOLDER");
  const LoadedDescription loaded = LoadDescriptionOf(arguments[1], output);
  if (loaded.exitCode == kCheckOk) output.out += RecordJson(loaded.info) + "\n";
  return loaded.exitCode;
}

int Expand(const std::vector<std::wstring>& arguments, QarnCheckOutput& output) {
  if (arguments.size() < 2) return UsageError(output, "expand needs a FOLDER");
  const std::wstring& folder = arguments[1];
  bool uninstall = false;
  std::optional<std::wstring> appPath;
  std::optional<std::wstring> installDrive;
  std::size_t next = 2;
  // Options end at the first argument not starting with "--". A lone "--" is consumed and also
  // ends them, so in "expand F --uninstall -- --x" the template is "--x".
  for (; next < arguments.size(); ++next) {
    const std::wstring& option = arguments[next];
    if (option.compare(0, 2, L"--") != 0) break;
    if (option == L"--") {
      ++next;
      break;
    }
    if (option == L"--uninstall") {
      uninstall = true;
    } else if (option == L"--app-path" || option == L"--install-drive") {
      // Both options take the following argument; the ternary picks which optional receives it,
      // and a repeat overwrites the earlier value.
      if (next + 1 == arguments.size()) return UsageError(output, WideToUtf8(option) + " needs a TEXT");
      (option == L"--app-path" ? appPath : installDrive) = arguments[++next];
    } else {
      return UsageError(output, "unknown option " + WideToUtf8(option));
    }
  }
  if (next == arguments.size()) return UsageError(output, "expand needs at least one TEMPLATE");

  // The members each window sets from its own folder before it loads its description.
  const auto membersFor = [uninstall](const std::wstring& windowFolder) {
    return uninstall ? UninstallWindowMembers(windowFolder) : InstallWindowMembers(windowFolder);
  };
  // The description is always read from the app path derived from FOLDER, never from --app-path.
  LoadedDescription loaded = LoadDescriptionOf(membersFor(folder).appPath, output);
  // Only a load error stops here. kCheckLoadFailure still expands with whatever the record holds
  // and is returned at the end.
  if (loaded.exitCode == kCheckLoadError) return loaded.exitCode;
  // A window started elsewhere derives every member from there, [CD] of a share included.
  WindowMembers members = membersFor(appPath ? *appPath : folder);
  // Applied after derivation, so --install-drive wins over the drive derived from either folder.
  if (installDrive) members.installDrive = *installDrive;
  const ExpansionContext context = members.With(&loaded.info);

  // Each remaining template is expanded and printed on its own line, in argument order.
  for (; next < arguments.size(); ++next) {
    output.out += WideToUtf8(ExpandPlaceholders(arguments[next], context)) + "\n";
  }
  return loaded.exitCode;
}


// Options and the folder may come in any order. A second folder or an unknown "--" option is a
// usage error, and --drive is normalised by DriveOption, whose empty result means the value is
// rejected.
int Plan(const std::vector<std::wstring>& arguments, QarnCheckOutput& output, const MachineFolders& machine) {
  std::optional<std::wstring> folder;
  std::wstring drive = L"C:";
  bool json = false;
  for (std::size_t next = 1; next < arguments.size(); ++next) {
    const std::wstring& argument = arguments[next];
    if (argument == L"--json") {
      json = true;
    } else if (argument == L"--drive") {
      if (next + 1 == arguments.size()) return UsageError(output, "--drive needs a drive such as E:");
      drive = DriveOption(arguments[++next]);
      if (drive.empty()) return UsageError(output, "--drive takes a drive letter and a colon, such as E:");
    } else if (argument.compare(0, 2, L"--") == 0 || folder) {
      return UsageError(output, "unexpected argument " + WideToUtf8(argument));
    } else {
      folder = argument;
    }
  }
  if (!folder) return UsageError(output, "plan needs a DISC_FOLDER");
  std::error_code error;
  // The error_code overload reports a missing or unreadable folder without throwing; either case
  // exits kPlanNotLoaded before any load.
  if (!std::filesystem::is_directory(MachinePath(*folder), error)) {
    output.err += "qarncheck: " + WideToUtf8(*folder) + " is not a folder\n";
    return kPlanNotLoaded;
  }
  const LoadedDescription loaded = LoadDescriptionOf(*folder, output);
  // Any failed load maps to kPlanNotLoaded (2), because plan's status 1 means findings, not a load
  // failure.
  if (loaded.exitCode != kCheckOk) return kPlanNotLoaded;

  const PublisherPlan plan = PlanOfFolder(loaded.info, PlanRequest{*folder, drive, machine, {}});
  output.out += json ? PlanJson(plan, machine) : PlanText(plan, machine);
  // Any finding, a warning included, gives status 1.
  return plan.findings.empty() ? kPlanClean : kPlanFindings;
}

}  // namespace

int QarnCheckUsageError(QarnCheckOutput& output, const std::string& problem) {
  output.err += "qarncheck: " + problem + "\n" + kUsage;
  return kCheckUsage;
}

// arguments[0] is the command. --help and -h print the usage to out with status 0, and an empty
// list or unknown command is a usage error.
int RunQarnCheck(const std::vector<std::wstring>& arguments, QarnCheckOutput& output,
                 const MachineFolders& machine) {
  if (arguments.empty()) return UsageError(output, "no command given");
  const std::wstring& command = arguments[0];
  if (command == L"--help" || command == L"-h") {
    output.out += kUsage;
    return kCheckOk;
  }
  if (command == L"dump") return Dump(arguments, output);
  if (command == L"expand") return Expand(arguments, output);
  if (command == L"plan") return Plan(arguments, output, machine);
  if (command == L"disc") return Disc(arguments, output, machine);
  return UsageError(output, "unknown command " + WideToUtf8(command));
}
