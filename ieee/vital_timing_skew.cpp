// IEEE VITAL_Timing: VitalInPhaseSkewCheck, VitalOutPhaseSkewCheck and ReportSkewViolation.
//
// The sums of delays, limits and NOW are computed exactly and then clamped to +/-TIME'HIGH,
// and the comparisons are exact: a limit of TIME'HIGH never wraps into a report time in the
// past or a negative trigger delay. The signals' attributes are those of the element the
// parameter locates.
#include "ieee/vital_timing_internal.h"

using namespace vital_timing;

namespace {

// VitalSkewExpectedType positions.
enum Expected : unsigned char { None = 0, S1r = 1, S1f = 2, S2r = 3, S2f = 4 };
// SkewType positions.
enum Phase : unsigned char { InPhase = 0, OutPhase = 1 };

// Marks a call that leaves the trigger alone. It has to differ from 0, because a triggerdelay of 0
// has a meaning of its own in step 5 of skewCheck.
constexpr int64_t kNoTrigger = -1000000;  // noTrigger: -1 ns

// Exact sums of TIME values, clamped into TIME's range.
using Wide = __int128;
// The range is symmetric, from -TIME'HIGH to +TIME'HIGH. With NOW = 5 ns, a limit of TIME'HIGH and
// a delay of 2 ns, the exact sum lies 3 ns above the range and comes back as TIME'HIGH.
int64_t clamp(Wide v) { return v > kTimeHigh ? kTimeHigh : v < -kTimeHigh ? -kTimeHigh : int64_t(v); }

// One call's view of the two signals and the decisions it makes.
struct Skew {
  int64_t now;
  // A change seen at NOW is placed at NOW minus its signal's delay, and the decisions compare
  // these shifted times. They are Wide so that sums of several TIME values stay exact until
  // clamp().
  Wide d1, d2;       // Signal1Delay, Signal2Delay
  // The limits come in the order the public procedure receives them, so the edges each one stands
  // for depend on the phase.
  Wide k1, k2, k3, k4;
  unsigned char v1, v2;  // present values
  // If neither this flag nor falls is set, both decide functions fall through and the change has
  // no effect on reports or expectations.
  bool rises;            // the classified edge is a rise
  bool falls;            // ... a fall
  // These are elapsed times counted back from NOW, while the Old2 fields below are absolute times.
  // That is why the tests for a possible violation treat the two differently.
  Wide lastEvent1, lastEvent2;  // 'LAST_EVENT of each signal
  // Time of the event before the latest one, taken from the history that step 6 of skewCheck
  // maintains.
  Wide signal1Old2, signal2Old2;
  Zelk__s4& reporttype;
  Zelk__s4& reporttime;
  Zelk__s4& triggerdelay;
  Zelk__s4& violationcertain;
  // Refers straight into the caller's skew data, so an expectation set here is still there on the
  // next call. The four references above lead to skewCheck's statics, which are reset on each
  // call.
  unsigned char& expectedType;

