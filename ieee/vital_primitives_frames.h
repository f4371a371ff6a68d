// VITAL_Primitives: the concurrent procedures as frames.
//
// A concurrent procedure of VITAL_Primitives (VitalAND2, VitalBUF, VitalMUX, VitalStateTable,
// ...) loops for ever: it computes its output, schedules it and waits on its inputs. Each is
// compiled into a frame, a plain class nested in Ieee_vital_primitives and named with the
// procedure's code, that holds the procedure's variables, its bound parameters and the point
// where it last suspended. The process that stands for the concurrent call owns the frame:
//
//   frame.set(this, actuals...);            // once per call of the procedure
//   if (frame.execute()) return;            // suspended: the wait is armed
//   ...                                     // on resumption: if (frame.execute()) return;
//
// execute returns 1 after arming the procedure's WAIT ON (the frame is then resumed by an event
// on any of its inputs) and 0 once the procedure has returned.
//
// A frame runs only inside its process's run: transient memory it obtains (results of the
// schedule operators, of To_X01, ...) is reclaimed when the process returns to the kernel, so
// across activations a frame keeps only what lies in its own fields and locals.
//
// This header holds what every frame shares: the bound-parameter records and the steps that
// all families take in the same way (the zero-delay test, reading an input, a zero-delay
// assignment, the glitch-checked assignment of the timed paths and the wait on the inputs).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_primitives.h"
#include "ieee/vital_timing.h"
#include "kernel/zelk.h"

// An IN signal parameter: the actual's signal object and its two locating integers (the
// element offset of the actual within the signal, the byte offset of its value).
struct VitalFrameIn {
  Zelk__s1* signal = nullptr;
  int32_t first = 0;
  int32_t second = 0;
};

// An IN signal parameter of an unconstrained array type: as VitalFrameIn, with the actual's
// bounds (the caller's record).
struct VitalFrameVectorIn {
  Zelk__s1* signal = nullptr;
  int32_t first = 0;
  int32_t second = 0;
  const ZelkConstraints* bounds = nullptr;
};

// An OUT signal parameter: the actual's signal object, its two locating integers and the
// calling process's driver of it.
struct VitalFrameOut {
  Zelk__s1* signal = nullptr;
  int32_t first = 0;
  int32_t second = 0;
  Zelk__s2* driver = nullptr;
};

// An OUT signal parameter of an unconstrained array type, with the actual's bounds.
struct VitalFrameVectorOut {
  Zelk__s1* signal = nullptr;
  int32_t first = 0;
  int32_t second = 0;
  const ZelkConstraints* bounds = nullptr;
  Zelk__s2* driver = nullptr;
};

// A constant parameter of a constrained array type (VitalDelayType01, VitalResultMapType, ...):
// the caller's value bytes and a bounds record of the frame's own, filled with the type's bounds.
struct VitalFrameConst {
  const unsigned char* value = nullptr;
  ZelkConstraints bounds;
};

// A constant parameter of an unconstrained array type: value bytes and the caller's bounds.
struct VitalFrameArray {
  const unsigned char* value = nullptr;
  const ZelkConstraints* bounds = nullptr;
};

