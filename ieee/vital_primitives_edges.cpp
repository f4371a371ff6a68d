// IEEE VITAL_Primitives body: To_UX01Z, GetEdge, ToEdge, CurValue, VitalSame, the path schedule
// updates BufPath, InvPath, BufEnab and InvEnab, and GetSchedDelay.
#include <algorithm>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_primitives.h"
#include "ieee/vital_primitives_internal.h"

using namespace vital_primitives;

// Indexes the table by std_ulogic position, so the check against 0 to 8 has to come before the
// lookup. The table keeps 'Z' apart but folds the other non-levels into 'X': 'H' (7) gives '1'
// (3), 'W' (5) gives 'X' (1).
unsigned char Ieee_vital_primitives::FFL(unsigned char s) {
  ZelkBaseArrayType::checkRangeOfIndexOp(0, 8, Zelk::Ascending, s);
  return cvt_to_ux01z.value()[s];
}

// The table holds nothing but the levels 'U', 'X', '0' and '1' of EdgeType, so the result is never
// a transition; 'Z' (4) gives 'X'.
unsigned char Ieee_vital_primitives::FHn(unsigned char s) {
  ZelkBaseArrayType::checkRangeOfIndexOp(0, 8, Zelk::Ascending, s);
  return logictolevel.value()[s];
}

// A previous '0' (2) and a present '1' (3) pick entry 9 * 2 + 3 = 21, the rising edge '/'; the
// same '1' without an event gives the level '1'.
unsigned char Ieee_vital_primitives::FFW(Zelk__s1* s, int32_t, int32_t offset) {
  const unsigned char present = s->value()[offset];
  // s'EVENT: LogicToEdge(s'LAST_VALUE, s); otherwise the level of s. The attributes are those of
  // the element that the parameter designates (a std_logic element is one byte, so its byte
  // offset counts elements): for an element of a vector, an event on another element is no
  // event of s. For a scalar signal they are the whole signal's.
  if (s->__f2(offset, 1)) return logictoedge.value()[9 * s->__f3(offset, 1)[0] + present];
  return logictolevel.value()[present];
}

// LastS is state that the caller keeps between calls: it supplies the previous values and leaves
// holding the present ones. Elements pair up by position from the left, whatever the index ranges
// are.
void Ieee_vital_primitives::FGh(Zelk__s7* process, Zelk__s1* s, int32_t, int32_t offset,
                                const ZelkConstraints* sBounds, unsigned char* LastS,
                                const ZelkConstraints* LastSBounds, unsigned char* Edge,
                                const ZelkConstraints* EdgeBounds) {
  static const Text routine("GetEdge"), info("s, LastS, Edge");
  const int32_t length = sBounds->length();
  if (length != LastSBounds->length() || length != EdgeBounds->length())
    FpZ(process, routine.chars, &routine.bounds, ErrVctLng, info.chars, &info.bounds);
  // Arrays of unequal length: one report above, then the elements that all three have.
  const int32_t common = std::min({length, LastSBounds->length(), EdgeBounds->length()});
  // The offset applies to the signal alone; LastS and Edge already point at their first elements.
  const unsigned char* value = s->value() + offset;
  for (int32_t n = 0; n < common; ++n) {
    // The edge must be taken before LastS[n] is overwritten. In the other order the previous value
    // would equal the present one and a change could not show as an edge.
    Edge[n] = logictoedge.value()[9 * LastS[n] + value[n]];
    LastS[n] = value[n];
  }
}

// The later stage is tested first, so the scheduled value wins once both times have passed. With a
// glitch time of 5 ns and a schedule time of 8 ns, the result is the current value at 4 ns, 'X'
// from 5 ns until just before 8 ns, and the scheduled value from 8 ns on.
unsigned char Ieee_vital_primitives::FHy(const unsigned char* GlitchData) {
  GlitchRef g{const_cast<unsigned char*>(GlitchData)};
  if (now() >= g.schedTime()) return g.schedValue();
  if (now() >= g.glitchTime()) return X;
  return g.currentValue();
}

unsigned char* Ieee_vital_primitives::FHW(ZelkConstraints* result, const unsigned char* GlitchData,
                                         const ZelkConstraints* GlitchDataBounds) {
  // One static variable serves all calls. It starts with the null range 0 to -1, and each call
  // must give it the range of the argument before writing elements.
  static Zelk__s4 Vresult("result", &IeeeStd_logic_1164->std_logic_vector, MKConstr(0, -1, Zelk::Ascending),
                          nullptr, true);
  Vresult.resetConstr(GlitchDataBounds);
  if (Vresult.size() > 0) std::memset(Vresult.value(), U, std::size_t(Vresult.size()));
  // Source records lie kGlitchSize bytes apart while the result takes one byte per element, hence
  // the two different strides.
  for (int32_t n = 0; n < GlitchDataBounds->length(); ++n)
    Vresult.value()[n] = FHy(GlitchData + std::size_t(n) * kGlitchSize);
  return ZelkMemPool::returnArray(result, Vresult.value(), *GlitchDataBounds);
}