  // Report X at T; a possible report; expect X after T.
  void report(Expected x, Wide t) {
    // Only one report survives a call: a later one overwrites the type and time of an earlier one,
    // including one made by step 2 of skewCheck.
    reporttype.value()[0] = x;
    setTime(reporttime, clamp(t));
  }
  void possible(Expected x, Wide t) {
    report(x, t);
    setBool(violationcertain, false);
  }
  void expect(Expected x, Wide t) {
    // T is a delay from NOW, not an absolute time. Step 5 of skewCheck turns it into a pending
    // toggle of the trigger, and that toggle's event later signals that the deadline passed.
    expectedType = x;
    setTime(triggerdelay, clamp(t));
  }
};

// VitalInPhaseSkewCheck's decisions on new changes (K1 S1S2RiseRise, K2 S2S1RiseRise, K3
// S1S2FallFall, K4 S2S1FallFall).
void decideInPhase(Skew& s, bool event1, bool event2) {
  const Wide now = s.now, d1 = s.d1, d2 = s.d2, k1 = s.k1, k2 = s.k2, k3 = s.k3, k4 = s.k4;
  const bool equal = s.v1 == s.v2;
  // When both signals changed, rises and falls describe Signal1's edge, and the comparison of the
  // two present values tells whether Signal2 ended up at the same level.
  if (event1 && event2) {
    if (equal && s.rises) {
      // Both rose together, but their delays put the real edges apart. At NOW = 100 ns with d1 =
      // 5, d2 = 1 and k1 = 3 ns, Signal1 rose at 95 and Signal2 at 99; the gap of 4 reaches the
      // limit, so Signal2's rise is reported late as of its deadline, 98 ns.
      if (d1 - d2 >= k1) s.report(S2r, now - d1 + k1);
      else if (d2 - d1 >= k2) s.report(S1r, now - d2 + k2);
    } else if (equal && s.falls) {
      if (d1 - d2 >= k3) s.report(S2f, now - d1 + k3);
      else if (d2 - d1 >= k4) s.report(S1f, now - d2 + k4);
    } else if (!equal && s.rises) {
      if (d1 >= d2 && d2 > k4) s.report(S1f, now - d2 + k4);
      else if (d2 >= d1 && d1 > k1) s.report(S2r, now - d1 + k1);
      else if (d2 > d1) s.expect(S2r, d2 + k1 - d1);
      else if (d1 > d2) s.expect(S1r, d1 + k2 - d2);
      else if (k1 < k2) s.expect(S2r, k1);
      else s.expect(S1r, k2);
    } else if (!equal && s.falls) {
      if (d1 >= d2 && d2 > k2) s.report(S1r, now - d2 + k2);
      else if (d2 >= d1 && d1 > k3) s.report(S2f, now - d1 + k3);
      else if (d2 > d1) s.expect(S2f, d2 + k3 - d1);
      else if (d1 > d2) s.expect(S1f, d1 + k4 - d2);
      else if (k3 < k4) s.expect(S2f, k3);
      else s.expect(S1f, k4);
    }
  } else if (event1) {
    if (!equal && s.rises) {
      // Signal1 rose and Signal2 has not followed. With d1 = 2, d2 = 5 and k1 = 4 ns, the deadline
      // is NOW + 2, but a change of Signal2 made then shows only 5 ns later, so the trigger is set
      // for NOW + 7. The strict comparison keeps that delay above zero, which step 5 would take as
      // a cancellation. Otherwise the deadline is already over and the report is immediate.
      if (k1 > d1 - d2) s.expect(S2r, d2 + k1 - d1);
      else s.report(S2r, now + k1 - d1);
    } else if (!equal && s.falls) {
      if (k3 > d1 - d2) s.expect(S2f, d2 + k3 - d1);
      else s.report(S2f, now + k3 - d1);
    } else if (equal && s.rises) {
      // Signal2 already has the level Signal1 just reached. The report is made only if Signal2's
      // last two changes both lie after the deadline, and then only as possible. At NOW = 100 ns
      // with d1 = 10, d2 = 1 and k1 = 2, the deadline is 92; a last change 4 ns ago counts as 95
      // and a previous one at 94 counts as 93, so both are past it.
      if (d1 - k1 > s.lastEvent2 + d2 && s.signal2Old2 - d2 > now - d1 + k1) s.possible(S2r, now + k1 - d1);
    } else if (equal && s.falls) {
      if (d1 - k3 > s.lastEvent2 + d2 && s.signal2Old2 - d2 > now - d1 + k3) s.possible(S2f, now + k3 - d1);
    }
  } else if (event2) {
    if (!equal && s.rises) {
      // Mirror of the Signal1 case: Signal2 leads, so the limits are k2 and k4 and the awaited
      // edge is Signal1's.
      if (k2 > d2 - d1) s.expect(S1r, d1 + k2 - d2);
      else s.report(S1r, now + k2 - d2);
    } else if (!equal && s.falls) {
      if (k4 > d2 - d1) s.expect(S1f, d1 + k4 - d2);
      else s.report(S1f, now + k4 - d2);
    } else if (equal && s.rises) {
      if (d2 - k2 > s.lastEvent1 + d1 && s.signal1Old2 - d1 > now - d2 + k2) s.possible(S1r, now + k2 - d2);
    } else if (equal && s.falls) {
      if (d2 - k4 > s.lastEvent1 + d1 && s.signal1Old2 - d1 > now - d2 + k4) s.possible(S1f, now + k4 - d2);
    }
  }
}

// VitalOutPhaseSkewCheck's decisions (K1 S1S2RiseFall, K2 S2S1RiseFall, K3 S1S2FallRise, K4
// S2S1FallRise); "equal" and "different" trade places against the in-phase decisions.
void decideOutPhase(Skew& s, bool event1, bool event2) {
  const Wide now = s.now, d1 = s.d1, d2 = s.d2, k1 = s.k1, k2 = s.k2, k3 = s.k3, k4 = s.k4;
  const bool equal = s.v1 == s.v2;
  if (event1 && event2) {
    if (!equal && s.rises) {
      // Opposite edges are the wanted result here, so only the gap is checked. At NOW = 50 ns with
      // d1 = 1, d2 = 6 and k4 = 4, Signal2 fell at 44 and Signal1 rose at 49; the gap of 5 reaches
      // k4 and Signal1's rise is reported late as of 48 ns.
      if (d1 - d2 >= k1) s.report(S2f, now - d1 + k1);
      else if (d2 - d1 >= k4) s.report(S1r, now - d2 + k4);
    } else if (!equal && s.falls) {
      if (d1 - d2 >= k3) s.report(S2r, now - d1 + k3);
      else if (d2 - d1 >= k2) s.report(S1f, now - d2 + k2);
    } else if (equal && s.rises) {
      // Both rose, so each still waits for the other to fall. A wait that has already run out is
      // reported first: with d1 = 5, d2 = 4 and k2 = 3 ns at NOW = 100, Signal1 should have fallen
      // by 99. Otherwise a single expectation is opened, following the signal with the smaller
      // delay, whose edge is the more recent one. With equal delays the shorter limit decides, and
      // equal limits select Signal2's fall.
      if (d1 >= d2 && d2 > k2) s.report(S1f, now - d2 + k2);
      else if (d2 >= d1 && d1 > k1) s.report(S2f, now - d1 + k1);
      else if (d1 > d2) s.expect(S1f, d1 + k2 - d2);
      else if (d2 > d1) s.expect(S2f, d2 + k1 - d1);
      else if (k2 < k1) s.expect(S1f, k2);
      else s.expect(S2f, k1);
    } else if (equal && s.falls) {
      // Same order of tests for two falls, with k4 and k3 as the limits.
      if (d1 >= d2 && d2 > k4) s.report(S1r, now - d2 + k4);
      else if (d2 >= d1 && d1 > k3) s.report(S2r, now - d1 + k3);
      else if (d1 > d2) s.expect(S1r, d1 + k4 - d2);
      else if (d2 > d1) s.expect(S2r, d2 + k3 - d1);
      else if (k4 < k3) s.expect(S1r, k4);
      else s.expect(S2r, k3);
    }
  } else if (event1) {
    if (equal && s.rises) {
      if (k1 > d1 - d2) s.expect(S2f, d2 + k1 - d1);
      else s.report(S2f, now + k1 - d1);
    } else if (equal && s.falls) {
      if (k3 > d1 - d2) s.expect(S2r, d2 + k3 - d1);
      else s.report(S2r, now + k3 - d1);
    } else if (!equal && s.rises) {
      // Out of phase, differing values mean that Signal2 already stands where it should, so the
      // two-change history test applies to this case.
      if (d1 - k1 > s.lastEvent2 + d2 && s.signal2Old2 - d2 > now - d1 + k1) s.possible(S2f, now + k1 - d1);
    } else if (!equal && s.falls) {
      if (d1 - k3 > s.lastEvent2 + d2 && s.signal2Old2 - d2 > now - d1 + k3) s.possible(S2r, now + k3 - d1);
    }
  } else if (event2) {
    if (equal && s.rises) {
      if (k2 > d2 - d1) s.expect(S1f, d1 + k2 - d2);
      else s.report(S1f, now + k2 - d2);
    } else if (equal && s.falls) {
      if (k4 > d2 - d1) s.expect(S1r, d1 + k4 - d2);
      else s.report(S1r, now + k4 - d2);
    } else if (!equal && s.rises) {
      if (d2 - k2 > s.lastEvent1 + d1 && s.signal1Old2 - d1 > now - d2 + k2) s.possible(S1f, now + k2 - d2);
    } else if (!equal && s.falls) {
      if (d2 - k4 > s.lastEvent1 + d1 && s.signal1Old2 - d1 > now - d2 + k4) s.possible(S1r, now + k4 - d2);
    }
  }
}

// The common frame of the two checks; each phase has its own variables.
template <Phase phase>
void skewCheck(Ieee_vital_timing& pkg, Zelk__s7* process, unsigned char& violation, unsigned char* skewData,
               Zelk__s1* signal1, int32_t first1, int32_t offset1, const Text& name1, int64_t delay1,
               Zelk__s1* signal2, int32_t first2, int32_t offset2, const Text& name2, int64_t delay2, int64_t k1,
               int64_t k2, int64_t k3, int64_t k4, bool checkEnabled, bool xOn, bool msgOn,
               unsigned char msgSeverity, const Text& header, Zelk__s1* trigger, int32_t triggerFirst,
               int32_t triggerOffset, Zelk__s2* triggerDriver) {
  // These statics are shared by all calls of the same phase, whichever signals they check, so each
  // call has to reset them before use. What must last between calls lives in skewData.
  static Zelk__s4 reporttype("reporttype", &pkg.VitalSkewExpectedType, nullptr, true);
  static Zelk__s4 reporttime("reporttime", ZelkStandardPkg::Time, nullptr, true);
  static Zelk__s4 triggerdelay("triggerdelay", ZelkStandardPkg::Time, nullptr, true);
  static Zelk__s4 violationcertain("violationcertain", ZelkStandardPkg::Boolean, nullptr, true);
  reporttype.value()[0] = None;
  setTime(reporttime, -kTimeHigh);
  setTime(triggerdelay, -kTimeHigh);
  setBool(violationcertain, true);

  const ZelkRecordType& t = pkg.VitalSkewDataType;
  unsigned char& expectedType = skewData[t.fieldOffset(0)];
  // Old1 holds the time of a signal's latest recorded event and Old2 the time of the one before
  // it.
  unsigned char* const signal1Old1 = skewData + t.fieldOffset(1);
  unsigned char* const signal2Old1 = skewData + t.fieldOffset(2);
  unsigned char* const signal1Old2 = skewData + t.fieldOffset(3);
  unsigned char* const signal2Old2 = skewData + t.fieldOffset(4);
  // Sampled once for the whole call, because step 6 needs the events even when checkEnabled is
  // false.
  const bool event1 = signal1->__f2(first1, 1), event2 = signal2->__f2(first2, 1);
  const unsigned char v1 = signal1->value()[offset1], v2 = signal2->value()[offset2];

  // 1. Start.
  violation = k0;
  setTime(triggerdelay, kNoTrigger);
  if (checkEnabled) {
    const int64_t t0 = now();
    // 2. An open expectation: the deadline passed (the trigger toggled), or the awaited change
    // came (an event with neither signal at 'X').
    if (expectedType != None) {
      // The trigger is tested before the signals, so a change arriving together with the deadline
      // does not cancel the report.
      if (trigger->__f2(triggerFirst, 1)) {
        // The toggle was scheduled with the late signal's delay added, so that delay is taken off
        // again. For a toggle at NOW + 7 and a delay of 5 ns, the reported time is the deadline,
        // NOW + 2.
        const Wide late = expectedType == S1r || expectedType == S1f ? delay1 : delay2;
        reporttype.value()[0] = expectedType;
        setTime(reporttime, clamp(Wide(t0) - late));
        // An event on either signal ends the wait, whatever its edge; step 3 then judges that
        // change afresh and may open a new expectation. While either signal is at 'X', the
        // expectation and its pending toggle stay.
        expectedType = None;
      } else if ((event1 || event2) && v1 != kX && v2 != kX) {
        setTime(triggerdelay, 0);
        expectedType = None;
      }
    }

    // 3. New changes: Signal1's edge when it changed, else Signal2's.
    if (event1 || event2) {
      const unsigned char* posedge = pkg.posedge.value();
      const unsigned char* negedge = pkg.negedge.value();
      const unsigned char last = event1 ? signal1->__f3(first1, 1)[0] : signal2->__f3(first2, 1)[0];
      const unsigned char present = event1 ? v1 : v2;
      Skew s{t0,
             delay1,
             delay2,
             k1,
             k2,
             k3,
             k4,
             v1,
             v2,
             posedge[9 * last + present] != 0,
             negedge[9 * last + present] != 0,
             signal1->getLastEvent(first1, 1),
             signal2->getLastEvent(first2, 1),
             timeAt(signal1Old2),
             timeAt(signal2Old2),
             reporttype,
             reporttime,
             triggerdelay,
             violationcertain,
             expectedType};
      if (phase == InPhase) decideInPhase(s, event1, event2);
      else decideOutPhase(s, event1, event2);
    }

    // 4. Report: the late signal, the other one and the limit it broke.
    const unsigned char kind = reporttype.value()[0];
    if (kind != None) {
      if (msgOn) {
        const bool late1 = kind == S1r || kind == S1f;
        int64_t limit;
        // The limit belonging to a late edge depends on the phase. A late rise of Signal1 broke k2
        // in phase, where it follows Signal2's rise, but k4 out of phase, where it follows
        // Signal2's fall. The default case is S2f, since None was excluded above.
        switch (kind) {
          case S1r: limit = phase == InPhase ? k2 : k4; break;
          case S1f: limit = phase == InPhase ? k4 : k2; break;
          case S2r: limit = phase == InPhase ? k1 : k3; break;
          default: limit = phase == InPhase ? k3 : k1; break;
        }
        const Text& other = late1 ? name2 : name1;
        const Text& lateName = late1 ? name1 : name2;
        // The other signal goes first and the late one second. Both are plain character pointers,
        // so the compiler would not notice a swap; the same holds for the limit and the report
        // time.
        pkg.FUH(process, other.p, &other.bounds, lateName.p, &lateName.bounds, limit, timeOf(reporttime), header.p,
                &header.bounds, msgSeverity, phase, boolOf(violationcertain));
      }
      // Independent of msgOn: the violation output can go to 'X' without a message, and a message
      // can appear without it.
      if (xOn) violation = kX;
      expectedType = None;
    }

    // 5. Trigger: a toggle at the deadline, or a zero-delay reassignment of its own value that
    // drops a pending toggle without an event.
    const int64_t delay = timeOf(triggerdelay);
    if (delay != kNoTrigger) {
      const unsigned char value = trigger->value()[triggerOffset];
      // Step 2 looks for an event on the trigger and ignores its level, so a deadline must be
      // scheduled as a change of value; assigning the present value again produces no event.
      if (delay == 0) transport(triggerDriver, triggerFirst, value, 0);
      else transport(triggerDriver, triggerFirst, IeeeStd_logic_1164->G1M(value), delay);
    }
  }

  // 6. History of each signal's last two event times, one per simulation time.
  const int64_t t1 = now();
  // Runs even with the check disabled, so the history is up to date when it is enabled again.
  // Several events at one simulation time count once: events at 10, 20 and again 20 ns leave Old1
  // = 20 and Old2 = 10.
  if (event1 && timeAt(signal1Old1) != t1) {
    setTimeAt(signal1Old2, timeAt(signal1Old1));
    setTimeAt(signal1Old1, t1);
  }
  if (event2 && timeAt(signal2Old1) != t1) {
    setTimeAt(signal2Old2, timeAt(signal2Old1));
    setTimeAt(signal2Old1, t1);
  }
}

}  // namespace

