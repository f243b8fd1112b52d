/*
 * Tests ParseJson, which fills a TPackageInfo from a description held as wide text, and
 * StripQuotes. ParseJson accepts only a single JSON object as the whole text; otherwise it returns
 * false and leaves every field untouched. Each known key is stored as its value's text: strings
 * are decoded, other values are written back as compact JSON, and each list key gives one text per
 * element. A key that is absent clears some fields, sets required_size to zero and leaves others
 * as they were, which is how the default title survives an empty object.
 */
#include <gtest/gtest.h>

#include "package/Description.h"
#include "package/PackageInfo.h"

namespace {

// Spells out the constructor value of every field, so a change to any default shows up here.
void ExpectDefaults(const TPackageInfo& info) {
  const TPackageInfo defaults;
  EXPECT_EQ(info.app_caption, L"");
  EXPECT_EQ(info.title, L"光碟標籤");
  EXPECT_EQ(info.ebook_sc, L"禾嶺電子教科書");
  EXPECT_EQ(info.folder, L"禾嶺電子教科書");
  EXPECT_EQ(info.ebook_exe, L"[driver]\\[folder]\\禾嶺電子教科書.exe");
  EXPECT_EQ(info.open_ebook, L"OpenEBook.exe");
  EXPECT_EQ(info.ebook_sc_caption, L"在桌面建立[[title]]捷徑");
  EXPECT_EQ(info.font_installer, L"");
  EXPECT_EQ(info.required_size, 0);
  EXPECT_TRUE(info.copy_files.empty());
  EXPECT_TRUE(info.copy_folders.empty());
  EXPECT_TRUE(info.del_folders.empty());
  EXPECT_TRUE(info.desktop_sc.empty());
  EXPECT_TRUE(info.startmenu_sc.empty());
  EXPECT_EQ(info.exe_name, L"");
  EXPECT_EQ(info.exe_name_on_ui, L"");
  EXPECT_EQ(info.install_exe_name, L"");
  EXPECT_EQ(info.install_exe_name_on_ui, L"");
}

// Checks that parsing succeeded, naming the text if not, and returns the filled info so single
// fields can be compared.
TPackageInfo Parsed(const std::wstring& text) {
  TPackageInfo info;
  EXPECT_TRUE(ParseJson(info, text)) << text;
  return info;
}

TEST(TPackageInfo, ConstructorSetsTheDefaults) { ExpectDefaults(TPackageInfo()); }

TEST(ParseJson, EmptyObjectLoadsWithEveryDefault) {
  TPackageInfo info;
  // An empty object changes nothing, because every field it would clear is already empty by
  // default.
  ASSERT_TRUE(ParseJson(info, L"{}"));
  ExpectDefaults(info);
  // Whitespace around and inside the braces is accepted.
  ASSERT_TRUE(ParseJson(info, L" \t{ }\t "));
}

TEST(ParseJson, AnythingButOneObjectFailsAndChangesNothing) {
  // Non-object roots, truncated or trailing text, a trailing comma, single quotes, bare keys, a
  // comment, a leading U+FEFF and NULs inside the given length must all fail.
  const std::wstring failing[] = {
      L"", L"   ", L"[]", L"[{\"title\":\"x\"}]", L"\"title\"", L"5", L"null",
      L"{\"title\":\"x\"", L"{\"title\":\"x\"} {}", L"{\"title\":\"x\"},", L"{\"title\":\"x\"}x",
      L"{\"title\":\"x\",}", L"{\"title\":'x'}", L"{title:\"x\"}", L"// note\n{}",
      L"\xFEFF{}",
      std::wstring(L"{\"title\":\"x\"}\0{", 15), std::wstring(L"{\"title\":\"x\0y\"}", 15),
  };
  for (const auto& text : failing) {
    // Each case starts from a fresh info, so ExpectDefaults proves the failed parse wrote nothing.
    TPackageInfo info;
    EXPECT_FALSE(ParseJson(info, text)) << text;
    ExpectDefaults(info);
  }
}

TEST(ParseJson, ReadsEveryKeyIntoItsField) {
  // ebook_sc_caption is present yet must not be read, and the key unknown is ignored.
  const TPackageInfo info = Parsed(LR"({
    "app_caption": "安裝精靈", "title": "數學", "folder": "Math", "ebook_sc": "數學課本",
    "open_ebook": "[CD]/Open.exe", "font_installer": {"exe_file": "[CD]/font.exe", "exe_show": true},
    "copy_files": [{"from_file": "[CD]/a.txt", "to_file": "[driver]/[folder]/a.txt"}],
    "copy_folders": [{"from_folder": "[CD]/Book", "to_folder": "[driver]/[folder]"}],
    "del_folders": [{"del_folder": "[driver]/[folder]/Old"}],
    "desktop_sc": [{"trg": "[driver]/[folder]/a.exe", "params": "", "shortcut_name": "A.lnk"}],
    "startmenu_sc": [{"trg": "[driver]/[folder]/b.exe", "params": "-x", "shortcut_name": "B.lnk"}],
    "required_size": 2, "ebook_exe": "[driver]/[folder]/Book.exe", "exe_name": "[CD]/x.exe",
    "exe_name_on_ui": "X", "install_exe_name": "[CD]/setup2.exe", "install_exe_name_on_ui": "Y",
    "ebook_sc_caption": "never read", "unknown": 1
  })");
  EXPECT_EQ(info.app_caption, L"安裝精靈");
  EXPECT_EQ(info.title, L"數學");
  EXPECT_EQ(info.folder, L"Math");
  EXPECT_EQ(info.ebook_sc, L"數學課本");
  EXPECT_EQ(info.open_ebook, L"[CD]/Open.exe");
  // An object value is written back as compact JSON, with the spaces of the source removed.
  EXPECT_EQ(info.font_installer, L"{\"exe_file\":\"[CD]/font.exe\",\"exe_show\":true}");
  EXPECT_EQ(info.copy_files,
            std::vector<std::wstring>{
                L"{\"from_file\":\"[CD]/a.txt\",\"to_file\":\"[driver]/[folder]/a.txt\"}"});
  EXPECT_EQ(info.copy_folders, std::vector<std::wstring>{
                                   L"{\"from_folder\":\"[CD]/Book\",\"to_folder\":\"[driver]/[folder]\"}"});
  EXPECT_EQ(info.del_folders, std::vector<std::wstring>{L"{\"del_folder\":\"[driver]/[folder]/Old\"}"});
  EXPECT_EQ(info.desktop_sc,
            std::vector<std::wstring>{
                L"{\"trg\":\"[driver]/[folder]/a.exe\",\"params\":\"\",\"shortcut_name\":\"A.lnk\"}"});
  EXPECT_EQ(info.startmenu_sc,
            std::vector<std::wstring>{
                L"{\"trg\":\"[driver]/[folder]/b.exe\",\"params\":\"-x\",\"shortcut_name\":\"B.lnk\"}"});
  // required_size is given in gigabytes and stored in bytes: 2 becomes 2 times 1073741824.
  EXPECT_EQ(info.required_size, 2LL * 1073741824);
  EXPECT_EQ(info.ebook_exe, L"[driver]/[folder]/Book.exe");
  EXPECT_EQ(info.exe_name, L"[CD]/x.exe");
  EXPECT_EQ(info.exe_name_on_ui, L"X");
  EXPECT_EQ(info.install_exe_name, L"[CD]/setup2.exe");
  EXPECT_EQ(info.install_exe_name_on_ui, L"Y");
  // Still the default, because ParseJson does not read this key.
  EXPECT_EQ(info.ebook_sc_caption, L"在桌面建立[[title]]捷徑");
}

