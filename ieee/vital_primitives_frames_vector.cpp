// VITAL_Primitives frames: the gates on a vector input (VitalAND ... VitalXNOR).
#include "ieee/vital_primitives_frames_vector.h"

using namespace vital_frames;

namespace {

// Element `index` of an array local or a delay array read through `bounds`, `size` bytes each.
inline unsigned char* at(unsigned char* value, const ZelkConstraints* bounds, int32_t index, int32_t size) {
  return value + bounds->offsetOf(index) * size;
}
inline const unsigned char* at(const unsigned char* value, const ZelkConstraints* bounds, int32_t index, int32_t size) {
  return value + bounds->offsetOf(index) * size;
}

}  // namespace

// ---- VitalAND ----------------------------------------------------------------------------------

Ieee_vital_primitives::G1J::G1J()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      resultTemp(nullptr),
      scratch(0),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0),
      inert(0) {}

void Ieee_vital_primitives::G1J::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* data_, int32_t dataFirst, int32_t dataSecond,
                                     const ZelkConstraints* dataBounds, const unsigned char* tpd_data_q_,
                                     const ZelkConstraints* tpd_data_qBounds, const unsigned char* ResultMap_) {
  if (!delaysCover("VitalAND", "tpd_data_q", tpd_data_qBounds, "data", dataBounds) ||
      (!firstCall && !sameBoundsAsFirst("VitalAND", "data", lastdata.constraints(), dataBounds))) {
    inert = 1;
    return;
  }
  inert = 0;
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  data = {data_, dataFirst, dataSecond, dataBounds};
  tpd_data_q = {tpd_data_q_, tpd_data_qBounds};
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (firstCall) {
    Ieee_vital_primitives& P = prim();
    const ZelkConstraints& r = *dataBounds;
    buildFilledVector(lastdata, "lastdata", MKConstr(r.left(), r.right(), r.direction()), kU);
    buildLocal(data_edge, "data_edge", &P.EdgeArray, MKConstr(r.left(), r.right(), r.direction()));
    buildLocal(data_schd, "data_schd", &P.SchedArray, MKConstr(r.left(), r.right(), r.direction()));
    buildLocal(newvalue, "newvalue", &logic().UX01);
    buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
    buildLocal(new_schd, "new_schd", &P.SchedType);
    buildLocal(dly, "dly", ZelkStandardPkg::Time);
    buildLocal(glch, "glch", ZelkStandardPkg::Time);
    new (&allzerodelay) Zelk__s4("allzerodelay", ZelkStandardPkg::Boolean, ZelkSA::charToMem(1), false);
    ResultMap.bounds.setConstraints(0, 3, 1);
    firstCall = 0;
  } else {
    // LastData := (OTHERS => 'U'); AllZeroDelay := TRUE
    refill(lastdata, kU);
    allzerodelay.reset(ZelkSA::charToMem(1));
  }
}

