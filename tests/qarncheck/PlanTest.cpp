// qarncheck plan, run as the publisher runs it: small discs that each hide
// one mistake, a clean one, bad input, and the sample disc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "base/Utf.h"
#include "package/JsonTree.h"
#include "qarncheck/Process.h"
#include "support/TempFolder.h"

#ifdef _WIN32
#include <windows.h>
#include <shlobj.h>
#endif

namespace {

// Where the plan puts a special folder: by name away from Windows, as this
// machine's path under it.
std::string SpecialFolder(const char* name) {
#ifdef _WIN32
  // MAX_PATH is the buffer size SHGetFolderPathW expects; any name other than Desktop selects the
  // Programs folder.
  wchar_t path[MAX_PATH] = {};
  const int csidl = std::string(name) == "Desktop" ? CSIDL_DESKTOPDIRECTORY : CSIDL_PROGRAMS;
  // On failure the empty text makes the later path comparisons fail instead of crashing.
  if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, 0, path))) return "";
  return WideToUtf8(path);
#else
  // Elsewhere the plan names the folder in angle brackets, so "Desktop" gives <Desktop>.
  return std::string("<") + name + ">";
#endif
}

// A disc holding a description and the files it names: everything but the
// one mistake it hides, so that no other finding can stand in for its own.
struct Disc {
  // Printed in failure messages to tell the discs apart.
  const char* name;
  const char* description;  // UTF-8 JSON
  // Paths relative to the disc folder, with / separating a subfolder.
  std::vector<const wchar_t*> files;
  std::vector<std::string> findings;  // "code [element]" of each, in the plan's order; none when clean
};

// One program the copies install; everything the clean disc lists is there.
const char kClean[] = R"({"title":"數學","folder":"禾嶺數學","ebook_sc":"數學電子書",
  "ebook_exe":"[driver]/[folder]/讀本.exe","required_size":"1","open_ebook":"讀本.exe",
  "copy_files":[{"from_file":"[app_path]/讀本.exe","to_file":"[driver]/[folder]/讀本.exe"}],
  "copy_folders":[{"from_folder":"[app_path]/book","to_folder":"[driver]/[folder]"}],
  "desktop_sc":[{"trg":"[driver]/[folder]/讀本.exe","shortcut_name":"數學.lnk"},
                {"trg":"[driver]/[folder]/book/index.html","shortcut_name":"禾嶺/課本.lnk"}],
  "startmenu_sc":[{"trg":"[driver]/[folder]/讀本.exe","shortcut_name":"[title].lnk"}]})";

// Both sources that the clean description copies, so every copy source exists.
const std::vector<const wchar_t*> kCleanFiles = {L"讀本.exe", L"book/index.html"};

