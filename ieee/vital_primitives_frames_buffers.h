// VITAL_Primitives frames: the buffers, the inverter, VitalIDENT and the three-state drivers.
//
// VitalBUF, VitalINV and VitalIDENT keep no schedules: on the timed path the delay comes
// straight from the input's edge (VitalBUF, VitalINV) or from the pair (previous output, new
// input) (VitalIDENT), with the glitch delay -1 ns. The three-state drivers VitalBUFIF0/1 and
// VitalINVIF0/1 keep a schedule of the data path and two of the enable (for a driven '1' and a
// driven '0'); their output can be 'Z'.
//
// VitalBUF and VitalINV share one frame body, VitalBufferFrame, which VitalIDENT extends with
// its key; the three-state drivers share VitalThreeStateFrame over the kinds of their data and
// enable paths, which decide their extra locals, their schedule inversions and their execute.
#pragma once

#include "ieee/vital_primitives_frames.h"

// The frame of a one-input buffer: `Z` for VitalIDENT (UX01Z values, VitalDelayType01Z delays,
// VitalResultZMapType), else VitalBUF and VitalINV.
template <bool Z>
class VitalBufferFrame {
 public:
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, const unsigned char* tpd_a_q, const unsigned char* ResultMap);

  unsigned char firstCall = 1;  // 1 until the first set has built the locals
  int32_t resumeState = 0;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process = nullptr;  // the calling process, as bound by the last set
  Zelk__s4 newvalue, glitch_data, dly;
  unsigned char scratch = 0;
  int64_t timeTemp = 0;                                              // the last Minimum of two delays
  ZelkConstraints* nameBounds = ZelkMemPool::getZelkConstraints(1);  // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a;
  VitalFrameConst tpd_a_q;      // VitalDelayType01: tr01, tr10 (VitalIDENT: VitalDelayType01Z, tr01 .. trz0)
  VitalFrameConst ResultMap;    // VitalResultMapType (VitalIDENT: VitalResultZMapType)
  unsigned char waitBound = 0;  // the wait record has been found since the last set
};

// VitalBUF: q <= ResultMap(To_UX01(a)).
class Ieee_vital_primitives::GcW : public VitalBufferFrame<false> {
 public:
  int32_t execute();
};

// VitalINV: q <= ResultMap(NOT a).
class Ieee_vital_primitives::Geh : public VitalBufferFrame<false> {
 public:
  int32_t execute();
};

// VitalIDENT: q <= ResultZMap(To_UX01Z(a)), the delay chosen by (previous output, new input).
// scratch holds To_X01Z of the previous newvalue, then To_UX01Z(a); nameBounds the bounds of the
// key, then of "q".
class Ieee_vital_primitives::GdD : public VitalBufferFrame<true> {
 public:
  int32_t execute();

  const unsigned char* resultTemp = nullptr;  // the two-character key (previous output, new input)
  unsigned char scratch2 = 0;                 // To_X01Z(a)
  unsigned char key[2] = {};                  // the key's own buffer, kept with the frame
};

// The locals that a three-state driver adds for its inverting paths: new_schd := NOT d_schd for
// an inverting data path; ne1_schd, ne0_schd := NOT e1_schd, NOT e0_schd for an inverting enable
// (VitalINVIF0 starts them at DefSchedType).
template <bool InvertData>
struct VitalThreeStateData {};
template <>
struct VitalThreeStateData<true> {
  Zelk__s4 new_schd;
};
template <bool InvertEnable>
struct VitalThreeStateEnable {};
template <>
struct VitalThreeStateEnable<true> {
  Zelk__s4 ne1_schd, ne0_schd;
};

// The frame of a three-state driver: data path through InvPath (InvertData) or BufPath, enable
// path through InvEnab (InvertEnable) or BufEnab.
template <bool InvertData, bool InvertEnable>
class VitalThreeStateFrame : public VitalThreeStateData<InvertData>, public VitalThreeStateEnable<InvertEnable> {
 public:
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* Data,
           int32_t DataFirst, int32_t DataSecond, Zelk__s1* Enable, int32_t EnableFirst, int32_t EnableSecond,
           const unsigned char* tpd_data_q, const unsigned char* tpd_enable_q, const unsigned char* ResultMap);

  unsigned char firstCall = 1;  // 1 until the first set has built the locals
  int32_t resumeState = 0;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process = nullptr;  // the calling process, as bound by the last set
  Zelk__s4 newvalue, glitch_data, d_schd, e1_schd, e0_schd, dly, glch;
  unsigned char scratch = 0;
  const unsigned char* resultTemp = nullptr;  // the last schedule inversion (transient memory); VitalBUFIF1 has none
  ZelkConstraints* nameBounds = ZelkMemPool::getZelkConstraints(1);  // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn Data, Enable;
  VitalFrameConst tpd_data_q;    // VitalDelayType01
  VitalFrameConst tpd_enable_q;  // VitalDelayType01Z
  VitalFrameConst ResultMap;     // VitalResultZMapType
  unsigned char waitBound = 0;   // the wait record has been found since the last set

 protected:
  // execute: `fn` is the driver's function of (Data, Enable, map).
  int32_t run(const char* procedure,
              unsigned char (Ieee_vital_primitives::*fn)(unsigned char, unsigned char, const unsigned char*));
};

// VitalBUFIF1: q <= ResultZMap(Data) while Enable is '1', 'Z' while it is '0'.
class Ieee_vital_primitives::Gds : public VitalThreeStateFrame<false, false> {
 public:
  int32_t execute();
};

// VitalBUFIF0: q <= ResultZMap(Data) while Enable is '0', 'Z' while it is '1'.
class Ieee_vital_primitives::Gdb : public VitalThreeStateFrame<false, true> {
 public:
  int32_t execute();
};

// VitalINVIF1: q <= ResultZMap(NOT Data) while Enable is '1', 'Z' while it is '0'.
class Ieee_vital_primitives::GeN : public VitalThreeStateFrame<true, false> {
 public:
  int32_t execute();
};

// VitalINVIF0: q <= ResultZMap(NOT Data) while Enable is '0', 'Z' while it is '1'.
class Ieee_vital_primitives::Gey : public VitalThreeStateFrame<true, true> {
 public:
  int32_t execute();
};