int32_t Ieee_vital_primitives::G1J::execute() {
  if (inert) return 0;
  if (firstCall) return notBound("VitalAND");
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  const ZelkConstraints& r = *data.bounds;
  const int32_t n = r.length();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // The zero-delay loop only when every delay pair is VitalZeroDelay01.
    for (int32_t k = 0; k < n; ++k) {
      const int32_t i = r.indexAt(k);
      ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
      if (!isZeroDelay01(at(tpd_data_q.value, &r, i, kDelay01Bytes))) {
        byteOf(allzerodelay) = 0;
        break;
      }
    }
    point = byteOf(allzerodelay) ? 1 : 2;
    if (point == 2) {
      // The schedules start from the elements' initial edges.
      for (int32_t k = 0; k < n; ++k) {
        const int32_t i = r.indexAt(k);
        const unsigned char* tpd = at(tpd_data_q.value, &r, i, kDelay01Bytes);
        const ZelkConstraints& s = *data_schd.constraints();
        ZelkBaseArrayType::checkRangeOfIndexOp(s.left(), s.right(), s.direction(), i);
        ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
        P.FJ5(process, at(data_schd.value(), &s, i, kSchedBytes), initialEdge(elementAt(data, i)), tpd);
      }
    }
  }
  if (point == 1) {
    scratch = P.GQ(valueOf(data), data.bounds, ResultMap.value);
    assignNow(q, scratch);
    return suspend(resumeState, 1, waitBound, {waitOn(data)});
  }
  // The elements' edges since the last activation, and the paths' schedules.
  P.FGh(process, data.signal, data.first, data.second, data.bounds, lastdata.value(), lastdata.constraints(),
        data_edge.value(), data_edge.constraints());
  nameBounds->setConstraints(r.left(), r.right(), r.direction());
  P.FKG(process, data_schd.value(), data_schd.constraints(), data_edge.value(), data_edge.constraints(),
        tpd_data_q.value, nameBounds);
  // Fold the elements from the left, the leftmost schedule being the start value too.
  byteOf(newvalue) = k1;
  copySched(new_schd, data_schd.value());
  const ZelkConstraints& s = *data_schd.constraints();
  for (int32_t k = 0; k < n; ++k) {
    const int32_t i = r.indexAt(k);
    scratch = L.G10(byteOf(newvalue), elementAt(data, i));
    byteOf(newvalue) = scratch;
    ZelkBaseArrayType::checkRangeOfIndexOp(s.left(), s.right(), s.direction(), i);
    resultTemp = P.F14y(new_schd.value(), at(data_schd.value(), &s, i, kSchedBytes));
    copySched(new_schd, resultTemp);
  }
  getSchedDelay(process, scratch, glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(data)});
}

// ---- VitalOR -----------------------------------------------------------------------------------

Ieee_vital_primitives::G1V::G1V()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      resultTemp(nullptr),
      scratch(0),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0),
      inert(0) {}

void Ieee_vital_primitives::G1V::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* data_, int32_t dataFirst, int32_t dataSecond,
                                     const ZelkConstraints* dataBounds, const unsigned char* tpd_data_q_,
                                     const ZelkConstraints* tpd_data_qBounds, const unsigned char* ResultMap_) {
  if (!delaysCover("VitalOR", "tpd_data_q", tpd_data_qBounds, "data", dataBounds) ||
      (!firstCall && !sameBoundsAsFirst("VitalOR", "data", lastdata.constraints(), dataBounds))) {
    inert = 1;
    return;
  }
  inert = 0;
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  data = {data_, dataFirst, dataSecond, dataBounds};
  tpd_data_q = {tpd_data_q_, tpd_data_qBounds};
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (firstCall) {
    Ieee_vital_primitives& P = prim();
    const ZelkConstraints& r = *dataBounds;
    buildFilledVector(lastdata, "lastdata", MKConstr(r.left(), r.right(), r.direction()), kU);
    buildLocal(data_edge, "data_edge", &P.EdgeArray, MKConstr(r.left(), r.right(), r.direction()));
    buildLocal(data_schd, "data_schd", &P.SchedArray, MKConstr(r.left(), r.right(), r.direction()));
    buildLocal(newvalue, "newvalue", &logic().UX01);
    buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
    buildLocal(new_schd, "new_schd", &P.SchedType);
    buildLocal(dly, "dly", ZelkStandardPkg::Time);
    buildLocal(glch, "glch", ZelkStandardPkg::Time);
    new (&allzerodelay) Zelk__s4("allzerodelay", ZelkStandardPkg::Boolean, ZelkSA::charToMem(1), false);
    ResultMap.bounds.setConstraints(0, 3, 1);
    firstCall = 0;
  } else {
    // LastData := (OTHERS => 'U'); AllZeroDelay := TRUE
    refill(lastdata, kU);
    allzerodelay.reset(ZelkSA::charToMem(1));
  }
}

