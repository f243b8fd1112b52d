// The description the removal reads goes after everything else, so that a
// removal cut short can be started again.
#include "uninstall/DescriptionLast.h"

#include <gtest/gtest.h>

#include "package/Description.h"
#include "package/Expand.h"
#include "package/PackageInfo.h"
#include "package/WindowMembers.h"

namespace {

// One plan step cut down to the three fields these tests compare, so that a whole expected plan
// can be written as a brace list.
struct Shown {
  std::wstring path;
  std::wstring keep;
  std::wstring origin;
  bool operator==(const Shown& other) const {
    return path == other.path && keep == other.keep && origin == other.origin;
  }
};

// Quotes each field, so that a failed EXPECT_EQ shows which step differs as readable path, keep
// and origin text.
std::ostream& operator<<(std::ostream& out, const Shown& step) {
  return out << testing::PrintToString(step.path) << " keep " << testing::PrintToString(step.keep) << " ("
             << testing::PrintToString(step.origin) << ")";
}

// The removal plan as `setup.exe remove <removeFolder>` makes it.
RemovalPlan PlanFor(const std::wstring& json, const std::wstring& removeFolder) {
  // The JSON must parse in every test, including the one whose desktop_sc entry is not an object:
  // that entry fails later, in PlanRemoval, and shows up in plan.error.
  TPackageInfo info;
  EXPECT_TRUE(ParseJson(info, json));
  // Placeholders expand with the uninstall window's members for removeFolder, so with removeFolder
  // E:\Book and folder Book, [driver]/[folder] becomes E:\Book, as the expected paths show.
  const WindowMembers members = UninstallWindowMembers(removeFolder);
  RemovalSetting setting;
  setting.expand = [&](const std::wstring& text) { return ExpandPlaceholders(text, members.With(&info)); };
  // The desktop folder is fixed so that shortcut paths are known; desktop_sc 書.lnk lands at
  // C:\Users\U\Desktop\書.lnk.
  setting.desktopFolder = L"C:\\Users\\U\\Desktop";
  setting.programsFolder = L"C:\\Users\\U\\Programs";
  return PlanRemoval(info, setting);
}

// Drops every RemovalStep field except path, keep and origin, so the comparisons ignore the rest.
std::vector<Shown> StepsOf(const RemovalPlan& plan) {
  std::vector<Shown> shown;
  for (const RemovalStep& step : plan.steps) shown.push_back({step.path, step.keep, step.origin});
  return shown;
}

// qarn.mdb is listed first, as copy_files[0], yet the expected plan moves it near the end.
const wchar_t* const kDescription = LR"({"folder":"Book","ebook_sc":"書",
  "copy_files":[{"to_file":"[driver]/[folder]/qarn.mdb"},{"to_file":"[driver]/[folder]/a.exe"}],
  "copy_folders":[{"from_folder":"[CD]/disc/book","to_folder":"[driver]/[folder]"}],
  "desktop_sc":[{"shortcut_name":"書.lnk"}]})";

// The first folder step deletes E:\Book but keeps qarn.mdb. The shortcuts come next, and ebook_sc
// 書 names the same link as desktop_sc[0]. After them comes qarn.mdb, taken out of its listed
// place, and last the folder again with nothing kept.
TEST(DeleteDescriptionLast, TheDescriptionGoesAfterTheShortcutsAndItsFolderAfterIt) {
  const RemovalPlan plan = PlanFor(kDescription, L"E:\\Book");
  EXPECT_FALSE(plan.error.has_value());
  EXPECT_EQ(StepsOf(plan), (std::vector<Shown>{
                               {L"E:\\Book\\a.exe", L"", L"copy_files[1]"},
                               {L"E:\\Book\\book", L"", L"copy_folders[0]"},
                               {L"E:\\Book", L"E:\\Book\\qarn.mdb", L"folder"},
                               {L"C:\\Users\\U\\Desktop\\書.lnk", L"", L"desktop_sc[0]"},
                               {L"C:\\Users\\U\\Desktop\\書.lnk", L"", L"ebook_sc"},
                               {L"E:\\Book\\qarn.mdb", L"", L"copy_files[0]"},
                               {L"E:\\Book", L"", L"folder"},
                           }));
}

