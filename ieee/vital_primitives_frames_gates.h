// VITAL_Primitives frames: the 2-, 3- and 4-input gates (VitalAND2 ...
// VitalXNOR4).
//
// Each drives the scalar output q from its scalar inputs. With every delay
// equal to VitalZeroDelay01 it assigns ResultMap(gate(inputs)) with zero delay
// at each activation; otherwise it keeps one output schedule per path (two per
// input in the XOR and XNOR gates: the non-inverted and the inverted path),
// updates them from the inputs' edges, and assigns ResultMap(gate(inputs))
// after the delay that the combined schedule gives, through VitalGlitchOnEvent
// with glitch mode XOnly.
//
// The eighteen frames share one body, VitalGateFrame, over the number of inputs
// and the kind of paths; each frame class adds only its execute: the
// procedure's name, its functional primitive (the zero-delay loop) and the
// logic and schedule operators of its timed loop.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

#include "ieee/vital_primitives_frames.h"

// The paths of a gate: non-inverted (AND, OR), inverted (NAND, NOR), or both
// per input (XOR, XNOR).
enum class VitalGatePaths { Buf, Inv, Both };

// The inputs of a gate of N inputs and their delays, under the procedures'
// names.
template <std::size_t N>
struct VitalGateInputs;
template <>
struct VitalGateInputs<2> {
  VitalFrameIn a, b;
  VitalFrameConst tpd_a_q, tpd_b_q;  // VitalDelayType01: tr01, tr10
  std::array<VitalFrameIn*, 2> inputs() { return {&a, &b}; }
  std::array<VitalFrameConst*, 2> delays() { return {&tpd_a_q, &tpd_b_q}; }
};
template <>
struct VitalGateInputs<3> {
  VitalFrameIn a, b, c;
  VitalFrameConst tpd_a_q, tpd_b_q, tpd_c_q;  // VitalDelayType01: tr01, tr10
  std::array<VitalFrameIn*, 3> inputs() { return {&a, &b, &c}; }
  std::array<VitalFrameConst*, 3> delays() { return {&tpd_a_q, &tpd_b_q, &tpd_c_q}; }
};
template <>
struct VitalGateInputs<4> {
  VitalFrameIn a, b, c, d;
  VitalFrameConst tpd_a_q, tpd_b_q, tpd_c_q,
      tpd_d_q;  // VitalDelayType01: tr01, tr10
  std::array<VitalFrameIn*, 4> inputs() { return {&a, &b, &c, &d}; }
  std::array<VitalFrameConst*, 4> delays() { return {&tpd_a_q, &tpd_b_q, &tpd_c_q, &tpd_d_q}; }
};

// A schedule local of a gate: its member, its VHDL name, the input whose edges
// update it and whether its path inverts.
template <class S>
struct VitalGateSchedule {
  Zelk__s4 S::*member;
  const char* name;
  int input;
  bool inverting;
};

