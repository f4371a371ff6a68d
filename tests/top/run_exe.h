// Runs the simulator executable (its path in TAVRIN_EXE) in a scratch directory of its own, with
// a given standard input, and collects its exit code, standard output and standard error.
#pragma once

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

struct ExeResult {
  int code = -1;       // exit code, or -1 when the program did not exit normally
  int signal = 0;      // the signal that ended it, if any
  std::string out;
  std::string err;
};

inline std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeFile(const std::filesystem::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// A scratch directory per test; the executable runs in it. The analog stimulus file of the
// test bench, where the source tree has one, is copied into it.
class ExeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* exe = std::getenv("TAVRIN_EXE");
    ASSERT_NE(exe, nullptr) << "TAVRIN_EXE must name the simulator executable";
    m_exe = exe;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = std::filesystem::temp_directory_path() /
            ("tavrin_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    if (const char* src = std::getenv("TAVRIN_SOURCE")) copyStimulus(src);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }

  std::filesystem::path path(const std::string& name) const { return m_dir / name; }

  // Runs the executable with `args` and `input` on standard input. `during`, if given, is
  // called with the child's pid while it runs (the child is waited for afterwards).
  ExeResult run(const std::vector<std::string>& args, const std::string& input = "",
                const std::function<void(pid_t)>& during = {}) {
    writeFile(path(".stdin"), input);
    pid_t pid = fork();
    if (pid == 0) {
      if (chdir(m_dir.c_str()) != 0) _exit(126);
      int in = open(".stdin", O_RDONLY);
      int out = open(".stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err = open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || out < 0 || err < 0) _exit(126);
      dup2(in, 0);
      dup2(out, 1);
      dup2(err, 2);
      execv(m_exe.c_str(), argv(args).data());
      _exit(127);
    }
    if (during) during(pid);
    ExeResult r = wait(pid);
    r.out = readFile(path(".stdout"));
    r.err = readFile(path(".stderr"));
    return r;
  }

  // Runs the executable on a pseudo terminal and feeds it `input`; returns everything that
  // appeared on the terminal.
  ExeResult runOnTerminal(const std::vector<std::string>& args, const std::string& input) {
    int master = -1;
    pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
      if (chdir(m_dir.c_str()) != 0) _exit(126);
      execv(m_exe.c_str(), argv(args).data());
      _exit(127);
    }
    ExeResult r;
    if (pid < 0) return r;
    if (write(master, input.data(), input.size()) < 0) {
    }
    char buf[4096];
    for (;;) {
      ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;  // EIO once the child has closed the terminal
      r.out.append(buf, std::size_t(n));
    }
    close(master);
    ExeResult w = wait(pid);
    r.code = w.code;
    r.signal = w.signal;
    return r;
  }

  static bool waitForExit(pid_t pid, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      siginfo_t info{};
      if (waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  std::string m_exe;
  std::filesystem::path m_dir;

 private:
  std::vector<char*> argv(const std::vector<std::string>& args) {
    m_argv.clear();
    m_argv.push_back(m_exe);
    m_argv.insert(m_argv.end(), args.begin(), args.end());
    std::vector<char*> v;
    for (std::string& a : m_argv) v.push_back(a.data());
    v.push_back(nullptr);
    return v;
  }

  static ExeResult wait(pid_t pid) {
    ExeResult r;
    int status = 0;
    // A hung program is ended after a minute so that the test fails instead of hanging.
    if (!waitForExit(pid, std::chrono::seconds(60))) kill(pid, SIGKILL);
    if (waitpid(pid, &status, 0) != pid) return r;
    if (WIFEXITED(status)) r.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    return r;
  }

  void copyStimulus(const std::filesystem::path& source) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(source, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (ec) return;
      if (it->is_directory() && (it->path().filename() == "build" || it->path().filename() == ".git")) {
        it.disable_recursion_pending();
        continue;
      }
      if (it->path().filename() == "vccaux_alarm.txt") {
        std::filesystem::copy_file(it->path(), m_dir / "vccaux_alarm.txt", ec);
        return;
      }
    }
  }

  std::vector<std::string> m_argv;
};

// The lines of a text.
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream s(text);
  for (std::string l; std::getline(s, l);) out.push_back(l);
  return out;
}

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
