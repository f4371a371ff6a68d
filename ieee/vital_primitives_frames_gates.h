// VITAL_Primitives frames: the 2-, 3- and 4-input gates (VitalAND2 ... VitalXNOR4).
//
// Each drives the scalar output q from its scalar inputs. With every delay equal to
// VitalZeroDelay01 it assigns ResultMap(gate(inputs)) with zero delay at each activation;
// otherwise it keeps one output schedule per path (two per input in the XOR and XNOR gates: the
// non-inverted and the inverted path), updates them from the inputs' edges, and assigns
// ResultMap(gate(inputs)) after the delay that the combined schedule gives, through
// VitalGlitchOnEvent with glitch mode XOnly.
#pragma once

#include "ieee/vital_primitives_frames.h"

// VitalAND2 (2-input AND gate).
class Ieee_vital_primitives::G6A {
 public:
  G6A();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, const unsigned char* tpd_a_q,
           const unsigned char* tpd_b_q, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 a_schd, b_schd, newvalue, glitch_data, new_schd, dly, glch;
  unsigned char scratch;
  const unsigned char* resultTemp;  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;      // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b;
  VitalFrameConst tpd_a_q, tpd_b_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;         // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;           // the inputs after the first are bound to the wait record
};

// VitalOR2 (2-input OR gate).
class Ieee_vital_primitives::G6Q {
 public:
  G6Q();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, const unsigned char* tpd_a_q,
           const unsigned char* tpd_b_q, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 a_schd, b_schd, newvalue, glitch_data, new_schd, dly, glch;
  unsigned char scratch;
  const unsigned char* resultTemp;  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;      // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b;
  VitalFrameConst tpd_a_q, tpd_b_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;         // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;           // the inputs after the first are bound to the wait record
};

// VitalNAND2 (2-input NAND gate).
class Ieee_vital_primitives::G7k {
 public:
  G7k();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, const unsigned char* tpd_a_q,
           const unsigned char* tpd_b_q, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 a_schd, b_schd, newvalue, glitch_data, new_schd, dly, glch;
  unsigned char scratch;
  const unsigned char* resultTemp;  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;      // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b;
  VitalFrameConst tpd_a_q, tpd_b_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;         // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;           // the inputs after the first are bound to the wait record
};

// VitalNOR2 (2-input NOR gate).
class Ieee_vital_primitives::G7B {
 public:
  G7B();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, const unsigned char* tpd_a_q,
           const unsigned char* tpd_b_q, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 a_schd, b_schd, newvalue, glitch_data, new_schd, dly, glch;
  unsigned char scratch;
  const unsigned char* resultTemp;  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;      // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b;
  VitalFrameConst tpd_a_q, tpd_b_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;         // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;           // the inputs after the first are bound to the wait record
};

// VitalXOR2 (2-input XOR gate).
class Ieee_vital_primitives::G75 {
 public:
  G75();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, const unsigned char* tpd_a_q,
           const unsigned char* tpd_b_q, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 ab_schd, bb_schd, ai_schd, bi_schd, newvalue, glitch_data, new_schd, dly, glch;
  unsigned char scratch;
  const unsigned char* resultTemp;  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;      // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b;
  VitalFrameConst tpd_a_q, tpd_b_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;         // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;           // the inputs after the first are bound to the wait record
};

// VitalXNOR2 (2-input XNOR gate).
class Ieee_vital_primitives::G7R {
 public:
  G7R();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, const unsigned char* tpd_a_q,
           const unsigned char* tpd_b_q, const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 ab_schd, bb_schd, ai_schd, bi_schd, newvalue, glitch_data, new_schd, dly, glch;
  unsigned char scratch[2];
  const unsigned char* resultTemp;  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;      // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b;
  VitalFrameConst tpd_a_q, tpd_b_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;         // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;           // the inputs after the first are bound to the wait record
};

// VitalAND3 (3-input AND gate).
class Ieee_vital_primitives::G8a {
 public:
  G8a();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, Zelk__s1* c, int32_t cFirst,
           int32_t cSecond, const unsigned char* tpd_a_q, const unsigned char* tpd_b_q, const unsigned char* tpd_c_q,
           const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 a_schd, b_schd, c_schd, newvalue, glitch_data, new_schd, dly, glch;
  unsigned char scratch[2];
  const unsigned char* resultTemp[2];  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;         // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b, c;
  VitalFrameConst tpd_a_q, tpd_b_q, tpd_c_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;                  // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;                    // the inputs after the first are bound to the wait record
};

