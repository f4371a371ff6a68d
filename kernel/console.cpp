// The command line (ZelkKernel::getOptions) and the Tcl console (ZelkKernel::runTcl).
#include "kernel/console.h"

#include <tcl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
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

namespace {

constexpr const char* kVersion = "0.1.0";

// What the command line asks for. -run and -tclbatch are carried out in the order given.
struct Action {
  enum Kind { Run, Batch } kind;
  std::string argument;  // the time text or the script file
};
struct Options {
  std::string program = "tavrin_test";
  std::vector<Action> actions;
  std::string vcdFile;
  bool interactive = false;
};
Options g_options;

// The one trace the console keeps (trace open / -vcd).
ZelkVcdTrace g_trace;

// Ctrl-C during a run: the handler only asks the engine to stop at the end of the cycle.
ZelkSimulator* g_simulator = nullptr;
volatile std::sig_atomic_t g_interrupted = 0;
extern "C" void onInterrupt(int) {
  g_interrupted = 1;
  if (g_simulator) g_simulator->requestBreak();
}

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
    "Without -run or -tclbatch, console commands are read from standard input\n"
    "(type help for the commands).\n";

const char* kHelp =
    "run TIME | run all   run for TIME (e.g. 200 us, 200us) or until nothing is left to happen\n"
    "now                  the current simulation time\n"
    "value PATH           the value of a signal, e.g. value /tavrin_test/UUT/my_tavrin/BUSY\n"
    "signals ?PATTERN?    the paths of the signals that match the glob PATTERN (all without one)\n"
    "scopes               the paths of the regions: instances and packages\n"
    "trace open FILE      start a Value Change Dump into FILE\n"
    "trace add ?PATTERN?  trace the signals that match PATTERN (all without one); before the\n"
    "                     first run after trace open\n"
    "trace close          finish and close the dump\n"
    "stop-level LEVEL     stop runs at reports of LEVEL or above: note, warning, error, failure\n"
    "                     or none\n"
    "quit ?CODE?          end the program, with exit code CODE if given\n"
    "help                 this text\n"
    "Paths match without regard to case; any other Tcl command works as in tclsh.";

[[noreturn]] void usageError(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", g_options.program.c_str(), message.c_str());
  std::fprintf(stderr, kUsage, g_options.program.c_str());
  std::exit(2);
}

// A duration for run: a time ("200 us", "200us") that is not negative.
bool parseDuration(const std::string& text, int64_t& fs, std::string& error) {
  if (!ZelkParseTime(text, fs, error)) return false;
  if (fs < 0) {
    error = "bad time \"" + text + "\": a run cannot go back in time";
    return false;
  }
  return true;
}

bool isAll(const std::string& text) { return ZelkUtils::strcasecmp(text.c_str(), "all") == 0; }

// ---------------------------------------------------------------------------------------------
// Standard output and error of the interpreter go through C's stdio, so that Tcl's puts and
// the simulation's reports (also written with stdio) come out in the order they were made.

int chanClose(ClientData, Tcl_Interp*) { return 0; }
int chanInput(ClientData, char*, int, int* errorCode) {
  *errorCode = EINVAL;
  return -1;
}
int chanOutput(ClientData data, const char* buf, int count, int* errorCode) {
  auto* file = static_cast<std::FILE*>(data);
  std::size_t n = std::fwrite(buf, 1, std::size_t(count), file);
  if (n != std::size_t(count)) {
    *errorCode = errno ? errno : EIO;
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

// ---------------------------------------------------------------------------------------------
// The console.

struct Console {
  Tcl_Interp* interp = nullptr;
  bool quit = false;
  bool quitCodeGiven = false;
  int quitCode = 0;
  bool scriptFailed = false;     // a -run or -tclbatch that ended with an error
  std::exception_ptr escaped;    // an exception out of the engine, rethrown by runTcl
};
Console* g_console = nullptr;

int setError(Tcl_Interp* interp, const std::string& text) {
  Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), int(text.size())));
  return TCL_ERROR;
}

