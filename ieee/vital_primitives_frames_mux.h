// VITAL_Primitives frames: the multiplexers and the decoders.
//
// A multiplexer drives the scalar q with the data element that its select chooses; a decoder
// drives the vector q with ResultMap('1') on the element that Data selects while Enable is '1'
// and ResultMap('0') elsewhere. The fixed-width members (VitalMUX2/4/8, VitalDECODER2/4/8) take
// their inputs with the bounds of their VITAL_Timing subtypes; VitalMUX and VitalDECODER take
// any bounds, fixed for the frame by its first set. Delay arrays are read by position through
// the range of their input.
//
// The vector multiplexers share VitalMuxFrame (over the kind of their inputs) and the vector
// decoders VitalDecoderFrame (over the kinds of q and Data); the fixed-width members share a
// set per family, VitalFixedMuxFrame and VitalFixedDecoderFrame over the width of Data. Each
// frame class keeps its procedure's name and its execute, which names the functions it calls.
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

// The frame of a vector multiplexer: VitalMUX4 and VitalMUX8 (In = VitalFrameIn, Data and dSel of
// their subtypes' bounds) and VitalMUX (In = VitalFrameVectorIn, any bounds).
template <class In>
class VitalMuxFrame {
 public:
  explicit VitalMuxFrame(const char* procedure) : procedure(procedure) {}

  const char* procedure;                      // the procedure's name, for the reports of a misused frame
  unsigned char firstCall = 1;                // 1 until the first set has built the locals
  int32_t resumeState = 0;                    // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process = nullptr;                // the calling process, as bound by the last set
  const unsigned char* resultTemp = nullptr;  // the multiplexer schedule (transient memory)
  Zelk__s4 lastdata, lastdsel, newvalue, glitch_data, new_schd, dly, glch, data_schd, data_edge, dsel_edge, dsel_bschd,
      dsel_ischd, allzerodelay;
  unsigned char scratch = 0;
  ZelkConstraints* nameBounds = ZelkMemPool::getZelkConstraints(1);  // a delay array's range, then "q"
  VitalFrameOut q;
  In Data, dSel;
  VitalFrameArray tpd_data_q, tpd_dsel_q;  // VitalDelayArrayType01
  VitalFrameConst ResultMap;               // VitalResultMapType
  unsigned char waitBound = 0;             // the wait record has been found since the last set
  unsigned char inert = 0;                 // the last set was refused: execute arms nothing
};

// VitalMUX4 (Width 4: Data std_logic_vector4, dSel std_logic_vector2) and VitalMUX8 (Width 8: Data
// std_logic_vector8, dSel std_logic_vector3).
template <int Width>
class VitalFixedMuxFrame : public VitalMuxFrame<VitalFrameIn> {
 public:
  using VitalMuxFrame::VitalMuxFrame;
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* Data,
           int32_t DataFirst, int32_t DataSecond, Zelk__s1* dSel, int32_t dSelFirst, int32_t dSelSecond,
           const unsigned char* tpd_data_q, const ZelkConstraints* tpd_data_qBounds, const unsigned char* tpd_dsel_q,
           const ZelkConstraints* tpd_dsel_qBounds, const unsigned char* ResultMap);
};

// VitalMUX4.
class Ieee_vital_primitives::Ggq : public VitalFixedMuxFrame<4> {
 public:
  Ggq() : VitalFixedMuxFrame("VitalMUX4") {}
  int32_t execute();
};

// VitalMUX8.
class Ieee_vital_primitives::GgF : public VitalFixedMuxFrame<8> {
 public:
  GgF() : VitalFixedMuxFrame("VitalMUX8") {}
  int32_t execute();
};

// VitalMUX: Data and dSel of any bounds.
class Ieee_vital_primitives::GfQ : public VitalMuxFrame<VitalFrameVectorIn> {
 public:
  GfQ() : VitalMuxFrame("VitalMUX") {}
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* Data,
           int32_t DataFirst, int32_t DataSecond, const ZelkConstraints* DataBounds, Zelk__s1* dSel, int32_t dSelFirst,
           int32_t dSelSecond, const ZelkConstraints* dSelBounds, const unsigned char* tpd_data_q,
           const ZelkConstraints* tpd_data_qBounds, const unsigned char* tpd_dsel_q,
           const ZelkConstraints* tpd_dsel_qBounds, const unsigned char* ResultMap);
  int32_t execute();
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