TEST(ParseJson, AbsentKeysClearSomeFieldsAndKeepOthers) {
  TPackageInfo info;
  // Fields that an absent key clears are seeded with a marker, so that clearing can be told apart
  // from never being set.
  info.app_caption = info.font_installer = info.exe_name = info.exe_name_on_ui = L"old";
  info.install_exe_name = info.install_exe_name_on_ui = L"old";
  // These fields keep their previous value when their key is absent.
  info.title = info.folder = info.ebook_sc = info.open_ebook = info.ebook_exe = L"kept";
  info.required_size = 5;
  ASSERT_TRUE(ParseJson(info, L"{\"unrelated\": 1}"));
  for (const auto* cleared : {&info.app_caption, &info.font_installer, &info.exe_name,
                              &info.exe_name_on_ui, &info.install_exe_name, &info.install_exe_name_on_ui}) {
    EXPECT_EQ(*cleared, L"");
  }
  for (const auto* kept : {&info.title, &info.folder, &info.ebook_sc, &info.open_ebook, &info.ebook_exe}) {
    EXPECT_EQ(*kept, L"kept");
  }
  // A missing required_size becomes zero instead of keeping 5.
  EXPECT_EQ(info.required_size, 0);
}

struct TitleCase {
  const wchar_t* json;
  const wchar_t* title;
};