int32_t Ieee_vital_primitives::G1V::execute() {
  if (inert) return 0;
  if (firstCall) return notBound("VitalOR");
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  const ZelkConstraints& r = *data.bounds;
  const int32_t n = r.length();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // The zero-delay loop only when every delay pair is VitalZeroDelay01.
    for (int32_t k = 0; k < n; ++k) {
      const int32_t i = r.indexAt(k);
      ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
      if (!isZeroDelay01(at(tpd_data_q.value, &r, i, kDelay01Bytes))) {
        byteOf(allzerodelay) = 0;
        break;
      }
    }
    point = byteOf(allzerodelay) ? 1 : 2;
    if (point == 2) {
      // The schedules start from the elements' initial edges.
      for (int32_t k = 0; k < n; ++k) {
        const int32_t i = r.indexAt(k);
        const unsigned char* tpd = at(tpd_data_q.value, &r, i, kDelay01Bytes);
        const ZelkConstraints& s = *data_schd.constraints();
        ZelkBaseArrayType::checkRangeOfIndexOp(s.left(), s.right(), s.direction(), i);
        ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
        P.FJ5(process, at(data_schd.value(), &s, i, kSchedBytes), initialEdge(elementAt(data, i)), tpd);
      }
    }
  }
  if (point == 1) {
    scratch = P.GY(valueOf(data), data.bounds, ResultMap.value);
    assignNow(q, scratch);
    return suspend(resumeState, 1, waitBound, {waitOn(data)});
  }
  // The elements' edges since the last activation, and the paths' schedules.
  P.FGh(process, data.signal, data.first, data.second, data.bounds, lastdata.value(), lastdata.constraints(),
        data_edge.value(), data_edge.constraints());
  nameBounds->setConstraints(r.left(), r.right(), r.direction());
  P.FKG(process, data_schd.value(), data_schd.constraints(), data_edge.value(), data_edge.constraints(),
        tpd_data_q.value, nameBounds);
  // Fold the elements from the left, the leftmost schedule being the start value too.
  byteOf(newvalue) = k0;
  copySched(new_schd, data_schd.value());
  const ZelkConstraints& s = *data_schd.constraints();
  for (int32_t k = 0; k < n; ++k) {
    const int32_t i = r.indexAt(k);
    scratch = L.G1g(byteOf(newvalue), elementAt(data, i));
    byteOf(newvalue) = scratch;
    ZelkBaseArrayType::checkRangeOfIndexOp(s.left(), s.right(), s.direction(), i);
    resultTemp = P.F15m(new_schd.value(), at(data_schd.value(), &s, i, kSchedBytes));
    copySched(new_schd, resultTemp);
  }
  getSchedDelay(process, scratch, glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(data)});
}

// ---- VitalXOR ----------------------------------------------------------------------------------

Ieee_vital_primitives::G26::G26()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      resultTemp(nullptr),
      scratch(0),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      aliasBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0),
      inert(0) {}