// The comparison is made on the G66 results, so two different inputs that G66 maps alike count as
// the same. The mapped value is returned, not Data0 itself.
unsigned char Ieee_vital_primitives::FIH(unsigned char Data0, unsigned char Data1) {
  Ieee_std_logic_1164& l = *IeeeStd_logic_1164;
  return l.G66(Data0) == l.G66(Data1) ? l.G66(Data0) : X;
}

namespace {

// The update of one path schedule by an input edge: a falling edge ('\' or 'F') settles the
// output side at '0' after dFall, a rising one ('/' or 'R') at '1' after dRise; a change to an
// unknown value ('f', 'r', 'x') leaves both levels pending at TIME'HIGH and puts the doubt after
// dFall, dRise or dX. Levels ('U', 'X', '0', '1') and 'V' change nothing.
void pathEdge(unsigned char* schd, unsigned char edge, int64_t dFall, int64_t dRise, int64_t dX) {
  // Works on a local copy that is written back only after a case has changed it; the default case
  // returns early and leaves the stored bytes as they were.
  Sched s = Sched::load(schd);
  switch (edge) {
    case EdgeFall:
    case EdgeF:
      // TIME'HIGH cancels the opposite level's pending time. Glch1 is deliberately not touched: it
      // still holds the time set by the last rising edge, which FWY and F100 read to place a
      // glitch. A fall at 10 ns with dFall = 3 ns sets inp0, Glch0 and InpX to 13 ns.
      s.inp1 = kTimeHigh;
      s.inp0 = nowPlus(dFall);
      s.Glch0 = s.inp0;
      s.InpX = s.inp0;
      break;
    case EdgeRise:
    case EdgeR:
      s.inp0 = kTimeHigh;
      s.inp1 = nowPlus(dRise);
      s.Glch1 = s.inp1;
      s.InpX = s.inp1;
      break;
    case Edgef:
      // Glch0 and Glch1 keep their earlier times here, as in the other two changes to an unknown
      // value; only the pending times move.
      s.inp0 = s.inp1 = kTimeHigh;
      s.InpX = nowPlus(dFall);
      break;
    case Edger:
      s.inp0 = s.inp1 = kTimeHigh;
      s.InpX = nowPlus(dRise);
      break;
    case Edgex:
      s.inp0 = s.inp1 = kTimeHigh;
      s.InpX = nowPlus(dX);
      break;
    default:
      return;
  }
  s.store(schd);
}

// VitalDelayType01Z positions.
constexpr int tr01 = 0, tr10 = 1, tr0z = 2, trz1 = 3, tr1z = 4, trz0 = 5;

// Delays are stored as consecutive 8-byte values, so position 3 starts at byte 24. Nothing checks
// the length: tpd must reach as far as the highest position a caller reads.
int64_t delay(const unsigned char* tpd, int position) { return zelkLoad<int64_t>(tpd + 8 * position); }

// The vector path routines: each index of Schd's range, with Iedg and tpd at the same index.
template <typename Rule>
void pathArray(unsigned char* Schd, const ZelkConstraints* SchdBounds, const unsigned char* Iedg,
               const ZelkConstraints* IedgBounds, const unsigned char* tpd, const ZelkConstraints* tpdBounds,
               Rule rule) {
  // Schd is walked by position, but the other two arrays are found by index. With Schd 7 downto 0
  // and Iedg 0 to 7, k = 0 gives n = 7 and so offset 7 in Iedg. An empty Schd does nothing.
  for (int32_t k = 0; k < SchdBounds->length(); ++k) {
    const int32_t n = SchdBounds->indexAt(k);
    ZelkBaseArrayType::checkRangeOfIndexOp(IedgBounds->left(), IedgBounds->right(), IedgBounds->direction(), n);
    const unsigned char edge = Iedg[IedgBounds->offsetOf(n)];
    ZelkBaseArrayType::checkRangeOfIndexOp(tpdBounds->left(), tpdBounds->right(), tpdBounds->direction(), n);
    // The stride of 16 bytes is two delays per element, so a rule passed here may read tr01 and
    // tr10 only.
    rule(Schd + std::size_t(k) * kSchedSize, edge, tpd + std::size_t(tpdBounds->offsetOf(n)) * 16);
  }
}

}  // namespace

// The output follows the input, so a falling edge takes tr10 and a rising edge tr01.
void Ieee_vital_primitives::FJ5(Zelk__s7*, unsigned char* Schd, unsigned char Iedg, const unsigned char* tpd) {
  const int64_t d01 = delay(tpd, tr01), d10 = delay(tpd, tr10);
  pathEdge(Schd, Iedg, d10, d01, FjF(d10, d01));
}