TEST(ParseJson, AnyValueBecomesItsValueTextWithoutOuterQuotes) {
  // Strings lose their quotes and escapes; numbers, null and booleans keep their source spelling;
  // objects and arrays become compact JSON.
  const TitleCase cases[] = {
      {LR"({"title": "數學"})", L"數學"},
      {LR"({"title": 5})", L"5"},
      {LR"({"title": -1.50E+2})", L"-1.50E+2"},
      {LR"({"title": 123456789012345678901234567890})", L"123456789012345678901234567890"},
      {LR"({"title": null})", L"null"},
      {LR"({"title": true})", L"true"},
      {LR"({"title": false})", L"false"},
      {LR"({"title": ""})", L""},
      // Inner quotes come out plain, as every other escape is decoded.
      {LR"({"title": "a\"b"})", L"a\"b"},
      {LR"({"title": "他說\"好\""})", L"他說\"好\""},
      {LR"({"title": "\"引號\""})", L"\"引號\""},
      {LR"({"title": "\""})", L"\""},
      {LR"({"title": "a\\\"b"})", L"a\\\"b"},
      {LR"({"title": "a\\\\\"b\\"})", L"a\\\\\"b\\"},
      {LR"({"title": "a\\b\/c\u00e9\t"})", L"a\\b/c\u00e9\t"},
      {LR"({"title": "\ud83d\ude00"})", L"\U0001F600"},
      // Inside objects and arrays strings carry standard JSON escapes.
      {LR"({"title": {"b" : [1, "x\"y\\z\n", {}], "c": null}})", LR"({"b":[1,"x\"y\\z\n",{}],"c":null})"},
      {LR"({"title": [ ]})", L"[]"},
      {LR"({"title": {"k": "\u0001é/"}})", L"{\"k\":\"\\u0001é/\"}"},
      // Keys are exact, the first of two members counts.
      {LR"({"Title": "x"})", L"光碟標籤"},
      {LR"({"title": "first", "title": "second"})", L"first"},
      {LR"({"title": {"a": 1, "a": 2}})", LR"({"a":1,"a":2})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Parsed(c.json).title, c.title) << c.json;
  }
}

TEST(ParseJson, KeepsLongValuesWhole) {
  // 300 wide characters and 255 ASCII characters pass through without being cut short.
  const std::wstring longText(300, L'字');
  EXPECT_EQ(Parsed(L"{\"folder\": \"" + longText + L"\"}").folder, longText);
  EXPECT_EQ(Parsed(L"{\"folder\": \"" + std::wstring(255, L'a') + L"\"}").folder, std::wstring(255, L'a'));
}

