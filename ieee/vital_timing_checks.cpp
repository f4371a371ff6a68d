// IEEE VITAL_Timing: VitalTimingDataInit, InternalTimingCheck, ReportViolation, the scalar
// VitalSetupHoldCheck, VitalRecoveryRemovalCheck and VitalPeriodPulseCheck.
//
// Differences of times saturate at +/-TIME'HIGH: a limit of TIME'HIGH (the first period
// check measures from minus the largest limit) never wraps into a negative interval.
#include <cstring>

#include "ieee/vital_timing_internal.h"

using namespace vital_timing;

// ---- VitalTimingDataInit ----------------------------------------------------------------------

unsigned char* Ieee_vital_timing::G4q() {
  const ZelkRecordType& t = VitalTimingDataType;
  const std::size_t size = std::size_t(t.valueSize());
  auto* record = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(size));
  // The whole block is cleared so that bytes which no field assignment reaches are still defined
  // when the record is copied at the end.
  std::memset(record, 0, size);
  TimingData td(t, record);
  // While this flag is 0, detectEdges takes its first-call path, which replaces the 'X' last
  // values set here with the signals' current values before it compares anything.
  td.notFirstFlag = 0;
  td.refLast = kX;
  setTimeAt(td.refTime, 0);
  td.holdEn = 0;
  td.testLast = kX;
  setTimeAt(td.testTime, 0);
  td.setupEn = 0;
  // TestLastA, TestTimeA, HoldEnA, SetupEnA: null.
  for (int32_t field = 7; field <= 10; ++field) ZelkAccessValue{}.store(record + t.fieldOffset(field));
  auto* copy = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(size));
  std::memcpy(copy, record, size);
  return copy;
}

// ---- InternalTimingCheck ----------------------------------------------------------------------