// Ends the evaluation of every script in progress: catch does not stop it.
int unwind(Tcl_Interp* interp) {
  Tcl_CancelEval(interp, Tcl_NewStringObj("", 0), nullptr, TCL_CANCEL_UNWIND);
  return TCL_ERROR;
}

// One run: `all` or a duration. An error (Tcl) after a fatal error or an interruption.
int doRun(Tcl_Interp* interp, bool all, int64_t fs) {
  ZelkSimulator& sim = ZelkSimulator::instance();
  static const char* kFatal = "the simulation ended with a fatal error";
  if (sim.fatalHappened()) return setError(interp, kFatal);
  g_simulator = &sim;
  g_interrupted = 0;
  struct sigaction action {}, previous {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // a second Ctrl-C ends the program
  sigaction(SIGINT, &action, &previous);
  ZelkStopReason reason = ZelkStopReason::Idle;
  try {
    sim.initialize();
    if (g_trace.isOpen() && !g_trace.started() && !sim.fatalHappened()) g_trace.start();
    reason = all ? sim.runAll() : sim.runFor(fs);
  } catch (...) {
    sigaction(SIGINT, &previous, nullptr);
    g_trace.flush();
    g_console->escaped = std::current_exception();
    return unwind(interp);
  }
  sigaction(SIGINT, &previous, nullptr);
  g_trace.flush();
  if (reason == ZelkStopReason::Fatal || sim.fatalHappened()) return setError(interp, kFatal);
  if (g_interrupted && reason == ZelkStopReason::Stopped)
    return setError(interp, "run interrupted at " + ZelkFormatTime(sim.now()));
  Tcl_ResetResult(interp);
  return TCL_OK;
}

std::string joinArgs(int objc, Tcl_Obj* const objv[], int from) {
  std::string text;
  for (int i = from; i < objc; ++i) {
    if (i > from) text += ' ';
    text += Tcl_GetString(objv[i]);
  }
  return text;
}

int cmdRun(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  if (objc < 2 || objc > 3) {
    Tcl_WrongNumArgs(interp, 1, objv, "TIME|all");
    return TCL_ERROR;
  }
  std::string text = joinArgs(objc, objv, 1);
  if (objc == 2 && isAll(text)) return doRun(interp, true, 0);
  int64_t fs = 0;
  std::string error;
  if (!parseDuration(text, fs, error)) return setError(interp, error);
  return doRun(interp, false, fs);
}

int cmdNow(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  if (objc != 1) {
    Tcl_WrongNumArgs(interp, 1, objv, nullptr);
    return TCL_ERROR;
  }
  std::string text = ZelkFormatTime(ZelkSimulator::instance().now());
  Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), int(text.size())));
  return TCL_OK;
}

int cmdValue(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  if (objc != 2) {
    Tcl_WrongNumArgs(interp, 1, objv, "PATH");
    return TCL_ERROR;
  }
  const char* path = Tcl_GetString(objv[1]);
  for (Zelk__s1* s : ZelkConsole::allSignals()) {
    if (ZelkUtils::strcasecmp(ZelkConsole::signalPath(s).c_str(), path) != 0) continue;
    std::string text = s->type() && s->value() ? s->type()->image(s->value(), s->constraints()) : std::string();
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), int(text.size())));
    return TCL_OK;
  }
  return setError(interp, std::string("no signal \"") + path + "\" (signals lists them)");
}

int cmdSignals(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  if (objc > 2) {
    Tcl_WrongNumArgs(interp, 1, objv, "?PATTERN?");
    return TCL_ERROR;
  }
  std::string pattern = objc == 2 ? Tcl_GetString(objv[1]) : "*";
  Tcl_Obj* list = Tcl_NewListObj(0, nullptr);
  for (Zelk__s1* s : ZelkConsole::allSignals()) {
    std::string path = ZelkConsole::signalPath(s);
    if (ZelkConsole::pathMatches(path, pattern))
      Tcl_ListObjAppendElement(interp, list, Tcl_NewStringObj(path.c_str(), int(path.size())));
  }
  Tcl_SetObjResult(interp, list);
  return TCL_OK;
}

