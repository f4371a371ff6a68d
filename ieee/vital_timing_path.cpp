// IEEE VITAL_Timing: VitalSelectPathDelay, ReportGlitch, VitalGlitch, VitalPathDelay (01, 01Z),
// VitalWireDelay and VitalSignalDelay.
//
// Every NOW + delay and difference of times saturates at +/-TIME'HIGH (a delay of TIME'HIGH,
// "no path", stays "never" instead of wrapping into the past).
#include "ieee/vital_timing_internal.h"

using namespace vital_timing;

// ---- VitalSelectPathDelay -------------------------------------------------------------------

namespace {

// The three forms differ only in the path record and in the VitalCalcDelay they call: `calc`
// gives the delay of the transition from a path's (or the default's) delay bytes.
template <typename Calc>
int64_t selectPathDelay(const ZelkRecordType& pathType, int32_t stride, const unsigned char* paths,
                        const ZelkConstraints* pathsBounds, const unsigned char* defaultDelay, bool useDefaultDelay,
                        Calc calc) {
  static Zelk__s4 tmpdelay("tmpdelay", ZelkStandardPkg::Time, nullptr, true);
  static Zelk__s4 inputage("inputage", ZelkStandardPkg::Time, nullptr, true);
  static Zelk__s4 propdelay("propdelay", ZelkStandardPkg::Time, nullptr, true);
  setTime(tmpdelay, -kTimeHigh);
  setTime(inputage, kTimeHigh);
  setTime(propdelay, kTimeHigh);
  const int32_t inputChangeTime = pathType.fieldOffset(0), pathDelay = pathType.fieldOffset(1),
                pathCondition = pathType.fieldOffset(2);

  const int32_t count = pathsBounds ? pathsBounds->length() : 0;
  for (int32_t i = 0; i < count; ++i) {
    const unsigned char* path = paths + std::size_t(i) * std::size_t(stride);
    if (!path[pathCondition]) continue;
    const int64_t changed = zelkLoad<int64_t>(path + inputChangeTime);
    // An older change than one already seen takes no part.
    if (changed > timeOf(inputage)) continue;
    setTime(tmpdelay, calc(path + pathDelay));
    // A more recent change replaces the delay; among equally recent ones the smallest wins.
    if (changed < timeOf(inputage) || timeOf(tmpdelay) < timeOf(propdelay)) setTime(propdelay, timeOf(tmpdelay));
    setTime(inputage, changed);
  }

  if (timeOf(propdelay) == kTimeHigh) {
    // No path enabled.
    if (useDefaultDelay) setTime(propdelay, calc(defaultDelay));
  } else if (timeOf(inputage) > timeOf(propdelay)) {
    // The input changed longer ago than the path's delay.
    setTime(propdelay, calc(defaultDelay));
  } else {
    // The time still to go since the input changed.
    setTime(propdelay, sub(timeOf(propdelay), timeOf(inputage)));
  }
  return timeOf(propdelay);
}

}  // namespace

int64_t Ieee_vital_timing::Ffx(unsigned char newValue, unsigned char oldValue, const char*, const ZelkConstraints*,
                               const unsigned char* paths, const ZelkConstraints* pathsBounds, int64_t defaultDelay,
                               bool useDefaultDelay) {
  unsigned char defaultBytes[8];
  zelkStore(defaultBytes, defaultDelay);
  return selectPathDelay(VitalPathType, VitalPathArrayType.elementSize(), paths, pathsBounds, defaultBytes,
                         useDefaultDelay,
                         [&](const unsigned char* d) { return G7n(newValue, oldValue, zelkLoad<int64_t>(d)); });
}

int64_t Ieee_vital_timing::FgX(unsigned char newValue, unsigned char oldValue, const char*, const ZelkConstraints*,
                               const unsigned char* paths, const ZelkConstraints* pathsBounds,
                               const unsigned char* defaultDelay, bool useDefaultDelay) {
  return selectPathDelay(VitalPath01Type, VitalPathArray01Type.elementSize(), paths, pathsBounds, defaultDelay,
                         useDefaultDelay, [&](const unsigned char* d) { return G7y(newValue, oldValue, d); });
}

int64_t Ieee_vital_timing::Fin(unsigned char newValue, unsigned char oldValue, const char*, const ZelkConstraints*,
                               const unsigned char* paths, const ZelkConstraints* pathsBounds,
                               const unsigned char* defaultDelay, bool useDefaultDelay) {
  return selectPathDelay(VitalPath01ZType, VitalPathArray01ZType.elementSize(), paths, pathsBounds, defaultDelay,
                         useDefaultDelay, [&](const unsigned char* d) { return G7I(newValue, oldValue, d); });
}

// ---- ReportGlitch ---------------------------------------------------------------------------