void Ieee_vital_primitives::G26::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* data_, int32_t dataFirst, int32_t dataSecond,
                                     const ZelkConstraints* dataBounds, const unsigned char* tpd_data_q_,
                                     const ZelkConstraints* tpd_data_qBounds, const unsigned char* ResultMap_) {
  if (!delaysCover("VitalXOR", "tpd_data_q", tpd_data_qBounds, "data", dataBounds) ||
      (!firstCall && !sameBoundsAsFirst("VitalXOR", "data", lastdata.constraints(), dataBounds))) {
    inert = 1;
    return;
  }
  inert = 0;
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  data = {data_, dataFirst, dataSecond, dataBounds};
  tpd_data_q = {tpd_data_q_, tpd_data_qBounds};
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (firstCall) {
    Ieee_vital_primitives& P = prim();
    const ZelkConstraints& r = *dataBounds;
    buildFilledVector(lastdata, "lastdata", MKConstr(r.left(), r.right(), r.direction()), kU);
    buildLocal(data_edge, "data_edge", &P.EdgeArray, MKConstr(r.left(), r.right(), r.direction()));
    buildLocal(datab_schd, "datab_schd", &P.SchedArray, MKConstr(1, r.length(), 1));
    buildLocal(datai_schd, "datai_schd", &P.SchedArray, MKConstr(1, r.length(), 1));
    buildLocal(newvalue, "newvalue", &logic().UX01);
    buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
    buildLocal(new_schd, "new_schd", &P.SchedType);
    buildLocal(dly, "dly", ZelkStandardPkg::Time);
    buildLocal(glch, "glch", ZelkStandardPkg::Time);
    new (&allzerodelay) Zelk__s4("allzerodelay", ZelkStandardPkg::Boolean, ZelkSA::charToMem(1), false);
    ResultMap.bounds.setConstraints(0, 3, 1);
    firstCall = 0;
  } else {
    // LastData := (OTHERS => 'U'); AllZeroDelay := TRUE
    refill(lastdata, kU);
    allzerodelay.reset(ZelkSA::charToMem(1));
  }
}

int32_t Ieee_vital_primitives::G26::execute() {
  if (inert) return 0;
  if (firstCall) return notBound("VitalXOR");
  Ieee_vital_primitives& P = prim();
  const ZelkConstraints& r = *data.bounds;
  const int32_t n = r.length();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // The zero-delay loop only when every delay pair is VitalZeroDelay01.
    for (int32_t k = 0; k < n; ++k) {
      const int32_t i = r.indexAt(k);
      ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
      if (!isZeroDelay01(at(tpd_data_q.value, &r, i, kDelay01Bytes))) {
        byteOf(allzerodelay) = 0;
        break;
      }
    }
    point = byteOf(allzerodelay) ? 1 : 2;
    if (point == 2) {
      // The schedules start from the elements' initial edges.
      for (int32_t k = 0; k < n; ++k) {
        const int32_t i = r.indexAt(k);
        const unsigned char* tpd = at(tpd_data_q.value, &r, i, kDelay01Bytes);
        ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
        ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
        P.FJ5(process, datab_schd.value() + k * kSchedBytes, initialEdge(elementAt(data, i)), tpd);
        ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
        ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
        P.FMP(process, datai_schd.value() + k * kSchedBytes, initialEdge(elementAt(data, i)), tpd);
      }
    }
  }
  if (point == 1) {
    scratch = P.G16(valueOf(data), data.bounds, ResultMap.value);
    assignNow(q, scratch);
    return suspend(resumeState, 1, waitBound, {waitOn(data)});
  }
  // The elements' edges since the last activation, and the paths' schedules.
  P.FGh(process, data.signal, data.first, data.second, data.bounds, lastdata.value(), lastdata.constraints(),
        data_edge.value(), data_edge.constraints());
  nameBounds->setConstraints(r.left(), r.right(), r.direction());
  aliasBounds->setConstraints(r.left(), r.right(), r.direction());
  P.FKG(process, datab_schd.value(), nameBounds, data_edge.value(), data_edge.constraints(), tpd_data_q.value,
        aliasBounds);
  nameBounds->setConstraints(r.left(), r.right(), r.direction());
  aliasBounds->setConstraints(r.left(), r.right(), r.direction());
  P.FPn(process, datai_schd.value(), nameBounds, data_edge.value(), data_edge.constraints(), tpd_data_q.value,
        aliasBounds);
  scratch = P.G16(valueOf(data), data.bounds, IeeeVital_timing->vitaldefaultresultmap.value());
  byteOf(newvalue) = scratch;
  resultTemp = P.F1dH(datab_schd.value(), datab_schd.constraints(), datai_schd.value(), datai_schd.constraints());
  copySched(new_schd, resultTemp);
  getSchedDelay(process, scratch, glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(data)});
}

