// The command line (ZelkKernel::getOptions) and the Tcl console (ZelkKernel::runTcl).
#include "kernel/console.h"

#include <fcntl.h>
#include <poll.h>
#include <tcl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "kernel/files.h"
#include "kernel/kernel.h"
#include "kernel/region.h"
#include "kernel/signal.h"
#include "kernel/simulator.h"
#include "kernel/trace.h"
#include "kernel/types.h"

// Clears an interpreter's cancelled state (Tcl_CancelEval) once the evaluation it ended has
// returned. Exported by libtcl 8.6, declared only in its private headers.
extern "C" int TclResetCancellation(Tcl_Interp* interp, int force);

namespace {

constexpr const char* kVersion = "0.1.0";

const char* kUsage =
    "usage: %s [options]\n"
    "  -run TIME          run for TIME (200us, \"200 us\", all), then quit\n"
    "  -tclbatch FILE     run the Tcl script FILE, then quit\n"
    "  -vcd FILE          trace every signal into the Value Change Dump FILE from time 0\n"
    "  -stop-level LEVEL  stop a run at a report of LEVEL or above:\n"
    "                     note, warning, error, failure (the default) or none\n"
    "  -i                 stay in the console after -run or -tclbatch\n"
    "  -h, --help         show this help and exit\n"
    "  --version          show the version and exit\n"
    "TIME is a number and a unit: fs ps ns us ms sec min hr (a number alone is in ns).\n"
    "Each option may be given once. Without -run or -tclbatch, console commands are read\n"
    "from standard input (type help for the commands).\n";

const char* kHelp =
    "run TIME | run all   run for TIME, a number and a unit (fs ps ns us ms sec min hr; a number\n"
    "                     alone is in ns: run 10 is 10 ns), e.g. run 200 us, run 200us; or until\n"
    "                     nothing is left to happen (this test bench's clock never stops: Ctrl-C\n"
    "                     ends run all). A stop of the design prints \"stopped at TIME: REASON\"\n"
    "                     and run returns REASON\n"
    "now                  the current simulation time\n"
    "value PATH           the value of a signal or of an element, slice or field of one, e.g.\n"
    "                     value /tavrin_test/UUT/my_tavrin/BUSY, value /tavrin_test/vccaux(9)\n"
    "signals ?PATTERN?    the paths of the signals that match the glob PATTERN (all without one)\n"
    "scopes               the paths of the regions: instances and packages\n"
    "trace open FILE      start a Value Change Dump into FILE\n"
    "trace add ?PATTERN?  trace the signals that match PATTERN, or the element, slice or field it\n"
    "                     names (all signals without one); before the first run after trace open\n"
    "trace close          finish and close the dump\n"
    "stop-level LEVEL     stop runs at reports of LEVEL or above: note, warning, error, failure\n"
    "                     or none\n"
    "quit ?CODE?          end the program, with exit code CODE (0 to 255) if given; exit is the\n"
    "                     same command\n"
    "help                 this text\n"
    "Paths match without regard to case; any other Tcl command works as in tclsh. Ctrl-C stops\n"
    "a run or a command, or discards the line being typed.";

constexpr const char* kFatal = "the simulation ended with a fatal error";
const char* const kLevelNames[] = {"note", "warning", "error", "failure"};
const char* const kSeverityNames[] = {"Note", "Warning", "Error", "Failure"};

// ---------------------------------------------------------------------------------------------
// Signals. The handlers, installed at start-up, record what came and do only what is safe in a
// signal handler: during a run they ask the engine to stop at the end of the cycle; while Tcl
// evaluates a command they mark an asynchronous event, which ends the evaluation; at the prompt
// the wait for input returns; otherwise (start-up, between the command line's runs and scripts)
// what came is acted upon before the next run, script or prompt.
//
// Ctrl-C (SIGINT) gives control back to the console. SIGTERM and SIGHUP end the program: the run
// stops at the end of its cycle, the trace is closed whole, and the exit status is 128 + the
// signal's number. So does a write to standard output when it is a pipe nobody reads any more
// (SIGPIPE), with exit status 1, as for any output that is lost. A second SIGINT, SIGTERM or
// SIGHUP before the first has taken effect ends the program at once.

enum Phase : int { Idle, AtPrompt, InTcl, InRun };
volatile std::sig_atomic_t g_phase = Idle;
volatile std::sig_atomic_t g_interrupted = 0;  // a Ctrl-C not acted upon yet
volatile std::sig_atomic_t g_ending = 0;       // the signal that ends the program, or 0
ZelkSimulator* g_simulator = nullptr;
Tcl_AsyncHandler g_async = nullptr;

// Asks what runs now to give control back at its next safe point.
void yieldControl() {
  if (g_phase == InRun && g_simulator) g_simulator->requestBreak();
  else if (g_phase == InTcl && g_async) Tcl_AsyncMark(g_async);
}

// The signal's default action, at once: a second signal before the first took effect.
void endAtOnce(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

extern "C" void onInterrupt(int) {
  int saved = errno;
  if (g_interrupted && g_phase != AtPrompt) endAtOnce(SIGINT);
  else {
    g_interrupted = 1;
    yieldControl();
  }
  errno = saved;
}

extern "C" void onTerminate(int signal) {
  int saved = errno;
  if (g_ending) endAtOnce(signal);
  else {
    g_ending = signal;
    yieldControl();
  }
  errno = saved;
}

// A write to a pipe whose reader has gone. Standard output's, when poll sees it broken; any
// other (a trace written into a pipe) only fails, and its writer reports it.
extern "C" void onBrokenPipe(int) {
  int saved = errno;
  pollfd out{STDOUT_FILENO, 0, 0};
  if (!g_ending && poll(&out, 1, 0) == 1 && (out.revents & (POLLERR | POLLHUP))) {
    g_ending = SIGPIPE;
    yieldControl();
  }
  errno = saved;
}

// Interrupted system calls start again (the wait at the prompt returns all the same).
void installHandler(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

void installSignalHandlers() {
  installHandler(SIGINT, onInterrupt);
  installHandler(SIGTERM, onTerminate);
  installHandler(SIGHUP, onTerminate);
  installHandler(SIGPIPE, onBrokenPipe);
}

// The phase for the duration of a scope.
class PhaseScope {
 public:
  explicit PhaseScope(Phase phase) : m_previous(Phase(g_phase)) { g_phase = phase; }
  ~PhaseScope() { g_phase = m_previous; }
  PhaseScope(const PhaseScope&) = delete;
  PhaseScope& operator=(const PhaseScope&) = delete;

 private:
  Phase m_previous;
};

// ---------------------------------------------------------------------------------------------
// Standard output and error of the interpreter go through C's stdio, so that Tcl's puts and
// the simulation's reports (also written with stdio) come out in the order they were made.
// Each write is flushed at once, as each report is: `puts` output reaches a pipe or a file
// as it is made, and a failed write is seen by the puts that made it.

int g_outputError = 0;  // errno of the first failed write to standard output

int chanClose(ClientData, Tcl_Interp*) { return 0; }
int chanInput(ClientData, char*, int, int* errorCode) {
  *errorCode = EINVAL;
  return -1;
}
int chanOutput(ClientData data, const char* buf, int count, int* errorCode) {
  auto* file = static_cast<std::FILE*>(data);
  errno = 0;
  if (std::fwrite(buf, 1, std::size_t(count), file) != std::size_t(count) || std::fflush(file) != 0) {
    *errorCode = errno ? errno : EIO;
    if (file == stdout && !g_outputError) g_outputError = *errorCode;
    return -1;
  }
  return count;
}
void chanWatch(ClientData, int) {}
int chanHandle(ClientData, int, ClientData*) { return TCL_ERROR; }

const Tcl_ChannelType g_stdioChannel = {
    "stdio",          TCL_CHANNEL_VERSION_5, chanClose, chanInput, chanOutput, nullptr, nullptr, nullptr, chanWatch,
    chanHandle,       nullptr,               nullptr,   nullptr,   nullptr,    nullptr, nullptr, nullptr,
};

void installStdioChannel(std::FILE* file, const char* name, int which) {
  Tcl_Channel chan = Tcl_CreateChannel(&g_stdioChannel, name, file, TCL_WRITABLE);
  Tcl_SetChannelOption(nullptr, chan, "-buffering", "none");
  Tcl_SetStdChannel(chan, which);
}

// A standard descriptor (input, output, error) closed at start-up is held on /dev/null, opened
// the other way (input for writing, output and error for reading): no file the design or the
// trace opens takes its number, and reading or writing it still fails as on a closed one, so
// that output to a closed standard output is lost output, reported as a full disk is.
void holdStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor: this one, the ones below it being open by now.
    int held = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    if (held >= 0 && held != fd) {
      dup2(held, fd);
      close(held);
    }
  }
}

bool isAll(const std::string& text) { return ZelkUtils::strcasecmp(text.c_str(), "all") == 0; }

// A duration for run: a time ("200 us", "200us") that is not negative, and a run of it from now
// ends within TIME (at TIME'HIGH at the latest), as the time itself must be.
bool parseDuration(const std::string& text, int64_t& fs, std::string& error) {
  if (!ZelkParseTime(text, fs, error)) return false;
  if (fs < 0) {
    error = "bad time " + ZelkQuoted(text) + ": a run cannot go back in time";
    return false;
  }
  if (fs > ZelkStandardPkg::MaxLongLong - ZelkSimulator::instance().now()) {
    error = "bad time \"" + text + "\": beyond the range of TIME";
    return false;
  }
  return true;
}

std::string joinArgs(int objc, Tcl_Obj* const objv[], int from) {
  std::string text;
  for (int i = from; i < objc; ++i) {
    if (i > from) text += ' ';
    text += Tcl_GetString(objv[i]);
  }
  return text;
}

// ---------------------------------------------------------------------------------------------
// The lines of standard input, read with read(2) after a wait that a signal ends: the signals
// are blocked from the test of their flags until the wait, which unblocks them, so that none is
// missed between the two.

class StdinLines {
 public:
  enum Result { Line, End, Interrupted, Ending };
  // The next line, with its line break (the last one may have none).
  Result next(std::string& line) {
    for (;;) {
      std::size_t nl = m_pending.find('\n');
      if (nl != std::string::npos) {
        line.assign(m_pending, 0, nl + 1);
        m_pending.erase(0, nl + 1);
        return Line;
      }
      if (m_end) {
        if (m_pending.empty()) return End;
        line.swap(m_pending);
        m_pending.clear();
        return Line;
      }
      sigset_t block, previous;
      sigemptyset(&block);
      for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&block, signal);
      sigprocmask(SIG_BLOCK, &block, &previous);
      if (g_ending) {
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        return Ending;
      }
      if (g_interrupted) {
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        m_pending.clear();  // the line being typed
        return Interrupted;
      }
      pollfd wait{STDIN_FILENO, POLLIN, 0};
      int ready = ppoll(&wait, 1, nullptr, &previous);
      sigprocmask(SIG_SETMASK, &previous, nullptr);
      if (ready < 0) {
        if (errno != EINTR) m_end = true;
        continue;
      }
      char buffer[4096];
      ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) m_end = true;
      else m_pending.append(buffer, std::size_t(n));
    }
  }

 private:
  std::string m_pending;
  bool m_end = false;
};

