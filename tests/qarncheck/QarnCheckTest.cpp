/*
 * Runs the qarncheck program as a separate process and checks its commands against a description
 * written into a temporary disc folder. dump prints the loaded record as JSON, expand substitutes
 * bracketed members into each further argument as the install or uninstall window would, and wrong
 * arguments print the usage text. Each case reads the exit code, stdout and stderr from
 * RunQarnCheckProcess. The tests expect exit 0 on success, 1 when the description is missing
 * (output may still appear), 2 for a path holding a quote, and 64 for wrong usage.
 */
#include <gtest/gtest.h>

#include "package/JsonTree.h"
#include "support/TempFolder.h"
#include "qarncheck/Process.h"

namespace {

// The description starts with a UTF-8 byte order mark, uses CRLF line ends, holds required_size as
// the string "3", and mixes an object with a bare string in copy_files, so the dump tests see how
// each shape is reported.
const char kDescription[] =
    "\xEF\xBB\xBF{\r\n"
    "  \"title\": \"\xE6\x95\xB8\xE5\xAD\xB8/\xE6\x9D\xBE\xE5\xB5\x90\",\r\n"  // 數學/松嵐
    "  \"folder\": \"Math\",\r\n"
    "  \"required_size\": \"3\",\r\n"
    "  \"copy_files\": [ {\"from_file\": \"[CD]/a.txt\",\r\n"
    "                     \"to_file\": \"[driver]/[folder]/a.txt\"}, \"plain\" ],\r\n"
    "  \"font_installer\": {\"exe_file\": \"f.exe\", \"exe_show\": true}\r\n"
    "}\r\n";

// Ends every line, the last included, with "\n" as the program's output does; an empty list gives
// "".
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\n";
  return text;
}

// What the expansion makes of a path: every slash a backslash.
std::string Expanded(std::wstring path) {
  // For example "/tmp/q\" becomes "\tmp\q\"; the result is UTF-8 to match the program's output
  // bytes.
  for (auto& c : path) {
    if (c == L'/') c = L'\\';
  }
  return WideToUtf8(path);
}

class QarnCheck : public ::testing::Test {
 protected:
  // Each test gets a fresh disc folder holding kDescription as qarn.mdb and a second folder with
  // nothing in it.
  QarnCheck() { disc.Write(L"qarn.mdb", kDescription); }
  TempFolder disc;
  TempFolder empty;
};

TEST_F(QarnCheck, DumpPrintsTheRecordAsJson) {
  const ProcessResult result = RunQarnCheckProcess({L"dump", disc.Path()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::optional<JsonValue> record = ParseJsonText(result.out);
  ASSERT_TRUE(record.has_value()) << result.out;
  // The member order is fixed by the program, not by the description: members the description
  // lacks, such as app_caption, still appear.
  EXPECT_EQ(record->names,
            (std::vector<std::string>{"app_caption", "title", "ebook_sc", "folder", "ebook_exe",
                                      "open_ebook", "ebook_sc_caption", "font_installer", "required_size",
                                      "copy_files", "copy_folders", "del_folders", "desktop_sc",
                                      "startmenu_sc", "exe_name", "exe_name_on_ui", "install_exe_name",
                                      "install_exe_name_on_ui"}));
  EXPECT_EQ(record->Member("title")->text, "\xE6\x95\xB8\xE5\xAD\xB8/\xE6\x9D\xBE\xE5\xB5\x90");
  EXPECT_EQ(record->Member("ebook_sc")->text, "\xE7\xA6\xBE\xE5\xB6\xBA\xE9\x9B\xBB\xE5\xAD\x90"
                                              "\xE6\x95\x99\xE7\xA7\x91\xE6\x9B\xB8");  // the default
  // The string "3" comes back as a number, 3 × 1024³ = 3221225472.
  EXPECT_EQ(record->Member("required_size")->kind, JsonValue::Kind::Number);
  EXPECT_EQ(record->Member("required_size")->text, "3221225472");
  // Nested objects are reported as compact JSON text inside a string, with the description's
  // whitespace dropped.
  EXPECT_EQ(record->Member("font_installer")->text, "{\"exe_file\":\"f.exe\",\"exe_show\":true}");
  const JsonValue& copyFiles = *record->Member("copy_files");
  ASSERT_EQ(copyFiles.items.size(), 2u);
  EXPECT_EQ(copyFiles.items[0].text, "{\"from_file\":\"[CD]/a.txt\",\"to_file\":\"[driver]/[folder]/a.txt\"}");
  // A bare string in the array is kept as its own text, not as quoted JSON.
  EXPECT_EQ(copyFiles.items[1].text, "plain");
  // del_folders is absent from the description yet is dumped as an array.
  EXPECT_EQ(record->Member("del_folders")->kind, JsonValue::Kind::Array);
}

TEST_F(QarnCheck, DumpReportsLoadFailuresAndLoadErrors) {
  // With no description the dump fails with exit 1, nothing on stdout and a single-line message:
  // the only newline is the last byte.
  const ProcessResult missing = RunQarnCheckProcess({L"dump", empty.Path()});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, "");
  ASSERT_FALSE(missing.err.empty());
  EXPECT_EQ(missing.err.find('\n'), missing.err.size() - 1) << missing.err;

  // A path wrapped in quotes is refused with exit 2 and a fixed message, with nothing on stdout.
  const ProcessResult quoted = RunQarnCheckProcess({L"dump", L"\"" + disc.Path() + L"\""});
  EXPECT_EQ(quoted.exitCode, 2);
  EXPECT_EQ(quoted.out, "");
  EXPECT_EQ(quoted.err, "Invalid characters in path\n");
}

TEST_F(QarnCheck, ExpandUsesTheInstallWindowsMembers) {
  // --app-path sets [app_path] as given; with no install drive [driver] becomes C:, slashes become
  // backslashes, doubled brackets keep the outer pair, and the spaces round the quoted "[folder]"
  // are dropped while its quotes stay.
  const ProcessResult result = RunQarnCheckProcess(
      {L"expand", disc.Path(), L"--app-path", L"D:\\Setup\\", L"[app_path]", L"[driver]/[folder]/a.txt",
       L"在桌面建立[[title]]捷徑", L"  \"[folder]\"  "});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, Lines({"D:\\Setup\\", "C:\\Math\\a.txt",
                               "\xE5\x9C\xA8\xE6\xA1\x8C\xE9\x9D\xA2\xE5\xBB\xBA\xE7\xAB\x8B"  // 在桌面建立
                               "[\xE6\x95\xB8\xE5\xAD\xB8\\zo]"                                // [數學\zo]
                               "\xE6\x8D\xB7\xE5\xBE\x91",                                     // 捷徑
                               "\"Math\""}));

  // Without overrides the app path is FOLDER with a backslash and [CD] its first two characters.
  const std::wstring appPath = disc.Path() + L"\\";
  // For a disc at C:\Temp\q the expected lines are "C:" then "C:\Temp\q\".
  const std::string expected = Expanded(appPath.substr(0, 2)) + "\n" + Expanded(appPath) + "\n";
  EXPECT_EQ(RunQarnCheckProcess({L"expand", disc.Path(), L"[CD]", L"[app_path]"}).out, expected);
}