// The output schedules of a gate's paths (locals of the procedure): one per
// input (x_schd), or a non-inverted and an inverted one per input (xb_schd,
// xi_schd). `list(inverting)` gives them in the order the paths are updated;
// `inverting` tells the kind of the one-per-input paths.
template <std::size_t N, bool Both>
struct VitalGateSchedules;
template <>
struct VitalGateSchedules<2, false> {
  Zelk__s4 a_schd, b_schd;
  using S = VitalGateSchedules;
  static constexpr std::array<VitalGateSchedule<S>, 2> list(bool inv) {
    return {{{&S::a_schd, "a_schd", 0, inv}, {&S::b_schd, "b_schd", 1, inv}}};
  }
};
template <>
struct VitalGateSchedules<2, true> {
  Zelk__s4 ab_schd, bb_schd, ai_schd, bi_schd;
  using S = VitalGateSchedules;
  static constexpr std::array<VitalGateSchedule<S>, 4> list(bool) {
    return {{{&S::ab_schd, "ab_schd", 0, false},
             {&S::ai_schd, "ai_schd", 0, true},
             {&S::bb_schd, "bb_schd", 1, false},
             {&S::bi_schd, "bi_schd", 1, true}}};
  }
};
template <>
struct VitalGateSchedules<3, false> {
  Zelk__s4 a_schd, b_schd, c_schd;
  using S = VitalGateSchedules;
  static constexpr std::array<VitalGateSchedule<S>, 3> list(bool inv) {
    return {{{&S::a_schd, "a_schd", 0, inv}, {&S::b_schd, "b_schd", 1, inv}, {&S::c_schd, "c_schd", 2, inv}}};
  }
};
template <>
struct VitalGateSchedules<3, true> {
  Zelk__s4 ab_schd, bb_schd, cb_schd, ai_schd, bi_schd, ci_schd;
  using S = VitalGateSchedules;
  static constexpr std::array<VitalGateSchedule<S>, 6> list(bool) {
    return {{{&S::ab_schd, "ab_schd", 0, false},
             {&S::ai_schd, "ai_schd", 0, true},
             {&S::bb_schd, "bb_schd", 1, false},
             {&S::bi_schd, "bi_schd", 1, true},
             {&S::cb_schd, "cb_schd", 2, false},
             {&S::ci_schd, "ci_schd", 2, true}}};
  }
};
template <>
struct VitalGateSchedules<4, false> {
  Zelk__s4 a_schd, b_schd, c_schd, d_schd;
  using S = VitalGateSchedules;
  static constexpr std::array<VitalGateSchedule<S>, 4> list(bool inv) {
    return {{{&S::a_schd, "a_schd", 0, inv},
             {&S::b_schd, "b_schd", 1, inv},
             {&S::c_schd, "c_schd", 2, inv},
             {&S::d_schd, "d_schd", 3, inv}}};
  }
};
template <>
struct VitalGateSchedules<4, true> {
  Zelk__s4 ab_schd, bb_schd, cb_schd, db_schd, ai_schd, bi_schd, ci_schd, di_schd;
  using S = VitalGateSchedules;
  static constexpr std::array<VitalGateSchedule<S>, 8> list(bool) {
    return {{{&S::ab_schd, "ab_schd", 0, false},
             {&S::ai_schd, "ai_schd", 0, true},
             {&S::bb_schd, "bb_schd", 1, false},
             {&S::bi_schd, "bi_schd", 1, true},
             {&S::cb_schd, "cb_schd", 2, false},
             {&S::ci_schd, "ci_schd", 2, true},
             {&S::db_schd, "db_schd", 3, false},
             {&S::di_schd, "di_schd", 3, true}}};
  }
};

// A frame's scratch bytes or schedule-operator results: one value, or an array
// of Count.
template <class T, std::size_t Count>
using VitalFrameScratch = std::conditional_t<Count == 1, T, T[Count]>;