int cmdScopes(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  if (objc != 1) {
    Tcl_WrongNumArgs(interp, 1, objv, nullptr);
    return TCL_ERROR;
  }
  Tcl_Obj* list = Tcl_NewListObj(0, nullptr);
  for (Zelk__s6* r : ZelkConsole::regions()) {
    std::string path = r->path();
    Tcl_ListObjAppendElement(interp, list, Tcl_NewStringObj(path.c_str(), int(path.size())));
  }
  Tcl_SetObjResult(interp, list);
  return TCL_OK;
}

// Every signal and every region of the design into the trace.
void traceEverything() {
  for (Zelk__s6* r : ZelkConsole::regions()) g_trace.addScope(r->path());
  for (Zelk__s1* s : ZelkConsole::allSignals()) g_trace.add(s);
}

// trace open FILE | trace add ?PATTERN? | trace close
int traceAdd(Tcl_Interp* interp, const std::string* pattern) {
  if (!g_trace.isOpen()) return setError(interp, "no trace is open (trace open FILE)");
  if (g_trace.started())
    return setError(interp, "the trace of " + g_trace.fileName() +
                                " has started: signals can be added only before the first run after trace open");
  if (!pattern) {
    traceEverything();
    Tcl_ResetResult(interp);
    return TCL_OK;
  }
  std::size_t matched = 0;
  for (Zelk__s1* s : ZelkConsole::allSignals()) {
    if (!ZelkConsole::pathMatches(ZelkConsole::signalPath(s), *pattern)) continue;
    g_trace.add(s);
    ++matched;
  }
  if (matched == 0) return setError(interp, "no signal matches \"" + *pattern + "\"");
  Tcl_ResetResult(interp);
  return TCL_OK;
}

int cmdTrace(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  static const char* const kSub[] = {"open", "add", "close", nullptr};
  if (objc < 2) {
    Tcl_WrongNumArgs(interp, 1, objv, "open FILE | add ?PATTERN? | close");
    return TCL_ERROR;
  }
  int which = 0;
  if (Tcl_GetIndexFromObj(interp, objv[1], kSub, "subcommand", 0, &which) != TCL_OK) return TCL_ERROR;
  switch (which) {
    case 0: {
      if (objc != 3) {
        Tcl_WrongNumArgs(interp, 2, objv, "FILE");
        return TCL_ERROR;
      }
      std::string error;
      if (!g_trace.open(Tcl_GetString(objv[2]), error)) return setError(interp, error);
      return TCL_OK;
    }
    case 1: {
      if (objc > 3) {
        Tcl_WrongNumArgs(interp, 2, objv, "?PATTERN?");
        return TCL_ERROR;
      }
      if (objc == 3) {
        std::string pattern = Tcl_GetString(objv[2]);
        return traceAdd(interp, &pattern);
      }
      return traceAdd(interp, nullptr);
    }
    default: {
      if (objc != 2) {
        Tcl_WrongNumArgs(interp, 2, objv, nullptr);
        return TCL_ERROR;
      }
      if (!g_trace.isOpen()) return setError(interp, "no trace is open");
      g_trace.close();
      return TCL_OK;
    }
  }
}

int cmdStopLevel(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  if (objc != 2) {
    Tcl_WrongNumArgs(interp, 1, objv, "LEVEL");
    return TCL_ERROR;
  }
  int32_t level = 0;
  const char* text = Tcl_GetString(objv[1]);
  if (!ZelkConsole::parseStopLevel(text, level))
    return setError(interp, std::string("bad stop level \"") + text +
                                "\": must be note, warning, error, failure or none");
  ZelkSimulator::instance().setStopLevel(level);
  return TCL_OK;
}

