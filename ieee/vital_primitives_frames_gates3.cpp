// VITAL_Primitives frames: the three-input gates.
#include "ieee/vital_primitives_frames_gates.h"

using namespace vital_frames;

// ---- VitalAND3 ---------------------------------------------------------------------------------

Ieee_vital_primitives::G8a::G8a()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch{},
      resultTemp{},
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::G8a::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, Zelk__s1* c_, int32_t cFirst, int32_t cSecond,
                                     const unsigned char* tpd_a_q_, const unsigned char* tpd_b_q_,
                                     const unsigned char* tpd_c_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  c = {c_, cFirst, cSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  tpd_c_q.value = tpd_c_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(a_schd, "a_schd", &P.SchedType);
  buildLocal(b_schd, "b_schd", &P.SchedType);
  buildLocal(c_schd, "c_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  tpd_c_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::G8a::execute() {
  return gateExecute(
      *this, "VitalAND3", {&a, &b, &c}, {&tpd_a_q, &tpd_b_q, &tpd_c_q},
      {{0, &a_schd, false}, {1, &b_schd, false}, {2, &c_schd, false}},
      [this] { return prim().G3T(level(a), level(b), level(c), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G10(level(a), level(b));
        scratch[1] = L.G10(scratch[0], level(c));
        byteOf(newvalue) = scratch[1];
        resultTemp[0] = P.F14y(a_schd.value(), b_schd.value());
        resultTemp[1] = P.F14y(resultTemp[0], c_schd.value());
        copySched(new_schd, resultTemp[1]);
      });
}

// ---- VitalOR3 ----------------------------------------------------------------------------------

Ieee_vital_primitives::G8v::G8v()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch{},
      resultTemp{},
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::G8v::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, Zelk__s1* c_, int32_t cFirst, int32_t cSecond,
                                     const unsigned char* tpd_a_q_, const unsigned char* tpd_b_q_,
                                     const unsigned char* tpd_c_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  c = {c_, cFirst, cSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  tpd_c_q.value = tpd_c_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(a_schd, "a_schd", &P.SchedType);
  buildLocal(b_schd, "b_schd", &P.SchedType);
  buildLocal(c_schd, "c_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  tpd_c_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::G8v::execute() {
  return gateExecute(
      *this, "VitalOR3", {&a, &b, &c}, {&tpd_a_q, &tpd_b_q, &tpd_c_q},
      {{0, &a_schd, false}, {1, &b_schd, false}, {2, &c_schd, false}},
      [this] { return prim().G45(level(a), level(b), level(c), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1g(level(a), level(b));
        scratch[1] = L.G1g(scratch[0], level(c));
        byteOf(newvalue) = scratch[1];
        resultTemp[0] = P.F15m(a_schd.value(), b_schd.value());
        resultTemp[1] = P.F15m(resultTemp[0], c_schd.value());
        copySched(new_schd, resultTemp[1]);
      });
}

// ---- VitalNAND3 --------------------------------------------------------------------------------

Ieee_vital_primitives::G98::G98()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch{},
      resultTemp{},
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::G98::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, Zelk__s1* c_, int32_t cFirst, int32_t cSecond,
                                     const unsigned char* tpd_a_q_, const unsigned char* tpd_b_q_,
                                     const unsigned char* tpd_c_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  c = {c_, cFirst, cSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  tpd_c_q.value = tpd_c_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(a_schd, "a_schd", &P.SchedType);
  buildLocal(b_schd, "b_schd", &P.SchedType);
  buildLocal(c_schd, "c_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  tpd_c_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::G98::execute() {
  return gateExecute(
      *this, "VitalNAND3", {&a, &b, &c}, {&tpd_a_q, &tpd_b_q, &tpd_c_q},
      {{0, &a_schd, true}, {1, &b_schd, true}, {2, &c_schd, true}},
      [this] { return prim().G4v(level(a), level(b), level(c), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G10(level(a), level(b));
        scratch[1] = L.G18(scratch[0], level(c));
        byteOf(newvalue) = scratch[1];
        resultTemp[0] = P.F14y(a_schd.value(), b_schd.value());
        resultTemp[1] = P.F16a(resultTemp[0], c_schd.value());
        copySched(new_schd, resultTemp[1]);
      });
}

// ---- VitalNOR3 ---------------------------------------------------------------------------------

Ieee_vital_primitives::G9t::G9t()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch{},
      resultTemp{},
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::G9t::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, Zelk__s1* c_, int32_t cFirst, int32_t cSecond,
                                     const unsigned char* tpd_a_q_, const unsigned char* tpd_b_q_,
                                     const unsigned char* tpd_c_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  c = {c_, cFirst, cSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  tpd_c_q.value = tpd_c_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(a_schd, "a_schd", &P.SchedType);
  buildLocal(b_schd, "b_schd", &P.SchedType);
  buildLocal(c_schd, "c_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  tpd_c_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::G9t::execute() {
  return gateExecute(
      *this, "VitalNOR3", {&a, &b, &c}, {&tpd_a_q, &tpd_b_q, &tpd_c_q},
      {{0, &a_schd, true}, {1, &b_schd, true}, {2, &c_schd, true}},
      [this] { return prim().G4H(level(a), level(b), level(c), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1g(level(a), level(b));
        scratch[1] = L.G1q(scratch[0], level(c));
        byteOf(newvalue) = scratch[1];
        resultTemp[0] = P.F15m(a_schd.value(), b_schd.value());
        resultTemp[1] = P.F16Z(resultTemp[0], c_schd.value());
        copySched(new_schd, resultTemp[1]);
      });
}

// ---- VitalXOR3 ---------------------------------------------------------------------------------

Ieee_vital_primitives::G8P::G8P()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch{},
      resultTemp(nullptr),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::G8P::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, Zelk__s1* c_, int32_t cFirst, int32_t cSecond,
                                     const unsigned char* tpd_a_q_, const unsigned char* tpd_b_q_,
                                     const unsigned char* tpd_c_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  c = {c_, cFirst, cSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  tpd_c_q.value = tpd_c_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(ab_schd, "ab_schd", &P.SchedType);
  buildLocal(bb_schd, "bb_schd", &P.SchedType);
  buildLocal(cb_schd, "cb_schd", &P.SchedType);
  buildLocal(ai_schd, "ai_schd", &P.SchedType);
  buildLocal(bi_schd, "bi_schd", &P.SchedType);
  buildLocal(ci_schd, "ci_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  tpd_c_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::G8P::execute() {
  return gateExecute(
      *this, "VitalXOR3", {&a, &b, &c}, {&tpd_a_q, &tpd_b_q, &tpd_c_q},
      {{0, &ab_schd, false},
       {0, &ai_schd, true},
       {1, &bb_schd, false},
       {1, &bi_schd, true},
       {2, &cb_schd, false},
       {2, &ci_schd, true}},
      [this] { return prim().G4h(level(a), level(b), level(c), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1y(level(a), level(b));
        scratch[1] = L.G1y(scratch[0], level(c));
        byteOf(newvalue) = scratch[1];
        resultTemp = P.F1b3(ab_schd.value(), ai_schd.value(), bb_schd.value(), bi_schd.value(), cb_schd.value(),
                            ci_schd.value());
        copySched(new_schd, resultTemp);
      });
}

// ---- VitalXNOR3 --------------------------------------------------------------------------------

Ieee_vital_primitives::G9M::G9M()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch{},
      resultTemp(nullptr),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::G9M::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, Zelk__s1* c_, int32_t cFirst, int32_t cSecond,
                                     const unsigned char* tpd_a_q_, const unsigned char* tpd_b_q_,
                                     const unsigned char* tpd_c_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  c = {c_, cFirst, cSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  tpd_c_q.value = tpd_c_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(ab_schd, "ab_schd", &P.SchedType);
  buildLocal(bb_schd, "bb_schd", &P.SchedType);
  buildLocal(cb_schd, "cb_schd", &P.SchedType);
  buildLocal(ai_schd, "ai_schd", &P.SchedType);
  buildLocal(bi_schd, "bi_schd", &P.SchedType);
  buildLocal(ci_schd, "ci_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  tpd_c_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::G9M::execute() {
  return gateExecute(
      *this, "VitalXNOR3", {&a, &b, &c}, {&tpd_a_q, &tpd_b_q, &tpd_c_q},
      {{0, &ab_schd, false},
       {0, &ai_schd, true},
       {1, &bb_schd, false},
       {1, &bi_schd, true},
       {2, &cb_schd, false},
       {2, &ci_schd, true}},
      [this] { return prim().G4U(level(a), level(b), level(c), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1y(level(a), level(b));
        scratch[1] = L.G1y(scratch[0], level(c));
        scratch[2] = L.G1M(scratch[1]);
        byteOf(newvalue) = scratch[2];
        resultTemp = P.F1bD(ab_schd.value(), ai_schd.value(), bb_schd.value(), bi_schd.value(), cb_schd.value(),
                            ci_schd.value());
        copySched(new_schd, resultTemp);
      });
}
