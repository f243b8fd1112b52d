#pragma once
// The publisher's check tool, apart from its entry point:
//   qarncheck dump FOLDER
//   qarncheck expand FOLDER [--uninstall] [--app-path TEXT] [--install-drive TEXT] TEMPLATE...
//   qarncheck plan DISC_FOLDER [--drive E:] [--json]
//   qarncheck disc FOLDER IMAGE.iso [--setup SETUP.EXE] [--label TEXT] [--sign CERT.p12 --password-file FILE]
//                  [--timestamp URL] [--drive E:]
//   qarncheck --help
#include <string>
#include <vector>

#include "qarncheck/PublisherPlan.h"

enum QarnCheckExit {
  kCheckOk = 0,
  kCheckLoadFailure = 1,  // no JSON object could be read from FOLDER's qarn.mdb
  kCheckLoadError = 2,    // the load raised an error (e.g. a folder holding a double quote)
  kCheckUsage = 64,
};

struct QarnCheckOutput {
  std::string out;  // UTF-8
  std::string err;  // UTF-8
};

// Exit status of plan.
enum PlanExit {
  kPlanClean = 0,
  kPlanFindings = 1,
  kPlanNotLoaded = 2,
};

// `arguments` excludes the program name; `machine` is the machine a plan is
// made for.
int RunQarnCheck(const std::vector<std::wstring>& arguments, QarnCheckOutput& output,
                 const MachineFolders& machine = DefaultWindowsMachine());

// The problem and the usage on output.err; kCheckUsage.
int QarnCheckUsageError(QarnCheckOutput& output, const std::string& problem);