int cmdQuit(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  if (objc > 2) {
    Tcl_WrongNumArgs(interp, 1, objv, "?CODE?");
    return TCL_ERROR;
  }
  int code = 0;
  if (objc == 2 && Tcl_GetIntFromObj(interp, objv[1], &code) != TCL_OK) return TCL_ERROR;
  g_console->quit = true;
  if (objc == 2) {
    g_console->quitCodeGiven = true;
    g_console->quitCode = code;
  }
  return unwind(interp);
}

int cmdHelp(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  if (objc != 1) {
    Tcl_WrongNumArgs(interp, 1, objv, nullptr);
    return TCL_ERROR;
  }
  Tcl_SetObjResult(interp, Tcl_NewStringObj(kHelp, -1));
  return TCL_OK;
}

bool finished(const Console& c) { return c.quit || c.escaped; }

std::string errorText(Tcl_Interp* interp) { return Tcl_GetStringResult(interp); }

// The console on standard input: a prompt when it is a terminal; each complete command is
// evaluated, its result printed, its error reported, and reading goes on.
void readCommands(Console& c) {
  bool tty = isatty(STDIN_FILENO) != 0;
  std::string command;
  char* line = nullptr;
  std::size_t capacity = 0;
  while (!finished(c)) {
    if (tty) {
      std::fputs(command.empty() ? "tavrin> " : "> ", stdout);
      std::fflush(stdout);
    }
    ssize_t n = getline(&line, &capacity, stdin);
    if (n < 0) {
      if (tty) std::fputs("\n", stdout);
      if (command.find_first_not_of(" \t\r\n") == std::string::npos) break;
      command += "\n";  // an unfinished command is evaluated for its error
    } else {
      command.append(line, std::size_t(n));
      if (!Tcl_CommandComplete(command.c_str())) continue;
    }
    int code = Tcl_EvalEx(c.interp, command.c_str(), int(command.size()), TCL_EVAL_GLOBAL);
    command.clear();
    if (finished(c)) break;
    if (code == TCL_ERROR) {
      std::fprintf(stderr, "error: %s\n", errorText(c.interp).c_str());
    } else {
      const char* result = Tcl_GetStringResult(c.interp);
      if (*result) std::printf("%s\n", result);
    }
    std::fflush(stdout);
    if (n < 0) break;
  }
  std::free(line);
}

