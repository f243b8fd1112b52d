/*
 * Table tests for cutting the program name off a command line and for deciding, from what is left,
 * whether the uninstall wizard runs and with which folder.
 */
#include "app/ModeSelection.h"

#include <gtest/gtest.h>

namespace {

struct ArgumentsCase {
  const wchar_t* commandLine;
  const wchar_t* arguments;
};

TEST(ArgumentsFromCommandLine, DropsProgramNameAndFollowingBlanks) {
  // A quoted name ends at its closing quote, and blanks and tabs after the name are dropped.
  // Blanks inside or at the end of the arguments stay as they are.
  const ArgumentsCase cases[] = {
      {L"setup.exe", L""},
      {L"setup.exe remove C:\\X", L"remove C:\\X"},
      {L"\"D:\\My Disc\\setup.exe\" remove C:\\X", L"remove C:\\X"},
      {L"\"D:\\My Disc\\setup.exe\"remove C:\\X", L"C:\\X"},  // the name runs to a blank
      {L"setup.exe \t  \tremove C:\\X", L"remove C:\\X"},
      {L"\"setup.exe\"", L""},
      {L"setup.exe remove  C:\\X ", L"remove  C:\\X "},
      {L"", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ArgumentsFromCommandLine(c.commandLine), c.arguments) << c.commandLine;
  }
}

struct ModeCase {
  const wchar_t* arguments;
  bool uninstall;
  const wchar_t* removeArgument;
};

TEST(SelectMode, RemoveWordDecidesTheWizard) {
  // Only a lower-case "remove" followed by one space selects uninstall; a tab or a bare "remove"
  // does not. The argument is whatever follows the first "remove ", so "/q remove C:\X" gives
  // "C:\X", and "remove  C:\X" keeps one leading blank. Quotes are stripped only when one pair
  // wraps the whole rest.
  const ModeCase cases[] = {
      {L"", false, L""},
      {L"remove C:\\Books\\Math", true, L"C:\\Books\\Math"},
      {L"remove", false, L""},
      {L"Remove C:\\X", false, L""},
      {L"REMOVE C:\\X", false, L""},
      {L"remove ", true, L""},
      {L"remove  C:\\X", true, L" C:\\X"},
      {L"remove C:\\Books\\", true, L"C:\\Books\\"},
      {L"/q remove C:\\X", true, L"C:\\X"},
      {L"remove D:\\remove me", true, L"D:\\remove me"},  // the first "remove " counts
      {L"remove\tC:\\X", false, L""},
      // One pair of quotes around the whole folder is Windows' quoting, not part of it.
      {L"remove \"C:\\My Books\"", true, L"C:\\My Books"},
      {L"remove \"C:\\My Books\\\"", true, L"C:\\My Books\\"},
      {L"remove \"\"", true, L""},
      {L"/q remove \"C:\\X\"", true, L"C:\\X"},
      {L"remove \"\"C:\\X\"\"", true, L"\"C:\\X\""},
      // Anything short of a pair around all of it stays as written.
      {L"remove \"", true, L"\""},
      {L"remove \"C:\\X", true, L"\"C:\\X"},
      {L"remove C:\\X\"", true, L"C:\\X\""},
      {L"remove  \"C:\\X\"", true, L" \"C:\\X\""},
      {L"remove \"C:\\X\" ", true, L"\"C:\\X\" "},
      {L"remove C:\\\"a\"", true, L"C:\\\"a\""},
  };
  for (const auto& c : cases) {
    // Streaming the arguments names the failing case in the test output.
    const ModeDecision d = SelectMode(c.arguments);
    EXPECT_EQ(d.uninstall, c.uninstall) << c.arguments;
    EXPECT_EQ(d.removeArgument, c.removeArgument) << c.arguments;
  }
}

}  // namespace