TEST_F(QarnCheck, ExpandDerivesEveryMemberFromTheAppPathAsTheWindowDoes) {
  // With a drive-letter app path [CD] is that drive and [driver] stays C:; with --uninstall the
  // app path keeps no added backslash, [CD] is empty and [driver] is the app path's drive.
  const struct {
    std::vector<std::wstring> options;
    std::vector<std::string> appPathCdDriver;
  } cases[] = {
      // Started from a share, [CD] is the program's folder.
      {{L"--app-path", L"\\\\nas\\discs\\math5\\"},
       {"\\\\nas\\discs\\math5\\", "\\\\nas\\discs\\math5", "C:"}},
      {{L"--app-path", L"D:\\Setup"}, {"D:\\Setup\\", "D:", "C:"}},
      // The uninstall window's install drive follows its folder too.
      {{L"--uninstall", L"--app-path", L"F:\\Math"}, {"F:\\Math", "", "F:"}},
  };
  // Each case appends its options before the three members, so the output holds [app_path], [CD]
  // and [driver] on three lines in that order.
  for (const auto& tried : cases) {
    std::vector<std::wstring> arguments = {L"expand", disc.Path()};
    arguments.insert(arguments.end(), tried.options.begin(), tried.options.end());
    arguments.insert(arguments.end(), {L"[app_path]", L"[CD]", L"[driver]"});
    const ProcessResult result = RunQarnCheckProcess(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::string expected;
    for (const std::string& line : tried.appPathCdDriver) expected += line + "\n";
    EXPECT_EQ(result.out, expected);
  }
}

TEST_F(QarnCheck, ExpandUsesTheUninstallWindowsMembersWithUninstall) {
  // [CD] expands to nothing in the uninstall window, so the line starts with "|", and
  // --install-drive E: supplies [driver].
  const ProcessResult result = RunQarnCheckProcess(
      {L"expand", disc.Path(), L"--uninstall", L"--install-drive", L"E:", L"[CD]|[driver]/[folder]"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "|E:\\Math\n");

  // Without --install-drive, the uninstall [driver] is the disc folder's first two characters.
  const std::string drive = Expanded(disc.Path().substr(0, 2));
  EXPECT_EQ(RunQarnCheckProcess({L"expand", disc.Path(), L"--uninstall", L"[driver]"}).out, drive + "\n");
}

TEST_F(QarnCheck, DumpShowsQuotedWordsPlainAndTheDefaultEBookProgramInTheInstallFolder) {
  TempFolder quoted;
  // Escaped quotes in the title and in copy_files check that dump unescapes them in plain strings
  // but escapes them again inside compact object text.
  quoted.Write(L"qarn.mdb", std::string("\xEF\xBB\xBF") + u8R"({"title": "他說\"好\"", "folder": "Math",
      "copy_files": ["a\"b", {"to_file": "\"x\""}]})");
  const ProcessResult result = RunQarnCheckProcess({L"dump", quoted.Path()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::optional<JsonValue> record = ParseJsonText(result.out);
  ASSERT_TRUE(record.has_value()) << result.out;
  EXPECT_EQ(record->Member("title")->text, u8"他說\"好\"");
  // With no ebook_exe in the description, the default is a program under [driver]\[folder].
  EXPECT_EQ(record->Member("ebook_exe")->text, u8"[driver]\\[folder]\\禾嶺電子教科書.exe");
  const JsonValue& copyFiles = *record->Member("copy_files");
  ASSERT_EQ(copyFiles.items.size(), 2u);
  EXPECT_EQ(copyFiles.items[0].text, "a\"b");
  EXPECT_EQ(copyFiles.items[1].text, "{\"to_file\":\"\\\"x\\\"\"}");

  // Expanding the quoted title gives the quotes as written, unescaped.
  const ProcessResult expanded = RunQarnCheckProcess(
      {L"expand", quoted.Path(), L"--install-drive", L"E:", L"[title]", L"[driver]\\[folder]\\禾嶺電子教科書.exe"});
  ASSERT_EQ(expanded.exitCode, 0) << expanded.err;
  EXPECT_EQ(expanded.out, Lines({u8"他說\"好\"", u8"E:\\Math\\禾嶺電子教科書.exe"}));
}

TEST_F(QarnCheck, ExpandFromAShareKeepsTheServerNameInCdAndAppPath) {
  struct Case {
    const wchar_t* folder;
    const char* expected;
  };
  // A share folder, with or without a trailing backslash, becomes [CD] whole, while a drive folder
  // gives only its drive, here D:.
  const Case cases[] = {
      {L"\\\\nas\\discs", "\\\\nas\\discs\\book\n\\\\nas\\discs\\\n\\\\nas\\discs\n"},
      {L"\\\\nas\\discs\\math5\\",
       "\\\\nas\\discs\\math5\\book\n\\\\nas\\discs\\math5\\\n\\\\nas\\discs\\math5\n"},
      {L"D:\\math5", "D:\\book\nD:\\math5\\\nD:\n"},
  };
  for (const Case& c : cases) {
    // No description there: the expansion still runs, with the defaults.
    const ProcessResult result = RunQarnCheckProcess({L"expand", c.folder, L"[CD]/book", L"[app_path]", L"[CD]"});
    EXPECT_EQ(result.out, c.expected) << WideToUtf8(c.folder);
  }
}

TEST_F(QarnCheck, ExpandWithoutDescriptionUsesTheDefaultsAndSaysSo) {
  // "--" ends the options, so "--[folder]" is expanded as text; with no description [folder] takes
  // its default, the exit is 1 and stderr says the defaults were used.
  const ProcessResult result = RunQarnCheckProcess({L"expand", empty.Path(), L"--", L"--[folder]"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "--\xE7\xA6\xBE\xE5\xB6\xBA\xE9\x9B\xBB\xE5\xAD\x90\xE6\x95\x99\xE7\xA7\x91\xE6\x9B\xB8\n");
  EXPECT_FALSE(result.err.empty());

  // A path holding a quote gives exit 2 and no output at all.
  const ProcessResult quoted = RunQarnCheckProcess({L"expand", L"a\"b", L"[folder]"});
  EXPECT_EQ(quoted.exitCode, 2);
  EXPECT_EQ(quoted.out, "");
}

TEST_F(QarnCheck, HelpAndBadArguments) {
  // --help alone prints the usage text to stdout from its first byte and exits 0.
  const ProcessResult help = RunQarnCheckProcess({L"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("usage: qarncheck", 0), 0u) << help.out;

  // Each is wrong usage: no command, an unknown one, a missing or extra operand, expand with no
  // text to expand, a valueless --app-path or an unknown option; each must give exit 64, empty
  // stdout and the usage text on stderr.
  const std::vector<std::vector<std::wstring>> bad = {
      {},
      {L"check"},
      {L"dump"},
      {L"dump", disc.Path(), L"extra"},
      {L"expand"},
      {L"expand", disc.Path()},
      {L"expand", disc.Path(), L"--uninstall"},
      {L"expand", disc.Path(), L"--app-path"},
      {L"expand", disc.Path(), L"--bogus", L"[folder]"},
  };
  for (const auto& arguments : bad) {
    const ProcessResult result = RunQarnCheckProcess(arguments);
    EXPECT_EQ(result.exitCode, 64) << arguments.size();
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("usage: qarncheck"), std::string::npos);
  }
}

}  // namespace