void Ieee_vital_timing::Ge9(Zelk__s7* process, unsigned char& violation, unsigned char* skewData, Zelk__s1* signal1,
                            int32_t signal1First, int32_t signal1Offset, const char* signal1Name,
                            const ZelkConstraints* signal1NameBounds, int64_t signal1Delay, Zelk__s1* signal2,
                            int32_t signal2First, int32_t signal2Offset, const char* signal2Name,
                            const ZelkConstraints* signal2NameBounds, int64_t signal2Delay, int64_t skewS1S2RiseRise,
                            int64_t skewS2S1RiseRise, int64_t skewS1S2FallFall, int64_t skewS2S1FallFall,
                            bool checkEnabled, bool xOn, bool msgOn, unsigned char msgSeverity, const char* headerMsg,
                            const ZelkConstraints* headerMsgBounds, Zelk__s1* trigger, int32_t triggerFirst,
                            int32_t triggerOffset, Zelk__s2* triggerDriver) {
  // The limits are passed on as k1 to k4 in declaration order, which decideInPhase and the limit
  // selection in step 4 both rely on.
  skewCheck<InPhase>(*this, process, violation, skewData, signal1, signal1First, signal1Offset,
                     Text(signal1Name, signal1NameBounds), signal1Delay, signal2, signal2First, signal2Offset,
                     Text(signal2Name, signal2NameBounds), signal2Delay, skewS1S2RiseRise, skewS2S1RiseRise,
                     skewS1S2FallFall, skewS2S1FallFall, checkEnabled, xOn, msgOn, msgSeverity,
                     Text(headerMsg, headerMsgBounds), trigger, triggerFirst, triggerOffset, triggerDriver);
}

