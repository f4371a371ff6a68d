// Value Change Dump (IEEE 1364) tracing of signals.
//
// The trace is opened on a file, signals are added, and the header (one scope per region,
// one variable per signal or per scalar part of a composite signal) is written when the
// trace starts, just before the first run that follows. From then on every change of a traced
// net is written at the end of its time step, as the run goes; the file is never held in
// memory. Signals collapsed into one net (a port and its actual) share one identifier code.
//
// Encodings: std_ulogic (and its subtypes) as one character, 0 1 x z for '0' '1' 'X' 'Z' and
// u w l h - for the others; one-dimensional arrays of them, of BIT or of BOOLEAN as `b`
// vectors; INTEGER as a 32-bit `b` value; REAL as an `r` value; TIME as a 64-bit `b` value;
// BOOLEAN and BIT as one-bit wires; other enumerations as the literal's position in a 32-bit
// integer variable, the literal names given in a $comment of the header.
//
// Every write, flush and close of the file is checked. When one fails (a full disk), the
// trace stops: the file is closed, the simulation is no longer observed, and failure() tells
// the file and the reason, for the console to report.
#pragma once

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "kernel/console.h"
#include "kernel/simulator.h"

class Zelk__s1;
class ZelkType;
struct ZelkConstraints;

class ZelkVcdTrace : public ZelkSimObserver {
 public:
  ZelkVcdTrace() = default;
  ZelkVcdTrace(const ZelkVcdTrace&) = delete;
  ZelkVcdTrace& operator=(const ZelkVcdTrace&) = delete;
  ~ZelkVcdTrace() override;

  // Opens (creates or truncates) the file, locked against other programs' traces. False with
  // `error` set when it cannot be opened, another program traces into it, or a trace is
  // already open.
  bool open(const std::string& path, std::string& error);
  bool isOpen() const { return m_file != nullptr; }
  const std::string& fileName() const { return m_path; }
  // Whether the header has been written; signals can be added only before.
  bool started() const { return m_started; }

  // Adds a signal (again: ignored). Returns false when it was already traced.
  bool add(Zelk__s1* signal);
  // Adds a part of a signal: an element, a slice or a record field (again: ignored).
  bool add(const ZelkConsole::SignalPart& part);
  // Declares the scope of a region ("/tavrin_test/UUT") even if none of its signals is traced.
  void addScope(const std::string& path);
  // The signals and parts added.
  std::size_t signalCount() const { return m_items.size(); }

  // Empty while every write succeeded; else 'cannot write the trace "<file>": <reason>', and
  // the trace has stopped.
  const std::string& failure() const { return m_failure; }

  // Writes the header and the values at the current time, then follows the simulation as its
  // observer. Called before a run; does nothing once started. The engine must be initialised
  // (nets built) when it is called.
  void start();
  // Writes what is buffered to the file.
  void flush();
  // Writes the current time (so that the dump covers the whole run), closes the file and
  // stops observing. Starts first if nothing was written yet.
  void close();

  // ZelkSimObserver.
  void netChanged(ZelkNet* net) override;
  void timeStepDone(int64_t time) override;

 private:
  enum class Encoding : uint8_t { Logic, Bit, LogicVector, BitVector, Integer, Real, Time, Enum };
  struct Var {             // one identifier code
    std::string code;
    Encoding encoding;
    int32_t offset;        // byte offset in the net's value
    int32_t elements;      // vector width, 1 for a scalar
    std::string written;   // the value text last written
    const unsigned char* at = nullptr;  // its bytes (the value's at offset), once started
    uint64_t raw = 0;      // an INTEGER's, enumeration's, REAL's or TIME's bytes of `written`,
    bool rawKnown = false; // once written
    // How a time step writes it when its code is short. Char: a one-character value
    // (std_ulogic, BIT, BOOLEAN), its line the character of its value byte in `chars` and
    // `line` (the code and a line break, tailLength bytes); `last` is the character last
    // written (0 before the first). Int32 (INTEGER) and Byte (other enumerations): `b`, the
    // binary image of `raw` and `line` (a space, the code and a line break), once `raw`
    // differs from the one last written. General: writeChange.
    enum class Form : uint8_t { General, Char, Int32, Byte };
    Form form = Form::General;
    char last = 0;
    uint8_t tailLength = 0;
    const char* chars = nullptr;
    char line[16] = {};
    // On the first variable of a net: changed in this time step. On the last: so marked.
    bool dirty = false;
    bool lastOfNet = false;
  };
  // A prepared line is copied whole, 16 bytes at once whatever its length (tailLength): one
  // vector move in the loop of a time step, which keeps room for it (kRoom). A code too long
  // for it takes the General form.
  static_assert(sizeof(Var::line) == 16);
  // Sets up a variable's form and prepared line.
  static void prepareForm(Var& var);
  struct Decl {            // one $var line
    std::size_t scope;     // its region's path, in m_declScopes
    std::string name;      // reference, with a vector's range
    std::string comment;   // literal names of an enumeration, or empty
    std::size_t var;       // index in m_vars
    int32_t bits;
    const char* kind;      // wire, integer, real, time
  };
  struct Part {            // a scalar or a vector within a signal's value
    std::string name;
    std::string range;
    Encoding encoding;
    int32_t offset;
    int32_t elements;
    std::string comment;
  };
  struct NetVars {         // the variables of one net (or of one signal without a net)
    ZelkNet* net;
    Zelk__s1* signal;
    Var* first = nullptr;  // its variables, first to end in m_vars
    Var* end = nullptr;
  };