// The clean disc must stay first and the profile-folder delete sixth, because later tests take
// them by index 0 and 6. Apart from the clean disc and the one whose source is missing, each disc
// ships a.exe and OpenEBook.exe.
const std::vector<Disc> kDiscs = {
    {"clean", kClean, kCleanFiles, {}},
    {"missing source", R"({"folder":"F","ebook_exe":"[driver]/[folder]/a.exe","required_size":"1",
      "copy_files":[{"from_file":"[app_path]/a.exe","to_file":"[driver]/[folder]/a.exe"}]})",
     {L"OpenEBook.exe"}, {"missing-source [copy_files[0]]"}},
    {"missing folder source", R"({"folder":"F","ebook_exe":"[driver]/[folder]/a.exe","required_size":"1",
      "copy_files":[{"from_file":"[app_path]/a.exe","to_file":"[driver]/[folder]/a.exe"}],
      "copy_folders":[{"from_folder":"[app_path]/book","to_folder":"[driver]/[folder]"}]})",
     {L"a.exe", L"OpenEBook.exe"}, {"missing-source [copy_folders[0]]"}},
    {"unknown top-level key", R"({"folder":"F","ebook_exe":"[driver]/[folder]/a.exe","required_size":"1",
      "copy_files":[{"from_file":"[app_path]/a.exe","to_file":"[driver]/[folder]/a.exe"}],"desktop_cs":[]})",
     {L"a.exe", L"OpenEBook.exe"}, {"unknown-key [desktop_cs]"}},
    {"unknown element key", R"({"folder":"F","ebook_exe":"[driver]/[folder]/a.exe","required_size":"1",
      "copy_files":[{"from_file":"[app_path]/a.exe","to_file":"[driver]/[folder]/a.exe","form_file":"x"}]})",
     {L"a.exe", L"OpenEBook.exe"}, {"unknown-key [copy_files[0].form_file]"}},
    {"element not an object", R"({"folder":"F","ebook_exe":"[driver]/[folder]/a.exe","required_size":"1",
      "copy_files":[{"from_file":"[app_path]/a.exe","to_file":"[driver]/[folder]/a.exe"},"a.exe"]})",
     {L"a.exe", L"OpenEBook.exe"}, {"not-an-object [copy_files[1]]"}},
    {"delete of a profile folder", R"({"folder":"F","ebook_exe":"[driver]/[folder]/a.exe","required_size":"1",
      "copy_files":[{"from_file":"[app_path]/a.exe","to_file":"[driver]/[folder]/a.exe"}],
      "del_folders":[{"del_folder":"C:/users"}]})",
     {L"a.exe", L"OpenEBook.exe"}, {"refused-delete [del_folders[0]]"}},
    {"no folder: the removal names the drive", R"({"folder":"","ebook_exe":"[driver]/a.exe",
      "required_size":"1","copy_files":[{"from_file":"[app_path]/a.exe","to_file":"[driver]/a.exe"}]})",
     {L"a.exe", L"OpenEBook.exe"}, {"refused-delete [folder]"}},
    {"a relative delete", R"({"folder":"F","ebook_exe":"[driver]/[folder]/a.exe","required_size":"1",
      "copy_files":[{"from_file":"[app_path]/a.exe","to_file":"[driver]/[folder]/a.exe"}],
      "del_folders":[{"del_folder":"temp"}]})",
     {L"a.exe", L"OpenEBook.exe"}, {"refused-delete [del_folders[0]]"}},
    {"a folder made outside", R"({"folder":"F","ebook_exe":"[driver]/[folder]/a.exe","required_size":"1",
      "copy_files":[{"from_file":"[app_path]/a.exe","to_file":"[driver]/[folder]/a.exe"},
                    {"from_file":"[app_path]/a.exe","to_file":"[driver]/Shared/x.exe"}]})",
     {L"a.exe", L"OpenEBook.exe"}, {"left-behind [copy_files[1]]"}},
    {"a shortcut to nothing", R"({"folder":"F","ebook_exe":"[driver]/[folder]/a.exe","required_size":"1",
      "copy_files":[{"from_file":"[app_path]/a.exe","to_file":"[driver]/[folder]/a.exe"}],
      "desktop_sc":[{"trg":"[driver]/[folder]/b.exe","shortcut_name":"b.lnk"}]})",
     {L"a.exe", L"OpenEBook.exe"}, {"shortcut-target-missing [desktop_sc[0]]"}},
    {"e-book not copied", R"({"folder":"F","ebook_exe":"[driver]/[folder]/b.exe","required_size":"1",
      "copy_files":[{"from_file":"[app_path]/a.exe","to_file":"[driver]/[folder]/a.exe"}]})",
     {L"a.exe", L"OpenEBook.exe"}, {"ebook-not-installed [ebook_exe]"}},
    {"no required size", R"({"folder":"F","ebook_exe":"[driver]/[folder]/a.exe",
      "copy_files":[{"from_file":"[app_path]/a.exe","to_file":"[driver]/[folder]/a.exe"}]})",
     {L"a.exe", L"OpenEBook.exe"}, {"size-below-content [required_size]"}},
    {"a source named through the drive's root", R"({"folder":"F","ebook_exe":"[driver]/[folder]/a.exe",
      "required_size":"1","copy_files":[{"from_file":"[CD]/a.exe","to_file":"[driver]/[folder]/a.exe"}]})",
     {L"a.exe", L"OpenEBook.exe"}, {"cd-root [copy_files[0]]"}},
    {"negative size", R"({"folder":"F","ebook_exe":"[driver]/[folder]/a.exe","required_size":"-1",
      "copy_files":[{"from_file":"[app_path]/a.exe","to_file":"[driver]/[folder]/a.exe"}]})",
     {L"a.exe", L"OpenEBook.exe"}, {"negative-size [required_size]"}},
};

