// Small designs around the VITAL_Primitives frames: a caller process that owns one frame, the
// std_logic signals it is bound to, stimulus drivers and a watcher recording an output's events.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_primitives.h"
#include "ieee/vital_primitives_frames.h"
#include "ieee/vital_timing.h"
#include "tests/kernel/design_fixture.h"

namespace vital_frames_test {

using namespace testdesign;

using Wave = std::vector<std::pair<int64_t, unsigned char>>;

// The process that stands for one concurrent procedure call: its first run binds the frame
// (`bind` calls set), then every run calls execute; while execute returns 1 the process stays
// suspended on the frame's wait, once it returns 0 the call is over and the process ends.
template <class Frame>
class Caller : public Zelk__s7 {
 public:
  Caller(Zelk__s6* region, std::function<void(Caller&)> bind)
      : Zelk__s7("vital_frames_test.vhd", ":call", region), m_bind(std::move(bind)) {}
  void execute() override {
    if (resumeState == 0) {
      m_bind(*this);
      resumeState = 1;
    }
    ++runs;
    returned = frame.execute();
  }
  Frame frame;
  Zelk__s2* out = nullptr;  // the process's driver of the frame's output
  int runs = 0;
  int32_t returned = -1;

 private:
  std::function<void(Caller&)> m_bind;
};

class FrameBench : public Fixture {
 protected:
  static void SetUpTestSuite() {
    if (!IeeeStd_logic_1164) IeeeStd_logic_1164 = new Ieee_std_logic_1164(ZelkString("std_logic_1164"));
    if (!IeeeVital_timing) IeeeVital_timing = new Ieee_vital_timing(ZelkString("VITAL_Timing"));
    if (!IeeeVital_primitives) IeeeVital_primitives = new Ieee_vital_primitives(ZelkString("VITAL_Primitives"));
  }

  // A std_logic signal with its initial value.
  Zelk__s1& logicSignal(const char* name, unsigned char init) {
    m_signals.push_back(std::make_unique<Zelk__s1>(name, &IeeeStd_logic_1164->std_logic, &top, Zelk::Internal,
                                                   ZelkSA::charToMem(init)));
    return *m_signals.back();
  }
  // A std_logic_vector signal of the given bounds, every element `init`.
  Zelk__s1& vectorSignal(const char* name, int32_t left, int32_t right, int32_t direction, unsigned char init) {
    const ZelkConstraints bounds(left, right, direction);
    std::vector<unsigned char> value(std::size_t(bounds.length()), init);
    m_signals.push_back(std::make_unique<Zelk__s1>(name, &IeeeStd_logic_1164->std_logic_vector,
                                                   MKConstr(left, right, direction), &top, Zelk::Internal, value.data(),
                                                   false));
    return *m_signals.back();
  }

  // A process that, at time 0, schedules the transactions (time, value) on element `element`
  // of `s` by transport.
  void stimulus(Zelk__s1& s, Wave script, int32_t element = 0) {
    auto driver = std::make_shared<Zelk__s2*>(nullptr);  // set once the process exists
    auto* p = process(":stim", [=](Proc& self) {
      if (self.runs++) return;
      for (auto [t, v] : script) {
        (*driver)->valueBuffer()[0] = v;
        (*driver)->__f24(element, 1, t);
      }
    });
    *driver = new Zelk__s2(p, &s, nullptr);
    (*driver)->__f5(element, element);
    (*driver)->markAsBitDriven();
  }

  // The events of `s` (element `element`): (time, value), starting with the value at time 0.
  Wave& watch(Zelk__s1& s, int32_t element = 0) {
    m_waves.push_back(std::make_unique<Wave>());
    Wave* wave = m_waves.back().get();
    process(":watch", [&s, wave, element](Proc& self) {
      if (self.runs++ == 0) {
        s.__f4(&self.waits[0]);
        wave->emplace_back(0, s.value()[element]);
      } else if (wave->back().second != s.value()[element]) {
        wave->emplace_back(ZelkSimulator::instance().now(), s.value()[element]);
      }
      self.arm(0);
    });
    return *wave;
  }

  // The caller of a frame whose output is `q` (or the elements `first`..`last` of it); its
  // driver of q is made now, as elaboration makes a process's drivers.
  template <class Frame>
  Caller<Frame>& caller(Zelk__s1& q, std::function<void(Caller<Frame>&)> bind, int32_t first = 0, int32_t last = 0) {
    auto* c = new Caller<Frame>(&top, std::move(bind));
    c->out = new Zelk__s2(c, &q, nullptr);
    c->out->__f5(first, last);
    c->out->markAsBitDriven();
    globalDesign.addProcess(c, 255);
    return *c;
  }
  std::string runCapturingReports(int64_t duration) {
    testing::internal::CaptureStdout();
    sim().runFor(duration);
    return testing::internal::GetCapturedStdout();
  }

 private:
  std::vector<std::unique_ptr<Zelk__s1>> m_signals;
  std::vector<std::unique_ptr<Wave>> m_waves;
};

// VitalDelayType01 values: (tr01, tr10).
struct Delay01 {
  int64_t tr01, tr10;
};
inline const unsigned char* bytes(const Delay01& d) { return reinterpret_cast<const unsigned char*>(&d); }

// Result maps indexed by 'U' 'X' '0' '1' (and 'Z').
inline constexpr unsigned char kIdentityMap[5] = {U, X, L0, L1, Z};
// A non-identity map: '0' and '1' exchanged, 'U' shown as 'W', 'X' as '-'.
inline constexpr unsigned char kSwapMap[5] = {W, D, L1, L0, Z};

}  // namespace vital_frames_test
