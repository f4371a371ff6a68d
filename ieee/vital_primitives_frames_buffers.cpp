// VITAL_Primitives frames: the buffers, the inverter, VitalIDENT and the three-state drivers.
#include "ieee/vital_primitives_frames_buffers.h"

using namespace vital_frames;

namespace {

// VitalTransitionType positions of the delays of a VitalDelayType01Z.
constexpr int32_t tr01 = 0, tr10 = 1, tr0z = 2, trz1 = 3, tr1z = 4, trz0 = 5;

// EdgeType positions.
constexpr unsigned char kEdge0 = 2, kEdge1 = 3, kFall = 4, kRise = 5, kEdgeF = 6, kEdgeR = 7, kEdgef = 8, kEdger = 9;
// The edges that take the delay of a rising output of a buffer: '1', '/', 'R', 'r'; of a falling
// one: '0', '\', 'F', 'f'.
bool rising(unsigned char edge) { return edge == kEdge1 || edge == kRise || edge == kEdgeR || edge == kEdger; }
bool falling(unsigned char edge) { return edge == kEdge0 || edge == kFall || edge == kEdgeF || edge == kEdgef; }

// The delay of VitalIDENT by (previous output, new input), both To_X01Z: one element of
// tpd_a_q, the Minimum of two, or 0 fs. The pair choices are tried in this order; a key that none
// matches takes the delay of ('X', 'X').
using Pair = Ieee_vital_primitives::PairChoice;
struct IdentDelay {
  Pair key;
  int32_t first, second;  // second >= 0: Minimum(first, second); first < 0: 0 fs
};
constexpr IdentDelay kIdentDelays[] = {
    // A row per previous output '0', '1', 'Z', 'X'; the new input '0', '1', 'Z', 'X' across.
    {Pair::Pair00, tr10, -1}, {Pair::Pair01, tr01, -1}, {Pair::Pair0Z, tr0z, -1},   {Pair::Pair0X, tr01, -1},
    {Pair::Pair10, tr10, -1}, {Pair::Pair11, tr01, -1}, {Pair::Pair1Z, tr1z, -1},   {Pair::Pair1X, tr10, -1},
    {Pair::PairZ0, trz0, -1}, {Pair::PairZ1, trz1, -1}, {Pair::PairZZ, -1, -1},     {Pair::PairZX, trz1, trz0},
    {Pair::PairX0, tr10, -1}, {Pair::PairX1, tr01, -1}, {Pair::PairXZ, tr0z, tr1z},
};
// ('X', 'X'), and every key that no pair choice matches.
constexpr int32_t kIdentOtherwise[2] = {tr01, tr10};

}  // namespace

// ---- The three-state drivers -----------------------------------------------------------------

namespace {

// dst := NOT src on SchedType: an inverting path's times move to the output value's fields.
const unsigned char* invertInto(Zelk__s4& dst, Zelk__s4& src) {
  const unsigned char* r = prim().F144(src.value());
  copySched(dst, r);
  return r;
}

}  // namespace

template <bool InvertData, bool InvertEnable>
void VitalThreeStateFrame<InvertData, InvertEnable>::set(
    Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* Data_,
    int32_t DataFirst, int32_t DataSecond, Zelk__s1* Enable_, int32_t EnableFirst, int32_t EnableSecond,
    const unsigned char* tpd_data_q_, const unsigned char* tpd_enable_q_, const unsigned char* ResultMap_) {
  // VitalINVIF0 declares ne1_schd and ne0_schd with the initial value DefSchedType.
  constexpr bool initialisedEnable = InvertData && InvertEnable;
  bindDataEnable(*this, process_, {q_, qFirst, qSecond, qDriver}, {Data_, DataFirst, DataSecond},
                 {Enable_, EnableFirst, EnableSecond}, tpd_data_q_, tpd_enable_q_, ResultMap_);
  Ieee_vital_primitives& P = prim();
  if (!firstCall) {
    if constexpr (initialisedEnable) {
      // ne1_schd, ne0_schd := DefSchedType, their initial values
      this->ne1_schd.reset(P.defschedtype.value());
      this->ne0_schd.reset(P.defschedtype.value());
    }
    return;
  }
  buildLocal(newvalue, "newvalue", &logic().UX01Z);
  if constexpr (InvertData) buildLocal(this->new_schd, "new_schd", &P.SchedType);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(d_schd, "d_schd", &P.SchedType);
  buildLocal(e1_schd, "e1_schd", &P.SchedType);
  buildLocal(e0_schd, "e0_schd", &P.SchedType);
  if constexpr (initialisedEnable) {
    new (&this->ne1_schd) Zelk__s4("ne1_schd", &P.SchedType, P.defschedtype.value(), false);
    new (&this->ne0_schd) Zelk__s4("ne0_schd", &P.SchedType, P.defschedtype.value(), false);
  } else if constexpr (InvertEnable) {
    buildLocal(this->ne1_schd, "ne1_schd", &P.SchedType);
    buildLocal(this->ne0_schd, "ne0_schd", &P.SchedType);
  }
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_data_q.bounds.setConstraints(0, 1, 1);
  tpd_enable_q.bounds.setConstraints(0, 5, 1);
  ResultMap.bounds.setConstraints(0, 4, 1);
  firstCall = 0;
}