// Writes the description, then each file, creating the parent folder first from everything before
// the last slash.
void Stage(const TempFolder& folder, const Disc& disc) {
  folder.Write(L"qarn.mdb", disc.description);
  for (const wchar_t* file : disc.files) {
    const std::wstring name = file;
    const std::size_t slash = name.rfind(L'/');
    if (slash != std::wstring::npos) folder.MakeFolder(name.substr(0, slash));
    folder.Write(name, "MZ program or page");
  }
}

// Each finding as "code [element]", in the plan's order.
std::vector<std::string> FindingsIn(const JsonValue& plan) {
  // With no findings member the list stays empty, which equals the empty expectation of the clean
  // disc.
  std::vector<std::string> found;
  const JsonValue* findings = plan.Member("findings");
  if (!findings) return found;
  for (const JsonValue& finding : findings->items) {
    const JsonValue* code = finding.Member("code");
    const JsonValue* element = finding.Member("element");
    // A missing code shows as ? and a missing element as empty brackets, so a malformed finding
    // still fails the comparison visibly.
    found.push_back((code ? code->text : "?") + " [" + (element ? element->text : "") + "]");
  }
  return found;
}

// Each disc gets its own temp folder, and its findings are compared as an ordered list, so an
// extra finding fails just as a missing one does.
TEST(QarnCheckPlan, EachDiscRaisesItsFindingAndTheCleanOneNone) {
  for (const Disc& disc : kDiscs) {
    const TempFolder folder;
    Stage(folder, disc);
    // --drive E: fixes the install drive so the output does not depend on the machine, and --json
    // makes the output parseable.
    const ProcessResult result = RunQarnCheckProcess({L"plan", folder.Path(), L"--drive", L"E:", L"--json"});
    const std::optional<JsonValue> plan = ParseJsonText(result.out);
    // Output that is not a single JSON object ends the test, printing both output streams.
    ASSERT_TRUE(plan && plan->kind == JsonValue::Kind::Object) << disc.name << ": " << result.out << result.err;
    EXPECT_EQ(FindingsIn(*plan), disc.findings) << disc.name << ": " << result.out;
    // The exit code is 0 for a clean plan and 1 when there are findings.
    EXPECT_EQ(result.exitCode, disc.findings.empty() ? 0 : 1) << disc.name;
  }
}

// Returns the first step whose action and path both match, skipping steps that lack either member;
// null when no step matches.
const JsonValue* StepWith(const JsonValue& steps, const std::string& action, const std::string& path) {
  for (const JsonValue& step : steps.items) {
    const JsonValue* a = step.Member("action");
    const JsonValue* p = step.Member("path");
    if (a && p && a->text == action && p->text == path) return &step;
  }
  return nullptr;
}

TEST(QarnCheckPlan, TheJsonNamesEveryStepInTheOrderTheRunsAct) {
  const TempFolder folder;
  Stage(folder, kDiscs[0]);
  // The drive is given in lower case while the paths below expect E:, so the plan has to
  // upper-case it.
  const ProcessResult result = RunQarnCheckProcess({L"plan", folder.Path(), L"--drive", L"e:", L"--json"});
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  const std::optional<JsonValue> plan = ParseJsonText(result.out);
  ASSERT_TRUE(plan.has_value());
  // The plan's top-level members come in this fixed order.
  EXPECT_EQ(plan->names, (std::vector<std::string>{"install", "removal", "findings"}));
  const JsonValue& install = *plan->Member("install");
  const JsonValue& removal = *plan->Member("removal");

  const JsonValue* copy = StepWith(install, "copy-file", "E:\\禾嶺數學\\讀本.exe");
  ASSERT_NE(copy, nullptr) << result.out;
  // [app_path] resolves to D:\, the drive the plan assumes for the disc.
  EXPECT_EQ(copy->Member("from")->text, "D:\\讀本.exe");
  const JsonValue* folderCopy = StepWith(install, "copy-folder", "E:\\禾嶺數學\\book");
  ASSERT_NE(folderCopy, nullptr) << result.out;
  EXPECT_EQ(folderCopy->Member("from")->text, "D:\\book");
  const std::string desktop = SpecialFolder("Desktop");
  const std::string programs = SpecialFolder("Programs");
  // The slash in the shortcut name 禾嶺/課本.lnk places the shortcut in a 禾嶺 subfolder of the desktop,
  // with the separator written as a backslash.
  const JsonValue* group = StepWith(install, "shortcut", desktop + "\\禾嶺\\課本.lnk");
  ASSERT_NE(group, nullptr) << result.out;
  EXPECT_EQ(group->Member("target")->text, "E:\\禾嶺數學\\book\\index.html");
  // The start-menu shortcut goes into a group named after the install folder, and [title] in its
  // name is replaced by the title.
  EXPECT_NE(StepWith(install, "shortcut", programs + "\\禾嶺數學\\數學.lnk"), nullptr) << result.out;
  // The log goes under C: even though the install drive is E:, and its time stamp stays a pattern.
  EXPECT_NE(StepWith(install, "log", "C:\\禾嶺數學\\yyyyMMddhhnnss.log"), nullptr) << result.out;

  // The removal: the copies, the install folder, only the named shortcuts,
  // the groups once empty, the e-book shortcut; every deletion judged.
  std::vector<std::string> deleted;
  // Every removal step must be a delete with an explicit refused member that is false.
  for (const JsonValue& step : removal.items) {
    EXPECT_EQ(step.Member("action")->text, "delete");
    // ASSERT_NE stops the test before a missing member would be dereferenced.
    ASSERT_NE(step.Member("refused"), nullptr);
    EXPECT_EQ(step.Member("refused")->kind, JsonValue::Kind::False) << step.Member("path")->text;
    deleted.push_back(step.Member("path")->text);
  }
  // 數學.lnk comes from desktop_sc, while 數學電子書.lnk is the e-book shortcut named by ebook_sc, which
  // is removed last.
  EXPECT_EQ(deleted, (std::vector<std::string>{
                         "E:\\禾嶺數學\\讀本.exe", "E:\\禾嶺數學\\book", "E:\\禾嶺數學",
                         desktop + "\\數學.lnk", desktop + "\\禾嶺\\課本.lnk", desktop + "\\禾嶺",
                         programs + "\\禾嶺數學\\數學.lnk", programs + "\\禾嶺數學",
                         desktop + "\\數學電子書.lnk"}));
}

