// The checked build's invariant check: a derived flag, value or list of a net that disagrees with
// what it is derived from stops the program after the next cycle, naming the difference.
#ifdef ZELK_CHECKED

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "kernel/net.h"
#include "tests/kernel/design_fixture.h"

namespace {

using namespace testdesign;

class Invariants : public Fixture {
 protected:
  // A clock toggled every 5 ns by one process; a four-element vector driven once by it; a second
  // process waiting on both. After 12 ns, `corrupt` is applied to the vector's net and the run goes
  // on to the clock's next edge, where the check must stop the program with `message`.
  void runCorrupted(const std::function<void(ZelkNet&)>& corrupt, const char* message) {
    static constexpr unsigned char kZeros[4] = {L0, L0, L0, L0};
    const ZelkConstraints nibble(3, 0, Zelk::Descending);
    LogicPackage pkg;
    Zelk__s1 clk("clk", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
    Zelk__s1 v("v", &pkg.vec, &nibble, &top, Zelk::Internal, kZeros, false);
    Zelk__s2* clkDriver = nullptr;
    Zelk__s2* vDriver = nullptr;
    Proc* gen = process(":gen", [&](Proc& self) {
      if (sim().now() == 0) {
        std::memset(vDriver->valueBuffer(), L1, 4);
        vDriver->__f25();
      } else {
        clkDriver->valueBuffer()[0] = at(clk) == L0 ? L1 : L0;
        clkDriver->__f25();
      }
      self.waitFor(5 * ns);
    });
    clkDriver = gen->drive(clk);
    vDriver = gen->drive(v);
    Proc* watcher = process(":watcher", [](Proc& self) { self.arm(); });
    clk.__f4(&watcher->waits[0]);
    v.__f4(&watcher->waits[0]);
    sim().runFor(12 * ns);
    ASSERT_EQ(at(v, 3), L1);
    EXPECT_DEATH(
        {
          corrupt(*v.net());
          sim().runFor(10 * ns);
        },
        std::string("kernel invariant broken after cycle [0-9]+ at 15 ns\\+0: ") + message);
  }
};

TEST_F(Invariants, ANetThatDisagreesWithItsSourcesStopsTheRun) {
  const struct {
    const char* what;
    std::function<void(ZelkNet&)> corrupt;
    const char* message;
  } cases[] = {
      {"sole-driver flag", [](ZelkNet& n) { n.soleDriver = !n.soleDriver; }, "signal \"v\": its sole-driver flag is stale"},
      {"byte-elements flag", [](ZelkNet& n) { n.byteElements = !n.byteElements; },
       "signal \"v\": its byte-elements flag is stale"},
      {"effective value", [](ZelkNet& n) { n.value[2] = X; },
       "signal \"v\": element 2 differs from what its drivers give it"},
      {"armed list", [](ZelkNet& n) { n.armed.clear(); },
       "process .*watcher: a record of it is listed but not in the armed list of signal \"v\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    runCorrupted(c.corrupt, c.message);
    sim().clearForTests();
  }
}

}  // namespace

#endif
