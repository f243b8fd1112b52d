/*
 * Runs a program through posix_spawnp with standard input read from /dev/null and both standard
 * output and standard error sent into one pipe. It then reads the pipe until end of file and reaps
 * the child. Pipe and SpawnActions release the descriptors and the spawn actions on every return
 * path.
 */
#include "qarncheck/posix/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace {

struct Pipe {
  int read = -1;
  int write = -1;
  ~Pipe() {
    if (read >= 0) close(read);
    if (write >= 0) close(write);
  }
};

struct SpawnActions {
  posix_spawn_file_actions_t actions;
  SpawnActions() { posix_spawn_file_actions_init(&actions); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
};

}  // namespace

ChildResult RunChild(const std::vector<std::string>& arguments) {
  ChildResult result;
  Pipe pipe;
  int ends[2];
  // O_CLOEXEC keeps the pipe's own two ends out of the started program; only the dup2 copies on
  // descriptors 1 and 2 stay open in it.
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    result.output = std::string("cannot make a pipe: ") + std::strerror(errno);
    return result;
  }
  pipe.read = ends[0];
  pipe.write = ends[1];
  SpawnActions spawn;
  posix_spawn_file_actions_addopen(&spawn.actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&spawn.actions, pipe.write, 1);
  posix_spawn_file_actions_adddup2(&spawn.actions, pipe.write, 2);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int started = posix_spawnp(&child, argv[0], &spawn.actions, nullptr, argv.data(), environ);
  if (started != 0) {
    result.output = "cannot start " + arguments[0] + ": " + std::strerror(started);
    return result;
  }
  // The parent's write end must be closed here, or read would never return 0 and the loop would
  // wait forever after the child ends.
  close(pipe.write);
  pipe.write = -1;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(pipe.read, buffer, sizeof buffer);
    if (got > 0) {
      result.output.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal leaves exitCode at -1.
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}