void Ieee_vital_timing::FjU(Zelk__s7* process, const char* glitchRoutine, const ZelkConstraints* glitchRoutineBounds,
                            const char* outSignalName, const ZelkConstraints* outSignalNameBounds,
                            int64_t preemptedTime, unsigned char preemptedValue, int64_t newTime,
                            unsigned char newValue, int32_t index, bool isArraySignal, unsigned char msgSeverity) {
  LineVar strptr1("strptr1"), strptr2("strptr2"), strptr3("strptr3"), strptr4("strptr4"), strptr5("strptr5");
  const unsigned char* cvt = logiccvttable.value();
  writeNs(process, strptr1, preemptedTime);
  writeNs(process, strptr2, newTime);
  StdTextio->Write4(process, strptr3, cvt[preemptedValue], kRight, 0);
  StdTextio->Write4(process, strptr4, cvt[newValue], kRight, 0);
  if (isArraySignal) {
    write(process, strptr5, "(");
    StdTextio->Write5(process, strptr5, index, kRight, 0);
    write(process, strptr5, ")");
  } else {
    write(process, strptr5, " ");
  }

  static const Text detected(": GLITCH Detected on port "), preempted("; Preempted Future Value := "),
      negative("; Negative Preempted Value := "), at(" @ "), scheduled("; Newly Scheduled Value := "), end(";");
  const Text& kind = preemptedTime <= newTime ? preempted : negative;
  const LineText s1(strptr1), s2(strptr2), s3(strptr3), s4(strptr4), s5(strptr5);
  ZelkConstraints bounds;
  const void* message = ZelkBaseArrayType::conCat(
      nullptr, &bounds, ZelkStandardPkg::String, 'a', glitchRoutine, glitchRoutineBounds, 'a', detected.p,
      &detected.bounds, 'a', outSignalName, outSignalNameBounds, 'a', s5.p, &s5.bounds, 'a', kind.p, &kind.bounds,
      'a', s3.p, &s3.bounds, 'a', at.p, &at.bounds, 'a', s1.p, &s1.bounds, 'a', scheduled.p, &scheduled.bounds, 'a',
      s4.p, &s4.bounds, 'a', at.p, &at.bounds, 'a', s2.p, &s2.bounds, 'a', end.p, &end.bounds, 'e');
  globalKernel.report(static_cast<const char*>(message), bounds.length(), msgSeverity);
  // The five LINEs are deallocated and destroyed on return.
}

// ---- VitalGlitch ----------------------------------------------------------------------------

void Ieee_vital_timing::Fnv(Zelk__s7* process, Zelk__s1*, int32_t outFirst, int32_t, Zelk__s2* outDriver,
                            unsigned char* glitchData, const char* outSignalName,
                            const ZelkConstraints* outSignalNameBounds, unsigned char newValue, int64_t newDelay,
                            unsigned char mode, bool xOn, bool negPreemptOn, bool msgOn, unsigned char msgSeverity) {
  static Zelk__s4 newglitch("newglitch", ZelkStandardPkg::Boolean, nullptr, true);
  static Zelk__s4 dly("dly", ZelkStandardPkg::Time, nullptr, true);
  static Zelk__s4 negpreemptglitch("negpreemptglitch", ZelkStandardPkg::Boolean, nullptr, true);
  setBool(newglitch, true);
  setTime(dly, newDelay);
  setBool(negpreemptglitch, false);

  // GlitchData's fields, in place.
  unsigned char* const schedTime = glitchData + VitalGlitchDataType.fieldOffset(0);
  unsigned char* const glitchTime = glitchData + VitalGlitchDataType.fieldOffset(1);
  unsigned char& schedValue = glitchData[VitalGlitchDataType.fieldOffset(2)];
  auto load = [](const unsigned char* t) { return zelkLoad<int64_t>(t); };

  // A negative delay schedules nothing; it is reported when it would change the value.
  if (newDelay < 0) {
    if (newValue != schedValue) {
      static const Text routine("VitalGlitch");
      Fab(process, routine.p, &routine.bounds, 3, outSignalName, outSignalNameBounds);  // ErrNegDel
    }
    return;
  }

  if (mode == 2) {  // VitalInertial
    inertial(outDriver, outFirst, newValue, timeOf(dly));
  } else if (mode == 3) {  // VitalTransport
    transport(outDriver, outFirst, newValue, timeOf(dly));
  } else {  // OnEvent, OnDetect: glitch analysis
    const int64_t t = now();
    const int64_t due = add(t, timeOf(dly));
    if (load(schedTime) <= t) {
      // Nothing pending: the same value needs no transaction.
      if (newValue == schedValue) return;
      setBool(newglitch, false);
      zelkStore(glitchTime, due);
    } else if (due <= load(glitchTime) && due <= load(schedTime)) {
      // The new value is due no later than anything pending.
      if (newValue != schedValue && negPreemptOn && t > 0) {
        setBool(newglitch, true);
        setBool(negpreemptglitch, true);
      } else {
        setBool(newglitch, false);
      }
      zelkStore(glitchTime, due);
    } else if (load(glitchTime) <= t) {
      // The pending change has already begun.
      if (schedValue == newValue) setTime(dly, F7M(sub(load(schedTime), t), newDelay));
      setBool(newglitch, false);
    } else if (schedValue == newValue && load(schedTime) == load(glitchTime)) {
      // The same value is pending as a clean change.
      setTime(dly, F7M(sub(load(schedTime), t), newDelay));
      setBool(newglitch, false);
      zelkStore(glitchTime, add(t, timeOf(dly)));
    }
    // Otherwise a glitch: newglitch stays TRUE.

    if (!boolOf(newglitch)) {
      inertial(outDriver, outFirst, newValue, timeOf(dly));
    } else {
      if (msgOn) {
        static const Text plain("VitalGlitch"), neg("VitalGlitch-Neg");
        const Text& routine = boolOf(negpreemptglitch) ? neg : plain;
        FjU(process, routine.p, &routine.bounds, outSignalName, outSignalNameBounds, load(glitchTime), schedValue,
            add(t, timeOf(dly)), newValue, 0, false, msgSeverity);
      }
      if (xOn) {
        if (mode == 1) transport(outDriver, outFirst, kX, 0);  // OnDetect: 'X' at once
        else inertial(outDriver, outFirst, kX, sub(load(glitchTime), t));
        transport(outDriver, outFirst, newValue,
                  boolOf(negpreemptglitch) ? sub(load(schedTime), t) : timeOf(dly));
      } else {
        inertial(outDriver, outFirst, newValue, timeOf(dly));
      }
    }
  }

  // What is now scheduled; after a negative preemption the output goes 'X' and SchedTime
  // keeps the preempted transaction's time.
  if (!boolOf(negpreemptglitch)) {
    schedValue = newValue;
    zelkStore(schedTime, add(now(), timeOf(dly)));
  } else {
    schedValue = kX;
  }
}