// [CD] is the drive's root: a disc copied into a folder finds nothing there.
// One warning per description, naming the first element that uses it.
TEST(QarnCheckPlan, SourcesThroughTheDrivesRootWarnOnce) {
  const struct {
    const char* description;
    const char* element;  // nullptr: no warning
  } cases[] = {
      {R"({"folder":"F","copy_files":[{"from_file":"[app_path]/a.exe","to_file":"[driver]/F/a.exe"},
          {"from_file":"[CD]/b.exe","to_file":"[driver]/F/b.exe"}],
          "copy_folders":[{"from_folder":"[CD]/book","to_folder":"[driver]/F"}]})", "copy_files[1]"},
      {R"({"folder":"F","copy_folders":[{"from_folder":"[CD]/book","to_folder":"[driver]/F"}]})", "copy_folders[0]"},
      {R"({"folder":"F","font_installer":{"exe_file":"[CD]/fonts/f.exe"}})", "font_installer"},
      {R"({"folder":"F","exe_name":"[CD]/g.exe"})", "exe_name"},
      // An element that is no object stops the run; the one after it is still read here.
      {R"({"folder":"F","copy_files":["a.exe",{"from_file":"[CD]/b.exe","to_file":"[driver]/F/b.exe"}]})",
       "copy_files[1]"},
      {R"({"folder":"F","copy_files":[{"from_file":"[app_path]/a.exe","to_file":"[CD]/a.exe"}],
          "desktop_sc":[{"trg":"[CD]/a.exe","shortcut_name":"a.lnk"}]})", nullptr},
  };
  for (const auto& example : cases) {
    const TempFolder folder;
    folder.Write(L"qarn.mdb", example.description);
    // No --drive is given here because only the cd-root findings are compared, never paths.
    const ProcessResult result = RunQarnCheckProcess({L"plan", folder.Path(), L"--json"});
    const std::optional<JsonValue> plan = ParseJsonText(result.out);
    ASSERT_TRUE(plan.has_value()) << result.out << result.err;
    std::vector<std::string> elements;
    for (const JsonValue& finding : plan->Member("findings")->items) {
      // Other findings are skipped, such as missing sources for files that were never staged.
      if (finding.Member("code")->text != "cd-root") continue;
      EXPECT_EQ(finding.Member("severity")->text, "warning");
      // The message must point to [app_path] as the way to name the disc's own folder.
      EXPECT_NE(finding.Member("message")->text.find("[app_path]"), std::string::npos);
      elements.push_back(finding.Member("element")->text);
    }
    if (example.element == nullptr) {
      EXPECT_TRUE(elements.empty()) << example.description << ": " << result.out;
    } else {
      // Exactly the first element that uses [CD] as a source is expected; [CD] used only as a
      // destination or as a shortcut target gives no warning.
      EXPECT_EQ(elements, std::vector<std::string>{example.element}) << example.description;
    }
  }
}

