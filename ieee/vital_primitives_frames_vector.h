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
#pragma once

#include "ieee/vital_primitives_frames.h"

// VitalAND: q from the elements of the vector data.
class Ieee_vital_primitives::G1J {
 public:
  G1J();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* data,
           int32_t dataFirst, int32_t dataSecond, const ZelkConstraints* dataBounds, const unsigned char* tpd_data_q,
           const ZelkConstraints* tpd_data_qBounds, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;          // 1 until the first set has built the locals
  int32_t resumeState;              // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;                // the calling process, as bound by the last set
  const unsigned char* resultTemp;  // a schedule operator's result (transient memory)
  Zelk__s4 lastdata, data_edge, data_schd, newvalue, glitch_data, new_schd, dly, glch, allzerodelay;
  unsigned char scratch;
  ZelkConstraints* nameBounds;  // the range of data for a delay array, then the bounds of "q"
  VitalFrameOut q;
  VitalFrameVectorIn data;
  VitalFrameArray tpd_data_q;  // VitalDelayArrayType01: one (tr01, tr10) per element of data
  VitalFrameConst ResultMap;   // VitalResultMapType
  unsigned char waitBound;     // the wait record has been found since the last set
  unsigned char inert;         // the last set was refused: execute arms nothing
};

// VitalOR: q from the elements of the vector data.
class Ieee_vital_primitives::G1V {
 public:
  G1V();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* data,
           int32_t dataFirst, int32_t dataSecond, const ZelkConstraints* dataBounds, const unsigned char* tpd_data_q,
           const ZelkConstraints* tpd_data_qBounds, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;          // 1 until the first set has built the locals
  int32_t resumeState;              // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;                // the calling process, as bound by the last set
  const unsigned char* resultTemp;  // a schedule operator's result (transient memory)
  Zelk__s4 lastdata, data_edge, data_schd, newvalue, glitch_data, new_schd, dly, glch, allzerodelay;
  unsigned char scratch;
  ZelkConstraints* nameBounds;  // the range of data for a delay array, then the bounds of "q"
  VitalFrameOut q;
  VitalFrameVectorIn data;
  VitalFrameArray tpd_data_q;  // VitalDelayArrayType01: one (tr01, tr10) per element of data
  VitalFrameConst ResultMap;   // VitalResultMapType
  unsigned char waitBound;     // the wait record has been found since the last set
  unsigned char inert;         // the last set was refused: execute arms nothing
};

// VitalXOR: q from the elements of the vector data.
class Ieee_vital_primitives::G26 {
 public:
  G26();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* data,
           int32_t dataFirst, int32_t dataSecond, const ZelkConstraints* dataBounds, const unsigned char* tpd_data_q,
           const ZelkConstraints* tpd_data_qBounds, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;          // 1 until the first set has built the locals
  int32_t resumeState;              // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;                // the calling process, as bound by the last set
  const unsigned char* resultTemp;  // a schedule operator's result (transient memory)
  Zelk__s4 lastdata, data_edge, datab_schd, datai_schd, newvalue, glitch_data, new_schd, dly, glch, allzerodelay;
  unsigned char scratch;
  ZelkConstraints* nameBounds;   // the range of data for a delay array, then the bounds of "q"
  ZelkConstraints* aliasBounds;  // the range of data for tpd_data_q
  VitalFrameOut q;
  VitalFrameVectorIn data;
  VitalFrameArray tpd_data_q;  // VitalDelayArrayType01: one (tr01, tr10) per element of data
  VitalFrameConst ResultMap;   // VitalResultMapType
  unsigned char waitBound;     // the wait record has been found since the last set
  unsigned char inert;         // the last set was refused: execute arms nothing
};

// VitalNAND: q from the elements of the vector data.
class Ieee_vital_primitives::G2h {
 public:
  G2h();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* data,
           int32_t dataFirst, int32_t dataSecond, const ZelkConstraints* dataBounds, const unsigned char* tpd_data_q,
           const ZelkConstraints* tpd_data_qBounds, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;          // 1 until the first set has built the locals
  int32_t resumeState;              // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;                // the calling process, as bound by the last set
  const unsigned char* resultTemp;  // a schedule operator's result (transient memory)
  Zelk__s4 lastdata, data_edge, data_schd, newvalue, glitch_data, new_schd, dly, glch, allzerodelay;
  unsigned char scratch;
  ZelkConstraints* nameBounds;  // the range of data for a delay array, then the bounds of "q"
  VitalFrameOut q;
  VitalFrameVectorIn data;
  VitalFrameArray tpd_data_q;  // VitalDelayArrayType01: one (tr01, tr10) per element of data
  VitalFrameConst ResultMap;   // VitalResultMapType
  unsigned char waitBound;     // the wait record has been found since the last set
  unsigned char inert;         // the last set was refused: execute arms nothing
};

// VitalNOR: q from the elements of the vector data.
class Ieee_vital_primitives::G2u {
 public:
  G2u();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* data,
           int32_t dataFirst, int32_t dataSecond, const ZelkConstraints* dataBounds, const unsigned char* tpd_data_q,
           const ZelkConstraints* tpd_data_qBounds, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;          // 1 until the first set has built the locals
  int32_t resumeState;              // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;                // the calling process, as bound by the last set
  const unsigned char* resultTemp;  // a schedule operator's result (transient memory)
  Zelk__s4 lastdata, data_edge, data_schd, newvalue, glitch_data, new_schd, dly, glch, allzerodelay;
  unsigned char scratch;
  ZelkConstraints* nameBounds;  // the range of data for a delay array, then the bounds of "q"
  VitalFrameOut q;
  VitalFrameVectorIn data;
  VitalFrameArray tpd_data_q;  // VitalDelayArrayType01: one (tr01, tr10) per element of data
  VitalFrameConst ResultMap;   // VitalResultMapType
  unsigned char waitBound;     // the wait record has been found since the last set
  unsigned char inert;         // the last set was refused: execute arms nothing
};

// VitalXNOR: q from the elements of the vector data.
class Ieee_vital_primitives::G2F {
 public:
  G2F();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* data,
           int32_t dataFirst, int32_t dataSecond, const ZelkConstraints* dataBounds, const unsigned char* tpd_data_q,
           const ZelkConstraints* tpd_data_qBounds, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;          // 1 until the first set has built the locals
  int32_t resumeState;              // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;                // the calling process, as bound by the last set
  const unsigned char* resultTemp;  // a schedule operator's result (transient memory)
  Zelk__s4 lastdata, data_edge, datab_schd, datai_schd, newvalue, glitch_data, new_schd, dly, glch, allzerodelay;
  unsigned char scratch;
  ZelkConstraints* nameBounds;   // the range of data for a delay array, then the bounds of "q"
  ZelkConstraints* aliasBounds;  // the range of data for tpd_data_q
  VitalFrameOut q;
  VitalFrameVectorIn data;
  VitalFrameArray tpd_data_q;  // VitalDelayArrayType01: one (tr01, tr10) per element of data
  VitalFrameConst ResultMap;   // VitalResultMapType
  unsigned char waitBound;     // the wait record has been found since the last set
  unsigned char inert;         // the last set was refused: execute arms nothing
};