// ---------------------------------------------------------------------------------------------
// The console: the command line's requests, the interpreter, the trace and the state of the
// program's end. One per program (console()); the Tcl commands reach it through their client
// data.

class Console {
 public:
  void parseOptions(int argc, char** argv);
  int run(ZelkConfigDecl* configuration, Zelk__s6* top, char** argv);

  int cmdRun(int objc, Tcl_Obj* const objv[]);
  int cmdNow(int objc, Tcl_Obj* const objv[]);
  int cmdValue(int objc, Tcl_Obj* const objv[]);
  int cmdSignals(int objc, Tcl_Obj* const objv[]);
  int cmdScopes(int objc, Tcl_Obj* const objv[]);
  int cmdTrace(int objc, Tcl_Obj* const objv[]);
  int cmdStopLevel(int objc, Tcl_Obj* const objv[]);
  int cmdQuit(int objc, Tcl_Obj* const objv[]);
  int cmdHelp(int objc, Tcl_Obj* const objv[]);
  // The asynchronous event of a Ctrl-C while Tcl evaluates.
  int onInterrupt(Tcl_Interp* interp, int code);

 private:
  // What the command line asks for. -run and -tclbatch are carried out in the order given.
  struct Action {
    enum Kind { Run, Batch } kind;
    std::string argument;  // the time text or the script file
  };

