// IEEE VITAL_Primitives body: Minimum, Maximum, GlitchMinTime, VitalMessage, VitalError,
// ReportGlitch and VitalGlitchOnEvent.
#include <cstring>

#include "ieee/vital_primitives.h"
#include "ieee/vital_primitives_internal.h"
#include "std/textio.h"

using namespace vital_primitives;

// Supplies the message and glitch support of the VITAL primitives. Small minimum and maximum
// helpers feed the glitch analysis, and a shared template joins a routine name, a message text and
// optional extra items into one report. The scalar and the vector entry point both hand single
// elements to glitchOnEvent, which compares the element's GlitchData record with the new value and
// delay, schedules on the driver and then updates the record. That record carries the analysis
// from one event to the next, so each element needs its own.
int32_t Ieee_vital_primitives::Fjq(int32_t a, int32_t b) { return a < b ? a : b; }
int64_t Ieee_vital_primitives::FjF(int64_t a, int64_t b) { return a < b ? a : b; }
int32_t Ieee_vital_primitives::FjW(int32_t a, int32_t b) { return a > b ? a : b; }
int64_t Ieee_vital_primitives::Fkb(int64_t a, int64_t b) { return a > b ? a : b; }

// Returns the earlier of the two times that are not before now, and 0 when both are past. At now =
// 10, times 5 and 12 give 12, times 11 and 12 give 11, and times 5 and 7 give 0. A time equal to
// now still counts.
int64_t Ieee_vital_primitives::Fkt(int64_t Time1, int64_t Time2) {
  if (Time1 >= now()) return Time2 >= now() ? FjF(Time1, Time2) : Time1;
  return Time2 >= now() ? Time2 : 0;
}

char* Ieee_vital_primitives::FnP(ZelkConstraints* result, unsigned char ErrorId) {
  // The position in this table is the ErrorId, so the order must agree with the ErrorId constants
  // and with the entries of vitalerrorseverity. An ErrorId of 9 or more selects msgunknown instead
  // of reading past the table.
  ZelkStringVar* const messages[9] = {&msgnegdel,    &msginpsym,    &msgoutsym,    &msgstasym,   &msgvctlng,
                                      &msgtabwidsml, &msgtabwidlrg, &msgtabressml, &msgtabreslrg};
  ZelkStringVar& m = ErrorId < 9 ? *messages[ErrorId] : msgunknown;
  return reinterpret_cast<char*>(ZelkMemPool::returnArray(result, m.value(), *m.constraints()));
}

namespace {

// Routine & ": " & VitalMessage(ErrorId) & the extra items, reported at VitalErrorSeverity(ErrorId).
template <typename... Extra>
void vitalError(Ieee_vital_primitives& p, const char* Routine, const ZelkConstraints* RoutineBounds,
                unsigned char ErrorId, Extra... extra) {
  static const Text colon(": ");
  ZelkConstraints messageBounds;
  const char* message = p.FnP(&messageBounds, ErrorId);
  ZelkConstraints bounds;
  // Each item is led by a tag: 'a' takes a pointer and its bounds, 'c' a single character, and 'e'
  // ends the list. A missing tag or bounds pointer would make everything after it be misread.
  const void* text = ZelkBaseArrayType::conCat(nullptr, &bounds, ZelkStandardPkg::String, 'a', Routine, RoutineBounds,
                                               'a', colon.chars, &colon.bounds, 'a', message, &messageBounds,
                                               extra..., 'e');
  ZelkBaseArrayType::checkRangeOfIndexOp(0, 8, Zelk::Ascending, ErrorId);
  globalKernel.report(static_cast<const char*>(text), bounds.length(), p.vitalerrorseverity.value()[ErrorId]);
}

}  // namespace

void Ieee_vital_primitives::FpG(Zelk__s7*, const char* Routine, const ZelkConstraints* RoutineBounds,
                                unsigned char ErrorId) {
  vitalError(*this, Routine, RoutineBounds, ErrorId);
}

