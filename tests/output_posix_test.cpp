// Runs the built program, and writeLine, against real files, pipes and sockets.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "expected_output.hpp"
#include "platform/output.hpp"

namespace {

// Returns what each read gave until the end of the data, and closes the descriptor.
std::vector<std::string> readChunks(int fd) {
  std::vector<std::string> chunks;
  char buffer[4096];
  for (ssize_t count; (count = read(fd, buffer, sizeof buffer)) > 0;) {
    chunks.emplace_back(buffer, buffer + count);
  }
  close(fd);
  return chunks;
}

std::string readAll(int fd) {
  std::string text;
  for (const std::string& chunk : readChunks(fd)) {
    text += chunk;
  }
  return text;
}

// Runs the program with `out` as its standard output (closed if negative), and expects exit
// status 0 and nothing on standard error. The program must ignore the argument and the locale.
void runProgram(int out, rlim_t fileSizeLimit = RLIM_INFINITY) {
  int errors[2];
  ASSERT_EQ(pipe(errors), 0);
  const pid_t child = fork();
  if (child == 0) {
    out < 0 ? close(STDOUT_FILENO) : dup2(out, STDOUT_FILENO);
    dup2(errors[1], STDERR_FILENO);
    // An ignored signal stays ignored across exec, which would do the program's work for it.
    std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit = {fileSizeLimit, fileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    alarm(10);  // ends a program that spins or blocks
    const char* environment[] = {"LC_ALL=ru_RU.KOI8-R", nullptr};
    execle(PROGRAM_PATH, "sorted-search", "--help", nullptr, environment);
    _exit(127);
  }
  close(errors[1]);
  EXPECT_EQ(readAll(errors[0]), "");
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
}

TEST(Program, WritesTheThreeLinesInOneWriteEach) {
  // This kind of socket keeps the boundaries between writes.
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
  runProgram(ends[1]);
  close(ends[1]);
  EXPECT_EQ(readChunks(ends[0]), expectedLines);
}

TEST(Program, SurvivesAClosedOutput) { runProgram(-1); }

TEST(Program, SurvivesAFullDisk) {
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  runProgram(full);
  close(full);
}

TEST(Program, SurvivesAPipeThatIsFullOrHasNoReader) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_NONBLOCK), 0);
  while (write(ends[1], "x", 1) == 1) {
  }
  runProgram(ends[1]);
  close(ends[0]);
  runProgram(ends[1]);
  close(ends[1]);
}

TEST(Program, SurvivesAFileSizeLimit) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  runProgram(fileno(file), 100);
  lseek(fileno(file), 0, SEEK_SET);
  EXPECT_EQ(readAll(dup(fileno(file))), expectedOutput.substr(0, 100));
  std::fclose(file);
}

TEST(WriteLine, FinishesALineAfterShortAndInterruptedWrites) {
  std::string line;
  while (line.size() < 2'000'000) {  // more than a pipe holds
    line += std::to_string(line.size());
  }
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  if (child == 0) {
    // While nobody reads, the first tick cuts a write short and later ticks cause EINTR.
    struct sigaction interrupt = {};
    interrupt.sa_handler = [](int) {};
    sigaction(SIGALRM, &interrupt, nullptr);
    const itimerval everyMillisecond = {{0, 1000}, {0, 1000}};
    setitimer(ITIMER_REAL, &everyMillisecond, nullptr);
    dup2(ends[1], STDOUT_FILENO);
    platform::writeLine(line);
    _exit(0);
  }
  close(ends[1]);
  usleep(200'000);
  const std::string received = readAll(ends[0]);
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(received == line) << received.size() << " of " << line.size() << " bytes";
}

}  // namespace