// ---- VitalPathDelay, VitalPathDelay01, VitalPathDelay01Z -------------------------------------

namespace {

// The three forms, each instance with its own variable: `select` is the VitalSelectPathDelay
// of the paths' type (Ffx, FgX or Fin), called on (OutTemp, LastValue).
template <auto select, typename Delay>
void pathDelay(Ieee_vital_timing& pkg, Zelk__s7* process, Zelk__s1* outSignal, int32_t outFirst, int32_t outOffset,
               Zelk__s2* outDriver, unsigned char* glitchData, const char* outSignalName,
               const ZelkConstraints* outSignalNameBounds, unsigned char outTemp, const unsigned char* paths,
               const ZelkConstraints* pathsBounds, Delay defaultDelay, unsigned char mode, bool xOn, bool msgOn,
               unsigned char msgSeverity, bool negPreemptOn, bool useDefaultDelay, bool rejectFastPath) {
  static Zelk__s4 propdelay("propdelay", ZelkStandardPkg::Time, nullptr, true);
  setTime(propdelay, -kTimeHigh);
  const ZelkRecordType& glitchType = pkg.VitalGlitchDataType;
  const int64_t schedTime = zelkLoad<int64_t>(glitchData + glitchType.fieldOffset(0));
  const unsigned char schedValue = glitchData[glitchType.fieldOffset(2)];
  unsigned char& lastValue = glitchData[glitchType.fieldOffset(3)];

  // The value is already in effect.
  if (schedTime <= now() && schedValue == outTemp) return;
  // The value is already on its way and a fast path may not overtake it.
  if (schedValue == outTemp && rejectFastPath) return;
  setTime(propdelay, (pkg.*select)(outTemp, lastValue, outSignalName, outSignalNameBounds, paths, pathsBounds,
                                   defaultDelay, useDefaultDelay));
  lastValue = outTemp;
  pkg.Fnv(process, outSignal, outFirst, outOffset, outDriver, glitchData, outSignalName, outSignalNameBounds,
          outTemp, timeOf(propdelay), mode, xOn, negPreemptOn, msgOn, msgSeverity);
}

}  // namespace