void Ieee_vital_primitives::FpZ(Zelk__s7*, const char* Routine, const ZelkConstraints* RoutineBounds,
                                unsigned char ErrorId, const char* Info, const ZelkConstraints* InfoBounds) {
  vitalError(*this, Routine, RoutineBounds, ErrorId, int('a'), Info, InfoBounds);
}

void Ieee_vital_primitives::Fqi(Zelk__s7*, const char* Routine, const ZelkConstraints* RoutineBounds,
                                unsigned char ErrorId, unsigned char Info) {
  vitalError(*this, Routine, RoutineBounds, ErrorId, int('c'), int(Info));
}

void Ieee_vital_primitives::FqR(Zelk__s7* process, const char* GlitchRoutine,
                                const ZelkConstraints* GlitchRoutineBounds, const char* OutSignalName,
                                const ZelkConstraints* OutSignalNameBounds, int64_t PreemptedTime,
                                unsigned char PreemptedValue, int64_t NewTime, unsigned char NewValue, int32_t Index,
                                unsigned char IsArraySignal, unsigned char MsgSeverity) {
  static const Text open("("), close(")"), blank(" "), detected(": GLITCH Detected on port "),
      preempted("; Preempted Future Value := "), at(" @ "), scheduled("; Newly Scheduled Value := "), end(";");
  constexpr unsigned char Right = 0;
  constexpr int64_t Ns = 1000000;
  ZelkAccessVar strptr1("strptr1", &StdTextio->Line);
  ZelkAccessVar strptr2("strptr2", &StdTextio->Line);
  ZelkAccessVar strptr3("strptr3", &StdTextio->Line);
  ZelkAccessVar strptr4("strptr4", &StdTextio->Line);
  ZelkAccessVar strptr5("strptr5", &StdTextio->Line);
  StdTextio->Write8(process, strptr1, PreemptedTime, Right, 0, Ns);
  StdTextio->Write8(process, strptr2, NewTime, Right, 0, Ns);
  ZelkBaseArrayType::checkRangeOfIndexOp(0, 8, Zelk::Ascending, PreemptedValue);
  StdTextio->Write4(process, strptr3, logiccvttable.value()[PreemptedValue], Right, 0);
  ZelkBaseArrayType::checkRangeOfIndexOp(0, 8, Zelk::Ascending, NewValue);
  StdTextio->Write4(process, strptr4, logiccvttable.value()[NewValue], Right, 0);
  if (IsArraySignal) {
    StdTextio->Write7(process, strptr5, open.chars, &open.bounds, Right, 0);
    StdTextio->Write5(process, strptr5, Index, Right, 0);
    StdTextio->Write7(process, strptr5, close.chars, &close.bounds, Right, 0);
  } else {
    StdTextio->Write7(process, strptr5, blank.chars, &blank.bounds, Right, 0);
  }
  // Nothing is reported when the new value would arrive before the glitch: with the glitch at 15
  // and the new value at 12 the text is not built. The five lines are released below in either
  // case.
  if (PreemptedTime <= NewTime) {
    auto line = [](ZelkAccessVar& l) { return l.all()->value(); };
    auto lineBounds = [](ZelkAccessVar& l) { return l.all()->constraints(); };
    ZelkConstraints bounds;
    const void* text = ZelkBaseArrayType::conCat(
        nullptr, &bounds, ZelkStandardPkg::String, 'a', GlitchRoutine, GlitchRoutineBounds, 'a', detected.chars,
        &detected.bounds, 'a', OutSignalName, OutSignalNameBounds, 'a', line(strptr5), lineBounds(strptr5), 'a',
        preempted.chars, &preempted.bounds, 'a', line(strptr3), lineBounds(strptr3), 'a', at.chars, &at.bounds, 'a',
        line(strptr1), lineBounds(strptr1), 'a', scheduled.chars, &scheduled.bounds, 'a', line(strptr4),
        lineBounds(strptr4), 'a', at.chars, &at.bounds, 'a', line(strptr2), lineBounds(strptr2), 'a', end.chars,
        &end.bounds, 'e');
    globalKernel.report(static_cast<const char*>(text), bounds.length(), MsgSeverity);
  }
  strptr1.deallocate();
  strptr2.deallocate();
  strptr3.deallocate();
  strptr4.deallocate();
  strptr5.deallocate();
}