// The frame of a gate of N inputs with paths of kind K: the procedure's
// variables and bound parameters, its one `set` (the parameter list of the
// N-input procedures) and the skeleton of its execute. `Scratch` and `Results`
// count the scratch bytes and the schedule-operator results that the frame's
// timed loop uses.
template <std::size_t N, VitalGatePaths K, std::size_t Scratch, std::size_t Results>
class VitalGateFrame : public VitalGateInputs<N>, public VitalGateSchedules<N, K == VitalGatePaths::Both> {
 public:
  VitalGateFrame() : nameBounds(ZelkMemPool::getZelkConstraints(1)) {}

  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, const unsigned char* tpd_a_q,
           const unsigned char* tpd_b_q, const unsigned char* ResultMap) requires(N == 2) {
    bind(process, {q, qFirst, qSecond, qDriver}, {{{a, aFirst, aSecond}, {b, bFirst, bSecond}}}, {tpd_a_q, tpd_b_q},
         ResultMap);
  }
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, Zelk__s1* c, int32_t cFirst,
           int32_t cSecond, const unsigned char* tpd_a_q, const unsigned char* tpd_b_q, const unsigned char* tpd_c_q,
           const unsigned char* ResultMap) requires(N == 3) {
    bind(process, {q, qFirst, qSecond, qDriver}, {{{a, aFirst, aSecond}, {b, bFirst, bSecond}, {c, cFirst, cSecond}}},
         {tpd_a_q, tpd_b_q, tpd_c_q}, ResultMap);
  }
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, Zelk__s1* c, int32_t cFirst,
           int32_t cSecond, Zelk__s1* d, int32_t dFirst, int32_t dSecond, const unsigned char* tpd_a_q,
           const unsigned char* tpd_b_q, const unsigned char* tpd_c_q, const unsigned char* tpd_d_q,
           const unsigned char* ResultMap) requires(N == 4) {
    bind(process, {q, qFirst, qSecond, qDriver},
         {{{a, aFirst, aSecond}, {b, bFirst, bSecond}, {c, cFirst, cSecond}, {d, dFirst, dSecond}}},
         {tpd_a_q, tpd_b_q, tpd_c_q, tpd_d_q}, ResultMap);
  }

  unsigned char firstCall = 1;  // 1 until the first set has built the locals
  int32_t resumeState = 0;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process = nullptr;  // the calling process, as bound by the last set
  Zelk__s4 newvalue, glitch_data, new_schd, dly, glch;
  VitalFrameScratch<unsigned char, Scratch> scratch{};
  VitalFrameScratch<const unsigned char*, Results> resultTemp{};  // schedule operators' results (transient memory)
  ZelkConstraints* nameBounds;                                    // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameConst ResultMap;    // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound = 0;  // the inputs after the first are bound to the wait record

 protected:
  // The frame's execute: `zeroValue()` is the functional primitive of the
  // inputs through ResultMap (the zero-delay loop); `combine(newvalue,
  // new_schd)` sets this activation's newvalue and new_schd from the inputs and
  // the paths' schedules (the timed loop).
  template <class ZeroValue, class Combine>
  int32_t run(const char* procedure, ZeroValue zeroValue, Combine combine) {
    std::array<vital_frames::GatePath, (K == VitalGatePaths::Both ? 2 : 1) * N> paths;
    const auto list = this->list(K == VitalGatePaths::Inv);
    for (std::size_t i = 0; i < paths.size(); ++i)
      paths[i] = {list[i].input, &(this->*list[i].member), list[i].inverting};
    return vital_frames::gateExecute(*this, procedure, this->inputs(), this->delays(), paths, zeroValue, [&] {
      unsigned char value = 0;
      const unsigned char* schedule = combine(value);
      vital_frames::byteOf(newvalue) = value;
      vital_frames::copySched(new_schd, schedule);
    });
  }

 private:
  void bind(Zelk__s7* process_, const VitalFrameOut& q_, const std::array<VitalFrameIn, N>& in,
            const std::array<const unsigned char*, N>& tpd, const unsigned char* ResultMap_) {
    using namespace vital_frames;
    process = process_;
    q = q_;
    const auto ins = this->inputs();
    const auto delays = this->delays();
    for (std::size_t i = 0; i < N; ++i) {
      *ins[i] = in[i];
      delays[i]->value = tpd[i];
    }
    ResultMap.value = ResultMap_;
    waitBound = 0;
    if (!firstCall) return;
    Ieee_vital_primitives& P = prim();
    for (const auto& s : this->list(false)) buildLocal(this->*s.member, s.name, &P.SchedType);
    buildLocal(newvalue, "newvalue", &logic().UX01);
    buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
    buildLocal(new_schd, "new_schd", &P.SchedType);
    buildLocal(dly, "dly", ZelkStandardPkg::Time);
    buildLocal(glch, "glch", ZelkStandardPkg::Time);
    for (VitalFrameConst* t : delays) t->bounds.setConstraints(0, 1, 1);
    ResultMap.bounds.setConstraints(0, 3, 1);
    firstCall = 0;
  }
};