// One -run TIME or -tclbatch FILE of the command line. False when it failed.
bool doAction(Console& c, const Action& a) {
  if (a.kind == Action::Run) {
    int64_t fs = 0;
    std::string error;
    bool all = isAll(a.argument);
    if (!all && !parseDuration(a.argument, fs, error)) {  // checked by getOptions already
      std::fprintf(stderr, "error: %s\n", error.c_str());
      return false;
    }
    if (doRun(c.interp, all, fs) != TCL_OK) {
      if (!finished(c)) std::fprintf(stderr, "error: %s\n", errorText(c.interp).c_str());
      return false;
    }
    return true;
  }
  int code = Tcl_EvalFile(c.interp, a.argument.c_str());
  std::fflush(stdout);
  if (code == TCL_ERROR && !finished(c)) {
    const char* info = Tcl_GetVar(c.interp, "errorInfo", TCL_GLOBAL_ONLY);
    std::fprintf(stderr, "error: %s\n", info ? info : errorText(c.interp).c_str());
    return false;
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

namespace ZelkConsole {

bool parseStopLevel(const std::string& text, int32_t& level) {
  static const char* const kNames[] = {"note", "warning", "error", "failure"};
  for (int32_t i = 0; i < 4; ++i)
    if (ZelkUtils::strcasecmp(text.c_str(), kNames[i]) == 0) {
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

}  // namespace ZelkConsole

// ---------------------------------------------------------------------------------------------

void ZelkKernel::getOptions(int argc, char** argv) {
  if (argc > 0 && argv[0]) {
    const char* slash = std::strrchr(argv[0], '/');
    g_options.program = slash ? slash + 1 : argv[0];
  }
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](const char* what) -> std::string {
      if (i + 1 >= argc) usageError("option " + arg + " needs " + what);
      return argv[++i];
    };
    if (arg == "-h" || arg == "--help") {
      std::printf(kUsage, g_options.program.c_str());
      std::exit(0);
    } else if (arg == "--version") {
      std::printf("%s %s\n", g_options.program.c_str(), kVersion);
      std::exit(0);
    } else if (arg == "-run") {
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
      g_options.actions.push_back({Action::Run, text});
    } else if (arg == "-tclbatch") {
      std::string file = value("a script file");
      if (std::FILE* f = std::fopen(file.c_str(), "r")) std::fclose(f);
      else usageError("cannot read the script \"" + file + "\": " + std::strerror(errno));
      g_options.actions.push_back({Action::Batch, file});
    } else if (arg == "-vcd") {
      g_options.vcdFile = value("a file name");
      if (g_options.vcdFile.empty()) usageError("option -vcd needs a file name");
    } else if (arg == "-stop-level") {
      std::string text = value("a level");
      int32_t level = 0;
      if (!ZelkConsole::parseStopLevel(text, level))
        usageError("bad stop level \"" + text + "\": must be note, warning, error, failure or none");
      ZelkSimulator::instance().setStopLevel(level);
    } else if (arg == "-i") {
      g_options.interactive = true;
    } else {
      usageError("unknown option \"" + arg + "\"");
    }
  }
}

int ZelkKernel::runTcl(ZelkConfigDecl*, Zelk__s6* top, const char*, int, char** argv) {
  ZelkSimulator& sim = ZelkSimulator::instance();
  if (top) sim.setTop(top);

  static bool tclReady = false;
  if (!tclReady) {
    Tcl_FindExecutable(argv ? argv[0] : nullptr);
    installStdioChannel(stdout, "stdout", TCL_STDOUT);
    installStdioChannel(stderr, "stderr", TCL_STDERR);
    tclReady = true;
  }
  Console c;
  g_console = &c;
  c.interp = Tcl_CreateInterp();
  if (Tcl_Init(c.interp) != TCL_OK)
    std::fprintf(stderr, "warning: the Tcl library was not found: %s\n", Tcl_GetStringResult(c.interp));
  struct Command {
    const char* name;
    Tcl_ObjCmdProc* proc;
  };
  static const Command kCommands[] = {{"run", cmdRun},       {"now", cmdNow},     {"value", cmdValue},
                                      {"signals", cmdSignals}, {"scopes", cmdScopes}, {"trace", cmdTrace},
                                      {"stop-level", cmdStopLevel}, {"quit", cmdQuit}, {"help", cmdHelp}};
  for (const Command& cmd : kCommands) Tcl_CreateObjCommand(c.interp, cmd.name, cmd.proc, nullptr, nullptr);

  int status = 0;
  bool ok = true;
  if (!g_options.vcdFile.empty()) {
    std::string error;
    if (!g_trace.open(g_options.vcdFile, error)) {
      std::fprintf(stderr, "error: %s\n", error.c_str());
      ok = false;
      status = 1;
    } else {
      traceEverything();
    }
  }
  if (ok) {
    for (const Action& a : g_options.actions) {
      if (!doAction(c, a)) c.scriptFailed = true;
      if (c.scriptFailed || finished(c)) break;
    }
    if (!finished(c) && (g_options.actions.empty() || g_options.interactive)) readCommands(c);
    std::fflush(stdout);
  }

  g_trace.close();
  Tcl_DeleteInterp(c.interp);
  g_console = nullptr;
  std::fflush(stdout);
  if (c.escaped) std::rethrow_exception(c.escaped);
  if (!ok) return status;
  if (c.quitCodeGiven) return c.quitCode;
  if (sim.fatalHappened() || sim.errorStopHappened() || sim.stopLevelHappened() || c.scriptFailed) return 1;
  return 0;
}