  [[noreturn]] void usageError(const std::string& message) const;
  int setResult(const std::string& text);
  int setError(const std::string& text);
  // Ends the evaluation of every script in progress with `text` as the error: catch does not
  // stop it.
  int unwind(const std::string& text);
  int interrupted(const std::string& text);
  // Clears the cancelled state that unwind left once the evaluation it ended has returned. A
  // cancellation asked for outside any evaluation (a -run of the command line) is still pending
  // in Tcl's asynchronous events: it is carried out first, so that it cannot cancel the next
  // command instead.
  void resetCancellation();
  int doRun(bool all, int64_t fs);
  // The reason of the stop that ended a run, or empty when the design did not stop it.
  std::string stopReason(ZelkStopReason reason) const;
  bool doAction(const Action& action);
  void readCommands();
  void traceEverything();
  int traceAdd(const std::string* pattern);
  // Report a failure of the trace or of standard output, once each.
  void checkTrace();
  void checkOutput();
  // The program ends: quit, an exception out of the engine, or a signal that ends it.
  bool finished() const { return m_quit || m_escaped || g_ending; }

  // From the command line.
  std::string m_program = "tavrin_test";
  std::vector<Action> m_actions;
  std::string m_vcdFile;
  bool m_interactive = false;

  std::unique_ptr<ZelkConfigDecl> m_configuration;  // the design's, kept to the end
  Tcl_Interp* m_interp = nullptr;
  ZelkVcdTrace m_trace;  // the one trace (trace open / -vcd)
  bool m_quit = false;
  bool m_quitCodeGiven = false;
  int m_quitCode = 0;
  bool m_failed = false;        // a -run or -tclbatch that ended with an error
  bool m_interrupted = false;   // the evaluation in progress was ended by Ctrl-C
  bool m_runInterrupted = false;  // ... which stopped a run
  bool m_traceFailed = false;   // reported
  bool m_outputFailed = false;  // reported
  std::string m_announced;      // the stop the last run announced, until the next command
  std::exception_ptr m_escaped; // an exception out of the engine, rethrown by run
};

Console& console() {
  static Console c;
  return c;
}

template <int (Console::*Method)(int, Tcl_Obj* const[])>
int command(ClientData data, Tcl_Interp*, int objc, Tcl_Obj* const objv[]) {
  return (static_cast<Console*>(data)->*Method)(objc, objv);
}

int asyncInterrupt(ClientData data, Tcl_Interp* interp, int code) {
  return static_cast<Console*>(data)->onInterrupt(interp, code);
}

void Console::usageError(const std::string& message) const {
  std::fprintf(stderr, "%s: %s\n", m_program.c_str(), message.c_str());
  std::fprintf(stderr, kUsage, m_program.c_str());
  std::exit(2);
}

int Console::setResult(const std::string& text) {
  Tcl_SetObjResult(m_interp, Tcl_NewStringObj(text.c_str(), int(text.size())));
  return TCL_OK;
}

int Console::setError(const std::string& text) {
  Tcl_SetObjResult(m_interp, Tcl_NewStringObj(text.c_str(), int(text.size())));
  return TCL_ERROR;
}

int Console::unwind(const std::string& text) {
  Tcl_CancelEval(m_interp, Tcl_NewStringObj(text.c_str(), int(text.size())), nullptr, TCL_CANCEL_UNWIND);
  return setError(text);
}

int Console::interrupted(const std::string& text) {
  g_interrupted = 0;
  m_interrupted = true;
  return unwind(text);
}

void Console::resetCancellation() {
  if (Tcl_AsyncReady()) Tcl_AsyncInvoke(m_interp, TCL_OK);
  TclResetCancellation(m_interp, 0);
}

int Console::onInterrupt(Tcl_Interp* interp, int code) {
  if (g_phase != InTcl || (!g_interrupted && !g_ending)) return code;
  // A signal that ends the program ends the evaluation as quit does; Ctrl-C with "interrupted".
  const char* text = g_ending ? "" : "interrupted";
  if (g_ending) unwind(text);
  else interrupted(text);
  if (interp && interp != m_interp) Tcl_SetObjResult(interp, Tcl_NewStringObj(text, -1));
  return TCL_ERROR;
}

std::string Console::stopReason(ZelkStopReason reason) const {
  ZelkSimulator& sim = ZelkSimulator::instance();
  if (reason == ZelkStopReason::Fatal) return "fatal error";
  if (reason != ZelkStopReason::Stopped) return "";
  switch (sim.stopCause()) {
    case ZelkStopCause::StopLevel: {
      int32_t severity = sim.stopSeverity(), level = sim.stopLevel();
      if (severity < 0 || severity > 3 || level < 0 || level > 3) return "report at the stop level";
      return std::string(kSeverityNames[severity]) + " report (stop level " + kLevelNames[level] + ")";
    }
    case ZelkStopCause::ErrorStop: return "error stop";
    case ZelkStopCause::None: break;
  }
  return "";
}

