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
  if (firstCall) return notBound("VitalAND2");
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // Zero-delay loop only when every delay is VitalZeroDelay01 (compared left to right).
    scratch = isZeroDelay01(tpd_a_q.value) && isZeroDelay01(tpd_b_q.value);
    point = scratch ? 1 : 2;
    if (point == 2) {
      // The paths' schedules start from the inputs' initial edges.
      P.FJ5(process, a_schd.value(), initialEdge(level(a)), tpd_a_q.value);
      P.FJ5(process, b_schd.value(), initialEdge(level(b)), tpd_b_q.value);
    }
  }
  if (point == 1) {
    scratch = P.G2Q(level(a), level(b), ResultMap.value);
    assignNow(q, scratch);
    return suspend(resumeState, 1, waitBound, {waitOn(a), waitOn(b)});
  }
  // Path schedules from this activation's edges.
  scratch = getEdge(a);
  P.FJ5(process, a_schd.value(), scratch, tpd_a_q.value);
  scratch = getEdge(b);
  P.FJ5(process, b_schd.value(), scratch, tpd_b_q.value);
  scratch = L.G10(level(a), level(b));
  byteOf(newvalue) = scratch;
  resultTemp = P.F14y(a_schd.value(), b_schd.value());
  copySched(new_schd, resultTemp);
  getSchedDelay(process, scratch, glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(a), waitOn(b)});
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
  if (firstCall) return notBound("VitalOR2");
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // Zero-delay loop only when every delay is VitalZeroDelay01 (compared left to right).
    scratch = isZeroDelay01(tpd_a_q.value) && isZeroDelay01(tpd_b_q.value);
    point = scratch ? 1 : 2;
    if (point == 2) {
      // The paths' schedules start from the inputs' initial edges.
      P.FJ5(process, a_schd.value(), initialEdge(level(a)), tpd_a_q.value);
      P.FJ5(process, b_schd.value(), initialEdge(level(b)), tpd_b_q.value);
    }
  }
  if (point == 1) {
    scratch = P.G30(level(a), level(b), ResultMap.value);
    assignNow(q, scratch);
    return suspend(resumeState, 1, waitBound, {waitOn(a), waitOn(b)});
  }
  // Path schedules from this activation's edges.
  scratch = getEdge(a);
  P.FJ5(process, a_schd.value(), scratch, tpd_a_q.value);
  scratch = getEdge(b);
  P.FJ5(process, b_schd.value(), scratch, tpd_b_q.value);
  scratch = L.G1g(level(a), level(b));
  byteOf(newvalue) = scratch;
  resultTemp = P.F15m(a_schd.value(), b_schd.value());
  copySched(new_schd, resultTemp);
  getSchedDelay(process, scratch, glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(a), waitOn(b)});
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
  if (firstCall) return notBound("VitalNAND2");
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // Zero-delay loop only when every delay is VitalZeroDelay01 (compared left to right).
    scratch = isZeroDelay01(tpd_a_q.value) && isZeroDelay01(tpd_b_q.value);
    point = scratch ? 1 : 2;
    if (point == 2) {
      // The paths' schedules start from the inputs' initial edges.
      P.FMP(process, a_schd.value(), initialEdge(level(a)), tpd_a_q.value);
      P.FMP(process, b_schd.value(), initialEdge(level(b)), tpd_b_q.value);
    }
  }
  if (point == 1) {
    scratch = P.G3k(level(a), level(b), ResultMap.value);
    assignNow(q, scratch);
    return suspend(resumeState, 1, waitBound, {waitOn(a), waitOn(b)});
  }
  // Path schedules from this activation's edges.
  scratch = getEdge(a);
  P.FMP(process, a_schd.value(), scratch, tpd_a_q.value);
  scratch = getEdge(b);
  P.FMP(process, b_schd.value(), scratch, tpd_b_q.value);
  scratch = L.G18(level(a), level(b));
  byteOf(newvalue) = scratch;
  resultTemp = P.F16a(a_schd.value(), b_schd.value());
  copySched(new_schd, resultTemp);
  getSchedDelay(process, scratch, glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(a), waitOn(b)});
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
  if (firstCall) return notBound("VitalNOR2");
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // Zero-delay loop only when every delay is VitalZeroDelay01 (compared left to right).
    scratch = isZeroDelay01(tpd_a_q.value) && isZeroDelay01(tpd_b_q.value);
    point = scratch ? 1 : 2;
    if (point == 2) {
      // The paths' schedules start from the inputs' initial edges.
      P.FMP(process, a_schd.value(), initialEdge(level(a)), tpd_a_q.value);
      P.FMP(process, b_schd.value(), initialEdge(level(b)), tpd_b_q.value);
    }
  }
  if (point == 1) {
    scratch = P.G3w(level(a), level(b), ResultMap.value);
    assignNow(q, scratch);
    return suspend(resumeState, 1, waitBound, {waitOn(a), waitOn(b)});
  }
  // Path schedules from this activation's edges.
  scratch = getEdge(a);
  P.FMP(process, a_schd.value(), scratch, tpd_a_q.value);
  scratch = getEdge(b);
  P.FMP(process, b_schd.value(), scratch, tpd_b_q.value);
  scratch = L.G1q(level(a), level(b));
  byteOf(newvalue) = scratch;
  resultTemp = P.F16Z(a_schd.value(), b_schd.value());
  copySched(new_schd, resultTemp);
  getSchedDelay(process, scratch, glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(a), waitOn(b)});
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
  if (firstCall) return notBound("VitalXOR2");
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // Zero-delay loop only when every delay is VitalZeroDelay01 (compared left to right).
    scratch = isZeroDelay01(tpd_a_q.value) && isZeroDelay01(tpd_b_q.value);
    point = scratch ? 1 : 2;
    if (point == 2) {
      // The paths' schedules start from the inputs' initial edges.
      P.FJ5(process, ab_schd.value(), initialEdge(level(a)), tpd_a_q.value);
      P.FMP(process, ai_schd.value(), initialEdge(level(a)), tpd_a_q.value);
      P.FJ5(process, bb_schd.value(), initialEdge(level(b)), tpd_b_q.value);
      P.FMP(process, bi_schd.value(), initialEdge(level(b)), tpd_b_q.value);
    }
  }
  if (point == 1) {
    scratch = P.G3a(level(a), level(b), ResultMap.value);
    assignNow(q, scratch);
    return suspend(resumeState, 1, waitBound, {waitOn(a), waitOn(b)});
  }
  // Path schedules from this activation's edges.
  scratch = getEdge(a);
  P.FJ5(process, ab_schd.value(), scratch, tpd_a_q.value);
  scratch = getEdge(a);
  P.FMP(process, ai_schd.value(), scratch, tpd_a_q.value);
  scratch = getEdge(b);
  P.FJ5(process, bb_schd.value(), scratch, tpd_b_q.value);
  scratch = getEdge(b);
  P.FMP(process, bi_schd.value(), scratch, tpd_b_q.value);
  scratch = L.G1y(level(a), level(b));
  byteOf(newvalue) = scratch;
  resultTemp = P.F17S(ab_schd.value(), ai_schd.value(), bb_schd.value(), bi_schd.value());
  copySched(new_schd, resultTemp);
  getSchedDelay(process, scratch, glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(a), waitOn(b)});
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
  if (firstCall) return notBound("VitalXNOR2");
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // Zero-delay loop only when every delay is VitalZeroDelay01 (compared left to right).
    scratch[0] = isZeroDelay01(tpd_a_q.value) && isZeroDelay01(tpd_b_q.value);
    point = scratch[0] ? 1 : 2;
    if (point == 2) {
      // The paths' schedules start from the inputs' initial edges.
      P.FJ5(process, ab_schd.value(), initialEdge(level(a)), tpd_a_q.value);
      P.FMP(process, ai_schd.value(), initialEdge(level(a)), tpd_a_q.value);
      P.FJ5(process, bb_schd.value(), initialEdge(level(b)), tpd_b_q.value);
      P.FMP(process, bi_schd.value(), initialEdge(level(b)), tpd_b_q.value);
    }
  }
  if (point == 1) {
    scratch[0] = P.G3G(level(a), level(b), ResultMap.value);
    assignNow(q, scratch[0]);
    return suspend(resumeState, 1, waitBound, {waitOn(a), waitOn(b)});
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
  scratch[0] = L.G1y(level(a), level(b));
  scratch[1] = L.G1M(scratch[0]);
  byteOf(newvalue) = scratch[1];
  resultTemp = P.F19r(ab_schd.value(), ai_schd.value(), bb_schd.value(), bi_schd.value());
  copySched(new_schd, resultTemp);
  getSchedDelay(process, scratch[0], glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(a), waitOn(b)});
}
