// IEEE VITAL_Primitives body: edges of signals, current values, VitalSame, the path schedule
// updates and the delay selection from a schedule.
#include "kernel/design_fixture.h"
#include "kernel/simulator.h"
#include "tests/ieee/vital_primitives_test.h"

namespace {

using namespace vprim;
using testdesign::Proc;

// ---- GetEdge --------------------------------------------------------------------------------------

class EdgeBench : public testdesign::Fixture {
 protected:
  // The edge GetEdge sees when the signal changes from `from` to `to` at 1 ns.
  char edgeOf(char from, char to) {
    // The result is dropped. The call comes first because the type in IeeeStd_logic_1164 is
    // dereferenced below and this fixture declares no suite setup of its own.
    pkg();
    // The old design is cleared before m_signal is replaced, since the assignment destroys the
    // signal that the previous driver and watcher are attached to.
    sim().clearForTests();
    const unsigned char init = code(from);
    m_signal = std::make_unique<Zelk__s1>("s", &IeeeStd_logic_1164->std_logic, &top, Zelk::Internal, &init);
    Zelk__s1* s = m_signal.get();
    Zelk__s2* d = nullptr;
    // d is captured by reference because the driver can only be made once its process exists. It
    // is still null here and is set before the simulation runs.
    auto* p = process(":driver", [&, to](Proc& self) {
      // The first run, at time 0, only waits, so the signal keeps its initial value until the
      // second run drives it at 1 ns.
      if (sim().now() == 0) return self.waitFor(1 * ns);
      d->valueBuffer()[0] = code(to);
      d->__f25();
    });
    d = p->drive(*s);
    unsigned char seen = 255;
    auto* watch = process(":watch", [&](Proc& self) {
      // GetEdge has to be called while the event is current, as it gives a mere level otherwise.
      // The test for an event also skips the watcher's first run at time 0.
      if (s->__f2()) seen = pkg().FFW(s, 0, 0);
      self.arm();
    });
    s->__f4(&watch->waits[0]);
    sim().runFor(2 * ns);
    return edges(&seen, 1)[0];
  }