// ---- VitalNAND ---------------------------------------------------------------------------------

Ieee_vital_primitives::G2h::G2h()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      resultTemp(nullptr),
      scratch(0),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0),
      inert(0) {}

void Ieee_vital_primitives::G2h::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* data_, int32_t dataFirst, int32_t dataSecond,
                                     const ZelkConstraints* dataBounds, const unsigned char* tpd_data_q_,
                                     const ZelkConstraints* tpd_data_qBounds, const unsigned char* ResultMap_) {
  if (!delaysCover("VitalNAND", "tpd_data_q", tpd_data_qBounds, "data", dataBounds) ||
      (!firstCall && !sameBoundsAsFirst("VitalNAND", "data", lastdata.constraints(), dataBounds))) {
    inert = 1;
    return;
  }
  inert = 0;
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  data = {data_, dataFirst, dataSecond, dataBounds};
  tpd_data_q = {tpd_data_q_, tpd_data_qBounds};
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (firstCall) {
    Ieee_vital_primitives& P = prim();
    const ZelkConstraints& r = *dataBounds;
    buildFilledVector(lastdata, "lastdata", MKConstr(r.left(), r.right(), r.direction()), kU);
    buildLocal(data_edge, "data_edge", &P.EdgeArray, MKConstr(r.left(), r.right(), r.direction()));
    buildLocal(data_schd, "data_schd", &P.SchedArray, MKConstr(r.left(), r.right(), r.direction()));
    buildLocal(newvalue, "newvalue", &logic().UX01);
    buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
    buildLocal(new_schd, "new_schd", &P.SchedType);
    buildLocal(dly, "dly", ZelkStandardPkg::Time);
    buildLocal(glch, "glch", ZelkStandardPkg::Time);
    new (&allzerodelay) Zelk__s4("allzerodelay", ZelkStandardPkg::Boolean, ZelkSA::charToMem(1), false);
    ResultMap.bounds.setConstraints(0, 3, 1);
    firstCall = 0;
  } else {
    // LastData := (OTHERS => 'U'); AllZeroDelay := TRUE
    refill(lastdata, kU);
    allzerodelay.reset(ZelkSA::charToMem(1));
  }
}

int32_t Ieee_vital_primitives::G2h::execute() {
  if (inert) return 0;
  if (firstCall) return notBound("VitalNAND");
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  const ZelkConstraints& r = *data.bounds;
  const int32_t n = r.length();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // The zero-delay loop only when every delay pair is VitalZeroDelay01.
    for (int32_t k = 0; k < n; ++k) {
      const int32_t i = r.indexAt(k);
      ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
      if (!isZeroDelay01(at(tpd_data_q.value, &r, i, kDelay01Bytes))) {
        byteOf(allzerodelay) = 0;
        break;
      }
    }
    point = byteOf(allzerodelay) ? 1 : 2;
    if (point == 2) {
      // The schedules start from the elements' initial edges.
      for (int32_t k = 0; k < n; ++k) {
        const int32_t i = r.indexAt(k);
        const unsigned char* tpd = at(tpd_data_q.value, &r, i, kDelay01Bytes);
        const ZelkConstraints& s = *data_schd.constraints();
        ZelkBaseArrayType::checkRangeOfIndexOp(s.left(), s.right(), s.direction(), i);
        ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
        P.FMP(process, at(data_schd.value(), &s, i, kSchedBytes), initialEdge(elementAt(data, i)), tpd);
      }
    }
  }
  if (point == 1) {
    scratch = P.G1e(valueOf(data), data.bounds, ResultMap.value);
    assignNow(q, scratch);
    return suspend(resumeState, 1, waitBound, {waitOn(data)});
  }
  // The elements' edges since the last activation, and the paths' schedules.
  P.FGh(process, data.signal, data.first, data.second, data.bounds, lastdata.value(), lastdata.constraints(),
        data_edge.value(), data_edge.constraints());
  nameBounds->setConstraints(r.left(), r.right(), r.direction());
  P.FPn(process, data_schd.value(), data_schd.constraints(), data_edge.value(), data_edge.constraints(),
        tpd_data_q.value, nameBounds);
  // Fold the elements from the left, the leftmost schedule being the start value too.
  byteOf(newvalue) = k1;
  copySched(new_schd, data_schd.value());
  const ZelkConstraints& s = *data_schd.constraints();
  for (int32_t k = 0; k < n; ++k) {
    const int32_t i = r.indexAt(k);
    scratch = L.G10(byteOf(newvalue), elementAt(data, i));
    byteOf(newvalue) = scratch;
    ZelkBaseArrayType::checkRangeOfIndexOp(s.left(), s.right(), s.direction(), i);
    resultTemp = P.F14y(new_schd.value(), at(data_schd.value(), &s, i, kSchedBytes));
    copySched(new_schd, resultTemp);
  }
  scratch = L.G1M(byteOf(newvalue));
  byteOf(newvalue) = scratch;
  resultTemp = P.F144(new_schd.value());
  copySched(new_schd, resultTemp);
  getSchedDelay(process, scratch, glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(data)});
}

