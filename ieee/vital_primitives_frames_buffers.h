// VITAL_Primitives frames: the buffers, the inverter, VitalIDENT and the three-state drivers.
//
// VitalBUF, VitalINV and VitalIDENT keep no schedules: on the timed path the delay comes
// straight from the input's edge (VitalBUF, VitalINV) or from the pair (previous output, new
// input) (VitalIDENT), with the glitch delay -1 ns. The three-state drivers VitalBUFIF0/1 and
// VitalINVIF0/1 keep a schedule of the data path and two of the enable (for a driven '1' and a
// driven '0'); their output can be 'Z'.
#pragma once

#include "ieee/vital_primitives_frames.h"

// VitalBUF: q <= ResultMap(To_UX01(a)).
class Ieee_vital_primitives::GcW {
 public:
  GcW();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, const unsigned char* tpd_a_q, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 newvalue, glitch_data, dly;
  unsigned char scratch;
  int64_t timeTemp;             // the last Minimum of two delays
  ZelkConstraints* nameBounds;  // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a;
  VitalFrameConst tpd_a_q;    // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;  // VitalResultMapType
  unsigned char waitBound;    // the wait record has been found since the last set
};

// VitalINV: q <= ResultMap(NOT a).
class Ieee_vital_primitives::Geh {
 public:
  Geh();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, const unsigned char* tpd_a_q, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;
  int32_t resumeState;
  Zelk__s7* process;
  Zelk__s4 newvalue, glitch_data, dly;
  unsigned char scratch;
  int64_t timeTemp;
  ZelkConstraints* nameBounds;
  VitalFrameOut q;
  VitalFrameIn a;
  VitalFrameConst tpd_a_q;    // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;  // VitalResultMapType
  unsigned char waitBound;
};

// VitalIDENT: q <= ResultZMap(To_UX01Z(a)), the delay chosen by (previous output, new input).
class Ieee_vital_primitives::GdD {
 public:
  GdD();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, const unsigned char* tpd_a_q, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;
  int32_t resumeState;
  Zelk__s7* process;
  Zelk__s4 newvalue, glitch_data, dly;
  unsigned char scratch;            // To_X01Z of the previous newvalue, then To_UX01Z(a)
  ZelkConstraints* nameBounds;      // bounds of the key, then of the output name "q"
  const unsigned char* resultTemp;  // the two-character key (previous output, new input)
  unsigned char scratch2;           // To_X01Z(a)
  int64_t timeTemp;                 // the last Minimum of two delays
  VitalFrameOut q;
  VitalFrameIn a;
  VitalFrameConst tpd_a_q;    // VitalDelayType01Z: tr01, tr10, tr0z, trz1, tr1z, trz0
  VitalFrameConst ResultMap;  // VitalResultZMapType
  unsigned char waitBound;
  unsigned char key[2];  // the key's own buffer, kept with the frame
};

// VitalBUFIF1: q <= ResultZMap(Data) while Enable is '1', 'Z' while it is '0'.
class Ieee_vital_primitives::Gds {
 public:
  Gds();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* Data,
           int32_t DataFirst, int32_t DataSecond, Zelk__s1* Enable, int32_t EnableFirst, int32_t EnableSecond,
           const unsigned char* tpd_data_q, const unsigned char* tpd_enable_q, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;
  int32_t resumeState;
  Zelk__s7* process;
  Zelk__s4 newvalue, glitch_data, d_schd, e1_schd, e0_schd, dly, glch;
  unsigned char scratch;
  ZelkConstraints* nameBounds;
  VitalFrameOut q;
  VitalFrameIn Data, Enable;
  VitalFrameConst tpd_data_q;    // VitalDelayType01
  VitalFrameConst tpd_enable_q;  // VitalDelayType01Z
  VitalFrameConst ResultMap;     // VitalResultZMapType
  unsigned char waitBound;
};

// VitalBUFIF0: q <= ResultZMap(Data) while Enable is '0', 'Z' while it is '1'.
class Ieee_vital_primitives::Gdb {
 public:
  Gdb();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* Data,
           int32_t DataFirst, int32_t DataSecond, Zelk__s1* Enable, int32_t EnableFirst, int32_t EnableSecond,
           const unsigned char* tpd_data_q, const unsigned char* tpd_enable_q, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;
  int32_t resumeState;
  Zelk__s7* process;
  Zelk__s4 newvalue, glitch_data, d_schd, e1_schd, e0_schd, ne1_schd, ne0_schd, dly, glch;
  unsigned char scratch;
  const unsigned char* resultTemp;  // a schedule inversion's result (transient memory)
  ZelkConstraints* nameBounds;
  VitalFrameOut q;
  VitalFrameIn Data, Enable;
  VitalFrameConst tpd_data_q;
  VitalFrameConst tpd_enable_q;
  VitalFrameConst ResultMap;
  unsigned char waitBound;
};

// VitalINVIF1: q <= ResultZMap(NOT Data) while Enable is '1', 'Z' while it is '0'.
class Ieee_vital_primitives::GeN {
 public:
  GeN();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* Data,
           int32_t DataFirst, int32_t DataSecond, Zelk__s1* Enable, int32_t EnableFirst, int32_t EnableSecond,
           const unsigned char* tpd_data_q, const unsigned char* tpd_enable_q, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;
  int32_t resumeState;
  Zelk__s7* process;
  Zelk__s4 newvalue, new_schd, glitch_data, d_schd, e1_schd, e0_schd, dly, glch;
  unsigned char scratch;
  const unsigned char* resultTemp;
  ZelkConstraints* nameBounds;
  VitalFrameOut q;
  VitalFrameIn Data, Enable;
  VitalFrameConst tpd_data_q;
  VitalFrameConst tpd_enable_q;
  VitalFrameConst ResultMap;
  unsigned char waitBound;
};

// VitalINVIF0: q <= ResultZMap(NOT Data) while Enable is '0', 'Z' while it is '1'.
class Ieee_vital_primitives::Gey {
 public:
  Gey();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* Data,
           int32_t DataFirst, int32_t DataSecond, Zelk__s1* Enable, int32_t EnableFirst, int32_t EnableSecond,
           const unsigned char* tpd_data_q, const unsigned char* tpd_enable_q, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;
  int32_t resumeState;
  Zelk__s7* process;
  Zelk__s4 newvalue, new_schd, glitch_data, d_schd, e1_schd, e0_schd, ne1_schd, ne0_schd, dly, glch;
  unsigned char scratch;
  const unsigned char* resultTemp;
  ZelkConstraints* nameBounds;
  VitalFrameOut q;
  VitalFrameIn Data, Enable;
  VitalFrameConst tpd_data_q;
  VitalFrameConst tpd_enable_q;
  VitalFrameConst ResultMap;
  unsigned char waitBound;
};