void Ieee_vital_timing::FAd(Zelk__s7*, unsigned char testSignal, unsigned char, int64_t testDelay, int64_t refDelay,
                            int64_t setupHigh, int64_t setupLow, int64_t holdHigh, int64_t holdLow, int64_t refTime,
                            bool refEdge, int64_t testTime, bool testEvent, unsigned char& setupEn,
                            unsigned char& holdEn, unsigned char* checkInfo, bool msgOn) {
  // These variables are static and outlive the call, so each is set back to minus TIME'HIGH before
  // use. Overlapping calls would share them.
  static Zelk__s4 bias("bias", ZelkStandardPkg::Time, nullptr, true);
  static Zelk__s4 actualobstime("actualobstime", ZelkStandardPkg::Time, nullptr, true);
  static Zelk__s4 bc("bc", ZelkStandardPkg::Time, nullptr, true);
  setTime(bias, -kTimeHigh);
  setTime(actualobstime, -kTimeHigh);
  setTime(bc, -kTimeHigh);
  // The members of ci refer into the caller's record, so every assignment through ci is a result
  // the caller sees.
  CheckInfo ci(CheckInfoType, checkInfo);
  // Violation := (ObsTime < ExpTime) AND NOT (ObsTime = bc AND bc = 0 fs)
  auto judge = [&] { ci.violation = ci.obs() < ci.exp() && !(ci.obs() == timeOf(bc) && timeOf(bc) == 0); };

  // The reference edge takes precedence. When both signals change in one call, only the setup
  // window is judged, with an observed time of 0, and holdEn stays as detectEdges left it for the
  // next test change.
  if (refEdge) {
    // Setup window, at the reference edge.
    if (!setupEn) {
      ci.violation = 0;
    } else {
      setTimeAt(ci.obsTime, sub(refTime, testTime));
      ci.state = toX01(testSignal);
      switch (ci.state) {
        // The expected time is the setup limit of the level the test signal has now, while bc is
        // the hold limit of the opposite level. With a simultaneous change to '1', setupHigh 5 ns
        // and holdLow 0, the observed 0 equals a zero bc and passes; with holdLow 1 ns the same
        // change is a violation.
        case k0: setTimeAt(ci.expTime, setupLow); setTime(bc, holdHigh); break;
        case k1: setTimeAt(ci.expTime, setupHigh); setTime(bc, holdLow); break;
        default:
          // The level is unknown, so the stricter of the two limits applies on both sides.
          setTimeAt(ci.expTime, F83(setupHigh, setupLow));
          setTime(bc, F83(holdHigh, holdLow));
          break;
      }
      judge();
      ci.kind = ci.exp() == 0 ? HoldCheck : SetupCheck;
      // A test change is judged for setup once. Until detectEdges arms setupEn again at the next
      // test change, further reference edges take the branch that reports no violation.
      setupEn = 0;
    }
  } else if (testEvent) {
    // Hold window, at a change of the test signal; the state named is the value that had to
    // be held.
    if (!holdEn) {
      ci.violation = 0;
    } else {
      setTimeAt(ci.obsTime, sub(testTime, refTime));
      ci.state = toX01(testSignal);
      switch (ci.state) {
        // A signal now at '0' had to be held at '1', hence the high limit and the swapped state. A
        // fall 2 ns after the reference edge with holdHigh 3 ns observes 2 < 3 and is a violation
        // of the '1' level.
        case k0: setTimeAt(ci.expTime, holdHigh); ci.state = k1; setTime(bc, setupLow); break;
        case k1: setTimeAt(ci.expTime, holdLow); ci.state = k0; setTime(bc, setupHigh); break;
        default:
          setTimeAt(ci.expTime, F83(holdHigh, holdLow));
          setTime(bc, F83(setupHigh, setupLow));
          break;
      }
      // Both the expected time and bc must be set by now, because judge reads them.
      judge();
      ci.kind = ci.exp() == 0 ? SetupCheck : HoldCheck;
      // The hold window stays armed through changes that pass and closes at the first violation,
      // so one reference edge yields at most one hold violation. The next reference edge sets
      // holdEn afresh.
      holdEn = !ci.violation;
    }
  } else {
    ci.violation = 0;
  }

  // The verdict is already final here, based on the times as the check received them. Without
  // messages the caller gets the violation and its kind, but the times are not corrected and
  // detTime is not written.
  if (!(msgOn && ci.violation)) return;
  // The report values, with the signals' internal delays taken out.
  setTime(actualobstime, sub(sub(testTime, testDelay), sub(refTime, refDelay)));
  // With each seen time equal to the outside time plus its delay, a setup limit S on the seen
  // times means S + bias outside, and a hold limit H means H - bias.
  setTime(bias, sub(testDelay, refDelay));
  // The sign can differ from the window that was judged. A test change seen at 10 ns with delay 2
  // ns and a reference edge seen at 9 ns with delay 0 happened at 8 and 9 ns, so a hold violation
  // is reported as a setup one. A difference of exactly 0 counts as hold.
  if (timeOf(actualobstime) < 0) {
    // The test change came first: a setup situation.
    if (ci.kind == HoldCheck) {
      ci.kind = SetupCheck;
      switch (ci.state) {
        case k0: setTimeAt(ci.expTime, setupLow); break;
        case k1: setTimeAt(ci.expTime, setupHigh); break;
        default: setTimeAt(ci.expTime, F83(setupHigh, setupLow)); break;
      }
    }
    // The difference is negative here, so it is negated to report a positive setup time.
    setTimeAt(ci.obsTime, sub(0, timeOf(actualobstime)));
    setTimeAt(ci.expTime, add(ci.exp(), timeOf(bias)));
    // The violation is dated by the later of the two events, which for a setup is the reference
    // edge.
    setTimeAt(ci.detTime, sub(refTime, refDelay));
  } else {
    // A hold situation.
    if (ci.kind == SetupCheck) {
      ci.kind = HoldCheck;
      switch (ci.state) {
        // The state recorded for a setup is the level after the change, while a hold names the
        // level before it, so the state and the limit switch sides together.
        case k0: setTimeAt(ci.expTime, holdHigh); ci.state = k1; break;
        case k1: setTimeAt(ci.expTime, holdLow); ci.state = k0; break;
        default: setTimeAt(ci.expTime, F83(holdHigh, holdLow)); break;
      }
    }
    setTimeAt(ci.obsTime, timeOf(actualobstime));
    setTimeAt(ci.expTime, sub(ci.exp(), timeOf(bias)));
    // For a hold the test change is the later event, so it gives the time reported.
    setTimeAt(ci.detTime, sub(testTime, testDelay));
  }
}