// VitalOR3 (3-input OR gate).
class Ieee_vital_primitives::G8v {
 public:
  G8v();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, Zelk__s1* c, int32_t cFirst,
           int32_t cSecond, const unsigned char* tpd_a_q, const unsigned char* tpd_b_q, const unsigned char* tpd_c_q,
           const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 a_schd, b_schd, c_schd, newvalue, glitch_data, new_schd, dly, glch;
  unsigned char scratch[2];
  const unsigned char* resultTemp[2];  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;         // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b, c;
  VitalFrameConst tpd_a_q, tpd_b_q, tpd_c_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;                  // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;                    // the inputs after the first are bound to the wait record
};

// VitalNAND3 (3-input NAND gate).
class Ieee_vital_primitives::G98 {
 public:
  G98();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, Zelk__s1* c, int32_t cFirst,
           int32_t cSecond, const unsigned char* tpd_a_q, const unsigned char* tpd_b_q, const unsigned char* tpd_c_q,
           const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 a_schd, b_schd, c_schd, newvalue, glitch_data, new_schd, dly, glch;
  unsigned char scratch[2];
  const unsigned char* resultTemp[2];  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;         // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b, c;
  VitalFrameConst tpd_a_q, tpd_b_q, tpd_c_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;                  // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;                    // the inputs after the first are bound to the wait record
};

// VitalNOR3 (3-input NOR gate).
class Ieee_vital_primitives::G9t {
 public:
  G9t();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, Zelk__s1* c, int32_t cFirst,
           int32_t cSecond, const unsigned char* tpd_a_q, const unsigned char* tpd_b_q, const unsigned char* tpd_c_q,
           const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 a_schd, b_schd, c_schd, newvalue, glitch_data, new_schd, dly, glch;
  unsigned char scratch[2];
  const unsigned char* resultTemp[2];  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;         // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b, c;
  VitalFrameConst tpd_a_q, tpd_b_q, tpd_c_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;                  // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;                    // the inputs after the first are bound to the wait record
};

// VitalXOR3 (3-input XOR gate).
class Ieee_vital_primitives::G8P {
 public:
  G8P();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, Zelk__s1* c, int32_t cFirst,
           int32_t cSecond, const unsigned char* tpd_a_q, const unsigned char* tpd_b_q, const unsigned char* tpd_c_q,
           const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 ab_schd, bb_schd, cb_schd, ai_schd, bi_schd, ci_schd, newvalue, glitch_data, new_schd, dly, glch;
  unsigned char scratch[2];
  const unsigned char* resultTemp;  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;      // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b, c;
  VitalFrameConst tpd_a_q, tpd_b_q, tpd_c_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;                  // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;                    // the inputs after the first are bound to the wait record
};

// VitalXNOR3 (3-input XNOR gate).
class Ieee_vital_primitives::G9M {
 public:
  G9M();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, Zelk__s1* c, int32_t cFirst,
           int32_t cSecond, const unsigned char* tpd_a_q, const unsigned char* tpd_b_q, const unsigned char* tpd_c_q,
           const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 ab_schd, bb_schd, cb_schd, ai_schd, bi_schd, ci_schd, newvalue, glitch_data, new_schd, dly, glch;
  unsigned char scratch[3];
  const unsigned char* resultTemp;  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;      // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b, c;
  VitalFrameConst tpd_a_q, tpd_b_q, tpd_c_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;                  // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;                    // the inputs after the first are bound to the wait record
};

// VitalAND4 (4-input AND gate).
class Ieee_vital_primitives::Gaa {
 public:
  Gaa();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, Zelk__s1* c, int32_t cFirst,
           int32_t cSecond, Zelk__s1* d, int32_t dFirst, int32_t dSecond, const unsigned char* tpd_a_q,
           const unsigned char* tpd_b_q, const unsigned char* tpd_c_q, const unsigned char* tpd_d_q,
           const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 a_schd, b_schd, c_schd, d_schd, newvalue, glitch_data, new_schd, dly, glch;
  unsigned char scratch[3];
  const unsigned char* resultTemp[3];  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;         // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b, c, d;
  VitalFrameConst tpd_a_q, tpd_b_q, tpd_c_q, tpd_d_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;                           // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;                             // the inputs after the first are bound to the wait record
};

// VitalOR4 (4-input OR gate).
class Ieee_vital_primitives::Gaz {
 public:
  Gaz();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, Zelk__s1* c, int32_t cFirst,
           int32_t cSecond, Zelk__s1* d, int32_t dFirst, int32_t dSecond, const unsigned char* tpd_a_q,
           const unsigned char* tpd_b_q, const unsigned char* tpd_c_q, const unsigned char* tpd_d_q,
           const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 a_schd, b_schd, c_schd, d_schd, newvalue, glitch_data, new_schd, dly, glch;
  unsigned char scratch[3];
  const unsigned char* resultTemp[3];  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;         // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b, c, d;
  VitalFrameConst tpd_a_q, tpd_b_q, tpd_c_q, tpd_d_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;                           // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;                             // the inputs after the first are bound to the wait record
};

