#pragma once
// Runs the built qarncheck with arguments and collects what it wrote.
#include <string>
#include <vector>

struct ProcessResult {
  int exitCode = -1;
  std::string out;  // bytes as written
  std::string err;
};

ProcessResult RunQarnCheckProcess(const std::vector<std::wstring>& arguments);
