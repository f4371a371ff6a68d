// VITAL_Primitives frames: the four-input gates.
#include "ieee/vital_primitives_frames_gates.h"

using namespace vital_frames;

// ---- VitalAND4 ---------------------------------------------------------------------------------

Ieee_vital_primitives::Gaa::Gaa()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch{},
      resultTemp{},
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::Gaa::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, Zelk__s1* c_, int32_t cFirst, int32_t cSecond,
                                     Zelk__s1* d_, int32_t dFirst, int32_t dSecond, const unsigned char* tpd_a_q_,
                                     const unsigned char* tpd_b_q_, const unsigned char* tpd_c_q_,
                                     const unsigned char* tpd_d_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  c = {c_, cFirst, cSecond};
  d = {d_, dFirst, dSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  tpd_c_q.value = tpd_c_q_;
  tpd_d_q.value = tpd_d_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(a_schd, "a_schd", &P.SchedType);
  buildLocal(b_schd, "b_schd", &P.SchedType);
  buildLocal(c_schd, "c_schd", &P.SchedType);
  buildLocal(d_schd, "d_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  tpd_c_q.bounds.setConstraints(0, 1, 1);
  tpd_d_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::Gaa::execute() {
  return gateExecute(
      *this, "VitalAND4", {&a, &b, &c, &d}, {&tpd_a_q, &tpd_b_q, &tpd_c_q, &tpd_d_q},
      {{0, &a_schd, false}, {1, &b_schd, false}, {2, &c_schd, false}, {3, &d_schd, false}},
      [this] { return prim().G58(level(a), level(b), level(c), level(d), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G10(level(a), level(b));
        scratch[1] = L.G10(scratch[0], level(c));
        scratch[2] = L.G10(scratch[1], level(d));
        byteOf(newvalue) = scratch[2];
        resultTemp[0] = P.F14y(a_schd.value(), b_schd.value());
        resultTemp[1] = P.F14y(resultTemp[0], c_schd.value());
        resultTemp[2] = P.F14y(resultTemp[1], d_schd.value());
        copySched(new_schd, resultTemp[2]);
      });
}

// ---- VitalOR4 ----------------------------------------------------------------------------------

Ieee_vital_primitives::Gaz::Gaz()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch{},
      resultTemp{},
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::Gaz::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, Zelk__s1* c_, int32_t cFirst, int32_t cSecond,
                                     Zelk__s1* d_, int32_t dFirst, int32_t dSecond, const unsigned char* tpd_a_q_,
                                     const unsigned char* tpd_b_q_, const unsigned char* tpd_c_q_,
                                     const unsigned char* tpd_d_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  c = {c_, cFirst, cSecond};
  d = {d_, dFirst, dSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  tpd_c_q.value = tpd_c_q_;
  tpd_d_q.value = tpd_d_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(a_schd, "a_schd", &P.SchedType);
  buildLocal(b_schd, "b_schd", &P.SchedType);
  buildLocal(c_schd, "c_schd", &P.SchedType);
  buildLocal(d_schd, "d_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  tpd_c_q.bounds.setConstraints(0, 1, 1);
  tpd_d_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::Gaz::execute() {
  return gateExecute(
      *this, "VitalOR4", {&a, &b, &c, &d}, {&tpd_a_q, &tpd_b_q, &tpd_c_q, &tpd_d_q},
      {{0, &a_schd, false}, {1, &b_schd, false}, {2, &c_schd, false}, {3, &d_schd, false}},
      [this] { return prim().G5n(level(a), level(b), level(c), level(d), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1g(level(a), level(b));
        scratch[1] = L.G1g(scratch[0], level(c));
        scratch[2] = L.G1g(scratch[1], level(d));
        byteOf(newvalue) = scratch[2];
        resultTemp[0] = P.F15m(a_schd.value(), b_schd.value());
        resultTemp[1] = P.F15m(resultTemp[0], c_schd.value());
        resultTemp[2] = P.F15m(resultTemp[1], d_schd.value());
        copySched(new_schd, resultTemp[2]);
      });
}

// ---- VitalNAND4 --------------------------------------------------------------------------------

Ieee_vital_primitives::Gbk::Gbk()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch{},
      resultTemp{},
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::Gbk::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, Zelk__s1* c_, int32_t cFirst, int32_t cSecond,
                                     Zelk__s1* d_, int32_t dFirst, int32_t dSecond, const unsigned char* tpd_a_q_,
                                     const unsigned char* tpd_b_q_, const unsigned char* tpd_c_q_,
                                     const unsigned char* tpd_d_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  c = {c_, cFirst, cSecond};
  d = {d_, dFirst, dSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  tpd_c_q.value = tpd_c_q_;
  tpd_d_q.value = tpd_d_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(a_schd, "a_schd", &P.SchedType);
  buildLocal(b_schd, "b_schd", &P.SchedType);
  buildLocal(c_schd, "c_schd", &P.SchedType);
  buildLocal(d_schd, "d_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  tpd_c_q.bounds.setConstraints(0, 1, 1);
  tpd_d_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::Gbk::execute() {
  return gateExecute(
      *this, "VitalNAND4", {&a, &b, &c, &d}, {&tpd_a_q, &tpd_b_q, &tpd_c_q, &tpd_d_q},
      {{0, &a_schd, true}, {1, &b_schd, true}, {2, &c_schd, true}, {3, &d_schd, true}},
      [this] { return prim().G5R(level(a), level(b), level(c), level(d), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G10(level(a), level(b));
        scratch[1] = L.G10(level(c), level(d));
        scratch[2] = L.G18(scratch[0], scratch[1]);
        byteOf(newvalue) = scratch[2];
        resultTemp[0] = P.F14y(a_schd.value(), b_schd.value());
        resultTemp[1] = P.F14y(c_schd.value(), d_schd.value());
        resultTemp[2] = P.F16a(resultTemp[0], resultTemp[1]);
        copySched(new_schd, resultTemp[2]);
      });
}

// ---- VitalNOR4 ---------------------------------------------------------------------------------

Ieee_vital_primitives::GbJ::GbJ()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch{},
      resultTemp{},
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::GbJ::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, Zelk__s1* c_, int32_t cFirst, int32_t cSecond,
                                     Zelk__s1* d_, int32_t dFirst, int32_t dSecond, const unsigned char* tpd_a_q_,
                                     const unsigned char* tpd_b_q_, const unsigned char* tpd_c_q_,
                                     const unsigned char* tpd_d_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  c = {c_, cFirst, cSecond};
  d = {d_, dFirst, dSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  tpd_c_q.value = tpd_c_q_;
  tpd_d_q.value = tpd_d_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(a_schd, "a_schd", &P.SchedType);
  buildLocal(b_schd, "b_schd", &P.SchedType);
  buildLocal(c_schd, "c_schd", &P.SchedType);
  buildLocal(d_schd, "d_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  tpd_c_q.bounds.setConstraints(0, 1, 1);
  tpd_d_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::GbJ::execute() {
  return gateExecute(
      *this, "VitalNOR4", {&a, &b, &c, &d}, {&tpd_a_q, &tpd_b_q, &tpd_c_q, &tpd_d_q},
      {{0, &a_schd, true}, {1, &b_schd, true}, {2, &c_schd, true}, {3, &d_schd, true}},
      [this] { return prim().G65(level(a), level(b), level(c), level(d), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1g(level(a), level(b));
        scratch[1] = L.G1g(level(c), level(d));
        scratch[2] = L.G1q(scratch[0], scratch[1]);
        byteOf(newvalue) = scratch[2];
        resultTemp[0] = P.F15m(a_schd.value(), b_schd.value());
        resultTemp[1] = P.F15m(c_schd.value(), d_schd.value());
        resultTemp[2] = P.F16Z(resultTemp[0], resultTemp[1]);
        copySched(new_schd, resultTemp[2]);
      });
}

// ---- VitalXOR4 ---------------------------------------------------------------------------------

Ieee_vital_primitives::GaX::GaX()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch{},
      resultTemp(nullptr),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::GaX::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, Zelk__s1* c_, int32_t cFirst, int32_t cSecond,
                                     Zelk__s1* d_, int32_t dFirst, int32_t dSecond, const unsigned char* tpd_a_q_,
                                     const unsigned char* tpd_b_q_, const unsigned char* tpd_c_q_,
                                     const unsigned char* tpd_d_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  c = {c_, cFirst, cSecond};
  d = {d_, dFirst, dSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  tpd_c_q.value = tpd_c_q_;
  tpd_d_q.value = tpd_d_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(ab_schd, "ab_schd", &P.SchedType);
  buildLocal(bb_schd, "bb_schd", &P.SchedType);
  buildLocal(cb_schd, "cb_schd", &P.SchedType);
  buildLocal(db_schd, "db_schd", &P.SchedType);
  buildLocal(ai_schd, "ai_schd", &P.SchedType);
  buildLocal(bi_schd, "bi_schd", &P.SchedType);
  buildLocal(ci_schd, "ci_schd", &P.SchedType);
  buildLocal(di_schd, "di_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  tpd_c_q.bounds.setConstraints(0, 1, 1);
  tpd_d_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::GaX::execute() {
  return gateExecute(
      *this, "VitalXOR4", {&a, &b, &c, &d}, {&tpd_a_q, &tpd_b_q, &tpd_c_q, &tpd_d_q},
      {{0, &ab_schd, false},
       {0, &ai_schd, true},
       {1, &bb_schd, false},
       {1, &bi_schd, true},
       {2, &cb_schd, false},
       {2, &ci_schd, true},
       {3, &db_schd, false},
       {3, &di_schd, true}},
      [this] { return prim().G5C(level(a), level(b), level(c), level(d), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1y(level(a), level(b));
        scratch[1] = L.G1y(scratch[0], level(c));
        scratch[2] = L.G1y(scratch[1], level(d));
        byteOf(newvalue) = scratch[2];
        resultTemp = P.F1cg(ab_schd.value(), ai_schd.value(), bb_schd.value(), bi_schd.value(), cb_schd.value(),
                            ci_schd.value(), db_schd.value(), di_schd.value());
        copySched(new_schd, resultTemp);
      });
}

// ---- VitalXNOR4 --------------------------------------------------------------------------------

Ieee_vital_primitives::Gc7::Gc7()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch{},
      resultTemp(nullptr),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

void Ieee_vital_primitives::Gc7::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* a_, int32_t aFirst, int32_t aSecond, Zelk__s1* b_,
                                     int32_t bFirst, int32_t bSecond, Zelk__s1* c_, int32_t cFirst, int32_t cSecond,
                                     Zelk__s1* d_, int32_t dFirst, int32_t dSecond, const unsigned char* tpd_a_q_,
                                     const unsigned char* tpd_b_q_, const unsigned char* tpd_c_q_,
                                     const unsigned char* tpd_d_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  b = {b_, bFirst, bSecond};
  c = {c_, cFirst, cSecond};
  d = {d_, dFirst, dSecond};
  tpd_a_q.value = tpd_a_q_;
  tpd_b_q.value = tpd_b_q_;
  tpd_c_q.value = tpd_c_q_;
  tpd_d_q.value = tpd_d_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  buildLocal(ab_schd, "ab_schd", &P.SchedType);
  buildLocal(bb_schd, "bb_schd", &P.SchedType);
  buildLocal(cb_schd, "cb_schd", &P.SchedType);
  buildLocal(db_schd, "db_schd", &P.SchedType);
  buildLocal(ai_schd, "ai_schd", &P.SchedType);
  buildLocal(bi_schd, "bi_schd", &P.SchedType);
  buildLocal(ci_schd, "ci_schd", &P.SchedType);
  buildLocal(di_schd, "di_schd", &P.SchedType);
  buildLocal(newvalue, "newvalue", &L.UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  tpd_a_q.bounds.setConstraints(0, 1, 1);
  tpd_b_q.bounds.setConstraints(0, 1, 1);
  tpd_c_q.bounds.setConstraints(0, 1, 1);
  tpd_d_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::Gc7::execute() {
  return gateExecute(
      *this, "VitalXNOR4", {&a, &b, &c, &d}, {&tpd_a_q, &tpd_b_q, &tpd_c_q, &tpd_d_q},
      {{0, &ab_schd, false},
       {0, &ai_schd, true},
       {1, &bb_schd, false},
       {1, &bi_schd, true},
       {2, &cb_schd, false},
       {2, &ci_schd, true},
       {3, &db_schd, false},
       {3, &di_schd, true}},
      [this] { return prim().G6j(level(a), level(b), level(c), level(d), ResultMap.value); },
      [this] {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1y(level(a), level(b));
        scratch[1] = L.G1y(scratch[0], level(c));
        scratch[2] = L.G1y(scratch[1], level(d));
        scratch[3] = L.G1M(scratch[2]);
        byteOf(newvalue) = scratch[3];
        resultTemp = P.F1d5(ab_schd.value(), ai_schd.value(), bb_schd.value(), bi_schd.value(), cb_schd.value(),
                            ci_schd.value(), db_schd.value(), di_schd.value());
        copySched(new_schd, resultTemp);
      });
}