// ---- VitalNOR ----------------------------------------------------------------------------------

Ieee_vital_primitives::G2u::G2u()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      resultTemp(nullptr),
      scratch(0),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0),
      inert(0) {}

void Ieee_vital_primitives::G2u::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* data_, int32_t dataFirst, int32_t dataSecond,
                                     const ZelkConstraints* dataBounds, const unsigned char* tpd_data_q_,
                                     const ZelkConstraints* tpd_data_qBounds, const unsigned char* ResultMap_) {
  if (!delaysCover("VitalNOR", "tpd_data_q", tpd_data_qBounds, "data", dataBounds) ||
      (!firstCall && !sameBoundsAsFirst("VitalNOR", "data", lastdata.constraints(), dataBounds))) {
    inert = 1;
    return;
  }
  inert = 0;
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  data = {data_, dataFirst, dataSecond, dataBounds};
  tpd_data_q = {tpd_data_q_, tpd_data_qBounds};
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (firstCall) {
    Ieee_vital_primitives& P = prim();
    const ZelkConstraints& r = *dataBounds;
    buildFilledVector(lastdata, "lastdata", MKConstr(r.left(), r.right(), r.direction()), kU);
    buildLocal(data_edge, "data_edge", &P.EdgeArray, MKConstr(r.left(), r.right(), r.direction()));
    buildLocal(data_schd, "data_schd", &P.SchedArray, MKConstr(r.left(), r.right(), r.direction()));
    buildLocal(newvalue, "newvalue", &logic().UX01);
    buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
    buildLocal(new_schd, "new_schd", &P.SchedType);
    buildLocal(dly, "dly", ZelkStandardPkg::Time);
    buildLocal(glch, "glch", ZelkStandardPkg::Time);
    new (&allzerodelay) Zelk__s4("allzerodelay", ZelkStandardPkg::Boolean, ZelkSA::charToMem(1), false);
    ResultMap.bounds.setConstraints(0, 3, 1);
    firstCall = 0;
  } else {
    // LastData := (OTHERS => 'U'); AllZeroDelay := TRUE
    refill(lastdata, kU);
    allzerodelay.reset(ZelkSA::charToMem(1));
  }
}

