// VITAL_Primitives frames: the two-input gates.
#include "ieee/vital_primitives_frames_gates.h"

using namespace vital_frames;

// ---- VitalAND2 ---------------------------------------------------------------------------------

Ieee_vital_primitives::G6A::G6A()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch(0),
      resultTemp(nullptr),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::G6A::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, const unsigned char* tpd_a_q_,
                                     const unsigned char* tpd_b_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(a_schd, "a_schd", &P.SchedType);
  buildLocal(b_schd, "b_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::G6A::execute() {
  return gateExecute(
      *this, "VitalAND2", {&a, &b}, {&tpd_a_q, &tpd_b_q}, {{0, &a_schd, false}, {1, &b_schd, false}},
      [this] { return prim().G2Q(level(a), level(b), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch = L.G10(level(a), level(b));
        byteOf(newvalue) = scratch;
        resultTemp = P.F14y(a_schd.value(), b_schd.value());
        copySched(new_schd, resultTemp);
      });
}

// ---- VitalOR2 ----------------------------------------------------------------------------------

Ieee_vital_primitives::G6Q::G6Q()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch(0),
      resultTemp(nullptr),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::G6Q::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, const unsigned char* tpd_a_q_,
                                     const unsigned char* tpd_b_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(a_schd, "a_schd", &P.SchedType);
  buildLocal(b_schd, "b_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::G6Q::execute() {
  return gateExecute(
      *this, "VitalOR2", {&a, &b}, {&tpd_a_q, &tpd_b_q}, {{0, &a_schd, false}, {1, &b_schd, false}},
      [this] { return prim().G30(level(a), level(b), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch = L.G1g(level(a), level(b));
        byteOf(newvalue) = scratch;
        resultTemp = P.F15m(a_schd.value(), b_schd.value());
        copySched(new_schd, resultTemp);
      });
}

// ---- VitalNAND2 --------------------------------------------------------------------------------

Ieee_vital_primitives::G7k::G7k()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch(0),
      resultTemp(nullptr),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::G7k::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, const unsigned char* tpd_a_q_,
                                     const unsigned char* tpd_b_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(a_schd, "a_schd", &P.SchedType);
  buildLocal(b_schd, "b_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::G7k::execute() {
  return gateExecute(
      *this, "VitalNAND2", {&a, &b}, {&tpd_a_q, &tpd_b_q}, {{0, &a_schd, true}, {1, &b_schd, true}},
      [this] { return prim().G3k(level(a), level(b), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch = L.G18(level(a), level(b));
        byteOf(newvalue) = scratch;
        resultTemp = P.F16a(a_schd.value(), b_schd.value());
        copySched(new_schd, resultTemp);
      });
}

// ---- VitalNOR2 ---------------------------------------------------------------------------------

Ieee_vital_primitives::G7B::G7B()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch(0),
      resultTemp(nullptr),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::G7B::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, const unsigned char* tpd_a_q_,
                                     const unsigned char* tpd_b_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(a_schd, "a_schd", &P.SchedType);
  buildLocal(b_schd, "b_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::G7B::execute() {
  return gateExecute(
      *this, "VitalNOR2", {&a, &b}, {&tpd_a_q, &tpd_b_q}, {{0, &a_schd, true}, {1, &b_schd, true}},
      [this] { return prim().G3w(level(a), level(b), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch = L.G1q(level(a), level(b));
        byteOf(newvalue) = scratch;
        resultTemp = P.F16Z(a_schd.value(), b_schd.value());
        copySched(new_schd, resultTemp);
      });
}

// ---- VitalXOR2 ---------------------------------------------------------------------------------

Ieee_vital_primitives::G75::G75()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch(0),
      resultTemp(nullptr),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::G75::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, const unsigned char* tpd_a_q_,
                                     const unsigned char* tpd_b_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(ab_schd, "ab_schd", &P.SchedType);
  buildLocal(bb_schd, "bb_schd", &P.SchedType);
  buildLocal(ai_schd, "ai_schd", &P.SchedType);
  buildLocal(bi_schd, "bi_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::G75::execute() {
  return gateExecute(
      *this, "VitalXOR2", {&a, &b}, {&tpd_a_q, &tpd_b_q},
      {{0, &ab_schd, false}, {0, &ai_schd, true}, {1, &bb_schd, false}, {1, &bi_schd, true}},
      [this] { return prim().G3a(level(a), level(b), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch = L.G1y(level(a), level(b));
        byteOf(newvalue) = scratch;
        resultTemp = P.F17S(ab_schd.value(), ai_schd.value(), bb_schd.value(), bi_schd.value());
        copySched(new_schd, resultTemp);
      });
}

// ---- VitalXNOR2 --------------------------------------------------------------------------------

Ieee_vital_primitives::G7R::G7R()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch{},
      resultTemp(nullptr),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::G7R::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, const unsigned char* tpd_a_q_,
                                     const unsigned char* tpd_b_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(ab_schd, "ab_schd", &P.SchedType);
  buildLocal(bb_schd, "bb_schd", &P.SchedType);
  buildLocal(ai_schd, "ai_schd", &P.SchedType);
  buildLocal(bi_schd, "bi_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::G7R::execute() {
  return gateExecute(
      *this, "VitalXNOR2", {&a, &b}, {&tpd_a_q, &tpd_b_q},
      {{0, &ab_schd, false}, {0, &ai_schd, true}, {1, &bb_schd, false}, {1, &bi_schd, true}},
      [this] { return prim().G3G(level(a), level(b), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1y(level(a), level(b));
        scratch[1] = L.G1M(scratch[0]);
        byteOf(newvalue) = scratch[1];
        resultTemp = P.F19r(ab_schd.value(), ai_schd.value(), bb_schd.value(), bi_schd.value());
        copySched(new_schd, resultTemp);
      });
}