void Ieee_vital_timing::GeY(Zelk__s7* process, unsigned char& violation, unsigned char* skewData, Zelk__s1* signal1,
                            int32_t signal1First, int32_t signal1Offset, const char* signal1Name,
                            const ZelkConstraints* signal1NameBounds, int64_t signal1Delay, Zelk__s1* signal2,
                            int32_t signal2First, int32_t signal2Offset, const char* signal2Name,
                            const ZelkConstraints* signal2NameBounds, int64_t signal2Delay, int64_t skewS1S2RiseFall,
                            int64_t skewS2S1RiseFall, int64_t skewS1S2FallRise, int64_t skewS2S1FallRise,
                            bool checkEnabled, bool xOn, bool msgOn, unsigned char msgSeverity, const char* headerMsg,
                            const ZelkConstraints* headerMsgBounds, Zelk__s1* trigger, int32_t triggerFirst,
                            int32_t triggerOffset, Zelk__s2* triggerDriver) {
  // Here k1 to k4 mean rise-fall from Signal1, rise-fall from Signal2, fall-rise from Signal1 and
  // fall-rise from Signal2, the order decideOutPhase expects.
  skewCheck<OutPhase>(*this, process, violation, skewData, signal1, signal1First, signal1Offset,
                      Text(signal1Name, signal1NameBounds), signal1Delay, signal2, signal2First, signal2Offset,
                      Text(signal2Name, signal2NameBounds), signal2Delay, skewS1S2RiseFall, skewS2S1RiseFall,
                      skewS1S2FallRise, skewS2S1FallRise, checkEnabled, xOn, msgOn, msgSeverity,
                      Text(headerMsg, headerMsgBounds), trigger, triggerFirst, triggerOffset, triggerDriver);
}