int32_t Ieee_vital_primitives::G2u::execute() {
  if (inert) return 0;
  if (firstCall) return notBound("VitalNOR");
  Ieee_vital_primitives& P = prim();
  Ieee_std_logic_1164& L = logic();
  const ZelkConstraints& r = *data.bounds;
  const int32_t n = r.length();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // The zero-delay loop only when every delay pair is VitalZeroDelay01.
    for (int32_t k = 0; k < n; ++k) {
      const int32_t i = r.indexAt(k);
      ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
      if (!isZeroDelay01(at(tpd_data_q.value, &r, i, kDelay01Bytes))) {
        byteOf(allzerodelay) = 0;
        break;
      }
    }
    point = byteOf(allzerodelay) ? 1 : 2;
    if (point == 2) {
      // The schedules start from the elements' initial edges.
      for (int32_t k = 0; k < n; ++k) {
        const int32_t i = r.indexAt(k);
        const unsigned char* tpd = at(tpd_data_q.value, &r, i, kDelay01Bytes);
        const ZelkConstraints& s = *data_schd.constraints();
        ZelkBaseArrayType::checkRangeOfIndexOp(s.left(), s.right(), s.direction(), i);
        ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
        P.FMP(process, at(data_schd.value(), &s, i, kSchedBytes), initialEdge(elementAt(data, i)), tpd);
      }
    }
  }
  if (point == 1) {
    scratch = P.G1n(valueOf(data), data.bounds, ResultMap.value);
    assignNow(q, scratch);
    return suspend(resumeState, 1, waitBound, {waitOn(data)});
  }
  // The elements' edges since the last activation, and the paths' schedules.
  P.FGh(process, data.signal, data.first, data.second, data.bounds, lastdata.value(), lastdata.constraints(),
        data_edge.value(), data_edge.constraints());
  nameBounds->setConstraints(r.left(), r.right(), r.direction());
  P.FPn(process, data_schd.value(), data_schd.constraints(), data_edge.value(), data_edge.constraints(),
        tpd_data_q.value, nameBounds);
  // Fold the elements from the left, the leftmost schedule being the start value too.
  byteOf(newvalue) = k0;
  copySched(new_schd, data_schd.value());
  const ZelkConstraints& s = *data_schd.constraints();
  for (int32_t k = 0; k < n; ++k) {
    const int32_t i = r.indexAt(k);
    scratch = L.G1g(byteOf(newvalue), elementAt(data, i));
    byteOf(newvalue) = scratch;
    ZelkBaseArrayType::checkRangeOfIndexOp(s.left(), s.right(), s.direction(), i);
    resultTemp = P.F15m(new_schd.value(), at(data_schd.value(), &s, i, kSchedBytes));
    copySched(new_schd, resultTemp);
  }
  scratch = L.G1M(byteOf(newvalue));
  byteOf(newvalue) = scratch;
  resultTemp = P.F144(new_schd.value());
  copySched(new_schd, resultTemp);
  getSchedDelay(process, scratch, glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(data)});
}

// ---- VitalXNOR ---------------------------------------------------------------------------------

Ieee_vital_primitives::G2F::G2F()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      resultTemp(nullptr),
      scratch(0),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      aliasBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0),
      inert(0) {}

void Ieee_vital_primitives::G2F::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* data_, int32_t dataFirst, int32_t dataSecond,
                                     const ZelkConstraints* dataBounds, const unsigned char* tpd_data_q_,
                                     const ZelkConstraints* tpd_data_qBounds, const unsigned char* ResultMap_) {
  if (!delaysCover("VitalXNOR", "tpd_data_q", tpd_data_qBounds, "data", dataBounds) ||
      (!firstCall && !sameBoundsAsFirst("VitalXNOR", "data", lastdata.constraints(), dataBounds))) {
    inert = 1;
    return;
  }
  inert = 0;
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  data = {data_, dataFirst, dataSecond, dataBounds};
  tpd_data_q = {tpd_data_q_, tpd_data_qBounds};
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (firstCall) {
    Ieee_vital_primitives& P = prim();
    const ZelkConstraints& r = *dataBounds;
    buildFilledVector(lastdata, "lastdata", MKConstr(r.left(), r.right(), r.direction()), kU);
    buildLocal(data_edge, "data_edge", &P.EdgeArray, MKConstr(r.left(), r.right(), r.direction()));
    buildLocal(datab_schd, "datab_schd", &P.SchedArray, MKConstr(1, r.length(), 1));
    buildLocal(datai_schd, "datai_schd", &P.SchedArray, MKConstr(1, r.length(), 1));
    buildLocal(newvalue, "newvalue", &logic().UX01);
    buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
    buildLocal(new_schd, "new_schd", &P.SchedType);
    buildLocal(dly, "dly", ZelkStandardPkg::Time);
    buildLocal(glch, "glch", ZelkStandardPkg::Time);
    new (&allzerodelay) Zelk__s4("allzerodelay", ZelkStandardPkg::Boolean, ZelkSA::charToMem(1), false);
    ResultMap.bounds.setConstraints(0, 3, 1);
    firstCall = 0;
  } else {
    // LastData := (OTHERS => 'U'); AllZeroDelay := TRUE
    refill(lastdata, kU);
    allzerodelay.reset(ZelkSA::charToMem(1));
  }
}