  // The file opened for writing and emptied, under its lock; null with `error` set.
  static std::FILE* openLocked(const std::string& path, std::string& error);
  void cutIntoParts(const ZelkType* type, const ZelkConstraints* bounds, int32_t offset, const std::string& name,
                    std::vector<Part>& parts);
  std::string nextCode();
  // Room for the text of a variable's value, with its code and a line break.
  static std::size_t textCapacity(const Var& var);
  // Writes the text of the variable's value and its code at `out` (textCapacity bytes);
  // returns its length.
  std::size_t encode(const Var& var, char* out) const;
  // Writes the variables of `nv` whose value differs from the one last written (all of them
  // with `all`), preceded by the time when it is not written yet.
  void writeChanges(NetVars& nv, bool all, int64_t time);
  // The same for one variable other than a short line.
  void writeChange(Var& var, bool all, int64_t time);
  void writeHeader(int64_t time);
  // "#time" into the output buffer; it is then the last time written.
  void appendTime(int64_t time);
  // Writes "#time" and a line break at `to` (32 bytes of room), makes it the last time written
  // and returns the end of the text.
  char* writeTime(char* to, int64_t time);
  // The same for a time other than m_nextStampTime: counted on by a new step, or written anew.
  char* writeOtherTime(char* to, int64_t time);
  // The same with the digits written anew rather than counted on from the kept ones.
  char* writeTimeAnew(char* to, int64_t time);
  // Makes `step` the step counted on when it is one digit followed by zeros; else false.
  bool setStep(uint64_t step);
  // At least n free bytes at the end of the output buffer (written out first when it has
  // fewer), for the caller to fill and then advance m_outAt; null when the trace has stopped.
  char* room(std::size_t n) {
    if (std::size_t(m_outEnd - m_outAt) >= n) return m_outAt;
    return roomAfterWriteOut(n);
  }
  char* roomAfterWriteOut(std::size_t n);
  // Appends text to the output buffer (written out first when it has no room for it).
  void put(const char* text, std::size_t n);
  // Writes the output buffer to the file; a failed write stops the trace (fail).
  void writeOut();
  void fail(int error);
  void stopObserving();

  std::FILE* m_file = nullptr;
  std::string m_path;
  std::string m_failure;
  bool m_started = false;
  std::vector<ZelkConsole::SignalPart> m_items;  // in the order added
  std::vector<std::string> m_scopes;
  std::unordered_set<std::string> m_itemKeys;    // signal address, offset, bounds and part name
  std::vector<Var> m_vars;              // grouped by net, in the order of m_nets
  std::vector<Decl> m_decls;
  std::vector<std::string> m_declScopes;  // the paths of the regions of m_decls
  std::vector<NetVars> m_nets;          // one per traced net
  // ZelkNet::id -> the first variable of its entry in m_nets, or m_untraced (whose dirty flag
  // stays set), for every id that a trace may have marked traced (see start()).
  std::vector<Var*> m_netById;
  Var m_untraced;
  // The nets changed in this time step, in the order of their first change, by their first
  // variables: from m_dirty.data() to m_dirtyEnd (each net at most once, so m_nets.size()
  // entries suffice).
  std::vector<Var*> m_dirty;
  Var** m_dirtyEnd = nullptr;
  uint64_t m_codeCounter = 0;
  int64_t m_lastTime = -1;              // the last "#time" written
  // The digits of the last time stamp, m_stampTime, are kept right-aligned before
  // m_stamp[kStampEnd] (a line break) from m_stampStart, with zeros before them. Time stamps
  // mostly follow each other by the same step, m_step, one digit followed by zeros: the
  // next one, m_nextStampTime, is then that digit (m_stepDigit) added at its place
  // (m_stepAt), with the carry. m_nextStampTime is negative when there is none (no digits
  // kept, or past TIME'HIGH).
  static constexpr int32_t kStampEnd = 20;  // room for the 19 digits of any TIME, and a carry
  static_assert(kStampEnd >= std::numeric_limits<int64_t>::digits10 + 1 + 1);
  char m_stamp[kStampEnd + 24] = {};        // 24 bytes copied from m_stampStart at once
  char* m_stampStart = m_stamp + kStampEnd;
  int64_t m_stampTime = -1;                 // none kept
  int64_t m_nextStampTime = -1;
  uint64_t m_step = 0;
  char* m_stepAt = m_stamp + kStampEnd - 1;
  int32_t m_stepDigit = 0;
  std::string m_line;                   // scratch
  // The text written since the last write to the file, from m_out.data() to m_outAt; room
  // up to m_outEnd (none once the trace has stopped). Written out when full, and by flush()
  // and close().
  std::vector<char> m_out;
  char* m_outAt = nullptr;
  char* m_outEnd = nullptr;
  static constexpr std::size_t kOutChunk = 64 * 1024;
};