void Ieee_vital_timing::G8f(Zelk__s7* process, Zelk__s1* outSignal, int32_t outFirst, int32_t outOffset,
                            Zelk__s2* outDriver, unsigned char* glitchData, const char* outSignalName,
                            const ZelkConstraints* outSignalNameBounds, unsigned char outTemp,
                            const unsigned char* paths, const ZelkConstraints* pathsBounds, int64_t defaultDelay,
                            unsigned char mode, bool xOn, bool msgOn, unsigned char msgSeverity, bool negPreemptOn,
                            bool useDefaultDelay) {
  pathDelay<&Ieee_vital_timing::Ffx>(*this, process, outSignal, outFirst, outOffset, outDriver, glitchData,
                                     outSignalName, outSignalNameBounds, outTemp, paths, pathsBounds, defaultDelay,
                                     mode, xOn, msgOn, msgSeverity, negPreemptOn, useDefaultDelay, false);
}

void Ieee_vital_timing::G8L(Zelk__s7* process, Zelk__s1* outSignal, int32_t outFirst, int32_t outOffset,
                            Zelk__s2* outDriver, unsigned char* glitchData, const char* outSignalName,
                            const ZelkConstraints* outSignalNameBounds, unsigned char outTemp,
                            const unsigned char* paths, const ZelkConstraints* pathsBounds,
                            const unsigned char* defaultDelay, unsigned char mode, bool xOn, bool msgOn,
                            unsigned char msgSeverity, bool negPreemptOn, bool useDefaultDelay, bool rejectFastPath) {
  pathDelay<&Ieee_vital_timing::FgX>(*this, process, outSignal, outFirst, outOffset, outDriver, glitchData,
                                     outSignalName, outSignalNameBounds, outTemp, paths, pathsBounds, defaultDelay,
                                     mode, xOn, msgOn, msgSeverity, negPreemptOn, useDefaultDelay, rejectFastPath);
}

void Ieee_vital_timing::G9j(Zelk__s7* process, Zelk__s1* outSignal, int32_t outFirst, int32_t outOffset,
                            Zelk__s2* outDriver, unsigned char* glitchData, const char* outSignalName,
                            const ZelkConstraints* outSignalNameBounds, unsigned char outTemp,
                            const unsigned char* paths, const ZelkConstraints* pathsBounds,
                            const unsigned char* defaultDelay, unsigned char mode, bool xOn, bool msgOn,
                            unsigned char msgSeverity, const unsigned char*, bool negPreemptOn, bool useDefaultDelay,
                            bool rejectFastPath) {
  pathDelay<&Ieee_vital_timing::Fin>(*this, process, outSignal, outFirst, outOffset, outDriver, glitchData,
                                     outSignalName, outSignalNameBounds, outTemp, paths, pathsBounds, defaultDelay,
                                     mode, xOn, msgOn, msgSeverity, negPreemptOn, useDefaultDelay, rejectFastPath);
}

// ---- VitalWireDelay and VitalSignalDelay ------------------------------------------------------
// The current value is InSig's element at its byte offset; its 'LAST_VALUE is that element's
// own (the element attributes), so an element of a vector sees its own transition. A negative
// delay goes to the assignment, which reports it and schedules nothing.

void Ieee_vital_timing::G9u(Zelk__s7*, Zelk__s1*, int32_t outFirst, int32_t, Zelk__s2* outDriver, Zelk__s1* inSig,
                            int32_t, int32_t inOffset, int64_t twire) {
  transport(outDriver, outFirst, inSig->value()[inOffset], twire);
}

void Ieee_vital_timing::G9D(Zelk__s7*, Zelk__s1*, int32_t outFirst, int32_t, Zelk__s2* outDriver, Zelk__s1* inSig,
                            int32_t inFirst, int32_t inOffset, const unsigned char* twire) {
  static Zelk__s4 delay("delay", ZelkStandardPkg::Time, nullptr, true);
  setTime(delay, -kTimeHigh);
  const unsigned char value = inSig->value()[inOffset];
  setTime(delay, G7y(value, inSig->__f3(inFirst, 1)[0], twire));
  transport(outDriver, outFirst, value, timeOf(delay));
}

void Ieee_vital_timing::G9M(Zelk__s7*, Zelk__s1*, int32_t outFirst, int32_t, Zelk__s2* outDriver, Zelk__s1* inSig,
                            int32_t inFirst, int32_t inOffset, const unsigned char* twire) {
  static Zelk__s4 delay("delay", ZelkStandardPkg::Time, nullptr, true);
  setTime(delay, -kTimeHigh);
  const unsigned char value = inSig->value()[inOffset];
  setTime(delay, G7I(value, inSig->__f3(inFirst, 1)[0], twire));
  transport(outDriver, outFirst, value, timeOf(delay));
}

void Ieee_vital_timing::G9W(Zelk__s7*, Zelk__s1*, int32_t outFirst, int32_t, Zelk__s2* outDriver, Zelk__s1* inSig,
                            int32_t, int32_t inOffset, int64_t signalDelay) {
  transport(outDriver, outFirst, inSig->value()[inOffset], signalDelay);
}