// One run: `all` or a duration. Announces a stop of the design and returns its reason; a Tcl
// error after a fatal error, and after an interruption (which ends every script in progress).
// A signal that ends the program ends every script as quit does.
int Console::doRun(bool all, int64_t fs) {
  ZelkSimulator& sim = ZelkSimulator::instance();
  if (g_ending) return unwind("");
  if (sim.fatalHappened()) return setError(kFatal);
  if (g_interrupted) return interrupted("interrupted");
  ZelkStopReason reason = ZelkStopReason::Idle;
  {
    PhaseScope phase(InRun);
    try {
      sim.initialize();
      if (m_trace.isOpen() && !m_trace.started() && !sim.fatalHappened()) {
        if (m_trace.signalCount() == 0)
          std::fprintf(stderr, "warning: nothing is traced into \"%s\" (trace add ?PATTERN? names the signals)\n",
                       m_trace.fileName().c_str());
        m_trace.start();
      }
      reason = all ? sim.runAll() : sim.runFor(fs);
    } catch (...) {
      m_trace.flush();
      m_escaped = std::current_exception();
      return unwind("unexpected failure");
    }
  }
  m_trace.flush();
  checkTrace();
  std::string why = stopReason(reason);
  sim.clearStopCause();
  if (!why.empty()) {
    std::printf("stopped at %s: %s\n", ZelkFormatTime(sim.now()).c_str(), why.c_str());
    m_announced = why;
  }
  checkOutput();
  if (g_ending) return unwind("");
  if (g_interrupted) {
    m_runInterrupted = true;
    return interrupted("run interrupted at " + ZelkFormatTime(sim.now()));
  }
  return setResult(why);
}

int Console::cmdRun(int objc, Tcl_Obj* const objv[]) {
  if (objc < 2 || objc > 3) {
    Tcl_WrongNumArgs(m_interp, 1, objv, "TIME|all");
    return TCL_ERROR;
  }
  std::string text = joinArgs(objc, objv, 1);
  if (objc == 2 && isAll(text)) return doRun(true, 0);
  int64_t fs = 0;
  std::string error;
  if (!parseDuration(text, fs, error)) return setError(error);
  return doRun(false, fs);
}

int Console::cmdNow(int objc, Tcl_Obj* const objv[]) {
  if (objc != 1) {
    Tcl_WrongNumArgs(m_interp, 1, objv, nullptr);
    return TCL_ERROR;
  }
  return setResult(ZelkFormatTime(ZelkSimulator::instance().now()));
}

int Console::cmdValue(int objc, Tcl_Obj* const objv[]) {
  if (objc != 2) {
    Tcl_WrongNumArgs(m_interp, 1, objv, "PATH");
    return TCL_ERROR;
  }
  ZelkConsole::SignalPart part;
  std::string error;
  if (!ZelkConsole::findSignalPart(Tcl_GetString(objv[1]), part, error)) return setError(error);
  return setResult(ZelkConsole::partImage(part));
}

int Console::cmdSignals(int objc, Tcl_Obj* const objv[]) {
  if (objc > 2) {
    Tcl_WrongNumArgs(m_interp, 1, objv, "?PATTERN?");
    return TCL_ERROR;
  }
  std::string pattern = objc == 2 ? Tcl_GetString(objv[1]) : "*";
  Tcl_Obj* list = Tcl_NewListObj(0, nullptr);
  for (Zelk__s1* s : ZelkConsole::allSignals()) {
    std::string path = ZelkConsole::signalPath(s);
    if (ZelkConsole::pathMatches(path, pattern))
      Tcl_ListObjAppendElement(m_interp, list, Tcl_NewStringObj(path.c_str(), int(path.size())));
  }
  Tcl_SetObjResult(m_interp, list);
  return TCL_OK;
}

int Console::cmdScopes(int objc, Tcl_Obj* const objv[]) {
  if (objc != 1) {
    Tcl_WrongNumArgs(m_interp, 1, objv, nullptr);
    return TCL_ERROR;
  }
  Tcl_Obj* list = Tcl_NewListObj(0, nullptr);
  for (Zelk__s6* r : ZelkConsole::regions()) {
    std::string path = r->path();
    Tcl_ListObjAppendElement(m_interp, list, Tcl_NewStringObj(path.c_str(), int(path.size())));
  }
  Tcl_SetObjResult(m_interp, list);
  return TCL_OK;
}

// Every signal of the design into the trace; the scopes follow from them (a region without
// signals below it has none).
void Console::traceEverything() {
  for (Zelk__s1* s : ZelkConsole::allSignals()) m_trace.add(s);
}

// trace add ?PATTERN?: the signals a glob pattern matches, or the element, slice or field a
// path names.
int Console::traceAdd(const std::string* pattern) {
  if (!m_trace.isOpen()) return setError("no trace is open (trace open FILE)");
  if (m_trace.started())
    return setError("the trace of " + m_trace.fileName() +
                    " has started: signals can be added only before the first run after trace open");
  if (!pattern) {
    traceEverything();
    Tcl_ResetResult(m_interp);
    return TCL_OK;
  }
  if (pattern->find_first_of("*?[\\") == std::string::npos) {
    ZelkConsole::SignalPart part;
    std::string error;
    if (ZelkConsole::findSignalPart(*pattern, part, error)) {
      m_trace.add(part);
      Tcl_ResetResult(m_interp);
      return TCL_OK;
    }
    // A path to a signal with selectors that do not fit it: say why.
    if (part.signal) return setError(error);
  }
  std::size_t matched = 0;
  for (Zelk__s1* s : ZelkConsole::allSignals()) {
    if (!ZelkConsole::pathMatches(ZelkConsole::signalPath(s), *pattern)) continue;
    m_trace.add(s);
    ++matched;
  }
  if (matched == 0) return setError("no signal matches " + ZelkQuoted(*pattern));
  Tcl_ResetResult(m_interp);
  return TCL_OK;
}