// The output moves against the input, so the delays swap. With tr01 = 2 ns and tr10 = 3 ns, a
// falling input takes 2 ns here and 3 ns in FJ5. The time is still filed under inp0, by the level
// of the input.
void Ieee_vital_primitives::FMP(Zelk__s7*, unsigned char* Schd, unsigned char Iedg, const unsigned char* tpd) {
  const int64_t d01 = delay(tpd, tr01), d10 = delay(tpd, tr10);
  pathEdge(Schd, Iedg, d01, d10, FjF(d10, d01));
}

void Ieee_vital_primitives::FKG(Zelk__s7* process, unsigned char* Schd, const ZelkConstraints* SchdBounds,
                                const unsigned char* Iedg, const ZelkConstraints* IedgBounds,
                                const unsigned char* tpd, const ZelkConstraints* tpdBounds) {
  pathArray(Schd, SchdBounds, Iedg, IedgBounds, tpd, tpdBounds,
            [&](unsigned char* s, unsigned char e, const unsigned char* d) { FJ5(process, s, e, d); });
}

void Ieee_vital_primitives::FPn(Zelk__s7* process, unsigned char* Schd, const ZelkConstraints* SchdBounds,
                                const unsigned char* Iedg, const ZelkConstraints* IedgBounds,
                                const unsigned char* tpd, const ZelkConstraints* tpdBounds) {
  pathArray(Schd, SchdBounds, Iedg, IedgBounds, tpd, tpdBounds,
            [&](unsigned char* s, unsigned char e, const unsigned char* d) { FMP(process, s, e, d); });
}

// One enable edge updates two schedules: Schd1 with the delays between '1' and 'Z', Schd0 with
// those between '0' and 'Z'. A rising enable puts the turn-on time in inp1, a falling one the
// turn-off time in inp0. All six delays of tpd are needed.
void Ieee_vital_primitives::FRy(Zelk__s7*, unsigned char* Schd1, unsigned char* Schd0, unsigned char Iedg,
                                const unsigned char* tpd) {
  const int64_t dX = FjF(delay(tpd, tr10), delay(tpd, tr01));
  pathEdge(Schd1, Iedg, delay(tpd, tr1z), delay(tpd, trz1), dX);
  pathEdge(Schd0, Iedg, delay(tpd, tr0z), delay(tpd, trz0), dX);
}

// A falling enable turns the output on, so the turn-on time lands in inp0, where FRy has it in
// inp1.
void Ieee_vital_primitives::FUe(Zelk__s7*, unsigned char* Schd1, unsigned char* Schd0, unsigned char Iedg,
                                const unsigned char* tpd) {
  const int64_t dX = FjF(delay(tpd, tr10), delay(tpd, tr01));
  pathEdge(Schd1, Iedg, delay(tpd, trz1), delay(tpd, tr1z), dX);
  pathEdge(Schd0, Iedg, delay(tpd, trz0), delay(tpd, tr0z), dX);
}

void Ieee_vital_primitives::FWY(Zelk__s7*, int64_t& NewDelay, int64_t& GlchDelay, unsigned char NewValue,
                                unsigned char CurValue, const unsigned char* Sched) {
  // The parameter Sched hides the type of that name, so the type has to be qualified.
  const vital_primitives::Sched s = vital_primitives::Sched::load(Sched);
  int64_t tim, glch;
  switch (IeeeStd_logic_1164->G66(NewValue)) {
    case L0:
      tim = s.inp0;
      glch = s.Glch1;
      break;
    case L1:
      tim = s.inp1;
      glch = s.Glch0;
      break;
    default:  // 'U' or 'X'
      tim = s.InpX;
      glch = kMinusOneNs;
      break;
  }
  // A glitch time is kept only if the new value equals the current one. At 10 ns with both '0',
  // inp0 = 13 ns and Glch1 = 12 ns, the delays are 3 ns and 2 ns; with a current '1' the second is
  // -1 ns.
  if (NewValue != CurValue) glch = kMinusOneNs;
  NewDelay = minusNow(tim);
  // A negative value is a marker, not a time, and must pass through without having the present
  // time taken off.
  GlchDelay = glch < 0 ? glch : minusNow(glch);
}

