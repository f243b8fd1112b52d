/*
 * Runs the qarncheck executable as a child process with the wide arguments converted to UTF-8,
 * sending its standard output and error into two files of a temporary folder. It then waits for
 * the child and returns its exit code with both captured texts.
 */
#include "qarncheck/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempFolder.h"
#include "base/Utf.h"

ProcessResult RunQarnCheckProcess(const std::vector<std::wstring>& arguments) {
  const TempFolder capture;
  const std::string outPath = WideToUtf8(capture.PathOf(L"out"));
  const std::string errPath = WideToUtf8(capture.PathOf(L"err"));

  std::vector<std::string> texts{QARNCHECK_EXE};
  for (const auto& argument : arguments) texts.push_back(WideToUtf8(argument));
  std::vector<char*> argv;
  for (auto& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ProcessResult result;
  pid_t pid = 0;
  // When posix_spawn fails, the default ProcessResult goes back without waiting or reading the
  // capture files.
  const int spawned = posix_spawn(&pid, QARNCHECK_EXE, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return result;
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal rather than by exit reports -1 here.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = capture.Read(L"out");
  result.err = capture.Read(L"err");
  return result;
}