// trace open FILE | trace add ?PATTERN? | trace close
int Console::cmdTrace(int objc, Tcl_Obj* const objv[]) {
  static const char* const kSub[] = {"open", "add", "close", nullptr};
  if (objc < 2) {
    Tcl_WrongNumArgs(m_interp, 1, objv, "open FILE | add ?PATTERN? | close");
    return TCL_ERROR;
  }
  int which = 0;
  if (Tcl_GetIndexFromObj(m_interp, objv[1], kSub, "subcommand", 0, &which) != TCL_OK) return TCL_ERROR;
  switch (which) {
    case 0: {
      if (objc != 3) {
        Tcl_WrongNumArgs(m_interp, 2, objv, "FILE");
        return TCL_ERROR;
      }
      std::string error;
      if (!m_trace.open(Tcl_GetString(objv[2]), error)) return setError(error);
      m_traceFailed = false;
      return TCL_OK;
    }
    case 1: {
      if (objc > 3) {
        Tcl_WrongNumArgs(m_interp, 2, objv, "?PATTERN?");
        return TCL_ERROR;
      }
      if (objc == 3) {
        std::string pattern = Tcl_GetString(objv[2]);
        return traceAdd(&pattern);
      }
      return traceAdd(nullptr);
    }
    default: {
      if (objc != 2) {
        Tcl_WrongNumArgs(m_interp, 2, objv, nullptr);
        return TCL_ERROR;
      }
      if (!m_trace.isOpen()) return setError("no trace is open");
      m_trace.close();
      checkTrace();
      return TCL_OK;
    }
  }
}

int Console::cmdStopLevel(int objc, Tcl_Obj* const objv[]) {
  if (objc != 2) {
    Tcl_WrongNumArgs(m_interp, 1, objv, "LEVEL");
    return TCL_ERROR;
  }
  int32_t level = 0;
  const char* text = Tcl_GetString(objv[1]);
  if (!ZelkConsole::parseStopLevel(text, level))
    return setError("bad stop level " + ZelkQuoted(text) + ": must be note, warning, error, failure or none");
  ZelkSimulator::instance().setStopLevel(level);
  return TCL_OK;
}

int Console::cmdQuit(int objc, Tcl_Obj* const objv[]) {
  if (objc > 2) {
    Tcl_WrongNumArgs(m_interp, 1, objv, "?CODE?");
    return TCL_ERROR;
  }
  int code = 0;
  if (objc == 2) {
    if (Tcl_GetIntFromObj(m_interp, objv[1], &code) != TCL_OK) return TCL_ERROR;
    // An exit code is one byte: a larger one would be taken modulo 256.
    if (code < 0 || code > 255)
      return setError(std::string("bad exit code \"") + Tcl_GetString(objv[1]) + "\": must be 0 to 255");
  }
  m_quit = true;
  if (objc == 2) {
    m_quitCodeGiven = true;
    m_quitCode = code;
  }
  return unwind("");
}

int Console::cmdHelp(int objc, Tcl_Obj* const objv[]) {
  if (objc != 1) {
    Tcl_WrongNumArgs(m_interp, 1, objv, nullptr);
    return TCL_ERROR;
  }
  return setResult(kHelp);
}

void Console::checkTrace() {
  if (m_traceFailed || m_trace.failure().empty()) return;
  m_traceFailed = true;
  std::fprintf(stderr, "error: %s; tracing stopped\n", m_trace.failure().c_str());
}

void Console::checkOutput() {
  if (m_outputFailed) return;
  errno = 0;
  bool failed = std::fflush(stdout) != 0;
  int error = errno;
  if (!failed && !std::ferror(stdout) && g_ending != SIGPIPE) return;
  m_outputFailed = true;
  if (!error) error = g_outputError;
  if (!error && g_ending == SIGPIPE) error = EPIPE;
  if (error) std::fprintf(stderr, "error: cannot write standard output: %s\n", std::strerror(error));
  else std::fprintf(stderr, "error: cannot write standard output\n");
}

// The console on standard input: a prompt when it is a terminal; each complete command is
// evaluated, its result printed, its error reported, and reading goes on. Ctrl-C at the prompt
// discards the line being typed (and a command left unfinished).
void Console::readCommands() {
  bool tty = isatty(STDIN_FILENO) != 0;
  StdinLines input;
  std::string command, line;
  while (!finished()) {
    StdinLines::Result got;
    {
      PhaseScope phase(AtPrompt);
      g_interrupted = 0;
      if (tty) {
        std::fputs(command.empty() ? "tavrin> " : "> ", stdout);
        std::fflush(stdout);
      }
      got = input.next(line);
    }
    if (got == StdinLines::Ending) break;
    if (got == StdinLines::Interrupted) {
      g_interrupted = 0;
      command.clear();
      if (tty) std::fputs("\n", stdout);
      continue;
    }
    bool end = got == StdinLines::End;
    if (end) {
      if (tty) std::fputs("\n", stdout);
      if (command.find_first_not_of(" \t\r\n") == std::string::npos) break;
      command += "\n";  // an unfinished command is evaluated for its error
    } else {
      command += line;
      if (!Tcl_CommandComplete(command.c_str())) continue;
    }
    m_announced.clear();
    m_interrupted = false;
    int code;
    {
      PhaseScope phase(InTcl);
      code = Tcl_EvalEx(m_interp, command.c_str(), int(command.size()), TCL_EVAL_GLOBAL);
    }
    resetCancellation();
    command.clear();
    if (finished()) break;
    if (code == TCL_ERROR) {
      std::fprintf(stderr, "error: %s\n", Tcl_GetStringResult(m_interp));
    } else {
      // The result, unless it is the stop reason the run has just announced.
      const char* result = Tcl_GetStringResult(m_interp);
      if (*result && m_announced != result) std::printf("%s\n", result);
    }
    checkOutput();
    if (end) break;
  }
}