TEST(QarnCheckPlan, ARefusedDeletionSaysSoAndWhy) {
  const TempFolder folder;
  Stage(folder, kDiscs[6]);  // del_folders C:/users
  const ProcessResult result = RunQarnCheckProcess({L"plan", folder.Path(), L"--json"});
  ASSERT_EQ(result.exitCode, 1);
  const std::optional<JsonValue> plan = ParseJsonText(result.out);
  ASSERT_TRUE(plan.has_value());
  // The refused delete still appears among the install steps, marked refused true, with a reason
  // that names the path.
  const JsonValue* refused = StepWith(*plan->Member("install"), "delete", "C:\\users");
  ASSERT_NE(refused, nullptr) << result.out;
  EXPECT_EQ(refused->Member("refused")->kind, JsonValue::Kind::True);
  EXPECT_NE(refused->Member("reason")->text.find("C:\\users"), std::string::npos);

  // Without --json, the text output marks the step REFUSED and lists the finding as severity, code
  // and element.
  const ProcessResult text = RunQarnCheckProcess({L"plan", folder.Path()});
  EXPECT_EQ(text.exitCode, 1);
  EXPECT_NE(text.out.find("REFUSED"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("error refused-delete [del_folders[0]]"), std::string::npos) << text.out;
}

TEST(QarnCheckPlan, BadInputIsToldPlainlyAndNeverCrashes) {
  const TempFolder missing;
  const TempFolder binary;
  // Binary bytes with no JSON structure at all.
  binary.Write(L"qarn.mdb", std::string("\x00\x01\xFF\xFEMZ\x90\x00", 8));
  const TempFolder nested;
  // 5000 levels, beyond the parser's depth limit.
  nested.Write(L"qarn.mdb", std::string(5000, '[') + std::string(5000, ']'));
  const TempFolder huge;
  huge.Write(L"qarn.mdb", "{\"title\":\"" + std::string(5 * 1024 * 1024, 'x') + "\"}");
  const TempFolder notUtf8;
  // Ill-formed UTF-8 in an object that is never closed.
  notUtf8.Write(L"qarn.mdb", "{\"title\":\"\xC3\x28\xA0\xA1\"");

  for (const std::wstring& folder :
       {missing.Path(), binary.Path(), nested.Path(), huge.Path(), notUtf8.Path(), missing.PathOf(L"nowhere")}) {
    const ProcessResult result = RunQarnCheckProcess({L"plan", folder});
    // Unreadable input exits with 2, apart from 1 for findings and 64 for wrong usage; the message
    // goes to standard error and standard output stays empty.
    EXPECT_EQ(result.exitCode, 2) << WideToUtf8(folder) << ": " << result.out;
    EXPECT_NE(result.err, "") << WideToUtf8(folder);
    EXPECT_EQ(result.out, "") << WideToUtf8(folder);
  }
}

// A name Windows refuses in a path stops the run that meets it, as the
// wizard stops there with an error box; the plan says where, never crashes.
TEST(QarnCheckPlan, ANameNoPathMayHoldShowsWhereTheRunStops) {
  const struct {
    const char* description;
    std::vector<std::string> stops;  // the element each stop step names
  } cases[] = {
      {R"({"folder":"F","ebook_sc":"數學|電子書","ebook_exe":"[driver]/[folder]/a.exe"})", {"ebook_sc"}},
      {R"({"folder":"F","desktop_sc":[{"trg":"a.exe","shortcut_name":"a\"b.lnk"}]})", {""}},
      {R"({"folder":"F","ebook_sc":"<book>","startmenu_sc":[{"trg":"a.exe","shortcut_name":"a>.lnk"}]})",
       {"", "ebook_sc"}},
  };
  for (const auto& example : cases) {
    const TempFolder folder;
    folder.Write(L"qarn.mdb", example.description);
    const ProcessResult result = RunQarnCheckProcess({L"plan", folder.Path(), L"--json"});
    const std::optional<JsonValue> plan = ParseJsonText(result.out);
    // Even a run that stops yields an install list.
    ASSERT_TRUE(plan && plan->Member("install")) << example.description << ": " << result.out << result.err;
    // Whether findings follow depends on the rest of the description, so either 0 or 1 is
    // accepted, but not 2 or a crash.
    EXPECT_TRUE(result.exitCode == 0 || result.exitCode == 1) << example.description;
    std::vector<std::string> stops;
    for (const JsonValue& step : plan->Member("install")->items) {
      if (step.Member("action")->text != "stop") continue;
      // A stop step without an element member is recorded as empty text, which is what the
      // shortcut cases expect.
      stops.push_back(step.Member("element") ? step.Member("element")->text : "");
      EXPECT_NE(step.Member("note")->text.find("Invalid characters in path"), std::string::npos) << result.out;
    }
    // The third case expects the start-menu shortcut's stop before the one for ebook_sc, which
    // fixes that order among the install steps.
    EXPECT_EQ(stops, example.stops) << example.description << ": " << result.out;
  }
}

