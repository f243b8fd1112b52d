#pragma once
// Runs another program and waits for it: its exit status and what it wrote.
#include <string>
#include <vector>

struct ChildResult {
  int exitCode = -1;   // -1: it could not be started or did not end normally
  std::string output;  // standard output and standard error, as written
};

// `arguments[0]` is looked up on PATH. Standard input reads nothing.
ChildResult RunChild(const std::vector<std::string>& arguments);