// One -run TIME or -tclbatch FILE of the command line. False when it failed.
bool Console::doAction(const Action& action) {
  m_interrupted = false;
  m_runInterrupted = false;
  if (action.kind == Action::Run) {
    int64_t fs = 0;
    std::string error;
    bool all = isAll(action.argument);
    // parseOptions checked the time; a run of it may still pass TIME'HIGH from where an
    // earlier action left the simulation.
    if (!all && !parseDuration(action.argument, fs, error)) {
      std::fprintf(stderr, "error: %s\n", error.c_str());
      return false;
    }
    if (doRun(all, fs) != TCL_OK) {
      if (!finished()) std::fprintf(stderr, "error: %s\n", Tcl_GetStringResult(m_interp));
      return false;
    }
    return true;
  }
  if (g_interrupted) {
    g_interrupted = 0;
    std::fprintf(stderr, "error: interrupted\n");
    return false;
  }
  int code;
  {
    PhaseScope phase(InTcl);
    code = Tcl_EvalFile(m_interp, action.argument.c_str());
  }
  if (code == TCL_ERROR && !finished()) {
    const char* info = Tcl_GetVar(m_interp, "errorInfo", TCL_GLOBAL_ONLY);
    if (m_interrupted || !info) std::fprintf(stderr, "error: %s\n", Tcl_GetStringResult(m_interp));
    else std::fprintf(stderr, "error: %s\n", info);
  }
  checkOutput();
  return code != TCL_ERROR || finished();
}

void Console::parseOptions(int argc, char** argv) {
  if (argc > 0 && argv[0]) {
    const char* slash = std::strrchr(argv[0], '/');
    m_program = slash ? slash + 1 : argv[0];
  }
  holdStandardDescriptors();
  auto isOption = [](const std::string& a) {
    return a == "-run" || a == "-tclbatch" || a == "-vcd" || a == "-stop-level" || a == "-i" || a == "-h" ||
           a == "--help" || a == "--version";
  };
  std::unordered_set<std::string> given;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // An option's value; the next option in its place ("-vcd -run 1us") is a value missing.
    auto value = [&](const char* what) -> std::string {
      if (i + 1 >= argc || isOption(argv[i + 1])) usageError("option " + arg + " needs " + what);
      return argv[++i];
    };
    // The usage and the version are output like any other: lost, they give the exit code 1.
    if (arg == "-h" || arg == "--help") {
      std::printf(kUsage, m_program.c_str());
      checkOutput();
      std::exit(m_outputFailed ? 1 : 0);
    }
    if (arg == "--version") {
      std::printf("%s %s\n", m_program.c_str(), kVersion);
      checkOutput();
      std::exit(m_outputFailed ? 1 : 0);
    }
    bool known = isOption(arg);
    if (!known) usageError("unknown option " + ZelkQuoted(arg));
    if (!given.insert(arg).second) usageError("option " + arg + " is given twice");
    if (arg == "-run") {
      std::string text = value("a time (e.g. 200us) or all");
      if (!isAll(text)) {
        int64_t fs = 0;
        std::string error;
        // "-run 200 us": the unit as an argument of its own.
        if (i + 1 < argc && argv[i + 1][0] != '-' && parseDuration(text + " " + argv[i + 1], fs, error))
          text += std::string(" ") + argv[++i];
        else if (!parseDuration(text, fs, error))
          usageError(error);
      }
      m_actions.push_back({Action::Run, text});
    } else if (arg == "-tclbatch") {
      std::string file = value("a script file");
      if (std::FILE* f = std::fopen(file.c_str(), "r")) std::fclose(f);
      else usageError("cannot read the script " + ZelkQuoted(file) + ": " + std::strerror(errno));
      m_actions.push_back({Action::Batch, file});
    } else if (arg == "-vcd") {
      m_vcdFile = value("a file name");
      if (m_vcdFile.empty()) usageError("option -vcd needs a file name");
    } else if (arg == "-stop-level") {
      std::string text = value("a level");
      int32_t level = 0;
      if (!ZelkConsole::parseStopLevel(text, level))
        usageError("bad stop level " + ZelkQuoted(text) + ": must be note, warning, error, failure or none");
      ZelkSimulator::instance().setStopLevel(level);
    } else {
      m_interactive = true;
    }
  }
  // From here on the signals are the program's: the design's start-up is not cut short by them.
  g_simulator = &ZelkSimulator::instance();
  installSignalHandlers();
}

