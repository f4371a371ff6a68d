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
  if (firstCall) return notBound("VitalAND3");
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // Zero-delay loop only when every delay is VitalZeroDelay01 (compared left to right).
    scratch[0] = isZeroDelay01(tpd_a_q.value) && isZeroDelay01(tpd_b_q.value);
    scratch[1] = scratch[0] && isZeroDelay01(tpd_c_q.value);
    point = scratch[1] ? 1 : 2;
    if (point == 2) {
      // The paths' schedules start from the inputs' initial edges.
      P.FJ5(process, a_schd.value(), initialEdge(level(a)), tpd_a_q.value);
      P.FJ5(process, b_schd.value(), initialEdge(level(b)), tpd_b_q.value);
      P.FJ5(process, c_schd.value(), initialEdge(level(c)), tpd_c_q.value);
    }
  }
  if (point == 1) {
    scratch[0] = P.G3T(level(a), level(b), level(c), ResultMap.value);
    assignNow(q, scratch[0]);
    return suspend(resumeState, 1, waitBound, {waitOn(a), waitOn(b), waitOn(c)});
  }
  // Path schedules from this activation's edges.
  scratch[0] = getEdge(a);
  P.FJ5(process, a_schd.value(), scratch[0], tpd_a_q.value);
  scratch[0] = getEdge(b);
  P.FJ5(process, b_schd.value(), scratch[0], tpd_b_q.value);
  scratch[0] = getEdge(c);
  P.FJ5(process, c_schd.value(), scratch[0], tpd_c_q.value);
  scratch[0] = L.G10(level(a), level(b));
  scratch[1] = L.G10(scratch[0], level(c));
  byteOf(newvalue) = scratch[1];
  resultTemp[0] = P.F14y(a_schd.value(), b_schd.value());
  resultTemp[1] = P.F14y(resultTemp[0], c_schd.value());
  copySched(new_schd, resultTemp[1]);
  getSchedDelay(process, scratch[0], glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(a), waitOn(b), waitOn(c)});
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
  if (firstCall) return notBound("VitalOR3");
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // Zero-delay loop only when every delay is VitalZeroDelay01 (compared left to right).
    scratch[0] = isZeroDelay01(tpd_a_q.value) && isZeroDelay01(tpd_b_q.value);
    scratch[1] = scratch[0] && isZeroDelay01(tpd_c_q.value);
    point = scratch[1] ? 1 : 2;
    if (point == 2) {
      // The paths' schedules start from the inputs' initial edges.
      P.FJ5(process, a_schd.value(), initialEdge(level(a)), tpd_a_q.value);
      P.FJ5(process, b_schd.value(), initialEdge(level(b)), tpd_b_q.value);
      P.FJ5(process, c_schd.value(), initialEdge(level(c)), tpd_c_q.value);
    }
  }
  if (point == 1) {
    scratch[0] = P.G45(level(a), level(b), level(c), ResultMap.value);
    assignNow(q, scratch[0]);
    return suspend(resumeState, 1, waitBound, {waitOn(a), waitOn(b), waitOn(c)});
  }
  // Path schedules from this activation's edges.
  scratch[0] = getEdge(a);
  P.FJ5(process, a_schd.value(), scratch[0], tpd_a_q.value);
  scratch[0] = getEdge(b);
  P.FJ5(process, b_schd.value(), scratch[0], tpd_b_q.value);
  scratch[0] = getEdge(c);
  P.FJ5(process, c_schd.value(), scratch[0], tpd_c_q.value);
  scratch[0] = L.G1g(level(a), level(b));
  scratch[1] = L.G1g(scratch[0], level(c));
  byteOf(newvalue) = scratch[1];
  resultTemp[0] = P.F15m(a_schd.value(), b_schd.value());
  resultTemp[1] = P.F15m(resultTemp[0], c_schd.value());
  copySched(new_schd, resultTemp[1]);
  getSchedDelay(process, scratch[0], glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(a), waitOn(b), waitOn(c)});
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
  if (firstCall) return notBound("VitalNAND3");
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // Zero-delay loop only when every delay is VitalZeroDelay01 (compared left to right).
    scratch[0] = isZeroDelay01(tpd_a_q.value) && isZeroDelay01(tpd_b_q.value);
    scratch[1] = scratch[0] && isZeroDelay01(tpd_c_q.value);
    point = scratch[1] ? 1 : 2;
    if (point == 2) {
      // The paths' schedules start from the inputs' initial edges.
      P.FMP(process, a_schd.value(), initialEdge(level(a)), tpd_a_q.value);
      P.FMP(process, b_schd.value(), initialEdge(level(b)), tpd_b_q.value);
      P.FMP(process, c_schd.value(), initialEdge(level(c)), tpd_c_q.value);
    }
  }
  if (point == 1) {
    scratch[0] = P.G4v(level(a), level(b), level(c), ResultMap.value);
    assignNow(q, scratch[0]);
    return suspend(resumeState, 1, waitBound, {waitOn(a), waitOn(b), waitOn(c)});
  }
  // Path schedules from this activation's edges.
  scratch[0] = getEdge(a);
  P.FMP(process, a_schd.value(), scratch[0], tpd_a_q.value);
  scratch[0] = getEdge(b);
  P.FMP(process, b_schd.value(), scratch[0], tpd_b_q.value);
  scratch[0] = getEdge(c);
  P.FMP(process, c_schd.value(), scratch[0], tpd_c_q.value);
  scratch[0] = L.G10(level(a), level(b));
  scratch[1] = L.G18(scratch[0], level(c));
  byteOf(newvalue) = scratch[1];
  resultTemp[0] = P.F14y(a_schd.value(), b_schd.value());
  resultTemp[1] = P.F16a(resultTemp[0], c_schd.value());
  copySched(new_schd, resultTemp[1]);
  getSchedDelay(process, scratch[0], glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(a), waitOn(b), waitOn(c)});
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
  if (firstCall) return notBound("VitalNOR3");
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // Zero-delay loop only when every delay is VitalZeroDelay01 (compared left to right).
    scratch[0] = isZeroDelay01(tpd_a_q.value) && isZeroDelay01(tpd_b_q.value);
    scratch[1] = scratch[0] && isZeroDelay01(tpd_c_q.value);
    point = scratch[1] ? 1 : 2;
    if (point == 2) {
      // The paths' schedules start from the inputs' initial edges.
      P.FMP(process, a_schd.value(), initialEdge(level(a)), tpd_a_q.value);
      P.FMP(process, b_schd.value(), initialEdge(level(b)), tpd_b_q.value);
      P.FMP(process, c_schd.value(), initialEdge(level(c)), tpd_c_q.value);
    }
  }
  if (point == 1) {
    scratch[0] = P.G4H(level(a), level(b), level(c), ResultMap.value);
    assignNow(q, scratch[0]);
    return suspend(resumeState, 1, waitBound, {waitOn(a), waitOn(b), waitOn(c)});
  }
  // Path schedules from this activation's edges.
  scratch[0] = getEdge(a);
  P.FMP(process, a_schd.value(), scratch[0], tpd_a_q.value);
  scratch[0] = getEdge(b);
  P.FMP(process, b_schd.value(), scratch[0], tpd_b_q.value);
  scratch[0] = getEdge(c);
  P.FMP(process, c_schd.value(), scratch[0], tpd_c_q.value);
  scratch[0] = L.G1g(level(a), level(b));
  scratch[1] = L.G1q(scratch[0], level(c));
  byteOf(newvalue) = scratch[1];
  resultTemp[0] = P.F15m(a_schd.value(), b_schd.value());
  resultTemp[1] = P.F16Z(resultTemp[0], c_schd.value());
  copySched(new_schd, resultTemp[1]);
  getSchedDelay(process, scratch[0], glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(a), waitOn(b), waitOn(c)});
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
  if (firstCall) return notBound("VitalXOR3");
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // Zero-delay loop only when every delay is VitalZeroDelay01 (compared left to right).
    scratch[0] = isZeroDelay01(tpd_a_q.value) && isZeroDelay01(tpd_b_q.value);
    scratch[1] = scratch[0] && isZeroDelay01(tpd_c_q.value);
    point = scratch[1] ? 1 : 2;
    if (point == 2) {
      // The paths' schedules start from the inputs' initial edges.
      P.FJ5(process, ab_schd.value(), initialEdge(level(a)), tpd_a_q.value);
      P.FMP(process, ai_schd.value(), initialEdge(level(a)), tpd_a_q.value);
      P.FJ5(process, bb_schd.value(), initialEdge(level(b)), tpd_b_q.value);
      P.FMP(process, bi_schd.value(), initialEdge(level(b)), tpd_b_q.value);
      P.FJ5(process, cb_schd.value(), initialEdge(level(c)), tpd_c_q.value);
      P.FMP(process, ci_schd.value(), initialEdge(level(c)), tpd_c_q.value);
    }
  }
  if (point == 1) {
    scratch[0] = P.G4h(level(a), level(b), level(c), ResultMap.value);
    assignNow(q, scratch[0]);
    return suspend(resumeState, 1, waitBound, {waitOn(a), waitOn(b), waitOn(c)});
  }
  // Path schedules from this activation's edges.
  scratch[0] = getEdge(a);
  P.FJ5(process, ab_schd.value(), scratch[0], tpd_a_q.value);
  scratch[0] = getEdge(a);
  P.FMP(process, ai_schd.value(), scratch[0], tpd_a_q.value);
  scratch[0] = getEdge(b);
  P.FJ5(process, bb_schd.value(), scratch[0], tpd_b_q.value);
  scratch[0] = getEdge(b);
  P.FMP(process, bi_schd.value(), scratch[0], tpd_b_q.value);
  scratch[0] = getEdge(c);
  P.FJ5(process, cb_schd.value(), scratch[0], tpd_c_q.value);
  scratch[0] = getEdge(c);
  P.FMP(process, ci_schd.value(), scratch[0], tpd_c_q.value);
  scratch[0] = L.G1y(level(a), level(b));
  scratch[1] = L.G1y(scratch[0], level(c));
  byteOf(newvalue) = scratch[1];
  resultTemp =
      P.F1b3(ab_schd.value(), ai_schd.value(), bb_schd.value(), bi_schd.value(), cb_schd.value(), ci_schd.value());
  copySched(new_schd, resultTemp);
  getSchedDelay(process, scratch[0], glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(a), waitOn(b), waitOn(c)});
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
  if (firstCall) return notBound("VitalXNOR3");
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // Zero-delay loop only when every delay is VitalZeroDelay01 (compared left to right).
    scratch[0] = isZeroDelay01(tpd_a_q.value) && isZeroDelay01(tpd_b_q.value);
    scratch[1] = scratch[0] && isZeroDelay01(tpd_c_q.value);
    point = scratch[1] ? 1 : 2;
    if (point == 2) {
      // The paths' schedules start from the inputs' initial edges.
      P.FJ5(process, ab_schd.value(), initialEdge(level(a)), tpd_a_q.value);
      P.FMP(process, ai_schd.value(), initialEdge(level(a)), tpd_a_q.value);
      P.FJ5(process, bb_schd.value(), initialEdge(level(b)), tpd_b_q.value);
      P.FMP(process, bi_schd.value(), initialEdge(level(b)), tpd_b_q.value);
      P.FJ5(process, cb_schd.value(), initialEdge(level(c)), tpd_c_q.value);
      P.FMP(process, ci_schd.value(), initialEdge(level(c)), tpd_c_q.value);
    }
  }
  if (point == 1) {
    scratch[0] = P.G4U(level(a), level(b), level(c), ResultMap.value);
    assignNow(q, scratch[0]);
    return suspend(resumeState, 1, waitBound, {waitOn(a), waitOn(b), waitOn(c)});
  }
  // Path schedules from this activation's edges.
  scratch[0] = getEdge(a);
  P.FJ5(process, ab_schd.value(), scratch[0], tpd_a_q.value);
  scratch[0] = getEdge(a);
  P.FMP(process, ai_schd.value(), scratch[0], tpd_a_q.value);
  scratch[0] = getEdge(b);
  P.FJ5(process, bb_schd.value(), scratch[0], tpd_b_q.value);
  scratch[0] = getEdge(b);
  P.FMP(process, bi_schd.value(), scratch[0], tpd_b_q.value);
  scratch[0] = getEdge(c);
  P.FJ5(process, cb_schd.value(), scratch[0], tpd_c_q.value);
  scratch[0] = getEdge(c);
  P.FMP(process, ci_schd.value(), scratch[0], tpd_c_q.value);
  scratch[0] = L.G1y(level(a), level(b));
  scratch[1] = L.G1y(scratch[0], level(c));
  scratch[2] = L.G1M(scratch[1]);
  byteOf(newvalue) = scratch[2];
  resultTemp =
      P.F1bD(ab_schd.value(), ai_schd.value(), bb_schd.value(), bi_schd.value(), cb_schd.value(), ci_schd.value());
  copySched(new_schd, resultTemp);
  getSchedDelay(process, scratch[0], glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(a), waitOn(b), waitOn(c)});
}