// ---- ReportViolation --------------------------------------------------------------------------

void Ieee_vital_timing::FwQ(Zelk__s7* process, const char* testSignalName,
                            const ZelkConstraints* testSignalNameBounds, const char* refSignalName,
                            const ZelkConstraints* refSignalNameBounds, const char* headerMsg,
                            const ZelkConstraints* headerMsgBounds, const unsigned char* checkInfo,
                            unsigned char msgSeverity) {
  LineVar message("message");
  // CheckInfo needs a writable pointer, but the record is only read here, so the const_cast never
  // leads to a write.
  CheckInfo ci(CheckInfoType, const_cast<unsigned char*>(checkInfo));
  if (!ci.violation) return;
  write(process, message, Text(headerMsg, headerMsgBounds));
  // A kind beyond the six table entries falls back to the first word instead of indexing past the
  // table.
  write(process, message, kCheckWord[ci.kind < 6 ? ci.kind : 0]);
  // HiLoStr(State): four characters.
  ZelkBaseArrayType::checkRangeOfIndexOp(1, 3, Zelk::Ascending, ci.state);
  static const ZelkConstraints kWordBounds(1, 4, Zelk::Ascending);
  // The table packs four characters per state with no separators, starting at state 1. State 2
  // ('0') reads from offset 4 and state 3 ('1') from offset 8; the range check above keeps the
  // offset inside the table.
  write(process, message, Text(reinterpret_cast<const char*>(hilostr.value()) + 4 * (ci.state - 1), &kWordBounds));
  write(process, message, " VIOLATION ON ");
  writeSignalNames(process, message, testSignalName, testSignalNameBounds, refSignalName, refSignalNameBounds);
  write(process, message, "  Expected := ");
  writeNs(process, message, ci.exp());
  write(process, message, "; Observed := ");
  writeNs(process, message, ci.obs());
  write(process, message, "; At : ");
  writeNs(process, message, timeAt(ci.detTime));
  reportLine(message, msgSeverity);
}

// ---- VitalSetupHoldCheck and VitalRecoveryRemovalCheck ------------------------------------------