void Ieee_vital_primitives::FXZ(Zelk__s7* process, unsigned char* NewDelay, const ZelkConstraints* NewDelayBounds,
                                unsigned char* GlchDelay, const ZelkConstraints* GlchDelayBounds,
                                const unsigned char* NewValue, const ZelkConstraints* NewValueBounds,
                                const unsigned char* CurValue, const ZelkConstraints* CurValueBounds,
                                const unsigned char* Sched, const ZelkConstraints* SchedBounds) {
  // Every array seen as (its length downto 1): index n is the n-th element from its right end.
  auto at = [](const ZelkConstraints* b, int32_t n) {
    // In a 4-element array n = 4 is offset 0 and n = 1 is offset 3. The length of NewDelay sets
    // the loop, so a shorter array fails this check, and a longer one has its leftmost elements
    // ignored.
    ZelkBaseArrayType::checkRangeOfIndexOp(b->length(), 1, Zelk::Descending, n);
    return std::size_t(b->length() - n);
  };
  for (int32_t n = NewDelayBounds->length(); n >= 1; --n) {
    const std::size_t v = at(NewValueBounds, n), c = at(CurValueBounds, n), s = at(SchedBounds, n);
    int64_t newDelay, glchDelay;
    FWY(process, newDelay, glchDelay, NewValue[v], CurValue[c], Sched + s * kSchedSize);
    zelkStore(NewDelay + at(NewDelayBounds, n) * 8, newDelay);
    zelkStore(GlchDelay + at(GlchDelayBounds, n) * 8, glchDelay);
  }
}

void Ieee_vital_primitives::F100(Zelk__s7*, int64_t& NewDelay, int64_t& GlchDelay, unsigned char NewValue,
                                 unsigned char CurValue, const unsigned char* InSched, const unsigned char* EnSched1,
                                 const unsigned char* EnSched0) {
  const Sched in = Sched::load(InSched), en1 = Sched::load(EnSched1), en0 = Sched::load(EnSched0);
  // (To_X01Z(CurValue), To_X01Z(NewValue)), compared with the pair choices in order.
  const unsigned char v2[2] = {IeeeStd_logic_1164->G5v(CurValue), IeeeStd_logic_1164->G5v(NewValue)};
  // The search stops at the first matching pair, ZELKMEMCMP being nonzero on a match. Without one,
  // choice ends at PairCount and the default case applies.
  int choice = 0;
  while (choice < PairCount && !ZELKMEMCMP(v2, pairchoice[choice], 2)) ++choice;
  int64_t tim, glch;
  switch (choice) {
    // For a known level the time combines the data's arrival at that level with the turn-on time
    // of the matching enable schedule: en0 for '0', en1 for '1'.
    case Pair00:
      tim = Fkb(in.inp0, en0.inp1);
      glch = Fkt(in.Glch1, en0.Glch0);
      break;
    case Pair01:
      tim = Fkb(in.inp1, en1.inp1);
      glch = en1.Glch0;
      break;
    // Leaving '0' for 'Z' depends on the turn-off time in en0 alone; the data supplies only the
    // glitch time.
    case Pair0Z:
      tim = en0.inp0;
      glch = in.Glch1;
      break;
    case Pair0X:
      tim = Fkb(in.InpX, en1.InpX);
      glch = 0;
      break;
    case Pair10:
      tim = Fkb(in.inp0, en0.inp1);
      glch = en0.Glch0;
      break;
    case Pair11:
      tim = Fkb(in.inp1, en1.inp1);
      glch = Fkt(in.Glch0, en1.Glch0);
      break;
    case Pair1Z:
      tim = en1.inp0;
      glch = in.Glch0;
      break;
    case Pair1X:
      tim = Fkb(in.InpX, en0.InpX);
      glch = 0;
      break;
    case PairZ0:
      tim = Fkb(in.inp0, en0.inp1);
      // The data's Glch times count only while its last fall is still due to reach the output;
      // once Glch0 is no longer in the future, 0 is used. PairZ1 mirrors this with the levels
      // exchanged.
      glch = in.Glch0 > now() ? Fkb(in.Glch1, en1.inp1) : 0;
      break;
    case PairZ1:
      tim = Fkb(in.inp1, en1.inp1);
      glch = in.Glch1 > now() ? Fkb(in.Glch0, en0.inp1) : 0;
      break;
    case PairZX:
      tim = Fkb(in.InpX, en1.InpX);
      glch = 0;
      break;
    // The output is bound for 'Z', so the data plays no part and both enable schedules are
    // combined.
    case PairZZ:
      tim = Fkb(en1.InpX, en0.InpX);
      glch = 0;
      break;
    case PairX0:
      tim = Fkb(in.inp0, en0.inp1);
      glch = 0;
      break;
    case PairX1:
      tim = Fkb(in.inp1, en1.inp1);
      glch = 0;
      break;
    case PairXZ:
      tim = Fkb(en1.InpX, en0.InpX);
      glch = 0;
      break;
    default:  // ('X','X')
      tim = Fkb(in.InpX, en1.InpX);
      glch = 0;
      break;
  }
  NewDelay = minusNow(tim);
  GlchDelay = glch < 0 ? glch : minusNow(glch);
}