// The frame of a vector decoder: VitalDECODER4 and VitalDECODER8 (Out = VitalFrameOut, In =
// VitalFrameIn: q and Data of their subtypes' bounds) and VitalDECODER (VitalFrameVectorOut,
// VitalFrameVectorIn: any bounds, q holding 2 ** Data'LENGTH elements).
template <class Out, class In>
class VitalDecoderFrame {
 public:
  explicit VitalDecoderFrame(const char* procedure) : procedure(procedure) {}

  const char* procedure;                      // the procedure's name, for the reports of a misused frame
  unsigned char firstCall = 1;                // 1 until the first set has built the locals
  int32_t resumeState = 0;                    // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process = nullptr;                // the calling process, as bound by the last set
  const unsigned char* resultTemp = nullptr;  // the last array result (transient memory)
  Zelk__s4 lastdata, newvalue, glitch_data, new_schd, dly, glch, enable_schd, data_edge, data_bschd, data_ischd,
      allzerodelay;
  ZelkConstraints* nameBounds = ZelkMemPool::getZelkConstraints(1);  // an array result's bounds, then "q"
  unsigned char scratch = 0;                                         // the edge of Enable
  Out q;
  In Data;
  VitalFrameIn Enable;
  VitalFrameArray tpd_data_q;    // VitalDelayArrayType01
  VitalFrameConst tpd_enable_q;  // VitalDelayType01
  VitalFrameConst ResultMap;     // VitalResultMapType
  unsigned char waitBound = 0;   // the wait record has been found since the last set
  unsigned char inert = 0;       // the last set was refused: execute arms nothing
};

// VitalDECODER4 (Width 4: Data std_logic_vector2, q std_logic_vector4) and VitalDECODER8 (Width 8:
// Data std_logic_vector3, q std_logic_vector8).
template <int Width>
class VitalFixedDecoderFrame : public VitalDecoderFrame<VitalFrameOut, VitalFrameIn> {
 public:
  using VitalDecoderFrame::VitalDecoderFrame;
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* Data,
           int32_t DataFirst, int32_t DataSecond, Zelk__s1* Enable, int32_t EnableFirst, int32_t EnableSecond,
           const unsigned char* tpd_data_q, const ZelkConstraints* tpd_data_qBounds, const unsigned char* tpd_enable_q,
           const unsigned char* ResultMap);
};

// VitalDECODER4.
class Ieee_vital_primitives::Gi6 : public VitalFixedDecoderFrame<4> {
 public:
  Gi6() : VitalFixedDecoderFrame("VitalDECODER4") {}
  int32_t execute();
};

// VitalDECODER8.
class Ieee_vital_primitives::Gim : public VitalFixedDecoderFrame<8> {
 public:
  Gim() : VitalFixedDecoderFrame("VitalDECODER8") {}
  int32_t execute();
};

// VitalDECODER: Data and q of any bounds, q holding 2 ** Data'LENGTH elements. set refuses, with
// a report, a q of another length (a Data of more than 30 elements among them), a tpd_data_q
// shorter than Data, a later Data or q whose range differs from the first set's, and an empty
// Data with a tpd_enable_q that is not VitalZeroDelay01 (the timed path). An empty Data with a
// zero tpd_enable_q is served: a one-element q follows the decoder's "X" with zero delay.
class Ieee_vital_primitives::GhB : public VitalDecoderFrame<VitalFrameVectorOut, VitalFrameVectorIn> {
 public:
  GhB() : VitalDecoderFrame("VitalDECODER") {}
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, const ZelkConstraints* qBounds,
           Zelk__s2* qDriver, Zelk__s1* Data, int32_t DataFirst, int32_t DataSecond, const ZelkConstraints* DataBounds,
           Zelk__s1* Enable, int32_t EnableFirst, int32_t EnableSecond, const unsigned char* tpd_data_q,
           const ZelkConstraints* tpd_data_qBounds, const unsigned char* tpd_enable_q, const unsigned char* ResultMap);
  int32_t execute();
};