int Console::run(ZelkConfigDecl* configuration, Zelk__s6* top, char** argv) {
  ZelkSimulator& sim = ZelkSimulator::instance();
  m_configuration.reset(configuration);
  if (top) sim.setTop(top);
  g_simulator = &sim;

  static bool tclReady = false;
  if (!tclReady) {
    Tcl_FindExecutable(argv ? argv[0] : nullptr);
    installHandler(SIGPIPE, onBrokenPipe);  // Tcl's start-up ignores it
    installStdioChannel(stdout, "stdout", TCL_STDOUT);
    installStdioChannel(stderr, "stderr", TCL_STDERR);
    tclReady = true;
  }
  m_interp = Tcl_CreateInterp();
  if (Tcl_Init(m_interp) != TCL_OK)
    std::fprintf(stderr, "warning: the Tcl library was not found: %s\n", Tcl_GetStringResult(m_interp));
  struct Command {
    const char* name;
    Tcl_ObjCmdProc* proc;
  };
  static const Command kCommands[] = {
      {"run", command<&Console::cmdRun>},       {"now", command<&Console::cmdNow>},
      {"value", command<&Console::cmdValue>},   {"signals", command<&Console::cmdSignals>},
      {"scopes", command<&Console::cmdScopes>}, {"trace", command<&Console::cmdTrace>},
      {"stop-level", command<&Console::cmdStopLevel>}, {"quit", command<&Console::cmdQuit>},
      {"help", command<&Console::cmdHelp>},
      // Tcl's exit is quit: the same codes, and the trace closed.
      {"exit", command<&Console::cmdQuit>}};
  for (const Command& cmd : kCommands) Tcl_CreateObjCommand(m_interp, cmd.name, cmd.proc, this, nullptr);
  g_async = Tcl_AsyncCreate(asyncInterrupt, this);

  int status = 0;
  bool ok = true;
  if (!m_vcdFile.empty()) {
    std::string error;
    if (!m_trace.open(m_vcdFile, error)) {
      std::fprintf(stderr, "error: %s\n", error.c_str());
      ok = false;
      status = 1;
    } else {
      traceEverything();
    }
  }
  if (ok) {
    // A Ctrl-C outside a run ends the command line's actions and the program; one that stopped
    // a run fails that action, and -i's console then takes over at the time reached.
    bool interrupted = false;
    for (const Action& a : m_actions) {
      if (finished()) break;
      if (!doAction(a)) m_failed = true;
      resetCancellation();
      interrupted = interrupted || (m_interrupted && !m_runInterrupted);
      if (m_failed || finished()) break;
    }
    if (!finished() && !interrupted && (m_actions.empty() || m_interactive)) readCommands();
  }

  m_trace.close();
  checkTrace();
  {
    PhaseScope phase(Idle);
    Tcl_AsyncDelete(g_async);
    g_async = nullptr;
  }
  Tcl_DeleteInterp(m_interp);
  m_interp = nullptr;
  checkOutput();
  if (m_escaped) std::rethrow_exception(m_escaped);
  if (g_ending == SIGTERM || g_ending == SIGHUP) {
    std::fprintf(stderr, "error: ended by %s at %s\n", g_ending == SIGTERM ? "SIGTERM" : "SIGHUP",
                 ZelkFormatTime(sim.now()).c_str());
    return 128 + g_ending;
  }
  if (!ok) return status;
  int code = 0;
  if (m_quitCodeGiven) code = m_quitCode;
  else if (sim.fatalHappened() || sim.errorStopHappened() || sim.stopLevelHappened() || m_failed) code = 1;
  // Lost data (a trace or standard output that could not be written) is a failure.
  if (code == 0 && (m_traceFailed || m_outputFailed)) code = 1;
  return code;
}

// The lower-case form of a name, for comparisons without regard to case.
std::string lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

bool parseIndex(const std::string& text, int32_t& value) {
  std::size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
  if (a == std::string::npos) return false;
  std::string t = text.substr(a, b - a + 1);
  std::size_t k = t[0] == '-' ? 1 : 0;
  if (k >= t.size() || t.find_first_not_of("0123456789", k) != std::string::npos || t.size() > 11) return false;
  long long v = std::stoll(t);
  if (v < INT32_MIN || v > INT32_MAX) return false;
  value = int32_t(v);
  return true;
}

std::string rangeText(const ZelkConstraints& b) {
  return std::to_string(b.left()) + (b.direction() == Zelk::Descending ? " downto " : " to ") +
         std::to_string(b.right());
}

}  // namespace

// ---------------------------------------------------------------------------------------------