TEST(ParseJson, ListElementsAreStoredInOrderWhateverTheirType) {
  // Elements of any type are kept in order: objects as compact JSON, strings decoded, other values
  // as text. The second copy_files is ignored because the first member wins, and a list key whose
  // value is not an array, or is an empty array, gives an empty list.
  const TPackageInfo info = Parsed(LR"({"copy_files": [
      {  "from_file" : "[CD]/a.txt" ,   "to_file": "[driver]/a.txt" },
      "C:\\plain \"quoted\"", 7, null, [1, "x"], {}],
    "copy_files": ["ignored"], "del_folders": [], "desktop_sc": {"trg": "x"}, "startmenu_sc": "x",
    "copy_folders": 5})");
  EXPECT_EQ(info.copy_files,
            (std::vector<std::wstring>{L"{\"from_file\":\"[CD]/a.txt\",\"to_file\":\"[driver]/a.txt\"}",
                                       L"C:\\plain \"quoted\"", L"7", L"null", L"[1,\"x\"]", L"{}"}));
  EXPECT_TRUE(info.del_folders.empty());
  EXPECT_TRUE(info.desktop_sc.empty());
  EXPECT_TRUE(info.startmenu_sc.empty());
  EXPECT_TRUE(info.copy_folders.empty());
}

struct SizeCase {
  const wchar_t* value;
  long long gigabytes;
};

// The value may be a number or a string but must be a whole number within signed 32-bit range. A
// string may carry a sign, leading spaces, leading zeros and a $ or 0x hexadecimal prefix, so
// "$1A" gives 26 and "-0x10" gives -16. Anything else gives zero.
TEST(ParseJson, RequiredSizeIsAWholeNumberOfGigabytes) {
  const SizeCase cases[] = {
      {L"10", 10}, {L"\"10\"", 10}, {L"-1", -1}, {L"\"-1\"", -1}, {L"0", 0}, {L"\"+7\"", 7},
      {L"\"  12\"", 12}, {L"\"007\"", 7}, {L"\"$1A\"", 26}, {L"\"0x10\"", 16}, {L"\"0X1f\"", 31},
      {L"\"-0x10\"", -16}, {L"2147483647", 2147483647}, {L"-2147483648", -2147483648LL},
      {L"\"0x7FFFFFFF\"", 2147483647},
      // Not a whole number in the signed 32-bit range: no size at all.
      {L"2147483648", 0}, {L"-2147483649", 0}, {L"\"0x80000000\"", 0}, {L"\"10.5\"", 0}, {L"10.5", 0},
      {L"10.0", 0}, {L"1e1", 0}, {L"\"10 GB\"", 0}, {L"\"10 \"", 0}, {L"\"\\t10\"", 0}, {L"\"abc\"", 0},
      {L"\"\"", 0}, {L"\"-\"", 0}, {L"\"$\"", 0}, {L"\"0x\"", 0}, {L"\"1-\"", 0}, {L"null", 0},
      {L"true", 0}, {L"[10]", 0}, {L"{\"gb\":10}", 0}, {L"\"99999999999999999999\"", 0},
  };
  // The expected bytes are the gigabytes times 1073741824; -1 gives -1073741824.
  for (const auto& c : cases) {
    EXPECT_EQ(Parsed(L"{\"required_size\": " + std::wstring(c.value) + L"}").required_size,
              c.gigabytes * 1073741824LL)
        << c.value;
  }
}

TEST(StripQuotes, RemovesOneQuoteFromEachEndOnlyWhenBothHaveOne) {
  // One quote is removed from each end only when both ends have one. A lone quote counts as both
  // ends and gives empty text, and a surrounding space stops the strip.
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"", L""}, {L"\"", L""}, {L"\"\"", L""}, {L"\"a\"", L"a"}, {L"\"\"a\"\"", L"\"a\""},
      {L"\"a", L"\"a"}, {L"a\"", L"a\""}, {L"a", L"a"}, {L" \"a\" ", L" \"a\" "},
      {L"\"" + std::wstring(300, L'x') + L"\"", std::wstring(300, L'x')},
  };
  for (const auto& [text, stripped] : cases) {
    EXPECT_EQ(StripQuotes(text), stripped) << text;
  }
}

}  // namespace