// ---- ReportSkewViolation ----------------------------------------------------------------------

void Ieee_vital_timing::FUH(Zelk__s7* process, const char* otherSignalName,
                            const ZelkConstraints* otherSignalNameBounds, const char* lateSignalName,
                            const ZelkConstraints* lateSignalNameBounds, int64_t expectedTime,
                            int64_t occurrenceTime, const char* headerMsg, const ZelkConstraints* headerMsgBounds,
                            unsigned char msgSeverity, unsigned char skewPhase, bool violationFlag) {
  LineVar message("message");
  write(process, message, Text(headerMsg, headerMsgBounds));
  // violationFlag is false only when the decision came from the history test, so such a message
  // begins with the header and then " POSSIBLE IN PHASE " or " POSSIBLE OUT OF PHASE ".
  if (!violationFlag) write(process, message, " POSSIBLE");
  write(process, message, skewPhase == InPhase ? Text(" IN PHASE ") : Text(" OUT OF PHASE "));
  write(process, message, "SKEW VIOLATION ON ");
  // The late signal is named first here, the reverse of the parameter order.
  writeSignalNames(process, message, lateSignalName, lateSignalNameBounds, otherSignalName, otherSignalNameBounds);
  write(process, message, " At : ");
  writeNs(process, message, occurrenceTime);
  write(process, message, "; Skew Limit : ");
  // Despite its name, expectedTime carries the skew limit chosen by skewCheck, a duration and not
  // a point in time.
  writeNs(process, message, expectedTime);
  reportLine(message, msgSeverity);
}
