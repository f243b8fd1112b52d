#pragma once
// What a disc will install and what its removal will delete, with everything
// suspicious in them: the result of `qarncheck plan`.
#include <string>
#include <vector>

struct PlanStep {
  std::string action;      // copy-file, copy-folder, delete, shortcut, log, start
  std::wstring path;       // what the step makes, deletes or starts
  std::wstring from;       // copies: the source on the disc
  std::wstring target;     // shortcuts: the program they start
  std::wstring arguments;  // shortcuts: their arguments
  std::wstring origin;     // the description's element, e.g. copy_files[2]
  std::wstring note;       // when the step happens ("if it is a file", "if the user ticks it")
  std::string kind;          // deletions: tree, file or empty-folder
  bool isDeletion = false;
  bool refused = false;     // deletions: the delete guard refuses it
  std::wstring refusal;     // the guard's reason
};

struct Finding {
  std::string code;      // missing-source, unknown-key, ...
  std::string severity;  // error or warning
  std::wstring element;  // the description's element it concerns
  std::wstring message;
  std::wstring path;     // where one applies
};

struct PublisherPlan {
  std::wstring installDrive;
  std::wstring installFolder;
  std::vector<PlanStep> install;
  std::vector<PlanStep> removal;
  std::vector<Finding> findings;
};

// The folders of the machine a plan is made for.
struct MachineFolders {
  std::wstring desktop;   // CSIDL_DESKTOPDIRECTORY
  std::wstring programs;  // CSIDL_PROGRAMS
  // The folders the delete guard keeps (system and profile folders).
  std::vector<std::wstring> mustSurvive;
  // Shown by name (<Desktop>\...) rather than as a path of this machine.
  bool showByName = false;
};

// A default Windows installation (C:\Windows, C:\Program Files, the profile of
// a user named "User"...), for a plan made away from Windows.
MachineFolders DefaultWindowsMachine();