TEST(QarnCheckPlan, WrongUsageIsSixtyFour) {
  const TempFolder folder;
  Stage(folder, kDiscs[0]);
  // No folder, --drive without a value, a drive that is not a letter and a colon, a drive with a
  // path, an unknown option, and a second folder.
  const std::vector<std::vector<std::wstring>> wrong = {
      {L"plan"},
      {L"plan", folder.Path(), L"--drive"},
      {L"plan", folder.Path(), L"--drive", L"EE"},
      {L"plan", folder.Path(), L"--drive", L"E:\\x"},
      {L"plan", folder.Path(), L"--colour"},
      {L"plan", folder.Path(), folder.Path()},
  };
  for (const auto& arguments : wrong) {
    const ProcessResult result = RunQarnCheckProcess(arguments);
    // The last argument is printed to tell the cases apart.
    EXPECT_EQ(result.exitCode, 64) << WideToUtf8(arguments.back());
    EXPECT_NE(result.err.find("usage:"), std::string::npos);
  }
}

// The sample disc as committed lacks the programs the build makes; staged
// with them, its plan is clean.
TEST(QarnCheckPlan, TheSampleDiscIsCleanOnceStaged) {
  // The variable comes from the environment the tests run in; without it the sample disc cannot be
  // found.
  const char* source = std::getenv("QARN_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "run through CTest, which names the source folder";
#ifdef _WIN32
  std::string tree = std::string("Z:") + source;  // Wine's drive for the Unix root
  // The path becomes a Windows path by turning every slash into a backslash.
  std::replace(tree.begin(), tree.end(), '/', '\\');
#else
  const std::string tree = source;
#endif
  const std::filesystem::path sample = std::filesystem::u8path(tree) / "examples" / "sample-disc";
  // The committed sample lacks its programs, so the plan reports the third copy_files source as
  // missing and exits with 1.
  const ProcessResult unstaged =
      RunQarnCheckProcess({L"plan", Utf8ToWide(sample.u8string()), L"--drive", L"E:"});
  EXPECT_EQ(unstaged.exitCode, 1);
  EXPECT_NE(unstaged.out.find("missing-source [copy_files[2]]: D:\\program\\禾嶺電子書.exe"), std::string::npos)
      << unstaged.out;

  const TempFolder staged;
  // The whole sample is copied into a temp folder, so the committed tree is never written to.
  std::filesystem::copy(sample, std::filesystem::u8path(WideToUtf8(staged.Path())),
                        std::filesystem::copy_options::recursive);
  // The subfolders are created before any program is written into them.
  staged.MakeFolder(L"program");
  staged.MakeFolder(L"companions");
  staged.MakeFolder(L"fonts");
  // Each program the sample's plan needs; with all of them present the plan has no findings.
  for (const wchar_t* program : {L"setup.exe", L"OpenEBook.exe", L"program/禾嶺電子書.exe",
                                 L"companions/數學遊戲樂園.exe", L"companions/教具安裝.exe",
                                 L"fonts/字型安裝.exe"}) {
    staged.Write(program, "MZ");
  }
  const ProcessResult result = RunQarnCheckProcess({L"plan", staged.Path(), L"--drive", L"E:"});
  EXPECT_EQ(result.exitCode, 0) << result.out;
  // The text output says Findings: none when nothing was found.
  EXPECT_NE(result.out.find("Findings: none"), std::string::npos) << result.out;
}

}  // namespace