// A removal folder that names the install folder only by Windows' rules still holds the
// description back. A different folder leaves the plan ending on the shortcut, with no final
// folder step.
TEST(DeleteDescriptionLast, OnlyTheDescriptionTheRemovalReadsIsKept) {
  struct Case {
    const wchar_t* removeFolder;
    const wchar_t* lastPath;  // where the plan ends
  };
  const Case cases[] = {
      {L"E:\\Book\\", L"E:\\Book"},  // a trailing backslash names the same file
      {L"e:/book", L"e:\\Book"},     // and so do other letters and slashes, as Windows reads them
      // Removed from elsewhere: the install folder goes whole, in its place, as always.
      {L"E:\\Other", L"C:\\Users\\U\\Desktop\\書.lnk"},
  };
  for (const Case& c : cases) {
    // Labels each failure with the removeFolder being tried.
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.removeFolder)));
    const RemovalPlan plan = PlanFor(
        LR"({"folder":"Book","ebook_sc":"書","copy_files":[{"to_file":"[driver]/[folder]/qarn.mdb"}]})",
        c.removeFolder);
    ASSERT_FALSE(plan.steps.empty());
    EXPECT_EQ(plan.steps.back().path, c.lastPath);
  }
}

// qarn.mdb is not in copy_files here, yet the plan adds a step for it, with origin "description",
// before the final folder step.
TEST(DeleteDescriptionLast, AnInstallFolderHoldingAnUnlistedDescriptionStillKeepsItToLast) {
  const RemovalPlan plan = PlanFor(LR"({"folder":"Book","ebook_sc":"書"})", L"E:\\Book");
  EXPECT_EQ(StepsOf(plan), (std::vector<Shown>{
                               {L"E:\\Book", L"E:\\Book\\qarn.mdb", L"folder"},
                               {L"C:\\Users\\U\\Desktop\\書.lnk", L"", L"ebook_sc"},
                               {L"E:\\Book\\qarn.mdb", L"", L"description"},
                               {L"E:\\Book", L"", L"folder"},
                           }));
}

// desktop_sc[0] stops the run, so the ebook_sc shortcut step that would follow it is never
// planned. The description step and the final folder step are still appended after the error.
TEST(DeleteDescriptionLast, ARunThatStopsOnABadEntryStillEndsWithTheDescription) {
  // The steps before the bad entry are carried out, then the error is told.
  const RemovalPlan plan =
      PlanFor(LR"({"folder":"Book","ebook_sc":"書","desktop_sc":["not an object"]})", L"E:\\Book");
  ASSERT_TRUE(plan.error.has_value());
  EXPECT_EQ(StepsOf(plan), (std::vector<Shown>{
                               {L"E:\\Book", L"E:\\Book\\qarn.mdb", L"folder"},
                               {L"E:\\Book\\qarn.mdb", L"", L"description"},
                               {L"E:\\Book", L"", L"folder"},
                           }));
}

// DescriptionFile expands [app_path] and appends \qarn.mdb. An empty expansion, or one holding a
// quote, gives an empty result.
TEST(DescriptionFile, TheFileTheUninstallWindowReads) {
  // Maps only [app_path] to E:\Book and returns every other text unchanged.
  const auto same = [](const std::wstring& text) { return text == L"[app_path]" ? L"E:\\Book" : text; };
  EXPECT_EQ(DescriptionFile(same), L"E:\\Book\\qarn.mdb");
  EXPECT_EQ(DescriptionFile([](const std::wstring&) { return std::wstring(); }), L"");
  // A folder no path may hold: the load could not have read it either.
  EXPECT_EQ(DescriptionFile([](const std::wstring&) { return std::wstring(L"E:\\a\"b"); }), L"");
}

}  // namespace
