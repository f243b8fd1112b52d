#include "base/ProgramPath.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
  const wchar_t* input;
  const wchar_t* expected;
};

TEST(PlainProgramPath, EveryFormOfAShareReadsAsServerAndShare) {
  const TextCase cases[] = {
      // Windows started from a share, through the long form, and Wine.
      {L"\\\\nas\\discs\\setup.exe", L"\\\\nas\\discs\\setup.exe"},
      {L"\\\\?\\UNC\\nas\\discs\\setup.exe", L"\\\\nas\\discs\\setup.exe"},
      {L"UNC\\nas\\discs\\setup.exe", L"\\\\nas\\discs\\setup.exe"},
      {L"UNC\\nas\\discs\\數學五上\\setup.exe", L"\\\\nas\\discs\\數學五上\\setup.exe"},
      // A drive letter, plain or in the long form.
      {L"D:\\setup.exe", L"D:\\setup.exe"},
      {L"\\\\?\\D:\\setup.exe", L"D:\\setup.exe"},
      // Nothing else is taken for one of those forms.
      {L"\\\\?\\Volume{1}\\setup.exe", L"\\\\?\\Volume{1}\\setup.exe"},
      {L"unc\\nas\\setup.exe", L"unc\\nas\\setup.exe"},
      {L"UNCLE\\setup.exe", L"UNCLE\\setup.exe"},
      {L"D:\\UNC\\setup.exe", L"D:\\UNC\\setup.exe"},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainProgramPath(c.input), c.expected) << c.input;
}

}  // namespace
