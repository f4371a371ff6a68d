// IEEE VITAL_Timing: VitalSetupHoldCheck with a std_logic_vector test signal.
//
// Each element keeps its own setup and hold windows, as the scalar form keeps its one: at a
// reference edge every element's setup window is kept only if EnableSetupOnRef allows and
// every hold window is armed by EnableHoldOnRef; at a change of an element its setup window is
// armed by EnableSetupOnTest and its hold window kept only if EnableHoldOnTest allows.
#include <cstring>

#include "ieee/vital_timing_internal.h"

using namespace vital_timing;

namespace {

// One of the per-element arrays that TimingData's access fields designate.
struct ElementArray {
  explicit ElementArray(const unsigned char* field) : object(ZelkAccessValue::load(field).object) {}
  // The byte position of index i, after the index test against the array's own bounds.
  std::size_t at(int32_t i, std::size_t elementSize) const {
    const ZelkConstraints& b = *object->constraints();
    ZelkBaseArrayType::checkRangeOfIndexOp(b.left(), b.right(), b.direction(), i);
    return std::size_t(b.offsetOf(i)) * elementSize;
  }
  unsigned char& byte(int32_t i) const { return object->value()[at(i, 1)]; }
  unsigned char* time(int32_t i) const { return object->value() + at(i, 8); }
  Zelk__s4* object;
};

// A new variable object of `base` with the test vector's bounds (which the object holds),
// holding its default value, designated by the access field.
void allocate(unsigned char* field, ZelkBaseArrayType* base, const ZelkConstraints& b) {
  auto* object = new Zelk__s4("", base, &b, nullptr, false);
  ZelkAccessValue value;
  value.setValue(object);
  value.store(field);
}

}  // namespace

