// VITAL_Primitives frames: the gates on a vector input (VitalAND ... VitalXNOR).
#include "ieee/vital_primitives_frames_vector.h"

using namespace vital_frames;

namespace {

// The XOR and XNOR gates keep two schedules per element (datab_schd, datai_schd), the others one
// (data_schd).
template <class F>
constexpr bool kTwoPaths = requires(F& f) {
  f.datab_schd;
};

// set of a vector gate: the checks, the binding, and the locals (built by the first call, the
// initialised ones set back by a later one).
template <class F>
void bindVectorGate(F& f, const char* procedure, Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond,
                    Zelk__s2* qDriver, Zelk__s1* data, int32_t dataFirst, int32_t dataSecond,
                    const ZelkConstraints* dataBounds, const unsigned char* tpd, const ZelkConstraints* tpdBounds,
                    const unsigned char* map) {
  if (!delaysCover(procedure, "tpd_data_q", tpdBounds, "data", dataBounds) ||
      (!f.firstCall && !sameBoundsAsFirst(procedure, "data", f.lastdata.constraints(), dataBounds))) {
    f.inert = 1;
    return;
  }
  f.inert = 0;
  f.process = process;
  f.q = {q, qFirst, qSecond, qDriver};
  f.data = {data, dataFirst, dataSecond, dataBounds};
  f.tpd_data_q = {tpd, tpdBounds};
  f.ResultMap.value = map;
  f.waitBound = 0;
  if (!f.firstCall) {
    // LastData := (OTHERS => 'U'); AllZeroDelay := TRUE
    refill(f.lastdata, kU);
    f.allzerodelay.reset(ZelkSA::charToMem(1));
    return;
  }
  Ieee_vital_primitives& P = prim();
  const ZelkConstraints& r = *dataBounds;
  buildFilledVector(f.lastdata, "lastdata", MKConstr(r.left(), r.right(), r.direction()), kU);
  buildLocal(f.data_edge, "data_edge", &P.EdgeArray, MKConstr(r.left(), r.right(), r.direction()));
  if constexpr (kTwoPaths<F>) {
    buildLocal(f.datab_schd, "datab_schd", &P.SchedArray, MKConstr(1, r.length(), 1));
    buildLocal(f.datai_schd, "datai_schd", &P.SchedArray, MKConstr(1, r.length(), 1));
  } else {
    buildLocal(f.data_schd, "data_schd", &P.SchedArray, MKConstr(r.left(), r.right(), r.direction()));
  }
  buildLocal(f.newvalue, "newvalue", &logic().UX01);
  buildLocal(f.glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(f.new_schd, "new_schd", &P.SchedType);
  buildLocal(f.dly, "dly", ZelkStandardPkg::Time);
  buildLocal(f.glch, "glch", ZelkStandardPkg::Time);
  new (&f.allzerodelay) Zelk__s4("allzerodelay", ZelkStandardPkg::Boolean, ZelkSA::charToMem(1), false);
  f.ResultMap.bounds.setConstraints(0, 3, 1);
  f.firstCall = 0;
}

// execute of a vector gate. `inverting` selects InvPath for the one-schedule gates; `zeroValue()`
// is the gate function of data through ResultMap; `combine()` computes newvalue and new_schd
// from data and the updated schedules.
template <class F, class ZeroValue, class Combine>
int32_t vectorGateExecute(F& f, const char* procedure, bool inverting, ZeroValue zeroValue, Combine combine) {
  if (f.inert) return 0;
  if (f.firstCall) return notBound(procedure);
  Ieee_vital_primitives& P = prim();
  const ZelkConstraints& r = *f.data.bounds;
  const int32_t n = r.length();
  int32_t point = f.resumeState;
  if (point != 1 && point != 2) {
    // The zero-delay loop only when every delay pair is VitalZeroDelay01, compared from the left
    // up to the first that differs.
    if (!allZeroDelays01(f.tpd_data_q.value, r)) byteOf(f.allzerodelay) = 0;
    point = byteOf(f.allzerodelay) ? 1 : 2;
    if (point == 2) {
      // The schedules start from the elements' initial edges.
      for (int32_t k = 0; k < n; ++k) {
        const int32_t i = r.indexAt(k);
        const unsigned char* tpd = at(f.tpd_data_q.value, r, i, kDelay01Bytes);
        if constexpr (kTwoPaths<F>) {
          // Both schedule arrays (1 to N) are read through the range of data.
          checkIndex(r, i);
          checkIndex(r, i);
          P.FJ5(f.process, f.datab_schd.value() + k * kSchedBytes, initialEdge(elementAt(f.data, i)), tpd);
          checkIndex(r, i);
          checkIndex(r, i);
          P.FMP(f.process, f.datai_schd.value() + k * kSchedBytes, initialEdge(elementAt(f.data, i)), tpd);
        } else {
          const ZelkConstraints& s = *f.data_schd.constraints();
          checkIndex(s, i);
          checkIndex(r, i);
          unsigned char* schd = at(f.data_schd.value(), s, i, kSchedBytes);
          if (inverting)
            P.FMP(f.process, schd, initialEdge(elementAt(f.data, i)), tpd);
          else
            P.FJ5(f.process, schd, initialEdge(elementAt(f.data, i)), tpd);
        }
      }
    }
  }
  if (point == 1) {
    f.scratch = zeroValue();
    assignNow(f.q, f.scratch);
    return suspend(f.resumeState, 1, f.waitBound, {waitOn(f.data)});
  }
  // The elements' edges since the last activation, and the paths' schedules, the delay array
  // read through the range of data.
  P.FGh(f.process, f.data.signal, f.data.first, f.data.second, f.data.bounds, f.lastdata.value(),
        f.lastdata.constraints(), f.data_edge.value(), f.data_edge.constraints());
  if constexpr (kTwoPaths<F>) {
    f.nameBounds->setConstraints(r.left(), r.right(), r.direction());
    f.aliasBounds->setConstraints(r.left(), r.right(), r.direction());
    P.FKG(f.process, f.datab_schd.value(), f.nameBounds, f.data_edge.value(), f.data_edge.constraints(),
          f.tpd_data_q.value, f.aliasBounds);
    f.nameBounds->setConstraints(r.left(), r.right(), r.direction());
    f.aliasBounds->setConstraints(r.left(), r.right(), r.direction());
    P.FPn(f.process, f.datai_schd.value(), f.nameBounds, f.data_edge.value(), f.data_edge.constraints(),
          f.tpd_data_q.value, f.aliasBounds);
  } else {
    f.nameBounds->setConstraints(r.left(), r.right(), r.direction());
    if (inverting)
      P.FPn(f.process, f.data_schd.value(), f.data_schd.constraints(), f.data_edge.value(), f.data_edge.constraints(),
            f.tpd_data_q.value, f.nameBounds);
    else
      P.FKG(f.process, f.data_schd.value(), f.data_schd.constraints(), f.data_edge.value(), f.data_edge.constraints(),
            f.tpd_data_q.value, f.nameBounds);
  }
  combine();
  getSchedDelay(f.process, f.scratch, f.glitch_data, f.newvalue, f.new_schd, f.dly, f.glch);
  glitchOnEvent(f.process, f.q, f.nameBounds, f.glitch_data, f.ResultMap, 3, byteOf(f.newvalue), timeOf(f.dly),
                timeOf(f.glch));
  return suspend(f.resumeState, 2, f.waitBound, {waitOn(f.data)});
}

// newvalue and new_schd of the AND, OR, NAND and NOR gates: the elements folded from the left
// with `logic` from `start`, the schedules with `sched` from the leftmost one (which enters the
// fold twice); the NAND and NOR gates then invert both.
template <class F, class Logic, class Sched>
void fold(F& f, unsigned char start, Logic logicOp, Sched schedOp, bool invert) {
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  const ZelkConstraints& r = *f.data.bounds;
  const ZelkConstraints& s = *f.data_schd.constraints();
  byteOf(f.newvalue) = start;
  copySched(f.new_schd, f.data_schd.value());
  for (int32_t k = 0; k < r.length(); ++k) {
    const int32_t i = r.indexAt(k);
    f.scratch = (L.*logicOp)(byteOf(f.newvalue), elementAt(f.data, i));
    byteOf(f.newvalue) = f.scratch;
    checkIndex(s, i);
    f.resultTemp = (P.*schedOp)(f.new_schd.value(), at(f.data_schd.value(), s, i, kSchedBytes));
    copySched(f.new_schd, f.resultTemp);
  }
  if (!invert) return;
  f.scratch = L.G1M(byteOf(f.newvalue));
  byteOf(f.newvalue) = f.scratch;
  f.resultTemp = P.F144(f.new_schd.value());
  copySched(f.new_schd, f.resultTemp);
}

// newvalue and new_schd of the XOR and XNOR gates: the gate function of data with the identity
// map (the unmapped value), and the schedule function of the two arrays of schedules.
template <class F, class Value, class Sched>
void xorFold(F& f, Value valueFn, Sched schedFn) {
  Ieee_vital_primitives& P = prim();
  f.scratch = (P.*valueFn)(valueOf(f.data), f.data.bounds, IeeeVital_timing->vitaldefaultresultmap.value());
  byteOf(f.newvalue) = f.scratch;
  f.resultTemp =
      (P.*schedFn)(f.datab_schd.value(), f.datab_schd.constraints(), f.datai_schd.value(), f.datai_schd.constraints());
  copySched(f.new_schd, f.resultTemp);
}

}  // namespace

template <bool TwoPaths>
void VitalVectorGateFrame<TwoPaths>::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                         Zelk__s2* qDriver, Zelk__s1* data_, int32_t dataFirst, int32_t dataSecond,
                                         const ZelkConstraints* dataBounds, const unsigned char* tpd_data_q_,
                                         const ZelkConstraints* tpd_data_qBounds, const unsigned char* ResultMap_) {
  bindVectorGate(*this, procedure, process_, q_, qFirst, qSecond, qDriver, data_, dataFirst, dataSecond, dataBounds,
                 tpd_data_q_, tpd_data_qBounds, ResultMap_);
}

