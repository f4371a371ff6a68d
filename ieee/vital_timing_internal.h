// Helpers shared by the VITAL_Timing subprograms: NOW and saturating TIME sums, the values of
// their function-local variables, one-element signal assignments, and the message LINEs of the
// report procedures.
#pragma once

#include <cstdint>

#include "ieee/vital_timing.h"
#include "std/textio.h"

namespace vital_timing {

constexpr int64_t kTimeHigh = ZelkStandardPkg::MaxLongLong;
constexpr int64_t kNs = 1000000;
constexpr unsigned char kX = 1, k0 = 2, k1 = 3;  // 'X', '0', '1'
constexpr unsigned char kRight = 0;               // TEXTIO's SIDE RIGHT

inline int64_t now() { return *globalKernel.getSimCurrentTime(); }
// TIME "+" and "-", saturating at +/-TIME'HIGH.
inline int64_t add(int64_t a, int64_t b) { return ZelkStandardPkg::timeAdd(a, b); }
inline int64_t sub(int64_t a, int64_t b) { return ZelkStandardPkg::timeSub(a, b); }

// TIME and one-byte (BOOLEAN, enumeration) values of variables and of record fields.
inline int64_t timeOf(const Zelk__s4& v) { return zelkLoad<int64_t>(v.value()); }
inline void setTime(Zelk__s4& v, int64_t t) { v.resetValue(ZelkSA::int64ToMem(t)); }
inline bool boolOf(const Zelk__s4& v) { return v.value()[0] != 0; }
inline void setBool(Zelk__s4& v, bool b) { v.value()[0] = b ? 1 : 0; }
inline int64_t timeAt(const unsigned char* p) { return zelkLoad<int64_t>(p); }
inline void setTimeAt(unsigned char* p, int64_t t) { zelkStore(p, t); }

// A one-element signal assignment: the value in the first byte of the driver's buffer, then
// transport after `delay`, or inertial with the delay as its rejection limit.
inline void transport(Zelk__s2* driver, int32_t offset, unsigned char value, int64_t delay) {
  driver->valueBuffer()[0] = value;
  driver->__f24(offset, 1, delay);
}
inline void inertial(Zelk__s2* driver, int32_t offset, unsigned char value, int64_t delay) {
  transport(driver, offset, value, delay);
  driver->__f17(delay, delay);
}

// A STRING literal with its bounds (1 to length).
struct Text {
  template <std::size_t N>
  Text(const char (&s)[N]) : p(s), bounds(1, int32_t(N - 1), Zelk::Ascending) {}
  Text(const char* s, const ZelkConstraints* b) : p(s), bounds(*b) {}
  const char* p;
  ZelkConstraints bounds;
};

// A LINE's characters and bounds; a null LINE gives a null string.
struct LineText {
  explicit LineText(const ZelkAccessVar& line) {
    if (ZelkStringVar* s = line.all()) {
      p = s->getRawData();
      bounds = *s->constraints();
    }
  }
  const char* p = "";
  ZelkConstraints bounds{1, 0, Zelk::Ascending};
};

// WRITE(L, text) (RIGHT, field 0) and WRITE(L, t, RIGHT, 0, ns).
inline void write(Zelk__s7* process, ZelkAccessVar& line, const Text& text) {
  StdTextio->Write7(process, line, text.p, &text.bounds, kRight, 0);
}
inline void writeNs(Zelk__s7* process, ZelkAccessVar& line, int64_t t) {
  StdTextio->Write8(process, line, t, kRight, 0, kNs);
}
// The end of a violation message's first line: the signal's name, " WITH RESPECT TO " and
// the other signal's name when that is not empty, then ';' and LF.
inline void writeSignalNames(Zelk__s7* process, ZelkAccessVar& line, const char* name,
                             const ZelkConstraints* nameBounds, const char* other,
                             const ZelkConstraints* otherBounds) {
  write(process, line, Text(name, nameBounds));
  if (otherBounds && otherBounds->length() > 0) {
    write(process, line, " WITH RESPECT TO ");
    write(process, line, Text(other, otherBounds));
  }
  write(process, line, ";\n");
}
// The LINE's whole contents reported once at `severity`.
inline void reportLine(const ZelkAccessVar& line, unsigned char severity) {
  const LineText text(line);
  globalKernel.report(text.p, text.bounds.length(), severity);
}

// An automatic LINE variable: deallocated and destroyed on return, also when an exception
// passes.
class LineVar : public ZelkAccessVar {
 public:
  explicit LineVar(const char* name) : ZelkAccessVar(name, &StdTextio->Line) {}
  ~LineVar() override { deallocate(); }
  LineVar(const LineVar&) = delete;
  LineVar& operator=(const LineVar&) = delete;
};

// ---- The timing checks' records and tables ----------------------------------------------------

// CheckType positions.
enum Check : unsigned char { SetupCheck, HoldCheck, RecoveryCheck, RemovalCheck, PulseWidCheck, PeriodCheck };

// The words ReportViolation prints for each CheckType.
inline const Text kCheckWord[6] = {" SETUP ", " HOLD ", " RECOVERY ", " REMOVAL ", " PULSE WIDTH ", " PERIOD "};

// VitalEdgeSymbolType positions of the symbols the period check uses.
constexpr unsigned char kSymP = 2, kSymN = 3, kSymp = 6, kSymn = 7;

// The fields of a CheckInfoType record.
struct CheckInfo {
  CheckInfo(const ZelkRecordType& t, unsigned char* r)
      : violation(r[t.fieldOffset(0)]),
        kind(r[t.fieldOffset(1)]),
        obsTime(r + t.fieldOffset(2)),
        expTime(r + t.fieldOffset(3)),
        detTime(r + t.fieldOffset(4)),
        state(r[t.fieldOffset(5)]) {}
  unsigned char& violation;
  unsigned char& kind;
  unsigned char* obsTime;
  unsigned char* expTime;
  unsigned char* detTime;
  unsigned char& state;
  int64_t obs() const { return timeAt(obsTime); }
  int64_t exp() const { return timeAt(expTime); }
};

// The fields of a VitalTimingDataType record; the four access fields (the vector form's
// per-element arrays) hold ZelkAccessValue handles.
struct TimingData {
  TimingData(const ZelkRecordType& t, unsigned char* r)
      : notFirstFlag(r[t.fieldOffset(0)]),
        refLast(r[t.fieldOffset(1)]),
        refTime(r + t.fieldOffset(2)),
        holdEn(r[t.fieldOffset(3)]),
        testLast(r[t.fieldOffset(4)]),
        testTime(r + t.fieldOffset(5)),
        setupEn(r[t.fieldOffset(6)]),
        testLastA(r + t.fieldOffset(7)),
        testTimeA(r + t.fieldOffset(8)),
        holdEnA(r + t.fieldOffset(9)),
        setupEnA(r + t.fieldOffset(10)) {}
  unsigned char& notFirstFlag;
  unsigned char& refLast;
  unsigned char* refTime;
  unsigned char& holdEn;
  unsigned char& testLast;
  unsigned char* testTime;
  unsigned char& setupEn;
  unsigned char* testLastA;
  unsigned char* testTimeA;
  unsigned char* holdEnA;
  unsigned char* setupEnA;
};

inline unsigned char toX01(unsigned char v) { return IeeeStd_logic_1164->G4T(v); }
inline unsigned char toX01Z(unsigned char v) { return IeeeStd_logic_1164->G5v(v); }

// EdgeSymbolMatch(previous, present, symbol), the indices tested first.
inline bool edgeMatch(const Ieee_vital_timing& pkg, unsigned char previous, unsigned char present, unsigned char symbol) {
  ZelkBaseArrayType::checkRangeOfIndexOp(1, 3, Zelk::Ascending, previous);
  ZelkBaseArrayType::checkRangeOfIndexOp(1, 3, Zelk::Ascending, present);
  ZelkBaseArrayType::checkRangeOfIndexOp(0, 15, Zelk::Ascending, symbol);
  return pkg.edgesymbolmatch.value()[((previous - 1) * 3 + (present - 1)) * 16 + symbol] != 0;
}

// A check's "checkinfo" at the start of a call: no violation, SetupCheck, times TIME'LEFT.
inline void resetCheckInfo(Zelk__s4& checkinfo, ZelkRecordType& type) {
  checkinfo.resetType(&type);
  checkinfo.setDefaultValue();
  CheckInfo ci(type, checkinfo.value());
  ci.violation = 0;
  ci.kind = SetupCheck;
  setTimeAt(ci.obsTime, -kTimeHigh);
  setTimeAt(ci.expTime, -kTimeHigh);
  setTimeAt(ci.detTime, -kTimeHigh);
}

}  // namespace vital_timing