// ---- The frame classes --------------------------------------------------------------------------

// VitalAND2 (2-input AND gate).
class Ieee_vital_primitives::G6A : public VitalGateFrame<2, VitalGatePaths::Buf, 1, 1> {
 public:
  int32_t execute();
};

// VitalOR2 (2-input OR gate).
class Ieee_vital_primitives::G6Q : public VitalGateFrame<2, VitalGatePaths::Buf, 1, 1> {
 public:
  int32_t execute();
};

// VitalNAND2 (2-input NAND gate).
class Ieee_vital_primitives::G7k : public VitalGateFrame<2, VitalGatePaths::Inv, 1, 1> {
 public:
  int32_t execute();
};

// VitalNOR2 (2-input NOR gate).
class Ieee_vital_primitives::G7B : public VitalGateFrame<2, VitalGatePaths::Inv, 1, 1> {
 public:
  int32_t execute();
};

// VitalXOR2 (2-input XOR gate).
class Ieee_vital_primitives::G75 : public VitalGateFrame<2, VitalGatePaths::Both, 1, 1> {
 public:
  int32_t execute();
};

// VitalXNOR2 (2-input XNOR gate).
class Ieee_vital_primitives::G7R : public VitalGateFrame<2, VitalGatePaths::Both, 2, 1> {
 public:
  int32_t execute();
};

// VitalAND3 (3-input AND gate).
class Ieee_vital_primitives::G8a : public VitalGateFrame<3, VitalGatePaths::Buf, 2, 2> {
 public:
  int32_t execute();
};

// VitalOR3 (3-input OR gate).
class Ieee_vital_primitives::G8v : public VitalGateFrame<3, VitalGatePaths::Buf, 2, 2> {
 public:
  int32_t execute();
};

// VitalNAND3 (3-input NAND gate).
class Ieee_vital_primitives::G98 : public VitalGateFrame<3, VitalGatePaths::Inv, 2, 2> {
 public:
  int32_t execute();
};

// VitalNOR3 (3-input NOR gate).
class Ieee_vital_primitives::G9t : public VitalGateFrame<3, VitalGatePaths::Inv, 2, 2> {
 public:
  int32_t execute();
};

// VitalXOR3 (3-input XOR gate).
class Ieee_vital_primitives::G8P : public VitalGateFrame<3, VitalGatePaths::Both, 2, 1> {
 public:
  int32_t execute();
};

// VitalXNOR3 (3-input XNOR gate).
class Ieee_vital_primitives::G9M : public VitalGateFrame<3, VitalGatePaths::Both, 3, 1> {
 public:
  int32_t execute();
};

// VitalAND4 (4-input AND gate).
class Ieee_vital_primitives::Gaa : public VitalGateFrame<4, VitalGatePaths::Buf, 3, 3> {
 public:
  int32_t execute();
};

// VitalOR4 (4-input OR gate).
class Ieee_vital_primitives::Gaz : public VitalGateFrame<4, VitalGatePaths::Buf, 3, 3> {
 public:
  int32_t execute();
};

// VitalNAND4 (4-input NAND gate).
class Ieee_vital_primitives::Gbk : public VitalGateFrame<4, VitalGatePaths::Inv, 3, 3> {
 public:
  int32_t execute();
};

// VitalNOR4 (4-input NOR gate).
class Ieee_vital_primitives::GbJ : public VitalGateFrame<4, VitalGatePaths::Inv, 3, 3> {
 public:
  int32_t execute();
};

// VitalXOR4 (4-input XOR gate).
class Ieee_vital_primitives::GaX : public VitalGateFrame<4, VitalGatePaths::Both, 3, 1> {
 public:
  int32_t execute();
};

// VitalXNOR4 (4-input XNOR gate).
class Ieee_vital_primitives::Gc7 : public VitalGateFrame<4, VitalGatePaths::Both, 4, 1> {
 public:
  int32_t execute();
};
