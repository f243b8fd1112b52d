/*
 * POSIX entry point: converts each argument after the program name from UTF-8 to wide text, runs
 * the check, writes its buffered output and then its error text, and exits with the check's code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "base/Utf.h"
#include "qarncheck/QarnCheck.h"

int main(int argc, char** argv) {
  std::vector<std::wstring> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(Utf8ToWide(argv[i]));
  QarnCheckOutput output;
  const int exitCode = RunQarnCheck(arguments, output);
  std::fwrite(output.out.data(), 1, output.out.size(), stdout);
  std::fwrite(output.err.data(), 1, output.err.size(), stderr);
  return exitCode;
}