namespace ZelkConsole {

bool parseStopLevel(const std::string& text, int32_t& level) {
  for (int32_t i = 0; i < 4; ++i)
    if (ZelkUtils::strcasecmp(text.c_str(), kLevelNames[i]) == 0) {
      level = i;
      return true;
    }
  if (ZelkUtils::strcasecmp(text.c_str(), "none") == 0) {
    level = -1;
    return true;
  }
  return false;
}

std::vector<Zelk__s6*> regions() {
  ZelkSimulator& sim = ZelkSimulator::instance();
  std::vector<Zelk__s6*> out;
  std::unordered_set<const Zelk__s6*> seen;
  auto visit = [&](auto& self, Zelk__s6* r) -> void {
    if (!r || !seen.insert(r).second) return;
    out.push_back(r);
    for (Zelk__s6* child : r->children()) self(self, child);
  };
  if (Zelk__s6* top = sim.top()) {
    seen.insert(top);
    for (Zelk__s6* child : top->children()) visit(visit, child);
  }
  for (Zelk__s6* p : sim.packages()) visit(visit, p);
  return out;
}

std::vector<Zelk__s1*> allSignals() {
  std::vector<Zelk__s1*> out;
  if (Zelk__s6* top = ZelkSimulator::instance().top()) out = top->signals();
  for (Zelk__s6* r : regions()) out.insert(out.end(), r->signals().begin(), r->signals().end());
  return out;
}

std::string signalPath(const Zelk__s1* signal) {
  std::string path = signal->region() ? signal->region()->path() : std::string();
  return path + "/" + signal->declName();
}

bool pathMatches(const std::string& path, const std::string& pattern) {
  return Tcl_StringCaseMatch(path.c_str(), pattern.c_str(), TCL_MATCH_NOCASE) != 0;
}

bool findSignalPart(const std::string& path, SignalPart& part, std::string& error) {
  part = SignalPart();
  // The signal: the longest signal path that begins the path, followed by nothing, an index
  // or slice in parentheses, or a field.
  std::string wanted = lower(path);
  std::size_t length = 0;
  for (Zelk__s1* s : allSignals()) {
    std::string p = lower(signalPath(s));
    if (p.size() <= length || wanted.compare(0, p.size(), p) != 0) continue;
    if (wanted.size() > p.size() && wanted[p.size()] != '(' && wanted[p.size()] != '.') continue;
    part.signal = s;
    length = p.size();
  }
  if (!part.signal) {
    error = "no signal " + ZelkQuoted(path) + " (signals lists them)";
    return false;
  }
  Zelk__s1* s = part.signal;
  part.type = s->type();
  part.name = s->declName();
  if (const auto* a = dynamic_cast<const ZelkBaseArrayType*>(s->type()); a && s->constraints())
    part.bounds.assign(s->constraints(), s->constraints() + (a->dimensions() > 0 ? a->dimensions() : 1));
  auto refuse = [&](const std::string& why) {
    error = "bad name " + ZelkQuoted(path) + ": " + why;
    return false;
  };
  const std::string rest = path.substr(length);
  std::size_t i = 0;
  while (i < rest.size()) {
    std::string prefix = part.name;
    if (rest[i] == '.') {
      std::size_t end = rest.find_first_of(".(", i + 1);
      if (end == std::string::npos) end = rest.size();
      std::string field = rest.substr(i + 1, end - i - 1);
      const auto* r = dynamic_cast<const ZelkRecordType*>(part.type);
      if (!r) return refuse(prefix + " is not a record");
      const ZelkRecordType::Field* found = nullptr;
      for (const ZelkRecordType::Field& f : r->fields())
        if (ZelkUtils::strcasecmp(f.name.c_str(), field.c_str()) == 0) found = &f;
      if (!found) return refuse(prefix + " has no field " + ZelkQuoted(field));
      part.type = found->type;
      part.offset += found->offset;
      part.bounds.clear();
      part.name += "." + found->name;
      i = end;
      continue;
    }
    if (rest[i] != '(') return refuse("expected (INDEX) or .FIELD after " + prefix);
    std::size_t close = rest.find(')', i);
    if (close == std::string::npos) return refuse("no ) after " + prefix + "(");
    std::string inside = rest.substr(i + 1, close - i - 1);
    i = close + 1;
    const auto* a = dynamic_cast<const ZelkBaseArrayType*>(part.type);
    if (!a || !a->elementType()) return refuse(prefix + " is not an array");
    int32_t dims = a->dimensions() > 0 ? a->dimensions() : 1;
    std::vector<ZelkConstraints> b = part.bounds;
    if (b.empty())
      for (int32_t d = 1; d <= dims; ++d) {
        const ZelkConstraints* own = a->constraints(d);
        if (!own) return refuse(prefix + " has no bounds");
        b.push_back(*own);
      }
    // A slice: "L downto R" or "L to R".
    std::string words = lower(inside);
    std::size_t down = words.find(" downto "), up = words.find(" to ");
    if (down != std::string::npos || up != std::string::npos) {
      bool descending = down != std::string::npos;
      std::size_t at = descending ? down : up;
      int32_t left = 0, right = 0;
      if (!parseIndex(inside.substr(0, at), left) ||
          !parseIndex(inside.substr(at + (descending ? 8 : 4)), right))
        return refuse("bad slice (" + ZelkShown(inside) + ") of " + prefix);
      if (dims != 1) return refuse(prefix + " has " + std::to_string(dims) + " dimensions: a slice needs one");
      if ((b[0].direction() == Zelk::Descending) != descending)
        return refuse(prefix + " is (" + rangeText(b[0]) + "): a slice of it goes " +
                      (b[0].direction() == Zelk::Descending ? "downto" : "to"));
      ZelkConstraints slice(left, right, descending ? Zelk::Descending : Zelk::Ascending);
      if (slice.length() == 0) return refuse("the slice (" + inside + ") of " + prefix + " is empty");
      if (!b[0].contains(left) || !b[0].contains(right))
        return refuse("the slice (" + inside + ") is outside " + prefix + "(" + rangeText(b[0]) + ")");
      part.offset += int32_t(b[0].offsetOf(left)) * a->elementSize();
      part.bounds = {slice};
      continue;
    }
    // An element: one index per dimension.
    std::vector<int32_t> index;
    for (std::size_t from = 0;;) {
      std::size_t comma = inside.find(',', from);
      int32_t v = 0;
      if (!parseIndex(inside.substr(from, comma == std::string::npos ? std::string::npos : comma - from), v))
        return refuse("bad index (" + ZelkShown(inside) + ") of " + prefix);
      index.push_back(v);
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
    if (int32_t(index.size()) != dims)
      return refuse(prefix + " has " + std::to_string(dims) + (dims == 1 ? " dimension" : " dimensions"));
    int64_t element = 0;
    for (int32_t d = 0; d < dims; ++d) {
      const ZelkConstraints& r = b[std::size_t(d)];
      if (!r.contains(index[std::size_t(d)]))
        return refuse("index " + std::to_string(index[std::size_t(d)]) + " is outside " + prefix + "(" +
                      rangeText(r) + ")");
      element = element * r.length() + r.offsetOf(index[std::size_t(d)]);
    }
    part.offset += int32_t(element) * a->elementSize();
    part.type = a->elementType();
    part.bounds.clear();
    std::string text;
    for (std::size_t d = 0; d < index.size(); ++d) text += (d ? "," : "") + std::to_string(index[d]);
    part.name += "(" + text + ")";
  }
  return true;
}

std::string partImage(const SignalPart& part) {
  if (!part.signal || !part.type || !part.signal->value()) return std::string();
  return part.type->image(part.signal->value() + part.offset, part.boundsPointer());
}

}  // namespace ZelkConsole

// ---------------------------------------------------------------------------------------------

void ZelkKernel::getOptions(int argc, char** argv) { console().parseOptions(argc, argv); }

int ZelkKernel::runTcl(ZelkConfigDecl* configuration, Zelk__s6* top, const char*, int, char** argv) {
  ZelkSimulator::instance().endElaboration();  // the design is built
  return console().run(configuration, top, argv);
}
