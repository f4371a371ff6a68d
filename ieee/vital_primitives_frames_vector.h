// VITAL_Primitives frames: the gates on a vector input (VitalAND, VitalOR, VitalXOR, VitalNAND,
// VitalNOR, VitalXNOR).
//
// Each drives the scalar q from the elements of data, a std_logic_vector of any bounds, with one
// delay pair per element of data. With every pair equal to VitalZeroDelay01 it assigns
// ResultMap(gate(data)) with zero delay at each activation; otherwise it keeps one output
// schedule per element (two in the XOR and XNOR gates), updates them from the elements' edges
// since the last activation, folds them into one schedule and assigns through
// VitalGlitchOnEvent. A frame serves the bounds of data of its first set: its locals are sized
// from them.
//
// The AND, OR, NAND and NOR frames share one layout and one set, and so do the XOR and XNOR
// frames: VitalVectorGateFrame over the number of schedules per element. Each frame class adds
// its procedure's name and its execute (the zero-delay function, the path kind and the fold).
#pragma once

#include "ieee/vital_primitives_frames.h"

// The schedule locals of a vector gate: one per element of data, or (XOR, XNOR) the non-inverted
// and the inverted path's, 1 to N, with a second bounds record to view them through data's range.
template <bool TwoPaths>
struct VitalVectorSchedules {
  Zelk__s4 data_schd;
};
template <>
struct VitalVectorSchedules<true> {
  Zelk__s4 datab_schd, datai_schd;
  ZelkConstraints* aliasBounds = ZelkMemPool::getZelkConstraints(1);  // the range of data for tpd_data_q
};

// The frame of a vector gate: the procedure's variables and bound parameters, its set and the
// skeleton of its execute (`run`, in the family's source).
template <bool TwoPaths>
class VitalVectorGateFrame : public VitalVectorSchedules<TwoPaths> {
 public:
  explicit VitalVectorGateFrame(const char* procedure) : procedure(procedure) {}
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* data,
           int32_t dataFirst, int32_t dataSecond, const ZelkConstraints* dataBounds, const unsigned char* tpd_data_q,
           const ZelkConstraints* tpd_data_qBounds, const unsigned char* ResultMap);

  const char* procedure;                      // the procedure's name, for the reports of a misused frame
  unsigned char firstCall = 1;                // 1 until the first set has built the locals
  int32_t resumeState = 0;                    // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process = nullptr;                // the calling process, as bound by the last set
  const unsigned char* resultTemp = nullptr;  // a schedule operator's result (transient memory)
  Zelk__s4 lastdata, data_edge, newvalue, glitch_data, new_schd, dly, glch, allzerodelay;
  unsigned char scratch = 0;
  ZelkConstraints* nameBounds = ZelkMemPool::getZelkConstraints(1);  // data's range for an array, then "q"
  VitalFrameOut q;
  VitalFrameVectorIn data;
  VitalFrameArray tpd_data_q;   // VitalDelayArrayType01: one (tr01, tr10) per element of data
  VitalFrameConst ResultMap;    // VitalResultMapType
  unsigned char waitBound = 0;  // the wait record has been found since the last set
  unsigned char inert = 0;      // the last set was refused: execute arms nothing

 protected:
  // execute: `inverting` selects InvPath for the one-schedule gates; `zeroValue()` is the gate
  // function of data through ResultMap; `combine()` computes newvalue and new_schd.
  template <class ZeroValue, class Combine>
  int32_t run(bool inverting, ZeroValue zeroValue, Combine combine);
};

// VitalAND: q from the elements of the vector data.
class Ieee_vital_primitives::G1J : public VitalVectorGateFrame<false> {
 public:
  G1J() : VitalVectorGateFrame("VitalAND") {}
  int32_t execute();
};

// VitalOR: q from the elements of the vector data.
class Ieee_vital_primitives::G1V : public VitalVectorGateFrame<false> {
 public:
  G1V() : VitalVectorGateFrame("VitalOR") {}
  int32_t execute();
};

// VitalXOR: q from the elements of the vector data.
class Ieee_vital_primitives::G26 : public VitalVectorGateFrame<true> {
 public:
  G26() : VitalVectorGateFrame("VitalXOR") {}
  int32_t execute();
};

// VitalNAND: q from the elements of the vector data.
class Ieee_vital_primitives::G2h : public VitalVectorGateFrame<false> {
 public:
  G2h() : VitalVectorGateFrame("VitalNAND") {}
  int32_t execute();
};

// VitalNOR: q from the elements of the vector data.
class Ieee_vital_primitives::G2u : public VitalVectorGateFrame<false> {
 public:
  G2u() : VitalVectorGateFrame("VitalNOR") {}
  int32_t execute();
};

// VitalXNOR: q from the elements of the vector data.
class Ieee_vital_primitives::G2F : public VitalVectorGateFrame<true> {
 public:
  G2F() : VitalVectorGateFrame("VitalXNOR") {}
  int32_t execute();
};