template <bool TwoPaths>
template <class ZeroValue, class Combine>
int32_t VitalVectorGateFrame<TwoPaths>::run(bool inverting, ZeroValue zeroValue, Combine combine) {
  return vectorGateExecute(*this, procedure, inverting, zeroValue, combine);
}

template class VitalVectorGateFrame<false>;
template class VitalVectorGateFrame<true>;

// ---- VitalAND ----------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G1J::execute() {
  return run(
      false, [this] { return prim().GQ(valueOf(data), data.bounds, ResultMap.value); },
      [this] { fold(*this, k1, &Ieee_std_logic_1164::G10, &Ieee_vital_primitives::F14y, false); });
}

// ---- VitalOR -----------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G1V::execute() {
  return run(
      false, [this] { return prim().GY(valueOf(data), data.bounds, ResultMap.value); },
      [this] { fold(*this, k0, &Ieee_std_logic_1164::G1g, &Ieee_vital_primitives::F15m, false); });
}

// ---- VitalXOR ----------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G26::execute() {
  return run(
      false, [this] { return prim().G16(valueOf(data), data.bounds, ResultMap.value); },
      [this] { xorFold(*this, &Ieee_vital_primitives::G16, &Ieee_vital_primitives::F1dH); });
}

// ---- VitalNAND ---------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G2h::execute() {
  return run(
      true, [this] { return prim().G1e(valueOf(data), data.bounds, ResultMap.value); },
      [this] { fold(*this, k1, &Ieee_std_logic_1164::G10, &Ieee_vital_primitives::F14y, true); });
}

// ---- VitalNOR ----------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G2u::execute() {
  return run(
      true, [this] { return prim().G1n(valueOf(data), data.bounds, ResultMap.value); },
      [this] { fold(*this, k0, &Ieee_std_logic_1164::G1g, &Ieee_vital_primitives::F15m, true); });
}

// ---- VitalXNOR ---------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G2F::execute() {
  return run(
      false, [this] { return prim().G1w(valueOf(data), data.bounds, ResultMap.value); },
      [this] { xorFold(*this, &Ieee_vital_primitives::G1w, &Ieee_vital_primitives::F1eQ); });
}
