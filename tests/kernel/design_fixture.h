// Small designs written by hand in the generated style, for the engine's tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kernel/simulator.h"
#include "kernel/zelk.h"

namespace testdesign {

constexpr unsigned char U = 0, X = 1, L0 = 2, L1 = 3, Z = 4, W = 5, L = 6, H = 7, D = 8;
constexpr int64_t ps = 1000, ns = 1000000;

// A region holding a std_logic-like resolved subtype whose resolution function is the IEEE 1164
// resolution table.
class LogicPackage : public Zelk__s6 {
 public:
  LogicPackage() : Zelk__s6(false, "logic", "logic", nullptr, nullptr, Zelk::PackageBlock, 0) {
    new (&vec) ZelkArrayType("std_ulogic_vector", "", ZelkStdLogic::Std_ulogic, ZelkStandardPkg::Natural);
    new (&logic) ZelkEnumType("std_logic", "", 0, 8, 1, ZelkStdLogic::Std_ulogic, &vec,
                              static_cast<ZelkResolutionFn>(&LogicPackage::resolve), this);
    new (&logicVector) ZelkArrayType("std_logic_vector", "", &logic, ZelkStandardPkg::Natural);
  }
  unsigned char resolve(const unsigned char* v, const ZelkConstraints* b) {
    static constexpr unsigned char table[9][9] = {
        {U, U, U, U, U, U, U, U, U}, {U, X, X, X, X, X, X, X, X}, {U, X, L0, X, L0, L0, L0, L0, X},
        {U, X, X, L1, L1, L1, L1, L1, X}, {U, X, L0, L1, Z, W, L, H, X}, {U, X, L0, L1, W, W, W, W, X},
        {U, X, L0, L1, L, W, L, W, X}, {U, X, L0, L1, H, W, W, H, X}, {U, X, X, X, X, X, X, X, X}};
    ++calls;
    unsigned char r = Z;
    for (int32_t i = 0; i < b->length(); ++i) r = i == 0 ? v[0] : table[r][v[i]];
    return r;
  }
  ZelkArrayType vec;
  ZelkEnumType logic;
  ZelkArrayType logicVector;
  int calls = 0;
};

// A process whose body is a lambda; `state` is the resume point.
class Proc : public Zelk__s7 {
 public:
  using Body = std::function<void(Proc&)>;
  Proc(const char* label, Zelk__s6* region, Body b) : Zelk__s7("test.vhd", label, region), body(std::move(b)) {
    for (auto& w : waits) w.initialize(this);
  }
  void execute() override { body(*this); }
  Zelk__s2* drive(Zelk__s1& s) {
    auto* d = new Zelk__s2(this, &s, nullptr);
    d->__f5();
    return d;
  }
  void arm(int k = 0) { waits[k].setStatus(true); }
  void waitFor(int64_t fs) { globalKernel.processWait(this, fs); }
  Body body;
  ZelkWaitInfo waits[3];
  int runs = 0;
};

class Fixture : public ::testing::Test {
 protected:
  void SetUp() override { ZelkSimulator::instance().clearForTests(); }
  // The kernel forgets the design, then the processes the test made are freed.
  void TearDown() override {
    ZelkSimulator::instance().clearForTests();
    m_processes.clear();
  }
  Proc* process(const char* label, Proc::Body body) {
    Proc* p = m_processes.emplace_back(std::make_unique<Proc>(label, &top, std::move(body))).get();
    sim().addProcess(p);  // the fixture keeps it
    return p;
  }
  ZelkSimulator& sim() { return ZelkSimulator::instance(); }
  Zelk__s6 top{false, "top", "top", "a", nullptr, Zelk::ArchitectureBlock, 0};

 private:
  std::vector<std::unique_ptr<Proc>> m_processes;
};

inline unsigned char at(const Zelk__s1& s, int i = 0) { return s.value()[i]; }

}  // namespace testdesign
