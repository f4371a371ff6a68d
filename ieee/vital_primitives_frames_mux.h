// VITAL_Primitives frames: the multiplexers and the decoders.
//
// A multiplexer drives the scalar q with the data element that its select chooses; a decoder
// drives the vector q with ResultMap('1') on the element that Data selects while Enable is '1'
// and ResultMap('0') elsewhere. The fixed-width members (VitalMUX2/4/8, VitalDECODER2/4/8) take
// their inputs with the bounds of their VITAL_Timing subtypes; VitalMUX and VitalDECODER take
// any bounds, fixed for the frame by its first set. Delay arrays are read by position through
// the range of their input.
#pragma once

#include "ieee/vital_primitives_frames.h"

// VitalMUX2: q <= ResultMap(d1 when dSel = '1', d0 when '0', VitalSame of both when 'X').
class Ieee_vital_primitives::Gg9 {
 public:
  Gg9();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* d1,
           int32_t d1First, int32_t d1Second, Zelk__s1* d0, int32_t d0First, int32_t d0Second, Zelk__s1* dSel,
           int32_t dSelFirst, int32_t dSelSecond, const unsigned char* tpd_d1_q, const unsigned char* tpd_d0_q,
           const unsigned char* tpd_dsel_q, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 newvalue, glitch_data, new_schd, dly, glch, d1_schd, d0_schd, dsel_bschd, dsel_ischd;
  unsigned char scratch;
  const unsigned char* resultTemp;  // the multiplexer schedule (transient memory)
  ZelkConstraints* nameBounds;      // bounds of the output name "q"
  unsigned char scratch2;           // the all-zero-delay test
  VitalFrameOut q;
  VitalFrameIn d1, d0, dSel;
  VitalFrameConst tpd_d1_q, tpd_d0_q, tpd_dsel_q;  // VitalDelayType01
  VitalFrameConst ResultMap;                       // VitalResultMapType
  unsigned char waitBound;                         // the wait record has been found since the last set
};

// VitalMUX4 (Data: std_logic_vector4, dSel: std_logic_vector2) and VitalMUX8 (Data:
// std_logic_vector8, dSel: std_logic_vector3).
class Ieee_vital_primitives::Ggq {
 public:
  Ggq();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* Data,
           int32_t DataFirst, int32_t DataSecond, Zelk__s1* dSel, int32_t dSelFirst, int32_t dSelSecond,
           const unsigned char* tpd_data_q, const ZelkConstraints* tpd_data_qBounds, const unsigned char* tpd_dsel_q,
           const ZelkConstraints* tpd_dsel_qBounds, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;
  int32_t resumeState;
  Zelk__s7* process;
  const unsigned char* resultTemp;  // the multiplexer schedule (transient memory)
  Zelk__s4 lastdata, lastdsel, newvalue, glitch_data, new_schd, dly, glch, data_schd, data_edge, dsel_edge, dsel_bschd,
      dsel_ischd, allzerodelay;
  unsigned char scratch;
  ZelkConstraints* nameBounds;  // the range under which a delay array is read, then the bounds of "q"
  VitalFrameOut q;
  VitalFrameIn Data, dSel;
  VitalFrameArray tpd_data_q, tpd_dsel_q;  // VitalDelayArrayType01
  VitalFrameConst ResultMap;
  unsigned char waitBound;
  unsigned char inert;  // the last set was refused: execute arms nothing
};

class Ieee_vital_primitives::GgF {
 public:
  GgF();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* Data,
           int32_t DataFirst, int32_t DataSecond, Zelk__s1* dSel, int32_t dSelFirst, int32_t dSelSecond,
           const unsigned char* tpd_data_q, const ZelkConstraints* tpd_data_qBounds, const unsigned char* tpd_dsel_q,
           const ZelkConstraints* tpd_dsel_qBounds, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;
  int32_t resumeState;
  Zelk__s7* process;
  const unsigned char* resultTemp;
  Zelk__s4 lastdata, lastdsel, newvalue, glitch_data, new_schd, dly, glch, data_schd, data_edge, dsel_edge, dsel_bschd,
      dsel_ischd, allzerodelay;
  unsigned char scratch;
  ZelkConstraints* nameBounds;
  VitalFrameOut q;
  VitalFrameIn Data, dSel;
  VitalFrameArray tpd_data_q, tpd_dsel_q;
  VitalFrameConst ResultMap;
  unsigned char waitBound;
  unsigned char inert;
};