// VitalNAND4 (4-input NAND gate).
class Ieee_vital_primitives::Gbk {
 public:
  Gbk();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, Zelk__s1* c, int32_t cFirst,
           int32_t cSecond, Zelk__s1* d, int32_t dFirst, int32_t dSecond, const unsigned char* tpd_a_q,
           const unsigned char* tpd_b_q, const unsigned char* tpd_c_q, const unsigned char* tpd_d_q,
           const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 a_schd, b_schd, c_schd, d_schd, newvalue, glitch_data, new_schd, dly, glch;
  unsigned char scratch[3];
  const unsigned char* resultTemp[3];  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;         // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b, c, d;
  VitalFrameConst tpd_a_q, tpd_b_q, tpd_c_q, tpd_d_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;                           // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;                             // the inputs after the first are bound to the wait record
};

// VitalNOR4 (4-input NOR gate).
class Ieee_vital_primitives::GbJ {
 public:
  GbJ();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, Zelk__s1* c, int32_t cFirst,
           int32_t cSecond, Zelk__s1* d, int32_t dFirst, int32_t dSecond, const unsigned char* tpd_a_q,
           const unsigned char* tpd_b_q, const unsigned char* tpd_c_q, const unsigned char* tpd_d_q,
           const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 a_schd, b_schd, c_schd, d_schd, newvalue, glitch_data, new_schd, dly, glch;
  unsigned char scratch[3];
  const unsigned char* resultTemp[3];  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;         // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b, c, d;
  VitalFrameConst tpd_a_q, tpd_b_q, tpd_c_q, tpd_d_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;                           // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;                             // the inputs after the first are bound to the wait record
};

// VitalXOR4 (4-input XOR gate).
class Ieee_vital_primitives::GaX {
 public:
  GaX();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, Zelk__s1* c, int32_t cFirst,
           int32_t cSecond, Zelk__s1* d, int32_t dFirst, int32_t dSecond, const unsigned char* tpd_a_q,
           const unsigned char* tpd_b_q, const unsigned char* tpd_c_q, const unsigned char* tpd_d_q,
           const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 ab_schd, bb_schd, cb_schd, db_schd, ai_schd, bi_schd, ci_schd, di_schd, newvalue, glitch_data, new_schd, dly,
      glch;
  unsigned char scratch[3];
  const unsigned char* resultTemp;  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;      // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b, c, d;
  VitalFrameConst tpd_a_q, tpd_b_q, tpd_c_q, tpd_d_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;                           // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;                             // the inputs after the first are bound to the wait record
};

// VitalXNOR4 (4-input XNOR gate).
class Ieee_vital_primitives::Gc7 {
 public:
  Gc7();
  void set(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond, Zelk__s2* qDriver, Zelk__s1* a,
           int32_t aFirst, int32_t aSecond, Zelk__s1* b, int32_t bFirst, int32_t bSecond, Zelk__s1* c, int32_t cFirst,
           int32_t cSecond, Zelk__s1* d, int32_t dFirst, int32_t dSecond, const unsigned char* tpd_a_q,
           const unsigned char* tpd_b_q, const unsigned char* tpd_c_q, const unsigned char* tpd_d_q,
           const unsigned char* ResultMap);
  int32_t execute();

  unsigned char firstCall;  // 1 until the first set has built the locals
  int32_t resumeState;      // 1: suspended in the zero-delay loop, 2: in the timed loop
  Zelk__s7* process;        // the calling process, as bound by the last set
  Zelk__s4 ab_schd, bb_schd, cb_schd, db_schd, ai_schd, bi_schd, ci_schd, di_schd, newvalue, glitch_data, new_schd, dly,
      glch;
  unsigned char scratch[4];
  const unsigned char* resultTemp;  // a schedule operator's result (transient memory)
  ZelkConstraints* nameBounds;      // bounds of the output name "q"
  VitalFrameOut q;
  VitalFrameIn a, b, c, d;
  VitalFrameConst tpd_a_q, tpd_b_q, tpd_c_q, tpd_d_q;  // VitalDelayType01: tr01, tr10
  VitalFrameConst ResultMap;                           // VitalResultMapType, indexed by 'U' 'X' '0' '1'
  unsigned char waitBound;                             // the inputs after the first are bound to the wait record
};