namespace {

// The edge and event detection that opens the scalar setup/hold and recovery/removal checks
// (the enables are the recovery/removal ones in the latter); sets Violation to '0'.
void detectEdges(Ieee_vital_timing& pkg, unsigned char& violation, unsigned char* timingData, unsigned char testValue,
                 unsigned char refValue, unsigned char refTransition, Zelk__s4& refedge, Zelk__s4& testevent,
                 bool enableSetupOnTest, bool enableSetupOnRef, bool enableHoldOnRef, bool enableHoldOnTest) {
  TimingData td(pkg.VitalTimingDataType, timingData);
  // Storing the current reference value makes the first comparison one of the value with itself,
  // so the initial level is not taken for a change from 'X'.
  if (!td.notFirstFlag) {
    td.testLast = toX01(testValue);
    td.refLast = toX01(refValue);
    td.notFirstFlag = 1;
  }
  // The edge has to be found before refLast is overwritten on the next line.
  setBool(refedge, edgeMatch(pkg, td.refLast, toX01(refValue), refTransition));
  td.refLast = toX01(refValue);
  if (boolOf(refedge)) {
    setTimeAt(td.refTime, now());
    // The reference step runs before the test step. On a simultaneous change, setupEn therefore
    // ends as enableSetupOnTest alone, and holdEn as enableHoldOnRef combined with
    // enableHoldOnTest.
    td.setupEn = td.setupEn && enableSetupOnRef;
    td.holdEn = enableHoldOnRef;
  }
  // The first call stored To_X01, so a test signal at 'Z' then counts as a change.
  setBool(testevent, toX01Z(testValue) != td.testLast);
  td.testLast = toX01Z(testValue);
  if (boolOf(testevent)) {
    setTimeAt(td.testTime, now());
    td.setupEn = enableSetupOnTest;
    td.holdEn = td.holdEn && enableHoldOnTest;
  }
  violation = k0;
}

// The frame of the scalar VitalSetupHoldCheck and of VitalRecoveryRemovalCheck (`recovery`),
// each instance with its own variables: edge and event detection, the window judgement on
// the four setup/hold limits, the report and 'X'. A recovery/removal check names a setup
// violation RECOVERY and a hold violation REMOVAL.
template <bool recovery>
void windowCheck(Ieee_vital_timing& pkg, Zelk__s7* process, unsigned char& violation, unsigned char* timingData,
                 Zelk__s1* testSignal, int32_t testOffset, const char* testSignalName,
                 const ZelkConstraints* testSignalNameBounds, int64_t testDelay, Zelk__s1* refSignal,
                 int32_t refOffset, const char* refSignalName, const ZelkConstraints* refSignalNameBounds,
                 int64_t refDelay, int64_t setupHigh, int64_t setupLow, int64_t holdHigh, int64_t holdLow,
                 bool checkEnabled, unsigned char refTransition, const char* headerMsg,
                 const ZelkConstraints* headerMsgBounds, bool xOn, bool msgOn, unsigned char msgSeverity,
                 bool enableSetupOnTest, bool enableSetupOnRef, bool enableHoldOnRef, bool enableHoldOnTest) {
  static Zelk__s4 checkinfo("checkinfo", &pkg.CheckInfoType, nullptr, true);
  static Zelk__s4 refedge("refedge", ZelkStandardPkg::Boolean, nullptr, true);
  static Zelk__s4 testevent("testevent", ZelkStandardPkg::Boolean, nullptr, true);
  static Zelk__s4 testdly("testdly", ZelkStandardPkg::Time, nullptr, true);
  static Zelk__s4 refdly("refdly", ZelkStandardPkg::Time, nullptr, true);
  resetCheckInfo(checkinfo, pkg.CheckInfoType);
  setBool(refedge, false);
  setBool(testevent, false);
  // A negative delay counts as 0. The delays affect only the reported times, not whether there is
  // a violation.
  setTime(testdly, pkg.F83(0, testDelay));
  setTime(refdly, pkg.F83(0, refDelay));

  const unsigned char testValue = testSignal->value()[testOffset];
  const unsigned char refValue = refSignal->value()[refOffset];
  detectEdges(pkg, violation, timingData, testValue, refValue, refTransition, refedge, testevent, enableSetupOnTest,
              enableSetupOnRef, enableHoldOnRef, enableHoldOnTest);
  // Edges and times are recorded even while the check is disabled, so enabling it later does not
  // measure from stale events. FAd is skipped, however, so setupEn is not used up by a reference
  // edge in that period.
  if (!checkEnabled) return;

  TimingData td(pkg.VitalTimingDataType, timingData);
  // setupEn and holdEn are passed by reference into timingData, which is how the arming state
  // reaches the next call.
  pkg.FAd(process, testValue, refValue, timeOf(testdly), timeOf(refdly), setupHigh, setupLow, holdHigh, holdLow,
          timeAt(td.refTime), boolOf(refedge), timeAt(td.testTime), boolOf(testevent), td.setupEn, td.holdEn,
          checkinfo.value(), msgOn);
  CheckInfo ci(pkg.CheckInfoType, checkinfo.value());
  if (!ci.violation) return;
  // The renaming has to wait until FAd has finished, since FAd itself tests for SetupCheck and
  // HoldCheck. FwQ then picks its word from the new kind.
  if (recovery) ci.kind = ci.kind == SetupCheck ? RecoveryCheck : RemovalCheck;
  if (msgOn)
    pkg.FwQ(process, testSignalName, testSignalNameBounds, refSignalName, refSignalNameBounds, headerMsg,
            headerMsgBounds, checkinfo.value(), msgSeverity);
  // The 'X' result does not depend on msgOn, so a silent check still marks its output.
  if (xOn) violation = kX;
}

}  // namespace