namespace {

// One element of VitalGlitchOnEvent: the glitch analysis of GlitchData against the new value and
// delay, the assignments to the element at `offset` of the driver, and the record's update.
// `Index` and `IsArraySignal` go to the glitch report.
void glitchOnEvent(Ieee_vital_primitives& p, Zelk__s7* process, Zelk__s2* driver, int32_t offset,
                   const char* OutSignalName, const ZelkConstraints* OutSignalNameBounds, GlitchRef GlitchData,
                   unsigned char NewValue, int64_t NewDelay, unsigned char GlitchMode, int64_t GlitchDelay,
                   unsigned char MsgSeverity, int32_t Index, bool IsArraySignal) {
  static const Text routine("VitalGlitchOnEvent");
  // The value goes into slot 0 of the buffer, whichever element is meant; offset picks the element
  // in the __f24 call. The two lambdas differ only in the closing __f17 call.
  auto inertial = [&](unsigned char v, int64_t d) {
    driver->valueBuffer()[0] = v;
    driver->__f24(offset, 1, d);
    driver->__f17(d, d);
  };
  auto transport = [&](unsigned char v, int64_t d) {
    driver->valueBuffer()[0] = v;
    driver->__f24(offset, 1, d);
  };
  bool noglitchdet = false;
  bool oldglitch = false;
  int64_t dly = NewDelay;

  // A negative delay schedules nothing; it is reported when it would change the value.
  if (NewDelay < 0) {
    if (NewValue != GlitchData.schedValue())
      p.FpZ(process, routine.chars, &routine.bounds, Ieee_vital_primitives::ErrNegDel, OutSignalName,
            OutSignalNameBounds);
    // Leaving here keeps GlitchData untouched, so a change already pending stays as it was.
    return;
  }

  if (GlitchData.schedTime() <= now()) {
    // Nothing is pending.
    GlitchData.currentValue() = GlitchData.schedValue();
    // Without a positive glitch delay there is no span for an 'X': an unchanged value needs no
    // assignment at all, and a changed one is scheduled cleanly. A positive delay falls through to
    // the glitch branch below, even for an equal value.
    if (GlitchDelay <= 0) {
      if (NewValue == GlitchData.schedValue()) return;
      noglitchdet = true;
    }
  } else if (GlitchData.glitchTime() <= now()) {
    // A pending change has already begun: the output is in doubt.
    GlitchData.currentValue() = X;
    // glitchTime is left alone on this path, so further events before the new schedTime still find
    // the output in doubt.
    oldglitch = true;
    // At now = 10 with schedTime 14 and NewDelay 6, the pending arrival is nearer and dly becomes
    // 4.
    if (GlitchData.schedValue() == NewValue) dly = p.FjF(minusNow(GlitchData.schedTime()), NewDelay);
  } else if (GlitchData.schedValue() == NewValue && GlitchData.schedTime() == GlitchData.glitchTime() &&
             GlitchDelay <= 0) {
    // The same value is pending as a clean change.
    noglitchdet = true;
    dly = p.FjF(minusNow(GlitchData.schedTime()), NewDelay);
  }

  // Must follow the comparisons above, which still read the old schedTime.
  GlitchData.setSchedTime(nowPlus(dly));
  if (oldglitch) {
    inertial(NewValue, dly);
  } else if (noglitchdet) {
    // Equal glitch and schedule times mark a clean change; the test above relies on this to
    // recognise one.
    GlitchData.setGlitchTime(nowPlus(dly));
    inertial(NewValue, dly);
  } else {
    // A new glitch: 'X' from the glitch time on, then the new value.
    GlitchData.setGlitchTime(p.Fkt(GlitchData.glitchTime(), nowPlus(GlitchDelay)));
    if (GlitchMode == Ieee_vital_primitives::MessagePlusX || GlitchMode == Ieee_vital_primitives::MessageOnly)
      p.FqR(process, routine.chars, &routine.bounds, OutSignalName, OutSignalNameBounds, GlitchData.glitchTime(),
            GlitchData.schedValue(), nowPlus(dly), NewValue, Index, IsArraySignal, MsgSeverity);
    if (GlitchMode == Ieee_vital_primitives::MessagePlusX || GlitchMode == Ieee_vital_primitives::XOnly) {
      // The 'X' goes first and the new value follows by transport, so that the second assignment
      // keeps the first. With the glitch at 13, now at 10 and dly 6, 'X' comes after 3 and the
      // value after 6.
      inertial(X, minusNow(GlitchData.glitchTime()));
      transport(NewValue, dly);
    } else {
      inertial(NewValue, dly);
    }
  }
  // Written last, because the report above still needs the old value as the preempted one.
  GlitchData.schedValue() = NewValue;
}

}  // namespace