template <bool InvertData, bool InvertEnable>
int32_t VitalThreeStateFrame<InvertData, InvertEnable>::run(
    const char* procedure,
    unsigned char (Ieee_vital_primitives::*fn)(unsigned char, unsigned char, const unsigned char*)) {
  if (firstCall) return notBound(procedure);
  Ieee_vital_primitives& P = prim();
  auto dataPath = [&](unsigned char edge) {
    if constexpr (InvertData)
      P.FMP(process, d_schd.value(), edge, tpd_data_q.value);
    else
      P.FJ5(process, d_schd.value(), edge, tpd_data_q.value);
  };
  auto enablePath = [&](unsigned char edge) {
    if constexpr (InvertEnable)
      P.FUe(process, e1_schd.value(), e0_schd.value(), edge, tpd_enable_q.value);
    else
      P.FRy(process, e1_schd.value(), e0_schd.value(), edge, tpd_enable_q.value);
  };
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // The zero-delay loop only when both delays are zero; tpd_enable_q is compared only when
    // tpd_data_q is.
    scratch = isZeroDelay01(tpd_data_q.value) && isZeroDelay01Z(tpd_enable_q.value);
    point = scratch ? 1 : 2;
    if (point == 2) {
      dataPath(initialEdge(level(Data)));
      enablePath(initialEdge(level(Enable)));
    }
  }
  if (point == 1) {
    scratch = (P.*fn)(level(Data), level(Enable), ResultMap.value);
    assignNow(q, scratch);
    return suspend(resumeState, 1, waitBound, {waitOn(Data), waitOn(Enable)});
  }
  scratch = getEdge(Data);
  dataPath(scratch);
  scratch = getEdge(Enable);
  enablePath(scratch);
  // The unmapped value; ResultMap applies only to what is assigned.
  scratch = (P.*fn)(level(Data), level(Enable), IeeeVital_timing->vitaldefaultresultzmap.value());
  byteOf(newvalue) = scratch;
  // The inversions move the inverting paths' times to the output value's fields, so that
  // GetSchedDelay gets the data path, the enable for a driven '1' and for a driven '0', each with
  // inp1 the time the output can become '1' (or be enabled) and inp0 the time it can become '0'
  // (or be disabled).
  const unsigned char *data = d_schd.value(), *one = e1_schd.value(), *zero = e0_schd.value();
  if constexpr (InvertEnable) {
    resultTemp = invertInto(this->ne1_schd, e1_schd);
    resultTemp = invertInto(this->ne0_schd, e0_schd);
    one = this->ne1_schd.value();
    zero = this->ne0_schd.value();
  }
  if constexpr (InvertData) {
    resultTemp = invertInto(this->new_schd, d_schd);
    data = this->new_schd.value();
  }
  scratch = P.FHy(glitch_data.value());
  int64_t newDelay = timeOf(dly), glitchDelay = timeOf(glch);
  P.F100(process, newDelay, glitchDelay, byteOf(newvalue), scratch, data, one, zero);
  zelkStore(dly.value(), newDelay);
  zelkStore(glch.value(), glitchDelay);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 4, byteOf(newvalue), newDelay, glitchDelay);
  return suspend(resumeState, 2, waitBound, {waitOn(Data), waitOn(Enable)});
}

template class VitalThreeStateFrame<false, false>;
template class VitalThreeStateFrame<false, true>;
template class VitalThreeStateFrame<true, false>;
template class VitalThreeStateFrame<true, true>;

int32_t Ieee_vital_primitives::Gds::execute() { return run("VitalBUFIF1", &Ieee_vital_primitives::GcC); }
int32_t Ieee_vital_primitives::Gdb::execute() { return run("VitalBUFIF0", &Ieee_vital_primitives::Gcs); }
int32_t Ieee_vital_primitives::GeN::execute() { return run("VitalINVIF1", &Ieee_vital_primitives::Ge6); }
int32_t Ieee_vital_primitives::Gey::execute() { return run("VitalINVIF0", &Ieee_vital_primitives::GdW); }

// ---- VitalBUF and VitalINV -------------------------------------------------------------------