void Ieee_vital_timing::GaV(Zelk__s7* process, unsigned char& violation, unsigned char* timingData,
                            Zelk__s1* testSignal, int32_t, int32_t testOffset, const char* testSignalName,
                            const ZelkConstraints* testSignalNameBounds, int64_t testDelay, Zelk__s1* refSignal,
                            int32_t, int32_t refOffset, const char* refSignalName,
                            const ZelkConstraints* refSignalNameBounds, int64_t refDelay, int64_t setupHigh,
                            int64_t setupLow, int64_t holdHigh, int64_t holdLow, bool checkEnabled,
                            unsigned char refTransition, const char* headerMsg, const ZelkConstraints* headerMsgBounds,
                            bool xOn, bool msgOn, unsigned char msgSeverity, bool enableSetupOnTest,
                            bool enableSetupOnRef, bool enableHoldOnRef, bool enableHoldOnTest) {
  windowCheck<false>(*this, process, violation, timingData, testSignal, testOffset, testSignalName,
                     testSignalNameBounds, testDelay, refSignal, refOffset, refSignalName, refSignalNameBounds,
                     refDelay, setupHigh, setupLow, holdHigh, holdLow, checkEnabled, refTransition, headerMsg,
                     headerMsgBounds, xOn, msgOn, msgSeverity, enableSetupOnTest, enableSetupOnRef, enableHoldOnRef,
                     enableHoldOnTest);
}

void Ieee_vital_timing::GcK(Zelk__s7* process, unsigned char& violation, unsigned char* timingData,
                            Zelk__s1* testSignal, int32_t, int32_t testOffset, const char* testSignalName,
                            const ZelkConstraints* testSignalNameBounds, int64_t testDelay, Zelk__s1* refSignal,
                            int32_t, int32_t refOffset, const char* refSignalName,
                            const ZelkConstraints* refSignalNameBounds, int64_t refDelay, int64_t recovery,
                            int64_t removal, bool activeLow, bool checkEnabled, unsigned char refTransition,
                            const char* headerMsg, const ZelkConstraints* headerMsgBounds, bool xOn, bool msgOn,
                            unsigned char msgSeverity, bool enableRecOnTest, bool enableRecOnRef, bool enableRemOnRef,
                            bool enableRemOnTest) {
  // Recovery is a setup and removal a hold of the level that deactivates the control.
  const int64_t setupHigh = activeLow ? recovery : 0, setupLow = activeLow ? 0 : recovery;
  // With activeLow, recovery 4 ns and removal 3 ns, setupHigh is 4, holdLow is 3 and the other two
  // are 0. A control that rises 2 ns after the reference edge is judged against holdLow, 2 < 3,
  // and reported as REMOVAL; a falling control meets a zero limit and passes.
  const int64_t holdHigh = activeLow ? 0 : removal, holdLow = activeLow ? removal : 0;
  windowCheck<true>(*this, process, violation, timingData, testSignal, testOffset, testSignalName,
                    testSignalNameBounds, testDelay, refSignal, refOffset, refSignalName, refSignalNameBounds, refDelay,
                    setupHigh, setupLow, holdHigh, holdLow, checkEnabled, refTransition, headerMsg, headerMsgBounds,
                    xOn, msgOn, msgSeverity, enableRecOnTest, enableRecOnRef, enableRemOnRef, enableRemOnTest);
}

// ---- VitalPeriodPulseCheck --------------------------------------------------------------------

