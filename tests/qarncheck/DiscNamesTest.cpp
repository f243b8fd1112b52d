// What the image can carry and which disc holds it: pure rules, a table each.
#include <gtest/gtest.h>

#include "base/Utf.h"
#include "qarncheck/JolietNames.h"
#include "qarncheck/MediaFit.h"

namespace {

// JolietProblem returns empty text for a path that is fine and a reason otherwise. The cases show
// a 64-character limit per name and a whole-path limit, where 119 characters pass and 120 fail
// because the root adds one.
TEST(JolietNames, WhatWindowsShowsOnADiscAndWhatItCannot) {
  const struct {
    std::wstring path;
    bool fine;
  } cases[] = {
      {L"book/第一單元 因數與倍數.html", true},
      {L"a b/c.d.e", true},
      {std::wstring(64, L'字'), true},
      {std::wstring(65, L'字'), false},
      {L"book/a:b", false},
      {L"book/a?b", false},
      {L"a;1", false},
      {L"a*", false},
      {L"a|b", false},
      {L"a\"b", false},
      {L"a\x01", false},
      {L"name.", false},
      {L"name ", false},
      {L"book//a", false},
      {std::wstring(L"\U00020000"), false},  // a CJK character beyond UCS-2
      {std::wstring(59, L'a') + L"/" + std::wstring(59, L'b'), true},   // 120 with the root
      {std::wstring(59, L'a') + L"/" + std::wstring(60, L'b'), false},  // 121
  };
  // The reason is printed beside the path, so a failing case shows which rule fired.
  for (const auto& example : cases) {
    EXPECT_EQ(JolietProblem(example.path).empty(), example.fine)
        << WideToUtf8(example.path) << ": " << WideToUtf8(JolietProblem(example.path));
  }
}

// Each capacity is tested exactly and one byte over, and one byte over must move to the next
// larger disc or to none.
TEST(MediaFit, TheSmallestDiscThatHoldsTheImage) {
  const struct {
    std::uint64_t bytes;
    const char* medium;  // nullptr: none
  } cases[] = {
      {2048, "CD (700 MB)"},
      {737'280'000, "CD (700 MB)"},
      {737'280'001, "DVD (4.7 GB)"},
      {4'700'372'992, "DVD (4.7 GB)"},
      {4'700'372'993, "double-layer DVD (8.5 GB)"},
      {8'547'991'552, "double-layer DVD (8.5 GB)"},
      {8'547'991'553, nullptr},
  };
  for (const auto& example : cases) {
    const Medium* medium = SmallestMediumFor(example.bytes);
    // A null medium and a null expectation both print as none, so the two can be compared.
    EXPECT_EQ(medium ? std::string(medium->name) : "none", example.medium ? example.medium : "none")
        << example.bytes;
  }
  // The text groups digits with commas and names the capacity the size was compared against.
  EXPECT_EQ(MediaFitText(1'234'567), "fits a CD (700 MB): 1,234,567 of 737,280,000 bytes");
  EXPECT_EQ(MediaFitText(9'000'000'000),
            "fits no disc: 9,000,000,000 bytes, more than the 8,547,991,552 a double-layer DVD (8.5 GB) holds");
}

}  // namespace