int32_t Ieee_vital_primitives::G2F::execute() {
  if (inert) return 0;
  if (firstCall) return notBound("VitalXNOR");
  Ieee_vital_primitives& P = prim();
  const ZelkConstraints& r = *data.bounds;
  const int32_t n = r.length();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // The zero-delay loop only when every delay pair is VitalZeroDelay01.
    for (int32_t k = 0; k < n; ++k) {
      const int32_t i = r.indexAt(k);
      ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
      if (!isZeroDelay01(at(tpd_data_q.value, &r, i, kDelay01Bytes))) {
        byteOf(allzerodelay) = 0;
        break;
      }
    }
    point = byteOf(allzerodelay) ? 1 : 2;
    if (point == 2) {
      // The schedules start from the elements' initial edges.
      for (int32_t k = 0; k < n; ++k) {
        const int32_t i = r.indexAt(k);
        const unsigned char* tpd = at(tpd_data_q.value, &r, i, kDelay01Bytes);
        ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
        ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
        P.FJ5(process, datab_schd.value() + k * kSchedBytes, initialEdge(elementAt(data, i)), tpd);
        ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
        ZelkBaseArrayType::checkRangeOfIndexOp(r.left(), r.right(), r.direction(), i);
        P.FMP(process, datai_schd.value() + k * kSchedBytes, initialEdge(elementAt(data, i)), tpd);
      }
    }
  }
  if (point == 1) {
    scratch = P.G1w(valueOf(data), data.bounds, ResultMap.value);
    assignNow(q, scratch);
    return suspend(resumeState, 1, waitBound, {waitOn(data)});
  }
  // The elements' edges since the last activation, and the paths' schedules.
  P.FGh(process, data.signal, data.first, data.second, data.bounds, lastdata.value(), lastdata.constraints(),
        data_edge.value(), data_edge.constraints());
  nameBounds->setConstraints(r.left(), r.right(), r.direction());
  aliasBounds->setConstraints(r.left(), r.right(), r.direction());
  P.FKG(process, datab_schd.value(), nameBounds, data_edge.value(), data_edge.constraints(), tpd_data_q.value,
        aliasBounds);
  nameBounds->setConstraints(r.left(), r.right(), r.direction());
  aliasBounds->setConstraints(r.left(), r.right(), r.direction());
  P.FPn(process, datai_schd.value(), nameBounds, data_edge.value(), data_edge.constraints(), tpd_data_q.value,
        aliasBounds);
  scratch = P.G1w(valueOf(data), data.bounds, IeeeVital_timing->vitaldefaultresultmap.value());
  byteOf(newvalue) = scratch;
  resultTemp = P.F1eQ(datab_schd.value(), datab_schd.constraints(), datai_schd.value(), datai_schd.constraints());
  copySched(new_schd, resultTemp);
  getSchedDelay(process, scratch, glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(data)});
}