void Ieee_vital_timing::Gdk(Zelk__s7* process, unsigned char& violation, unsigned char* periodData,
                            Zelk__s1* testSignal, int32_t, int32_t testOffset, const char* testSignalName,
                            const ZelkConstraints* testSignalNameBounds, int64_t testDelay, int64_t period,
                            int64_t pulseWidthHigh, int64_t pulseWidthLow, bool checkEnabled, const char* headerMsg,
                            const ZelkConstraints* headerMsgBounds, bool xOn, bool msgOn,
                            unsigned char msgSeverity) {
  static Zelk__s4 testdly("testdly", ZelkStandardPkg::Time, nullptr, true);
  static Zelk__s4 checkinfo("checkinfo", &CheckInfoType, nullptr, true);
  static Zelk__s4 periodobs("periodobs", ZelkStandardPkg::Time, nullptr, true);
  static Zelk__s4 pulsetest("pulsetest", ZelkStandardPkg::Boolean, nullptr, true);
  static Zelk__s4 periodtest("periodtest", ZelkStandardPkg::Boolean, nullptr, true);
  static Zelk__s4 testvalue("testvalue", &IeeeStd_logic_1164->X01, nullptr, true);
  setTime(testdly, F83(0, testDelay));
  resetCheckInfo(checkinfo, CheckInfoType);
  setTime(periodobs, -kTimeHigh);
  setBool(pulsetest, false);
  setBool(periodtest, false);
  testvalue.value()[0] = toX01(testSignal->value()[testOffset]);
  const unsigned char value = testvalue.value()[0];

  const ZelkRecordType& t = VitalPeriodDataType;
  unsigned char& last = periodData[t.fieldOffset(0)];
  unsigned char* const rise = periodData + t.fieldOffset(1);
  unsigned char* const fall = periodData + t.fieldOffset(2);
  unsigned char& notFirstFlag = periodData[t.fieldOffset(3)];
  // With period 10 ns and pulse limits of 4 ns the start is -10 ns, so a first rise at 3 ns
  // observes 13 ns. As last takes the current value, this call then returns at the equality test
  // below.
  if (!notFirstFlag) {
    // The first edges measure from minus the largest limit, so they never violate.
    const int64_t start = sub(0, F83(period, F83(pulseWidthHigh, pulseWidthLow)));
    setTimeAt(rise, start);
    setTimeAt(fall, start);
    last = value;
    notFirstFlag = 1;
  }
  violation = k0;
  if (last == value) return;

  const int64_t t0 = now();
  if (edgeMatch(*this, last, value, kSymP)) {
    // The previous rise has to be read before the next line replaces it. These times are updated
    // whether or not checkEnabled is set.
    setTime(periodobs, sub(t0, timeAt(rise)));
    setTimeAt(rise, t0);
    setBool(periodtest, true);
  } else if (edgeMatch(*this, last, value, kSymN)) {
    setTime(periodobs, sub(t0, timeAt(fall)));
    setTimeAt(fall, t0);
    setBool(periodtest, true);
  }
  CheckInfo ci(CheckInfoType, checkinfo.value());
  // The pulse test reads the opposite edge's time from the one just stored, so the update above
  // does not disturb it. A fall at 20 ns and a rise at 23 ns give a low pulse of 3 ns.
  if (edgeMatch(*this, last, value, kSymp)) {
    // Leaving '0': the low pulse since the last fall.
    setTimeAt(ci.obsTime, sub(t0, timeAt(fall)));
    setTimeAt(ci.expTime, pulseWidthLow);
    setBool(pulsetest, true);
  } else if (edgeMatch(*this, last, value, kSymn)) {
    // Leaving '1': the high pulse since the last rise.
    setTimeAt(ci.obsTime, sub(t0, timeAt(rise)));
    setTimeAt(ci.expTime, pulseWidthHigh);
    setBool(pulsetest, true);
  }

  static const Text kNoName("");
  // The comparison is strict, so a pulse exactly as long as its limit passes.
  if (boolOf(pulsetest) && checkEnabled && ci.obs() < ci.exp()) {
    if (xOn) violation = kX;
    if (msgOn) {
      ci.violation = 1;
      ci.kind = PulseWidCheck;
      setTimeAt(ci.detTime, sub(t0, timeOf(testdly)));
      // The level named is that of the pulse that has just ended, which is why last must still
      // hold the old value here.
      ci.state = last;
      FwQ(process, testSignalName, testSignalNameBounds, kNoName.p, &kNoName.bounds, headerMsg, headerMsgBounds,
          checkinfo.value(), msgSeverity);
    }
  }
  if (boolOf(periodtest) && checkEnabled) {
    // The period test reuses the same record, so it must come after the pulse report has been
    // written. One edge can produce both reports.
    setTimeAt(ci.obsTime, timeOf(periodobs));
    setTimeAt(ci.expTime, period);
    if (ci.obs() < ci.exp()) {
      if (xOn) violation = kX;
      if (msgOn) {
        ci.violation = 1;
        ci.kind = PeriodCheck;
        setTimeAt(ci.detTime, sub(t0, timeOf(testdly)));
        // Unlike a pulse report, a period report names the level the signal has just reached.
        ci.state = value;
        FwQ(process, testSignalName, testSignalNameBounds, kNoName.p, &kNoName.bounds, headerMsg, headerMsgBounds,
            checkinfo.value(), msgSeverity);
      }
    }
  }
  // This is updated last because the edge matching and the pulse report above need the previous
  // value.
  last = value;
}