void Ieee_vital_primitives::FsY(Zelk__s7* process, Zelk__s1*, int32_t OutSignalFirst, int32_t,
                                Zelk__s2* OutSignalDriver, const char* OutSignalName,
                                const ZelkConstraints* OutSignalNameBounds, unsigned char* GlitchData,
                                unsigned char NewValue, int64_t NewDelay, unsigned char GlitchMode,
                                int64_t GlitchDelay, unsigned char MsgSeverity) {
  glitchOnEvent(*this, process, OutSignalDriver, OutSignalFirst, OutSignalName, OutSignalNameBounds,
                GlitchRef{GlitchData}, NewValue, NewDelay, GlitchMode, GlitchDelay, MsgSeverity, 0, false);
}

void Ieee_vital_primitives::FvQ(Zelk__s7* process, Zelk__s1*, int32_t OutSignalFirst, int32_t,
                                const ZelkConstraints* OutSignalBounds, Zelk__s2* OutSignalDriver,
                                const char* OutSignalName, const ZelkConstraints* OutSignalNameBounds,
                                unsigned char* GlitchData, const ZelkConstraints* GlitchDataBounds,
                                const unsigned char* NewValue, const ZelkConstraints* NewValueBounds,
                                const unsigned char* NewDelay, const ZelkConstraints* NewDelayBounds,
                                unsigned char GlitchMode, const unsigned char* GlitchDelay,
                                const ZelkConstraints* GlitchDelayBounds, unsigned char MsgSeverity) {
  static const Text routine("VitalGlitchOnEvent");
  const int32_t left = OutSignalBounds->left();
  const int32_t direction = left > OutSignalBounds->right() ? -1 : 1;
  const int32_t length = OutSignalBounds->length();
  // All lengths must agree before any element is handled, so a mismatch reports ErrVctLng once and
  // schedules nothing.
  if (length != GlitchDataBounds->length() || length != NewValueBounds->length() ||
      length != NewDelayBounds->length() || length != GlitchDelayBounds->length()) {
    FpZ(process, routine.chars, &routine.bounds, ErrVctLng, OutSignalName, OutSignalNameBounds);
    return;
  }
  // Element n of every array, counted from its left end, belongs to the n-th output element.
  int32_t index = left;
  for (int32_t n = 1; n <= length; ++n, index += direction) {
    const std::size_t k = std::size_t(n - 1);
    // The offset works out as n - 1 for either direction: for 7 downto 0 the third element has
    // index 5, and (5 - 7) * -1 = 2. The report gets the declared index 5. Values take one byte
    // each, times 8, and records kGlitchSize.
    glitchOnEvent(*this, process, OutSignalDriver, OutSignalFirst + (index - left) * direction, OutSignalName,
                  OutSignalNameBounds, GlitchRef{GlitchData + k * kGlitchSize}, NewValue[k],
                  zelkLoad<int64_t>(NewDelay + k * 8), GlitchMode, zelkLoad<int64_t>(GlitchDelay + k * 8),
                  MsgSeverity, index, true);
  }
}