namespace vital_frames {

inline Ieee_vital_primitives& prim() { return *IeeeVital_primitives; }
inline Ieee_std_logic_1164& logic() { return *IeeeStd_logic_1164; }

constexpr unsigned char kU = 0, kX = 1, k0 = 2, k1 = 3, kZ = 4;
// VitalGlitchModeType'POS(XOnly), the package constant primglitchmode; SEVERITY_LEVEL WARNING.
constexpr unsigned char kXOnly = 2, kWarning = 1;
// The glitch delay of the buffers, inverters and VitalIDENT: -1 ns.
constexpr int64_t kNoGlitchDelay = -1000000;
constexpr int32_t kDelay01Bytes = 16, kDelay01ZBytes = 48, kSchedBytes = 40;

// delay = VitalZeroDelay01 (the 16 value bytes: tr01, tr10).
inline bool isZeroDelay01(const unsigned char* delay) {
  return ZelkBaseArrayType::Equal(delay, kDelay01Bytes, IeeeVital_timing->vitalzerodelay01.value(), kDelay01Bytes);
}
// delay = VitalZeroDelay01Z (the 48 value bytes: tr01, tr10, tr0z, trz1, tr1z, trz0).
inline bool isZeroDelay01Z(const unsigned char* delay) {
  return ZelkBaseArrayType::Equal(delay, kDelay01ZBytes, IeeeVital_timing->vitalzerodelay01z.value(), kDelay01ZBytes);
}

// Element `i` (a TIME) of a delay value: the VitalTransitionType position (tr01 0, tr10 1, ...).
inline int64_t delayAt(const unsigned char* delay, int32_t i) { return zelkLoad<int64_t>(delay + 8 * i); }

// The current value of a scalar IN signal parameter.
inline unsigned char level(const VitalFrameIn& in) { return in.signal->value()[in.second]; }
// Element `index` of a vector IN signal parameter, by the actual's bounds.
inline unsigned char elementAt(const VitalFrameVectorIn& in, int32_t index) {
  return in.signal->value()[in.second + in.bounds->offsetOf(index)];
}
// The bytes of a vector IN signal parameter's actual.
inline const unsigned char* valueOf(const VitalFrameVectorIn& in) { return in.signal->value() + in.second; }

// Element `n` of a vector input whose range is `b`, and the input's value bytes.
template <class In>
unsigned char elementOf(const In& in, const ZelkConstraints& b, int32_t n) {
  return in.signal->value()[in.second + b.offsetOf(n)];
}
template <class In>
const unsigned char* bytesOf(const In& in) {
  return in.signal->value() + in.second;
}
// Element `n` of an array local or a delay array read through the range `b`, `size` bytes each.
inline unsigned char* at(unsigned char* value, const ZelkConstraints& b, int32_t n, int32_t size) {
  return value + b.offsetOf(n) * size;
}
inline const unsigned char* at(const unsigned char* value, const ZelkConstraints& b, int32_t n, int32_t size) {
  return value + b.offsetOf(n) * size;
}
// The index check of `n` against the range `b`.
inline void checkIndex(const ZelkConstraints& b, int32_t n) {
  ZelkBaseArrayType::checkRangeOfIndexOp(b.left(), b.right(), b.direction(), n);
}
// Every delay pair of the delay array `tpd`, read through the range `b` from its left, is
// VitalZeroDelay01: each index is checked, and the test stops at the first pair that is not.
inline bool allZeroDelays01(const unsigned char* tpd, const ZelkConstraints& b) {
  for (int32_t k = 0; k < b.length(); ++k) {
    const int32_t n = b.indexAt(k);
    checkIndex(b, n);
    if (!isZeroDelay01(at(tpd, b, n, kDelay01Bytes))) return false;
  }
  return true;
}
// The bounds of VITAL_Timing's std_logic_vectorN (N = 2, 3, 4 or 8).
template <int N>
const ZelkConstraints& vectorBounds() {
  static_assert(N == 2 || N == 3 || N == 4 || N == 8);
  Ieee_vital_timing& T = *IeeeVital_timing;
  if constexpr (N == 2)
    return *T.std_logic_vector2.constraints(1);
  else if constexpr (N == 3)
    return *T.std_logic_vector3.constraints(1);
  else if constexpr (N == 4)
    return *T.std_logic_vector4.constraints(1);
  else
    return *T.std_logic_vector8.constraints(1);
}

// InitialEdge: the edge that stands for an input's first value ('0'/'L' 'F', '1'/'H' 'R', else 'x').
inline unsigned char initialEdge(unsigned char value) { return prim().initialedge.value()[value]; }
// GetEdge of a scalar IN signal parameter: the edge of this delta cycle, or the level.
inline unsigned char getEdge(const VitalFrameIn& in) { return prim().FFW(in.signal, in.first, in.second); }

// q <= value (zero delay): the value goes to the driver's buffer and is assigned to the
// element at the output's element offset in the next delta cycle.
inline void assignNow(const VitalFrameOut& q, unsigned char value) {
  q.driver->valueBuffer()[0] = value;
  q.driver->__f24(q.first, 1, 0);
}

// The binding of a `set` with the inputs Data and Enable and the delays tpd_data_q and
// tpd_enable_q (the three-state drivers, VitalDECODER2).
template <class F>
void bindDataEnable(F& f, Zelk__s7* process, const VitalFrameOut& q, const VitalFrameIn& Data,
                    const VitalFrameIn& Enable, const unsigned char* tpd_data_q, const unsigned char* tpd_enable_q,
                    const unsigned char* ResultMap) {
  f.process = process;
  f.q = q;
  f.Data = Data;
  f.Enable = Enable;
  f.tpd_data_q.value = tpd_data_q;
  f.tpd_enable_q.value = tpd_enable_q;
  f.ResultMap.value = ResultMap;
  f.waitBound = 0;
}

// Builds a local of the procedure in its member on the first `set`: the VHDL name and type,
// then the type's default value.
inline void buildLocal(Zelk__s4& local, const char* name, ZelkType* type) {
  new (&local) Zelk__s4(name, type, nullptr, false);
  local.setDefaultValue(nullptr);
}
// The same for an array local with bounds of its own.
inline void buildLocal(Zelk__s4& local, const char* name, ZelkType* type, const ZelkConstraints* bounds) {
  new (&local) Zelk__s4(name, type, bounds, nullptr, false);
  local.setDefaultValue(nullptr);
}
// A std_logic_vector local with the given bounds, every element set to `fill`.
inline void buildFilledVector(Zelk__s4& local, const char* name, const ZelkConstraints* bounds, unsigned char fill) {
  new (&local) Zelk__s4(name, &logic().std_logic_vector, bounds, nullptr, false);
  if (local.size() > 0) std::memset(local.value(), fill, std::size_t(local.size()));
}
// Sets every element of a std_logic_vector local back to `fill` (a later `set`).
inline void refill(Zelk__s4& local, unsigned char fill) {
  if (local.size() > 0) std::memset(local.value(), fill, std::size_t(local.size()));
  local.reset(nullptr);
}

// Reads and writes of locals in place through their value bytes.
inline unsigned char& byteOf(Zelk__s4& local) { return local.value()[0]; }
inline int64_t timeOf(const Zelk__s4& local) { return zelkLoad<int64_t>(local.value()); }
// A SchedType value (40 bytes) copied into a local: the step that obtained it copies it at once.
inline void copySched(Zelk__s4& local, const unsigned char* sched) { std::memcpy(local.value(), sched, kSchedBytes); }

// CurValue(glitch_data) into `scratch`, then GetSchedDelay(dly, glch, newvalue, scratch, sched).
inline void getSchedDelay(Zelk__s7* process, unsigned char& scratch, Zelk__s4& glitch_data, Zelk__s4& newvalue,
                          Zelk__s4& sched, Zelk__s4& dly, Zelk__s4& glch) {
  scratch = prim().FHy(glitch_data.value());
  int64_t newDelay = timeOf(dly), glitchDelay = timeOf(glch);
  prim().FWY(process, newDelay, glitchDelay, byteOf(newvalue), scratch, sched.value());
  zelkStore(dly.value(), newDelay);
  zelkStore(glch.value(), glitchDelay);
}

// VitalGlitchOnEvent(q, "q", glitch_data, ResultMap(newvalue), dly, XOnly, glch, WARNING):
// the timed paths' assignment with glitch detection. `mapHigh` is the map's last position (3
// for a VitalResultMapType, 4 for a VitalResultZMapType); the index check of newvalue goes
// first. With XOnly a glitch drives 'X' for its interval and reports nothing.
inline void glitchOnEvent(Zelk__s7* process, const VitalFrameOut& q, ZelkConstraints* nameBounds, Zelk__s4& glitch_data,
                          const VitalFrameConst& ResultMap, int32_t mapHigh, unsigned char newvalue, int64_t dly,
                          int64_t glch) {
  ZelkBaseArrayType::checkRangeOfIndexOp(0, mapHigh, 1, newvalue);
  nameBounds->setConstraints(1, 1, 1);
  const unsigned char mapped = newvalue <= mapHigh ? ResultMap.value[newvalue] : kX;
  prim().FsY(process, q.signal, q.first, q.second, q.driver, "q", nameBounds, glitch_data.value(), mapped, dly, kXOnly,
             glch, kWarning);
}

// An element range of an input signal in a WAIT ON list; empty when high < low.
struct WaitRange {
  Zelk__s1* signal;
  int32_t low;
  int32_t high;
};
inline WaitRange waitOn(const VitalFrameIn& in) { return {in.signal, in.first, in.first}; }
inline WaitRange waitOn(const VitalFrameVectorIn& in) {
  return {in.signal, in.first, in.first + (in.bounds ? in.bounds->length() : 0) - 1};
}

// WAIT ON inputs: the current process's wait record is found through the first input; the
// first wait after each `set` adds the ranges of the other inputs to that same record, so that
// an event on any input resumes the process (a range already bound adds nothing). Empty ranges
// are left out: a procedure whose inputs are all empty waits on nothing, and its process is not
// resumed again. Stores the suspension point and returns 1.
int32_t suspend(int32_t& resumeState, int32_t point, unsigned char& waitBound, const WaitRange* first,
                const WaitRange* last);
inline int32_t suspend(int32_t& resumeState, int32_t point, unsigned char& waitBound,
                       std::initializer_list<WaitRange> inputs) {
  return suspend(resumeState, point, waitBound, inputs.begin(), inputs.end());
}

// The checks of a `set` that binds arrays of any length. A delay array must hold one element per
// element of its input, since the frame reads it by the input's positions; a later set must bind
// an input with the bounds of the first, since the locals were sized by them. Either failure is
// refused with a report (false).
bool delaysCover(const char* procedure, const char* delay, const ZelkConstraints* delayBounds, const char* input,
                 const ZelkConstraints* inputBounds);
bool sameBoundsAsFirst(const char* procedure, const char* input, const ZelkConstraints* first,
                       const ZelkConstraints* bounds);

// execute before the first set: reported as an Error; the frame arms nothing and returns 0.
int32_t notBound(const char* procedure);
// A `set` refused: "<procedure>: <reason>", reported as an Error; the frame stays inert
// (execute arms nothing and returns 0) until a `set` is accepted.
void refuse(const char* procedure, const char* reason);

// ---- The scalar gates (2, 3 and 4 inputs) -----------------------------------------------------

// One path of a scalar gate: from input `input`, its output schedule, non-inverted (BufPath) or
// inverted (InvPath).
struct GatePath {
  int input;
  Zelk__s4* schedule;
  bool inverting;
};

// The first of a frame's scratch bytes (a gate has one or several).
template <class S>
unsigned char& firstByte(S& scratch) {
  if constexpr (std::is_array_v<S>)
    return scratch[0];
  else
    return scratch;
}

// execute of a scalar gate of N inputs. `zeroValue()` is the gate function of the inputs through
// ResultMap (the zero-delay loop); `combine()` computes this activation's newvalue and new_schd
// from the inputs and the paths' schedules. The paths are updated in the order given, each from
// its input's edge.
template <class F, std::size_t N, std::size_t Paths, class ZeroValue, class Combine>
int32_t gateExecute(F& f, const char* procedure, const std::array<VitalFrameIn*, N>& inputs,
                    const std::array<VitalFrameConst*, N>& delays, const std::array<GatePath, Paths>& paths,
                    ZeroValue zeroValue, Combine combine) {
  if (f.firstCall) return notBound(procedure);
  Ieee_vital_primitives& P = prim();
  unsigned char& scratch = firstByte(f.scratch);
  WaitRange waits[N];
  for (std::size_t i = 0; i < N; ++i) waits[i] = waitOn(*inputs[i]);
  int32_t point = f.resumeState;
  if (point != 1 && point != 2) {
    // The zero-delay loop only when every delay is VitalZeroDelay01, compared left to right up to
    // the first that differs; the choice holds for the procedure call.
    scratch = 1;
    for (std::size_t i = 0; i < N && scratch; ++i) scratch = isZeroDelay01(delays[i]->value);
    point = scratch ? 1 : 2;
    if (point == 2) {
      // The paths' schedules start from the inputs' initial edges.
      for (const GatePath& p : paths) {
        const unsigned char edge = initialEdge(level(*inputs[p.input]));
        if (p.inverting)
          P.FMP(f.process, p.schedule->value(), edge, delays[p.input]->value);
        else
          P.FJ5(f.process, p.schedule->value(), edge, delays[p.input]->value);
      }
    }
  }
  if (point == 1) {
    scratch = zeroValue();
    assignNow(f.q, scratch);
    return suspend(f.resumeState, 1, f.waitBound, waits, waits + N);
  }
  // The paths' schedules from this activation's edges, one GetEdge per path update.
  for (const GatePath& p : paths) {
    scratch = getEdge(*inputs[p.input]);
    if (p.inverting)
      P.FMP(f.process, p.schedule->value(), scratch, delays[p.input]->value);
    else
      P.FJ5(f.process, p.schedule->value(), scratch, delays[p.input]->value);
  }
  combine();
  getSchedDelay(f.process, scratch, f.glitch_data, f.newvalue, f.new_schd, f.dly, f.glch);
  glitchOnEvent(f.process, f.q, f.nameBounds, f.glitch_data, f.ResultMap, 3, byteOf(f.newvalue), timeOf(f.dly),
                timeOf(f.glch));
  return suspend(f.resumeState, 2, f.waitBound, waits, waits + N);
}

}  // namespace vital_frames
