// IEEE VITAL_Primitives body: the schedule algebra.
#include <numeric>

#include "tests/ieee/vital_primitives_test.h"

namespace {

using namespace vprim;

constexpr int64_t T = kHigh;

Sched S(const unsigned char* p) { return Sched::from(p); }

// An array of schedules with its bounds.
struct Arr {
  std::vector<Sched> v;
  ZelkConstraints b;
  const unsigned char* p() const { return v.front().bytes(); }
};
Arr asc(std::vector<Sched> v) {
  const int32_t n = int32_t(v.size());
  return {std::move(v), ZelkConstraints(1, n, Zelk::Ascending)};
}
Arr down(std::vector<Sched> v) {
  const int32_t n = int32_t(v.size());
  return {std::move(v), ZelkConstraints(n, 1, Zelk::Descending)};
}
// A schedule whose fields are distinct times around NOW = 10 ns, some in the past.
Sched mk(int k) {
  const int64_t b = int64_t(k) * 1000;
  return {5 * ns + 3 * b, 12 * ns + b, (k % 3 == 0 ? 4 : 11) * ns + b, (k % 2 ? 6 : 13) * ns + b, 14 * ns + 2 * b};
}

TEST(VitalPrimitivesSched, Operators) {
  Ieee_vital_primitives& p = pkg();
  const Sched a{1 * ns, 2 * ns, 3 * ns, 4 * ns, 5 * ns};
  EXPECT_EQ(S(p.F144(a.bytes())), (Sched{2 * ns, 1 * ns, 3 * ns, 5 * ns, 4 * ns}));
  setNow(0);
  const Sched x{10 * ns, 20 * ns, 15 * ns, 12 * ns, 25 * ns}, y{30 * ns, 5 * ns, 8 * ns, 40 * ns, 7 * ns};
  EXPECT_EQ(S(p.F14y(x.bytes(), y.bytes())), (Sched{10 * ns, 20 * ns, 8 * ns, 12 * ns, 25 * ns}));
  EXPECT_EQ(S(p.F15m(x.bytes(), y.bytes())), (Sched{30 * ns, 5 * ns, 8 * ns, 40 * ns, 7 * ns}));
  // NAND is NOT of AND, NOR is NOT of OR, at a NOW where some times lie in the past.
  setNow(10 * ns);
  for (int k = 0; k < 6; ++k) {
    const Sched l = mk(k), r = mk(k + 7);
    EXPECT_EQ(S(p.F16a(l.bytes(), r.bytes())), S(p.F144(p.F14y(l.bytes(), r.bytes()))));
    EXPECT_EQ(S(p.F16Z(l.bytes(), r.bytes())), S(p.F144(p.F15m(l.bytes(), r.bytes()))));
  }
  // AND with DefSchedAnd keeps the other operand, its doubtful times only where not past.
  const Sched o{3 * ns, 20 * ns, 5 * ns, 6 * ns, 25 * ns};
  EXPECT_EQ(S(p.F14y(o.bytes(), p.defschedand.value())), (Sched{3 * ns, 20 * ns, 0, T, 25 * ns}));
  const Sched f{3 * ns, 20 * ns, 15 * ns, 16 * ns, 25 * ns};
  EXPECT_EQ(S(p.F14y(f.bytes(), p.defschedand.value())), f);
}

TEST(VitalPrimitivesSched, ExclusiveOrFamily) {
  Ieee_vital_primitives& p = pkg();
  setNow(10 * ns);
  const Sched ab = mk(1), ai = mk(2), bb = mk(3), bi = mk(4), cb = mk(5), ci = mk(6), db = mk(7), di = mk(8);
  // Two inputs, the arrays indexed from 1 upward as the callers pass them.
  const Arr B2 = asc({ab, bb}), I2 = asc({ai, bi});
  EXPECT_EQ(S(p.F1dH(B2.p(), &B2.b, I2.p(), &I2.b)), S(p.F17S(ab.bytes(), ai.bytes(), bb.bytes(), bi.bytes())));
  EXPECT_EQ(S(p.F1eQ(B2.p(), &B2.b, I2.p(), &I2.b)), S(p.F19r(ab.bytes(), ai.bytes(), bb.bytes(), bi.bytes())));
  // Three inputs: the array forms equal the three-input forms.
  const Arr B3 = asc({ab, bb, cb}), I3 = asc({ai, bi, ci});
  EXPECT_EQ(S(p.F1dH(B3.p(), &B3.b, I3.p(), &I3.b)),
            S(p.F1b3(ab.bytes(), ai.bytes(), bb.bytes(), bi.bytes(), cb.bytes(), ci.bytes())));
  EXPECT_EQ(S(p.F1eQ(B3.p(), &B3.b, I3.p(), &I3.b)),
            S(p.F1bD(ab.bytes(), ai.bytes(), bb.bytes(), bi.bytes(), cb.bytes(), ci.bytes())));
  // Four: XOR4 pairs (a, b) and (c, d); the array form peels one input at a time, a different
  // grouping, so only the three-input identity above is exact. XOR4 of the pairs as written:
  const Sched ab2 = S(p.F17S(ab.bytes(), ai.bytes(), bb.bytes(), bi.bytes()));
  const Sched ai2 = S(p.F17S(ai.bytes(), ab.bytes(), bi.bytes(), bb.bytes()));
  const Sched cd2 = S(p.F17S(cb.bytes(), ci.bytes(), db.bytes(), di.bytes()));
  const Sched ci2 = S(p.F17S(ci.bytes(), cb.bytes(), di.bytes(), db.bytes()));
  EXPECT_EQ(S(p.F1cg(ab.bytes(), ai.bytes(), bb.bytes(), bi.bytes(), cb.bytes(), ci.bytes(), db.bytes(), di.bytes())),
            S(p.F17S(ab2.bytes(), ai2.bytes(), cd2.bytes(), ci2.bytes())));
  EXPECT_EQ(S(p.F1d5(ab.bytes(), ai.bytes(), bb.bytes(), bi.bytes(), cb.bytes(), ci.bytes(), db.bytes(), di.bytes())),
            S(p.F19r(ab2.bytes(), ai2.bytes(), cd2.bytes(), ci2.bytes())));
}

TEST(VitalPrimitivesSched, ExclusiveOrOfFewerThanTwoEnds) {
  Ieee_vital_primitives& p = pkg();
  setNow(10 * ns);
  const Sched ab = mk(1), ai = mk(2);
  const Arr B1 = asc({ab}), I1 = asc({ai});
  EXPECT_EQ(S(p.F1dH(B1.p(), &B1.b, I1.p(), &I1.b)), ab);
  EXPECT_EQ(S(p.F1eQ(B1.p(), &B1.b, I1.p(), &I1.b)), S(p.F144(ai.bytes())));
  const ZelkConstraints none(1, 0, Zelk::Ascending);
  EXPECT_EQ(S(p.F1dH(ab.bytes(), &none, ai.bytes(), &none)), Sched{});
  EXPECT_EQ(S(p.F1eQ(ab.bytes(), &none, ai.bytes(), &none)), Sched{});
}

TEST(VitalPrimitivesSched, FixedMultiplexers) {
  Ieee_vital_primitives& p = pkg();
  setNow(10 * ns);
  std::vector<Sched> d;
  for (int k = 0; k < 8; ++k) d.push_back(mk(k + 1));  // d[0] is Data(7), element 7 first
  const Sched s2 = mk(20), s1 = mk(21), s0 = mk(22), i2 = mk(23), i1 = mk(24), i0 = mk(25);
  auto mux2 = [&](const Sched& a, const Sched& b, const Sched& s, const Sched& i) {
    return S(p.F15m(p.F14y(a.bytes(), s.bytes()), p.F14y(b.bytes(), p.F144(i.bytes()))));
  };
  EXPECT_EQ(S(p.F1g2(d[0].bytes(), d[1].bytes(), s0.bytes(), i0.bytes())), mux2(d[0], d[1], s0, i0));
  // VitalMUX4 over Data(3 downto 0) = d[4..7]: the highest select pairs with the upper half.
  const Sched sb4[2] = {s1, s0}, si4[2] = {i1, i0};
  const Sched hi4 = S(p.F14y(s1.bytes(), p.F1g2(d[4].bytes(), d[5].bytes(), s0.bytes(), i0.bytes())));
  const Sched lo4 = S(p.F14y(p.F144(i1.bytes()), p.F1g2(d[6].bytes(), d[7].bytes(), s0.bytes(), i0.bytes())));
  const Sched mux4 = S(p.F1gt(d[4].bytes(), sb4[0].bytes(), si4[0].bytes()));
  EXPECT_EQ(mux4, S(p.F15m(hi4.bytes(), lo4.bytes())));
  const Sched sb8[3] = {s2, s1, s0}, si8[3] = {i2, i1, i0};
  const Sched hi8 = S(p.F14y(s2.bytes(), p.F1gt(d[0].bytes(), sb4[0].bytes(), si4[0].bytes())));
  const Sched lo8 = S(p.F14y(p.F144(i2.bytes()), mux4.bytes()));
  EXPECT_EQ(S(p.F1hq(d[0].bytes(), sb8[0].bytes(), si8[0].bytes())), S(p.F15m(hi8.bytes(), lo8.bytes())));
}

TEST(VitalPrimitivesSched, GeneralMultiplexer) {
  Ieee_vital_primitives& p = pkg();
  setNow(10 * ns);
  const Sched a = mk(1), b = mk(2), c = mk(3), s1 = mk(4), s0 = mk(5), i1 = mk(6), i0 = mk(7);
  const Arr data = asc({a, b, c});
  // Two selects, three data: ldat = (DefSchedAnd, a, b, c), the rightmost data schedule at 1.
  const Arr sb = asc({s1, s0}), si = asc({i1, i0});
  const Sched ldat[4] = {Sched::from(p.defschedand.value()), a, b, c};
  EXPECT_EQ(S(p.F1kB(data.p(), &data.b, sb.p(), &sb.b, si.p(), &si.b)),
            S(p.F1gt(ldat[0].bytes(), sb.p(), si.p())));
  // One select, three data: only the two rightmost.
  const Arr sb1 = asc({s0}), si1 = asc({i0});
  EXPECT_EQ(S(p.F1kB(data.p(), &data.b, sb1.p(), &sb1.b, si1.p(), &si1.b)),
            S(p.F1g2(b.bytes(), c.bytes(), s0.bytes(), i0.bytes())));
  // No select: five times 0 fs.
  const ZelkConstraints none(0, -1, Zelk::Ascending);
  EXPECT_EQ(S(p.F1ir(data.p(), &data.b, s0.bytes(), &none, i0.bytes(), &none)), Sched{});
}

TEST(VitalPrimitivesSched, InterMuxOfFiveSelectsHalvesWithinItsData) {
  Ieee_vital_primitives& p = pkg();
  setNow(10 * ns);
  // Data (32 downto 1), selects (5 downto 1); under ASan any read outside these arrays fails.
  std::vector<Sched> d, sb, si;
  for (int k = 0; k < 32; ++k) d.push_back(mk(k + 1));
  for (int k = 0; k < 5; ++k) sb.push_back(mk(40 + k)), si.push_back(mk(50 + k));
  const Arr D = down(d), B = down(sb), I = down(si);
  // The reference: halving by hand. A (n downto 1) array stores element n first.
  auto inter4 = [&](const Sched* data16) {
    // Four selects (4 downto 1) = sb[1..4]: sb(4) picks the lower half, NOT SI(4) the upper.
    const Sched lo = S(p.F1hq(data16[8].bytes(), sb[2].bytes(), si[2].bytes()));
    const Sched hi = S(p.F1hq(data16[0].bytes(), sb[2].bytes(), si[2].bytes()));
    return S(p.F15m(p.F14y(sb[1].bytes(), lo.bytes()), p.F14y(p.F144(si[1].bytes()), hi.bytes())));
  };
  const Sched lo = inter4(&d[16]), hi = inter4(&d[0]);
  const Sched want = S(p.F15m(p.F14y(sb[0].bytes(), lo.bytes()), p.F14y(p.F144(si[0].bytes()), hi.bytes())));
  EXPECT_EQ(S(p.F1ir(D.p(), &D.b, B.p(), &B.b, I.p(), &I.b)), want);
  // Through VitalMUX with 32 data schedules indexed from 1 upward.
  const Arr Dasc = asc(d), Basc = asc(sb), Iasc = asc(si);
  EXPECT_EQ(S(p.F1kB(Dasc.p(), &Dasc.b, Basc.p(), &Basc.b, Iasc.p(), &Iasc.b)), want);
}

TEST(VitalPrimitivesSched, TooWideSelectIsRefused) {
  Ieee_vital_primitives& p = pkg();
  setNow(10 * ns);
  const Arr data = asc({mk(1), mk(2)});
  // 2 ** 31 does not fit an INTEGER; 2 ** 26 schedules of 40 bytes do not fit an array value.
  struct Case {
    int32_t width;
    const char* why;
  };
  for (const Case& c : {Case{31, " does not fit an INTEGER"}, Case{26, " elements do not fit an array value"}}) {
    SCOPED_TRACE(c.width);
    const Arr sel = asc(std::vector<Sched>(std::size_t(c.width), mk(3)));
    const std::string tail = std::to_string(c.width) + " select elements are too many: 2 ** " +
                             std::to_string(c.width) + c.why;
    Sched got{1, 1, 1, 1, 1};
    auto reports = reportsOf([&] { got = S(p.F1kB(data.p(), &data.b, sel.p(), &sel.b, sel.p(), &sel.b)); });
    EXPECT_EQ(got, Sched{});
    EXPECT_EQ(reports, (std::vector<Report>{{kError, "VitalMUX: " + tail}}));
    ZelkConstraints rb;
    const unsigned char* r = nullptr;
    reports = reportsOf([&] { r = p.F1sU(&rb, sel.p(), &sel.b, sel.p(), &sel.b, mk(4).bytes()); });
    EXPECT_EQ(reports, (std::vector<Report>{{kError, "VitalDECODER: " + tail}}));
    ASSERT_EQ(rb.length(), 2);
    EXPECT_EQ(std::memcmp(r, p.defschedarray2.value(), 80), 0);
  }
}

TEST(VitalPrimitivesSched, Decoders) {
  Ieee_vital_primitives& p = pkg();
  setNow(10 * ns);
  const Sched en = mk(1), b1 = mk(2), b0 = mk(3), i1 = mk(4), i0 = mk(5);
  auto AND = [&](const Sched& x, const Sched& y) { return S(p.F14y(x.bytes(), y.bytes())); };
  auto NOT = [&](const Sched& x) { return S(p.F144(x.bytes())); };
  ZelkConstraints rb;
  const unsigned char* r = p.F1n2(&rb, b0.bytes(), i0.bytes(), en.bytes());
  EXPECT_EQ(rb.left(), 1);
  EXPECT_EQ(rb.right(), 0);
  EXPECT_EQ(S(r), AND(en, b0));
  EXPECT_EQ(S(r + 40), AND(en, NOT(i0)));
  const Sched B[2] = {b1, b0}, I[2] = {i1, i0};
  r = p.F1nx(&rb, B[0].bytes(), I[0].bytes(), en.bytes());
  EXPECT_EQ(rb.left(), 3);
  EXPECT_EQ(S(r + 0 * 40), AND(AND(en, b1), b0));
  EXPECT_EQ(S(r + 1 * 40), AND(AND(en, b1), NOT(i0)));
  EXPECT_EQ(S(r + 2 * 40), AND(AND(en, NOT(i1)), b0));
  EXPECT_EQ(S(r + 3 * 40), AND(AND(en, NOT(i1)), NOT(i0)));

  // Any width: empty gives DefSchedArray2 (1 downto 0); four selects give sixteen elements, the
  // first eight under Enable AND DataB(3), the last eight under Enable AND (NOT DataI(3)).
  const ZelkConstraints none(0, -1, Zelk::Ascending);
  r = p.F1sU(&rb, b1.bytes(), &none, i1.bytes(), &none, en.bytes());
  EXPECT_EQ(rb.left(), 1);
  EXPECT_EQ(rb.right(), 0);
  EXPECT_EQ(rb.direction(), Zelk::Descending);
  EXPECT_EQ(std::memcmp(r, p.defschedarray2.value(), 80), 0);
  const Arr db = down({mk(10), mk(11), mk(12), mk(13)}), di = down({mk(20), mk(21), mk(22), mk(23)});
  r = p.F1sU(&rb, db.p(), &db.b, di.p(), &di.b, en.bytes());
  ASSERT_EQ(rb.length(), 16);
  ZelkConstraints eb;
  const Sched upperEn = AND(en, db.v[0]), lowerEn = AND(en, NOT(di.v[0]));
  const unsigned char* upper = p.F1pN(&eb, db.v[1].bytes(), di.v[1].bytes(), upperEn.bytes());
  EXPECT_EQ(std::memcmp(r, upper, 8 * 40), 0);
  const unsigned char* lower = p.F1pN(&eb, db.v[1].bytes(), di.v[1].bytes(), lowerEn.bytes());
  EXPECT_EQ(std::memcmp(r + 8 * 40, lower, 8 * 40), 0);
  // Three selects through the general form: VitalDECODER8 with (7 downto 0).
  const Arr d3 = down({mk(11), mk(12), mk(13)}), i3 = down({mk(21), mk(22), mk(23)});
  r = p.F1sU(&rb, d3.p(), &d3.b, i3.p(), &i3.b, en.bytes());
  EXPECT_EQ(rb.left(), 7);
  EXPECT_EQ(std::memcmp(r, p.F1pN(&eb, d3.p(), i3.p(), en.bytes()), 8 * 40), 0);
}

}  // namespace