template <bool Z>
void VitalBufferFrame<Z>::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver,
                              Zelk__s1* a_, int32_t aFirst, int32_t aSecond, const unsigned char* tpd_a_q_,
                              const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  tpd_a_q.value = tpd_a_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  buildLocal(newvalue, "newvalue", Z ? &logic().UX01Z : &logic().UX01);
  buildLocal(glitch_data, "glitch_data", &prim().GlitchDataType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, Z ? 5 : 1, 1);
  ResultMap.bounds.setConstraints(0, Z ? 4 : 3, 1);
  firstCall = 0;
}

template class VitalBufferFrame<false>;
template class VitalBufferFrame<true>;

namespace {
// VitalBUF (inverting false) and VitalINV (true).
template <class F>
int32_t bufferExecute(F& f, const char* procedure, bool inverting) {
  if (f.firstCall) return notBound(procedure);
  Ieee_std_logic_1164& L = logic();
  int32_t point = f.resumeState;
  if (point != 1 && point != 2) point = isZeroDelay01(f.tpd_a_q.value) ? 1 : 2;
  if (point == 1) {
    f.scratch = inverting ? L.G1M(level(f.a)) : L.G66(level(f.a));
    ZelkBaseArrayType::checkRangeOfIndexOp(0, 3, 1, f.scratch);
    assignNow(f.q, f.scratch <= 3 ? f.ResultMap.value[f.scratch] : kX);
    return suspend(f.resumeState, 1, f.waitBound, {waitOn(f.a)});
  }
  f.scratch = inverting ? L.G1M(level(f.a)) : L.G66(level(f.a));
  byteOf(f.newvalue) = f.scratch;
  f.scratch = getEdge(f.a);
  // A rising output takes tr01, a falling one tr10; a buffer's output follows the input's
  // direction, an inverter's goes the other way.
  const int64_t up = delayAt(f.tpd_a_q.value, tr01), down = delayAt(f.tpd_a_q.value, tr10);
  int64_t delay;
  if (rising(f.scratch)) {
    delay = inverting ? down : up;
  } else if (falling(f.scratch)) {
    delay = inverting ? up : down;
  } else {
    f.timeTemp = prim().FjF(up, down);
    delay = f.timeTemp;
  }
  zelkStore(f.dly.value(), delay);
  glitchOnEvent(f.process, f.q, f.nameBounds, f.glitch_data, f.ResultMap, 3, byteOf(f.newvalue), delay, kNoGlitchDelay);
  return suspend(f.resumeState, 2, f.waitBound, {waitOn(f.a)});
}

}  // namespace

int32_t Ieee_vital_primitives::GcW::execute() { return bufferExecute(*this, "VitalBUF", false); }
int32_t Ieee_vital_primitives::Geh::execute() { return bufferExecute(*this, "VitalINV", true); }

// ---- VitalIDENT ------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::GdD::execute() {
  if (firstCall) return notBound("VitalIDENT");
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  int32_t point = resumeState;
  if (point != 1 && point != 2) point = isZeroDelay01Z(tpd_a_q.value) ? 1 : 2;
  if (point == 1) {
    scratch = P.FFL(level(a));
    ZelkBaseArrayType::checkRangeOfIndexOp(0, 4, 1, scratch);
    assignNow(q, scratch <= 4 ? ResultMap.value[scratch] : kX);
    return suspend(resumeState, 1, waitBound, {waitOn(a)});
  }
  // The key (previous output, new input): newvalue still holds the previous activation's value
  // ('U', read as 'X', before the first). It is built in the frame's own buffer, which lasts as
  // long as the frame.
  scratch = L.G5v(byteOf(newvalue));
  scratch2 = L.G5v(level(a));
  resultTemp = static_cast<const unsigned char*>(
      ZelkBaseArrayType::conCat(key, nameBounds, &L.std_logic_vector, 'c', int(scratch), 'c', int(scratch2), 'e'));
  int32_t first = kIdentOtherwise[0], second = kIdentOtherwise[1];
  for (const IdentDelay& d : kIdentDelays) {
    if (ZELKMEMCMP(resultTemp, Ieee_vital_primitives::pairchoice[d.key], 2)) {
      first = d.first;
      second = d.second;
      break;
    }
  }
  int64_t delay = 0;
  if (second >= 0) {
    timeTemp = P.FjF(delayAt(tpd_a_q.value, first), delayAt(tpd_a_q.value, second));
    delay = timeTemp;
  } else if (first >= 0) {
    delay = delayAt(tpd_a_q.value, first);
  }
  zelkStore(dly.value(), delay);
  scratch = P.FFL(level(a));
  byteOf(newvalue) = scratch;
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 4, byteOf(newvalue), delay, kNoGlitchDelay);
  return suspend(resumeState, 2, waitBound, {waitOn(a)});
}