// VitalMUX: Data and dSel of any bounds.
class Ieee_vital_primitives::GfQ {
 public:
  GfQ();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* Data,
           int32_t DataFirst, int32_t DataSecond, const ZelkConstraints* DataBounds, Zelk__s1* dSel, int32_t dSelFirst,
           int32_t dSelSecond, const ZelkConstraints* dSelBounds, const unsigned char* tpd_data_q,
           const ZelkConstraints* tpd_data_qBounds, const unsigned char* tpd_dsel_q,
           const ZelkConstraints* tpd_dsel_qBounds, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;
  int32_t resumeState;
  Zelk__s7* process;
  const unsigned char* resultTemp;
  Zelk__s4 lastdata, lastdsel, newvalue, glitch_data, new_schd, dly, glch, data_schd, data_edge, dsel_edge, dsel_bschd,
      dsel_ischd, allzerodelay;
  unsigned char scratch;
  ZelkConstraints* nameBounds;
  VitalFrameOut q;
  VitalFrameVectorIn Data, dSel;
  VitalFrameArray tpd_data_q, tpd_dsel_q;
  VitalFrameConst ResultMap;
  unsigned char waitBound;
  unsigned char inert;
};

// VitalDECODER2: q (std_logic_vector2) from the scalar Data.
class Ieee_vital_primitives::GhR {
 public:
  GhR();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* Data,
           int32_t DataFirst, int32_t DataSecond, Zelk__s1* Enable, int32_t EnableFirst, int32_t EnableSecond,
           const unsigned char* tpd_data_q, const unsigned char* tpd_enable_q, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;
  int32_t resumeState;
  Zelk__s7* process;
  Zelk__s4 newvalue, glitch_data, new_schd, dly, glch, enable_schd, data_bschd, data_ischd;
  const unsigned char* resultTemp;  // the last array result (transient memory)
  unsigned char scratch;            // the edge of an input
  ZelkConstraints* nameBounds;      // bounds of an array result, then of the output name "q"
  VitalFrameOut q;
  VitalFrameIn Data, Enable;
  VitalFrameConst tpd_data_q, tpd_enable_q;  // VitalDelayType01
  VitalFrameConst ResultMap;
  unsigned char waitBound;
};

// VitalDECODER4 (Data: std_logic_vector2, q: std_logic_vector4) and VitalDECODER8 (Data:
// std_logic_vector3, q: std_logic_vector8).
class Ieee_vital_primitives::Gi6 {
 public:
  Gi6();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* Data,
           int32_t DataFirst, int32_t DataSecond, Zelk__s1* Enable, int32_t EnableFirst, int32_t EnableSecond,
           const unsigned char* tpd_data_q, const ZelkConstraints* tpd_data_qBounds, const unsigned char* tpd_enable_q,
           const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;
  int32_t resumeState;
  Zelk__s7* process;
  const unsigned char* resultTemp;
  Zelk__s4 lastdata, newvalue, glitch_data, new_schd, dly, glch, enable_schd, data_edge, data_bschd, data_ischd,
      allzerodelay;
  ZelkConstraints* nameBounds;
  unsigned char scratch;
  VitalFrameOut q;
  VitalFrameIn Data, Enable;
  VitalFrameArray tpd_data_q;
  VitalFrameConst tpd_enable_q;
  VitalFrameConst ResultMap;
  unsigned char waitBound;
  unsigned char inert;
};

class Ieee_vital_primitives::Gim {
 public:
  Gim();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* Data,
           int32_t DataFirst, int32_t DataSecond, Zelk__s1* Enable, int32_t EnableFirst, int32_t EnableSecond,
           const unsigned char* tpd_data_q, const ZelkConstraints* tpd_data_qBounds, const unsigned char* tpd_enable_q,
           const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;
  int32_t resumeState;
  Zelk__s7* process;
  const unsigned char* resultTemp;
  Zelk__s4 lastdata, newvalue, glitch_data, new_schd, dly, glch, enable_schd, data_edge, data_bschd, data_ischd,
      allzerodelay;
  ZelkConstraints* nameBounds;
  unsigned char scratch;
  VitalFrameOut q;
  VitalFrameIn Data, Enable;
  VitalFrameArray tpd_data_q;
  VitalFrameConst tpd_enable_q;
  VitalFrameConst ResultMap;
  unsigned char waitBound;
  unsigned char inert;
};

// VitalDECODER: Data and q of any bounds, q holding 2 ** Data'LENGTH elements.
class Ieee_vital_primitives::GhB {
 public:
  GhB();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, const ZelkConstraints* qBounds,
           Zelk__s2* qDriver, Zelk__s1* Data, int32_t DataFirst, int32_t DataSecond, const ZelkConstraints* DataBounds,
           Zelk__s1* Enable, int32_t EnableFirst, int32_t EnableSecond, const unsigned char* tpd_data_q,
           const ZelkConstraints* tpd_data_qBounds, const unsigned char* tpd_enable_q, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;
  int32_t resumeState;
  Zelk__s7* process;
  const unsigned char* resultTemp;
  Zelk__s4 lastdata, newvalue, glitch_data, new_schd, dly, glch, enable_schd, data_edge, data_bschd, data_ischd,
      allzerodelay;
  ZelkConstraints* nameBounds;
  unsigned char scratch;
  VitalFrameVectorOut q;
  VitalFrameVectorIn Data;
  VitalFrameIn Enable;
  VitalFrameArray tpd_data_q;
  VitalFrameConst tpd_enable_q;
  VitalFrameConst ResultMap;
  unsigned char waitBound;
  unsigned char inert;
};
