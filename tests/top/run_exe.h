// Runs the simulator executable (its path in TAVRIN_EXE) in a scratch directory of its own, with
// a given standard input, and collects its exit code, standard output and standard error.
#pragma once

#include <fcntl.h>
#include <poll.h>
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
    return runProgram(m_exe, args, input, during);
  }

  // The same for any executable, with `environment` ("NAME=value") added, standard output
  // into `output` instead of a file of the scratch directory when it is given, and the standard
  // descriptors `closed` (0, 1, 2) closed.
  ExeResult runProgram(const std::string& exe, const std::vector<std::string>& args, const std::string& input = "",
                       const std::function<void(pid_t)>& during = {},
                       const std::vector<std::string>& environment = {}, const std::string& output = "",
                       const std::vector<int>& closed = {}) {
    writeFile(path(".stdin"), input);
    std::filesystem::remove(path(".stdout"));
    std::vector<char*> childArgv = argv(exe, args);
    std::vector<std::string> env = environment;
    pid_t pid = fork();
    if (pid == 0) {
      if (chdir(m_dir.c_str()) != 0) _exit(126);
      for (std::string& e : env) putenv(e.data());
      int in = open(".stdin", O_RDONLY);
      int out = open(output.empty() ? ".stdout" : output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err = open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || out < 0 || err < 0) _exit(126);
      dup2(in, 0);
      dup2(out, 1);
      dup2(err, 2);
      for (int fd : closed) close(fd);
      execv(exe.c_str(), childArgv.data());
      _exit(127);
    }
    if (during) during(pid);
    ExeResult r = wait(pid);
    if (output.empty()) r.out = readFile(path(".stdout"));
    r.err = readFile(path(".stderr"));
    return r;
  }

  // The test executable beside the program: its start-up with a stand-in test bench that raises
  // the fault TAVRIN_FAULT names.
  std::string faultExe() const { return (std::filesystem::path(m_exe).parent_path() / "tavrin_fault").string(); }

  // Waits until the program's standard output (while run() runs it) holds `text`.
  bool waitForOutput(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (readFile(path(".stdout")).find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // Runs the executable on a pseudo terminal and feeds it `input`; returns everything that
  // appeared on the terminal.
  ExeResult runOnTerminal(const std::vector<std::string>& args, const std::string& input) {
    int master = -1;
    pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
      if (chdir(m_dir.c_str()) != 0) _exit(126);
      execv(m_exe.c_str(), argv(m_exe, args).data());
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
  std::vector<char*> argv(const std::string& exe, const std::vector<std::string>& args) {
    m_argv.clear();
    m_argv.push_back(exe);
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

// A conversation with an executable on a pseudo terminal, as a user at the console has it:
// what it writes is read as it comes; what is sent is typed (Ctrl-C as "\x03").
class TerminalSession {
 public:
  TerminalSession(const std::string& exe, const std::filesystem::path& dir, const std::vector<std::string>& args) {
    std::vector<std::string> all{exe};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    m_pid = forkpty(&m_master, nullptr, nullptr, nullptr);
    if (m_pid == 0) {
      if (chdir(dir.c_str()) != 0) _exit(126);
      execv(exe.c_str(), argv.data());
      _exit(127);
    }
  }
  ~TerminalSession() {
    if (m_pid > 0 && !m_waited) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
    if (m_master >= 0) close(m_master);
  }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Reads until what came since the last text expected holds `text`; false after `limit`.
  bool expect(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
      std::size_t at = seen.find(text, m_mark);
      if (at != std::string::npos) {
        m_mark = at + text.size();
        return true;
      }
      if (std::chrono::steady_clock::now() >= end || !readSome(100)) return false;
    }
  }
  void send(const std::string& text) {
    if (write(m_master, text.data(), text.size()) < 0) {
    }
  }
  pid_t pid() const { return m_pid; }
  // Reads to the end and waits for the program; its exit code or signal.
  ExeResult finish() {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (readSome(100) && std::chrono::steady_clock::now() < end) {
    }
    ExeResult r;
    int status = 0;
    if (!ExeTest_waitForExit(m_pid, std::chrono::seconds(10))) kill(m_pid, SIGKILL);
    if (waitpid(m_pid, &status, 0) == m_pid) {
      m_waited = true;
      if (WIFEXITED(status)) r.code = WEXITSTATUS(status);
      if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    }
    r.out = seen;
    return r;
  }

  std::string seen;  // everything the terminal showed

 private:
  static bool ExeTest_waitForExit(pid_t pid, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      siginfo_t info{};
      if (waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // False once the terminal is closed (the program ended).
  bool readSome(int timeoutMs) {
    pollfd p{m_master, POLLIN, 0};
    int n = poll(&p, 1, timeoutMs);
    if (n == 0) return true;
    char buf[4096];
    ssize_t got = read(m_master, buf, sizeof buf);
    if (got <= 0) return false;  // EIO once the child has closed the terminal
    seen.append(buf, std::size_t(got));
    return true;
  }

  int m_master = -1;
  pid_t m_pid = -1;
  bool m_waited = false;
  std::size_t m_mark = 0;
};

// The lines of a text.
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream s(text);
  for (std::string l; std::getline(s, l);) out.push_back(l);
  return out;
}

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