void Ieee_vital_timing::GbS(Zelk__s7* process, unsigned char& violation, unsigned char* timingData,
                            Zelk__s1* testSignal, int32_t, int32_t testOffset, const ZelkConstraints* testBounds,
                            const char* testSignalName, const ZelkConstraints* testSignalNameBounds,
                            int64_t testDelay, Zelk__s1* refSignal, int32_t, int32_t refOffset,
                            const char* refSignalName, const ZelkConstraints* refSignalNameBounds, int64_t refDelay,
                            int64_t setupHigh, int64_t setupLow, int64_t holdHigh, int64_t holdLow,
                            bool checkEnabled, unsigned char refTransition, const char* headerMsg,
                            const ZelkConstraints* headerMsgBounds, bool xOn, bool msgOn, unsigned char msgSeverity,
                            bool enableSetupOnTest, bool enableSetupOnRef, bool enableHoldOnRef,
                            bool enableHoldOnTest) {
  const ZelkConstraints& tb = *testBounds;
  const int32_t left = tb.left(), right = tb.right(), dir = tb.direction(), length = tb.length();
  static Zelk__s4 checkinfo("checkinfo", &CheckInfoType, nullptr, true);
  static Zelk__s4 refedge("refedge", ZelkStandardPkg::Boolean, nullptr, true);
  static Zelk__s4 testevent("testevent", &VitalBoolArrayT, MKConstr(left, right, dir), nullptr, true);
  static Zelk__s4 testdly("testdly", ZelkStandardPkg::Time, nullptr, true);
  static Zelk__s4 refdly("refdly", ZelkStandardPkg::Time, nullptr, true);
  static Zelk__s4 changedallatonce("changedallatonce", ZelkStandardPkg::Boolean, nullptr, true);
  resetCheckInfo(checkinfo, CheckInfoType);
  setBool(refedge, false);
  testevent.resetType(&VitalBoolArrayT);
  testevent.resetConstr(left, right, dir);
  if (testevent.size() > 0) std::memset(testevent.value(), 0, std::size_t(testevent.size()));
  setTime(testdly, F83(0, testDelay));
  setTime(refdly, F83(0, refDelay));
  setBool(changedallatonce, true);
  LineVar strptr1("strptr1");

  TimingData td(VitalTimingDataType, timingData);
  // Element i of the test signal, i counted in its own range.
  auto testValue = [&](int32_t i) { return testSignal->value()[testOffset + tb.offsetOf(i)]; };
  // The indices from the left bound to the right bound.
  auto forEach = [&](auto body) {
    for (int32_t k = 0; k < length; ++k)
      if (!body(dir == Zelk::Descending ? left - k : left + k)) break;
  };
  const unsigned char refValue = refSignal->value()[refOffset];

  // First call: the per-element arrays, with the test vector's bounds. A record that the
  // scalar check used first has its flag set but no arrays yet: it starts them here too.
  const bool haveArrays = ZelkAccessValue::load(td.testLastA).object && ZelkAccessValue::load(td.testTimeA).object &&
                          ZelkAccessValue::load(td.holdEnA).object && ZelkAccessValue::load(td.setupEnA).object;
  if (!td.notFirstFlag || !haveArrays) {
    allocate(td.testLastA, &IeeeStd_logic_1164->std_logic_vector, tb);
    allocate(td.testTimeA, &VitalTimeArrayT, tb);
    allocate(td.holdEnA, &VitalBoolArrayT, tb);
    allocate(td.setupEnA, &VitalBoolArrayT, tb);
    const ElementArray testLast(td.testLastA);
    forEach([&](int32_t i) {
      testLast.byte(i) = toX01(testValue(i));
      return true;
    });
    td.refLast = toX01(refValue);
    td.notFirstFlag = 1;
  }
  const ElementArray testLastA(td.testLastA), testTimeA(td.testTimeA), holdEnA(td.holdEnA), setupEnA(td.setupEnA);
  auto testEvent = [&](int32_t i) -> unsigned char& {
    ZelkBaseArrayType::checkRangeOfIndexOp(left, right, dir, i);
    return testevent.value()[tb.offsetOf(i)];
  };

  setBool(refedge, edgeMatch(*this, td.refLast, toX01(refValue), refTransition));
  td.refLast = toX01(refValue);
  if (boolOf(refedge)) {
    setTimeAt(td.refTime, now());
    forEach([&](int32_t i) {
      setupEnA.byte(i) = setupEnA.byte(i) && enableSetupOnRef;
      return true;
    });
    // HoldEnA := (others => EnableHoldOnRef)
    auto* fillBlock = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(std::size_t(length > 0 ? length : 0)));
    if (length > 0) std::memset(fillBlock, enableHoldOnRef ? 1 : 0, std::size_t(length));
    ZELKMEMARRAYCPY(holdEnA.object->value(), holdEnA.object->size(), fillBlock, length);
  }

  const int64_t t0 = now();
  forEach([&](int32_t i) {
    const unsigned char value = toX01Z(testValue(i));
    testEvent(i) = testLastA.byte(i) != value;
    testLastA.byte(i) = value;
    if (testEvent(i)) {
      setTimeAt(testTimeA.time(i), t0);
      setupEnA.byte(i) = enableSetupOnTest;
      holdEnA.byte(i) = holdEnA.byte(i) && enableHoldOnTest;
      setTimeAt(td.testTime, t0);
    }
    return true;
  });
  forEach([&](int32_t i) {
    if (timeAt(testTimeA.time(i)) == timeAt(td.testTime)) return true;
    setBool(changedallatonce, false);
    return false;
  });

  violation = k0;
  if (!checkEnabled) return;
  forEach([&](int32_t i) {
    FAd(process, testValue(i), refValue, timeOf(testdly), timeOf(refdly), setupHigh, setupLow, holdHigh, holdLow,
        timeAt(td.refTime), boolOf(refedge), timeAt(testTimeA.time(i)), testEvent(i) != 0, setupEnA.byte(i),
        holdEnA.byte(i), checkinfo.value(), msgOn);
    if (CheckInfo(CheckInfoType, checkinfo.value()).violation) {
      if (msgOn) {
        ZelkConstraints nameBounds;
        const void* name = nullptr;
        if (boolOf(changedallatonce) && i == left) {
          // Every element changed at once: one message for the whole vector.
          static const Text all("(...)");
          name = ZelkBaseArrayType::conCat(nullptr, &nameBounds, ZelkStandardPkg::String, 'a', testSignalName,
                                           testSignalNameBounds, 'a', all.p, &all.bounds, 'e');
        } else if (!boolOf(changedallatonce)) {
          static const Text open("("), close(")");
          StdTextio->Write5(process, strptr1, i, kRight, 0);
          const LineText index(strptr1);
          name = ZelkBaseArrayType::conCat(nullptr, &nameBounds, ZelkStandardPkg::String, 'a', testSignalName,
                                           testSignalNameBounds, 'a', open.p, &open.bounds, 'a', index.p,
                                           &index.bounds, 'a', close.p, &close.bounds, 'e');
        }
        if (name)
          FwQ(process, static_cast<const char*>(name), &nameBounds, refSignalName, refSignalNameBounds, headerMsg,
              headerMsgBounds, checkinfo.value(), msgSeverity);
        strptr1.deallocate();
      }
      if (xOn) violation = kX;
    }
    return true;
  });
}
