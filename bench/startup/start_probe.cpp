// SPDX-License-Identifier: GPL-3.0-or-later
// Starts programs in turn, round after round, and reports for each the
// median time from the start to its first painted frame and its memory
// after it: the resident set and the memory it alone holds (private), as
// the kernel counts them. A program reports its first paint on standard
// error as "first-paint <steady clock in ns>" when KORVANE_REPORT_FIRST_PAINT
// is set. With --then, a shell command runs after the first paint (say, one
// that starts a game with xdotool) and the memory is read once more after it.
//
//   start_probe [--runs N] [--settle MS] [--then COMMAND] PROGRAM...
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

long long Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

struct Memory {
  double rssMb = 0, privateMb = 0, dirtyMb = 0;
};

Memory MemoryOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
  Memory m;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string key;
    long kb = 0;
    if (!(fields >> key >> kb)) continue;
    if (key == "Rss:") m.rssMb = kb / 1024.0;
    if (key == "Private_Clean:" || key == "Private_Dirty:") m.privateMb += kb / 1024.0;
    if (key == "Private_Dirty:") m.dirtyMb = kb / 1024.0;
  }
  return m;
}

struct Run {
  double startMs = -1;
  Memory after, then;
};

Run RunOnce(const std::string& command, int settleMs, const std::string& then) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) std::exit(2);
  const long long t0 = Now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    setenv("KORVANE_REPORT_FIRST_PAINT", "1", 1);
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  Run run;
  std::string seen;
  char buffer[4096];
  ssize_t n = 0;
  while (run.startMs < 0 && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
    seen.append(buffer, static_cast<std::size_t>(n));
    const auto at = seen.find("first-paint ");
    if (at != std::string::npos && seen.find('\n', at) != std::string::npos) {
      run.startMs = (std::stoll(seen.substr(at + 12)) - t0) / 1e6;
    }
  }
  // Keep the pipe drained so the program never blocks on its own warnings.
  std::thread drain([fd = pipeFds[0]] {
    char sink[4096];
    while (read(fd, sink, sizeof sink) > 0) {
    }
    close(fd);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
  run.after = MemoryOf(pid);
  if (!then.empty()) {
    if (std::system(then.c_str()) != 0) std::fprintf(stderr, "--then failed\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    run.then = MemoryOf(pid);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  drain.join();
  return run;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return 0;
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 15, settleMs = 1000;
  std::string then;
  std::vector<std::string> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      runs = std::atoi(argv[++i]);
    } else if (a == "--settle" && i + 1 < argc) {
      settleMs = std::atoi(argv[++i]);
    } else if (a == "--then" && i + 1 < argc) {
      then = argv[++i];
    } else {
      programs.push_back(a);
    }
  }
  if (programs.empty()) {
    std::fprintf(stderr, "start_probe [--runs N] [--settle MS] [--then COMMAND] PROGRAM...\n");
    return 2;
  }
  // A program just built still has its pages waiting to be written to the
  // disk, and the kernel counts them as the process's own written memory.
  sync();
  std::vector<std::vector<Run>> results(programs.size());
  for (int r = 0; r < runs; ++r) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      results[p].push_back(RunOnce(programs[p], settleMs, then));
    }
  }
  std::printf("%-44s %9s %8s %8s %8s", "program (medians)", "start ms", "rss MB", "priv MB",
              "dirty MB");
  if (!then.empty()) std::printf(" %9s %9s %9s", "then rss", "then priv", "then dirt");
  std::printf("\n");
  for (std::size_t p = 0; p < programs.size(); ++p) {
    std::vector<double> start, rss, priv, dirty, rss2, priv2, dirty2;
    for (const Run& run : results[p]) {
      start.push_back(run.startMs);
      rss.push_back(run.after.rssMb);
      priv.push_back(run.after.privateMb);
      dirty.push_back(run.after.dirtyMb);
      rss2.push_back(run.then.rssMb);
      priv2.push_back(run.then.privateMb);
      dirty2.push_back(run.then.dirtyMb);
    }
    std::printf("%-44s %9.1f %8.1f %8.1f %8.1f", programs[p].c_str(), Median(start), Median(rss),
                Median(priv), Median(dirty));
    if (!then.empty()) {
      std::printf(" %9.1f %9.1f %9.1f", Median(rss2), Median(priv2), Median(dirty2));
    }
    std::printf("\n");
  }
  for (std::size_t p = 1; p < programs.size(); ++p) {
    std::vector<double> a, b;
    for (const Run& run : results[0]) a.push_back(run.startMs);
    for (const Run& run : results[p]) b.push_back(run.startMs);
    std::printf("start of %s / %s: %.2f\n", programs[p].c_str(), programs[0].c_str(),
                Median(b) / Median(a));
  }
  return 0;
}