  std::unique_ptr<Zelk__s1> m_signal;  // the signal of the latest design
};

TEST_F(EdgeBench, ScalarEventsAndLevels) {
  EXPECT_EQ(edgeOf('0', '1'), '/');
  EXPECT_EQ(edgeOf('X', '1'), 'R');
  // Strength is dropped before the comparison: 'H' counts as '1' and 'Z' as 'X', which makes this
  // a change from '1' to 'X'. In the same way '1' to 'L' below is a plain fall.
  EXPECT_EQ(edgeOf('H', 'Z'), 'f');
  EXPECT_EQ(edgeOf('1', 'L'), '\\');
  // Without an event: the level of the value.
  for (auto [value, level] : {std::pair{'H', '1'}, {'W', 'X'}, {'L', '0'}, {'U', 'U'}}) {
    const unsigned char v = code(value);
    // This signal has no driver and no simulation is run on it, so it cannot have an event.
    Zelk__s1 s("s", &IeeeStd_logic_1164->std_logic, &top, Zelk::Internal, &v);
    const unsigned char e = pkg().FFW(&s, 0, 0);
    EXPECT_EQ(edges(&e, 1)[0], level) << value;
  }
}

// GetEdge of one element of a std_logic_vector signal "01" (offset 0 is the left element) when
// the element at `changed` takes the value `to` at 1 ns.
TEST_F(EdgeBench, ScalarOnAnElementOfAVector) {
  struct Case {
    int32_t changed;
    char to;
    int32_t read;
    char want;
  };
  const Case cases[] = {
      {0, '1', 1, '1'},   // another element rose: no event of this one, its level
      {1, '0', 1, '\\'},  // this element fell while the left one kept '0'
      {0, '1', 0, '/'},
  };
  for (const Case& c : cases) {
    pkg();
    sim().clearForTests();
    const std::vector<unsigned char> init = codes("01");
    m_signal = std::make_unique<Zelk__s1>("s", &IeeeStd_logic_1164->std_logic_vector, MKConstr(1, 0, Zelk::Descending),
                                          &top, Zelk::Internal, init.data(), false);
    Zelk__s1* s = m_signal.get();
    Zelk__s2* d = nullptr;
    auto* p = process(":driver", [&](Proc& self) {
      if (sim().now() == 0) return self.waitFor(1 * ns);
      // Both elements are written again and only one gets a new value. The other is assigned what
      // it already had, which must not count as an event on it.
      std::memcpy(d->valueBuffer(), init.data(), 2);
      d->valueBuffer()[c.changed] = code(c.to);
      d->__f25();
    });
    d = p->drive(*s);
    unsigned char seen = 255;
    auto* watch = process(":watch", [&](Proc& self) {
      if (s->__f2()) seen = pkg().FFW(s, c.read, c.read);
      self.arm();
    });
    s->__f4(&watch->waits[0]);
    sim().runFor(2 * ns);
    EXPECT_EQ(edges(&seen, 1)[0], c.want) << c.changed << c.to << " read " << c.read;
  }
}

TEST_F(EdgeBench, VectorFromLastValues) {
  Ieee_vital_primitives& p = pkg();
  const std::vector<unsigned char> now = codes("11");
  Zelk__s1 s("s", &IeeeStd_logic_1164->std_logic_vector, MKConstr(1, 0, Zelk::Descending), &top, Zelk::Internal,
             now.data(), false);
  // s counts down and the last values count up. The expected "/1" shows that they are paired by
  // position from the left; pairing by index would give "1/".
  const ZelkConstraints two(1, 0, Zelk::Descending), twoUp(0, 1, Zelk::Ascending);
  std::vector<unsigned char> last = codes("01"), edge(2, 0);
  auto reports = reportsOf([&] { p.FGh(nullptr, &s, 0, 0, &two, last.data(), &twoUp, edge.data(), &two); });
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(edges(edge.data(), 2), "/1");
  // The call also stores the current values in the last values, ready for the next comparison.
  EXPECT_EQ(chars(last.data(), 2), "11");

  // Unequal lengths: one error, then the elements all three have.
  const ZelkConstraints one(0, 0, Zelk::Ascending);
  last = codes("0");
  // Code 0 reads back as 'U', so an element the call does not write shows up as 'U' in the result
  // below.
  edge.assign(2, 0);
  reports = reportsOf([&] { p.FGh(nullptr, &s, 0, 0, &two, last.data(), &one, edge.data(), &two); });
  EXPECT_EQ(reports, (std::vector<Report>{{kError, "GetEdge: Vector (array) lengths not equal. s, LastS, Edge"}}));
  EXPECT_EQ(edges(edge.data(), 2), "/U");
  EXPECT_EQ(chars(last.data(), 1), "1");
}

// ---- Values -----------------------------------------------------------------------------------

TEST(VitalPrimitivesEdges, ConversionsAndVitalSame) {
  Ieee_vital_primitives& p = pkg();
  const std::string in = "UX01ZWLH-";
  std::string ux01z, level;
  for (char c : in) {
    // The two conversions differ only for 'Z': the first keeps it, while the second, which gives
    // an edge symbol for a steady level, turns it into 'X'.
    const unsigned char z = p.FFL(code(c)), e = p.FHn(code(c));
    ux01z += chars(&z, 1);
    level += edges(&e, 1);
  }
  EXPECT_EQ(ux01z, "UX01ZX01X");
  EXPECT_EQ(level, "UX01XX01X");
  struct Case {
    char a, b, want;
  };
  // Equal values give that value without its strength, so '1' and 'H' give '1'. 'Z' with 'Z' gives
  // 'X' because 'Z' itself reduces to 'X', and 'U' with 'U' stays 'U'.
  for (const Case& c : {Case{'1', 'H', '1'}, Case{'0', '1', 'X'}, Case{'Z', 'Z', 'X'}, Case{'U', 'U', 'U'},
                        Case{'L', '0', '0'}, Case{'W', 'X', 'X'}}) {
    const unsigned char r = p.FIH(code(c.a), code(c.b));
    EXPECT_EQ(chars(&r, 1)[0], c.want) << c.a << c.b;
  }
}

TEST(VitalPrimitivesEdges, CurValue) {
  Ieee_vital_primitives& p = pkg();
  setNow(10 * ns);
  // The fields are the scheduled time, the glitch time, the scheduled value and the current value.
  // In the first record both times have been reached at 10 ns, so it also shows that the scheduled
  // time is decided first.
  const Glitch g[3] = {{10 * ns, 5 * ns, code('1'), code('0')},   // at SchedTime: the scheduled value
                       {12 * ns, 10 * ns, code('1'), code('0')},  // from GlitchTime on: 'X'
                       {12 * ns, 11 * ns, code('1'), code('0')}};  // before GlitchTime: the current value
  std::string scalar;
  for (const Glitch& x : g) {
    const unsigned char v = p.FHy(reinterpret_cast<const unsigned char*>(&x));
    scalar += chars(&v, 1);
  }
  EXPECT_EQ(scalar, "1X0");
  // Bounds that do not start at 0 show that the result takes over the range of its argument, which
  // the call returns through rb.
  const ZelkConstraints b(5, 3, Zelk::Descending);
  ZelkConstraints rb;
  const unsigned char* r = p.FHW(&rb, reinterpret_cast<const unsigned char*>(g), &b);
  EXPECT_EQ(chars(r, 3), "1X0");
  EXPECT_EQ(rb.left(), 5);
  EXPECT_EQ(rb.right(), 3);
  EXPECT_EQ(rb.direction(), Zelk::Descending);
}

// ---- Path schedules at NOW = 10 ns ---------------------------------------------------------------

constexpr int64_t T = kHigh;
// The fields are the times for input '0', '1' and 'X', then Glch0 and Glch1. Values of 1 to 5 fs
// cannot be mistaken for a computed time, which is at least 10 ns here.
const Sched kStart{1, 2, 3, 4, 5};  // a schedule whose fields show which ones an edge leaves alone

// Applies one path rule to a fresh copy of kStart at the current time. The member pointer lets
// BufPath and InvPath share the same cases.
Sched path(void (Ieee_vital_primitives::*rule)(Zelk__s7*, unsigned char*, unsigned char, const unsigned char*),
           char e) {
  const int64_t tpd[2] = {2 * ns, 3 * ns};  // tr01, tr10
  Sched s = kStart;
  (pkg().*rule)(nullptr, s.bytes(), edge(e), reinterpret_cast<const unsigned char*>(tpd));
  return s;
}

TEST(VitalPrimitivesEdges, BufPathAndInvPath) {
  setNow(10 * ns);
  struct Case {
    char edge;
    Sched buf, inv;
  };
  // T means that no change is scheduled. A rise at 10 ns sets the time for '1' to 12 ns through
  // tr01 in a buffer, and to 13 ns through tr10 in an inverter. Edges to 'X' set only the 'X' time
  // and clear the times for '0' and '1'. For 'x' both rules take the shorter delay, 2 ns. Steady
  // levels and 'V' change nothing.
  const Case cases[] = {
      {'/', {T, 12 * ns, 12 * ns, 4, 12 * ns}, {T, 13 * ns, 13 * ns, 4, 13 * ns}},
      {'R', {T, 12 * ns, 12 * ns, 4, 12 * ns}, {T, 13 * ns, 13 * ns, 4, 13 * ns}},
      {'\\', {13 * ns, T, 13 * ns, 13 * ns, 5}, {12 * ns, T, 12 * ns, 12 * ns, 5}},
      {'F', {13 * ns, T, 13 * ns, 13 * ns, 5}, {12 * ns, T, 12 * ns, 12 * ns, 5}},
      {'f', {T, T, 13 * ns, 4, 5}, {T, T, 12 * ns, 4, 5}},
      {'r', {T, T, 12 * ns, 4, 5}, {T, T, 13 * ns, 4, 5}},
      {'x', {T, T, 12 * ns, 4, 5}, {T, T, 12 * ns, 4, 5}},
      {'U', kStart, kStart}, {'X', kStart, kStart}, {'0', kStart, kStart}, {'1', kStart, kStart},
      {'V', kStart, kStart},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(path(&Ieee_vital_primitives::FJ5, c.edge), c.buf) << c.edge;
    EXPECT_EQ(path(&Ieee_vital_primitives::FMP, c.edge), c.inv) << c.edge;
  }
}

TEST(VitalPrimitivesEdges, BufPathOnArraysByIndex) {
  setNow(10 * ns);
  // Schd (1 downto 0), Iedg (0 to 1), tpd (0 to 1): each read at the same index value.
  Sched s[2] = {kStart, kStart};
  const ZelkConstraints sb(1, 0, Zelk::Descending), up(0, 1, Zelk::Ascending);
  const unsigned char iedg[2] = {edge('/'), edge('\\')};           // index 0 rises, index 1 falls
  const int64_t tpd[4] = {2 * ns, 3 * ns, 4 * ns, 5 * ns};         // index 0, index 1
  pkg().FKG(nullptr, s[0].bytes(), &sb, iedg, &up, reinterpret_cast<const unsigned char*>(tpd), &up);
  EXPECT_EQ(s[0], (Sched{15 * ns, T, 15 * ns, 15 * ns, 5}));  // index 1: falls after its tr10
  EXPECT_EQ(s[1], (Sched{T, 12 * ns, 12 * ns, 4, 12 * ns}));  // index 0: rises after its tr01
  Sched i[2] = {kStart, kStart};
  pkg().FPn(nullptr, i[0].bytes(), &sb, iedg, &up, reinterpret_cast<const unsigned char*>(tpd), &up);
  // The inverter swaps the delays of each index: the fall at index 1 uses tr01, 10 + 4 = 14 ns,
  // and the rise at index 0 uses tr10, 10 + 3 = 13 ns.
  EXPECT_EQ(i[0], (Sched{14 * ns, T, 14 * ns, 14 * ns, 5}));
  EXPECT_EQ(i[1], (Sched{T, 13 * ns, 13 * ns, 4, 13 * ns}));
}

TEST(VitalPrimitivesEdges, BufEnabAndInvEnab) {
  setNow(10 * ns);
  // tr01 1, tr10 2, tr0z 3, trz1 4, tr1z 5, trz0 6 (ns)
  const int64_t tpd[6] = {1 * ns, 2 * ns, 3 * ns, 4 * ns, 5 * ns, 6 * ns};
  // One enable edge updates two schedules, the first for a data value of '1' and the second for
  // '0', because leaving or reaching 'Z' takes a different delay for each.
  auto enab = [&](void (Ieee_vital_primitives::*rule)(Zelk__s7*, unsigned char*, unsigned char*, unsigned char,
                                                     const unsigned char*),
                  char e) {
    std::pair<Sched, Sched> s{kStart, kStart};
    (pkg().*rule)(nullptr, s.first.bytes(), s.second.bytes(), edge(e), reinterpret_cast<const unsigned char*>(tpd));
    return s;
  };
  struct Case {
    char edge;
    Sched buf1, buf0, inv1, inv0;
  };
  const int64_t n = ns;
  // When the enable of a buffer falls, the output goes to 'Z': from '1' after tr1z, 10 + 5 = 15
  // ns, and from '0' after tr0z, 13 ns. InvEnab is enabled by the same edge, so it uses trz1 and
  // trz0, 14 and 16 ns. For 'x' all four schedules get 11 ns, which is 10 ns plus the smallest of
  // the six delays.
  const Case cases[] = {
      {'\\', {15 * n, T, 15 * n, 15 * n, 5}, {13 * n, T, 13 * n, 13 * n, 5}, {14 * n, T, 14 * n, 14 * n, 5},
       {16 * n, T, 16 * n, 16 * n, 5}},
      {'R', {T, 14 * n, 14 * n, 4, 14 * n}, {T, 16 * n, 16 * n, 4, 16 * n}, {T, 15 * n, 15 * n, 4, 15 * n},
       {T, 13 * n, 13 * n, 4, 13 * n}},
      {'f', {T, T, 15 * n, 4, 5}, {T, T, 13 * n, 4, 5}, {T, T, 14 * n, 4, 5}, {T, T, 16 * n, 4, 5}},
      {'r', {T, T, 14 * n, 4, 5}, {T, T, 16 * n, 4, 5}, {T, T, 15 * n, 4, 5}, {T, T, 13 * n, 4, 5}},
      {'x', {T, T, 11 * n, 4, 5}, {T, T, 11 * n, 4, 5}, {T, T, 11 * n, 4, 5}, {T, T, 11 * n, 4, 5}},
      {'1', kStart, kStart, kStart, kStart},
  };
  for (const Case& c : cases) {
    const auto buf = enab(&Ieee_vital_primitives::FRy, c.edge), inv = enab(&Ieee_vital_primitives::FUe, c.edge);
    EXPECT_EQ(buf.first, c.buf1) << c.edge;
    EXPECT_EQ(buf.second, c.buf0) << c.edge;
    EXPECT_EQ(inv.first, c.inv1) << c.edge;
    EXPECT_EQ(inv.second, c.inv0) << c.edge;
  }
}

// ---- GetSchedDelay ------------------------------------------------------------------------------

TEST(VitalPrimitivesEdges, GetSchedDelay) {
  Ieee_vital_primitives& p = pkg();
  setNow(10 * ns);
  const Sched s{13 * ns, T, 13 * ns, 13 * ns, 0};
  struct Case {
    char newValue, curValue;
    int64_t delay, glitch;
  };
  // The delay is the scheduled time for the new value minus NOW, so '0' gives 13 - 10 = 3 ns. The
  // glitch delay needs new and current value to be the same symbol: 'L' against '0' gives -1 ns,
  // although the delay treats 'L' as '0'. For '1' it comes from Glch0, 13 - 10 = 3 ns.
  const Case cases[] = {
      {'0', '0', 3 * ns, -10 * ns},  // Glch1 0 fs - NOW
      {'L', '0', 3 * ns, -1 * ns},   // a different value: -1 ns
      {'1', '1', T - 10 * ns, 3 * ns},
      {'X', 'X', 3 * ns, -1 * ns},   // 'U' and 'X' always -1 ns
      {'W', 'W', 3 * ns, -1 * ns},
  };
  for (const Case& c : cases) {
    int64_t d = 0, g = 0;
    p.FWY(nullptr, d, g, code(c.newValue), code(c.curValue), s.bytes());
    EXPECT_EQ(d, c.delay) << c.newValue << c.curValue;
    EXPECT_EQ(g, c.glitch) << c.newValue << c.curValue;
  }
  // A schedule in the past of a far-off TIME'LEFT: the difference saturates.
  int64_t d = 0, g = 0;
  // Subtracting NOW from -kHigh would pass the lower end of the time range, so the result has to
  // stop at -kHigh instead of wrapping round to a large positive delay.
  const Sched far{-kHigh, T, 0, 0, 0};
  p.FWY(nullptr, d, g, code('0'), code('0'), far.bytes());
  EXPECT_EQ(d, -kHigh);
}

TEST(VitalPrimitivesEdges, GetSchedDelayOfVectorsMatchesRightEnds) {
  Ieee_vital_primitives& p = pkg();
  setNow(10 * ns);
  // NewDelay (0 to 1), the values (3 downto 2), the schedules (1 downto 0): position from the right.
  const Sched sched[2] = {{11 * ns, 12 * ns, 13 * ns, 0, 0}, {14 * ns, 15 * ns, 16 * ns, 0, 0}};
  const std::vector<unsigned char> nv = codes("01"), cv = codes("01");
  int64_t newDelay[2] = {}, glch[2] = {};
  const ZelkConstraints up(0, 1, Zelk::Ascending), vals(3, 2, Zelk::Descending), sch(1, 0, Zelk::Descending);
  p.FXZ(nullptr, reinterpret_cast<unsigned char*>(newDelay), &up, reinterpret_cast<unsigned char*>(glch), &up,
        nv.data(), &vals, cv.data(), &vals, sched[0].bytes(), &sch);
  // The left schedule gives 11 - 10 = 1 ns and the right one 15 - 10 = 5 ns. Pairing by index
  // would have taken the schedules the other way round, giving 4 and 2 ns.
  EXPECT_EQ(newDelay[0], 1 * ns);  // '0' with the left schedule's inp0
  EXPECT_EQ(newDelay[1], 5 * ns);  // '1' with the right schedule's inp1
}

TEST(VitalPrimitivesEdges, TriStateGetSchedDelay) {
  Ieee_vital_primitives& p = pkg();
  setNow(10 * ns);
  // The digits make each expected time traceable: the tens digit names the schedule, 1 for the
  // data and 2 or 3 for the two enables, and the units digit names the field. For example, 32 is
  // the second field of en0.
  const Sched in{11 * ns, 12 * ns, 13 * ns, 14 * ns, 15 * ns};
  const Sched en1{21 * ns, 22 * ns, 23 * ns, 24 * ns, 25 * ns};
  const Sched en0{31 * ns, 32 * ns, 33 * ns, 34 * ns, 35 * ns};
  struct Case {
    char cur, next;
    int64_t tim, glch;  // absolute; glch 0 gives -NOW
  };
  const int64_t n = ns;
  // Strength does not matter on either side: 'H' to 'W' gives the same as '1' to 'X', and '-' to
  // 'L' the same as 'X' to '0'.
  const Case cases[] = {
      {'0', '0', 32 * n, 15 * n}, {'0', '1', 22 * n, 24 * n}, {'0', 'Z', 31 * n, 15 * n}, {'0', 'X', 23 * n, 0},
      {'1', '0', 32 * n, 34 * n}, {'1', '1', 22 * n, 14 * n}, {'1', 'Z', 21 * n, 14 * n}, {'1', 'X', 33 * n, 0},
      {'Z', '0', 32 * n, 22 * n}, {'Z', '1', 22 * n, 32 * n}, {'Z', 'X', 23 * n, 0},      {'Z', 'Z', 33 * n, 0},
      {'X', '0', 32 * n, 0},      {'X', '1', 22 * n, 0},      {'X', 'Z', 33 * n, 0},      {'X', 'X', 23 * n, 0},
      {'H', 'W', 33 * n, 0},      {'-', 'L', 32 * n, 0},
  };
  for (const Case& c : cases) {
    int64_t d = 0, g = 0;
    // The new value goes before the current one in the call, the reverse of the order in the
    // table.
    p.F100(nullptr, d, g, code(c.next), code(c.cur), in.bytes(), en1.bytes(), en0.bytes());
    EXPECT_EQ(d, c.tim - 10 * ns) << c.cur << c.next;
    EXPECT_EQ(g, c.glch - 10 * ns) << c.cur << c.next;
  }
  // From 'Z' to '0' when the data path's Glch0 lies in the past: the glitch delay is -NOW.
  const Sched old{11 * ns, 12 * ns, 13 * ns, 5 * ns, 15 * ns};
  int64_t d = 0, g = 0;
  // The same change with the schedule in, whose Glch0 of 14 ns is still ahead, gave 22 - 10 = 12
  // ns in the table above.
  p.F100(nullptr, d, g, code('0'), code('Z'), old.bytes(), en1.bytes(), en0.bytes());
  EXPECT_EQ(g, -10 * ns);
}

}  // namespace
