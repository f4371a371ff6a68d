// IEEE VITAL_Primitives: the functional primitives. The value-only forms of the gates, buffers,
// tri-state drivers, multiplexers and decoders compute their value with the std_logic_1164
// operators and return it looked up in the result map they are given; VitalResolve drives a
// signal with the std_logic resolution of a vector. They model no delay and report nothing of
// their own.
#include <cstring>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_primitives.h"
#include "ieee/vital_timing.h"

namespace {

constexpr unsigned char kU = 0, kX = 1, k0 = 2, k1 = 3;

Ieee_std_logic_1164& logic() { return *IeeeStd_logic_1164; }

// ResultMap(value) of a VitalResultMapType, indexed 'U' to '1'.
unsigned char mapped(const unsigned char* resultMap, unsigned char value) {
  ZelkBaseArrayType::checkRangeOfIndexOp(0, 3, Zelk::Ascending, value);
  return resultMap[value];
}

// ResultMap(value) of a VitalResultZMapType, indexed 'U' to 'Z'.
unsigned char mappedZ(const unsigned char* resultMap, unsigned char value) {
  ZelkBaseArrayType::checkRangeOfIndexOp(0, 4, Zelk::Ascending, value);
  return resultMap[value];
}

// The UX01 variable `result` of a function, 'U' at every entry.
unsigned char& freshResult(Zelk__s4& result) {
  unsigned char* r = result.value();
  *r = kU;
  return *r;
}

// Every element of a function's array variable set to `v`.
void fill(Zelk__s4& var, unsigned char v) {
  if (var.size() > 0) std::memset(var.value(), v, std::size_t(var.size()));
}

// The one-element value "X" (0 to 0) that VitalDECODER gives when it decodes nothing.
unsigned char* unknownDecode(ZelkConstraints* result) {
  static constexpr unsigned char x = kX;
  return ZelkMemPool::returnArray(result, &x, ZelkConstraints(0, 0, Zelk::Ascending));
}

// A copy of a function's array variable in transient memory.
unsigned char* transientCopy(const Zelk__s4& value) {
  auto* out = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(std::size_t(value.size())));
  if (value.size() > 0) std::memcpy(out, value.value(), std::size_t(value.size()));
  return out;
}

using LogicOp = unsigned char (Ieee_std_logic_1164::*)(unsigned char, unsigned char);

// The vector gates: result := start, then result := op(result, element) for each element of
// Data from Data'LEFT to Data'RIGHT; the N-forms map "not" result.
unsigned char fold(Zelk__s4& resultVar, unsigned char start, LogicOp op, bool negate, const unsigned char* data,
                   const ZelkConstraints* bounds, const unsigned char* resultMap) {
  unsigned char& result = freshResult(resultVar);
  result = start;
  const int32_t n = bounds->length();
  for (int32_t i = 0; i < n; ++i) result = (logic().*op)(result, data[i]);
  return mapped(resultMap, negate ? logic().G1M(result) : result);
}

}  // namespace

// ---- Vector gates -----------------------------------------------------------------------------

#define ZELK_VITAL_VECTOR_GATE(NAME, START, OP, NEGATE)                                                     \
  unsigned char Ieee_vital_primitives::NAME(const unsigned char* Data, const ZelkConstraints* DataBounds,   \
                                            const unsigned char* ResultMap) {                              \
    static Zelk__s4 result("result", &logic().UX01, nullptr, true);                                        \
    return fold(result, START, &Ieee_std_logic_1164::OP, NEGATE, Data, DataBounds, ResultMap);             \
  }

ZELK_VITAL_VECTOR_GATE(GQ, k1, G10, false)   // VitalAND
ZELK_VITAL_VECTOR_GATE(GY, k0, G1g, false)   // VitalOR
ZELK_VITAL_VECTOR_GATE(G16, k0, G1y, false)  // VitalXOR
ZELK_VITAL_VECTOR_GATE(G1e, k1, G10, true)   // VitalNAND
ZELK_VITAL_VECTOR_GATE(G1n, k0, G1g, true)   // VitalNOR
ZELK_VITAL_VECTOR_GATE(G1w, k0, G1y, true)   // VitalXNOR

#undef ZELK_VITAL_VECTOR_GATE

// ---- Two-, three- and four-input gates ----------------------------------------------------------

unsigned char Ieee_vital_primitives::G2Q(unsigned char a, unsigned char b, const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G10(a, b));
}
unsigned char Ieee_vital_primitives::G30(unsigned char a, unsigned char b, const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G1g(a, b));
}
unsigned char Ieee_vital_primitives::G3a(unsigned char a, unsigned char b, const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G1y(a, b));
}
unsigned char Ieee_vital_primitives::G3k(unsigned char a, unsigned char b, const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G18(a, b));
}
unsigned char Ieee_vital_primitives::G3w(unsigned char a, unsigned char b, const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G1q(a, b));
}
unsigned char Ieee_vital_primitives::G3G(unsigned char a, unsigned char b, const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G1M(logic().G1y(a, b)));
}

unsigned char Ieee_vital_primitives::G3T(unsigned char a, unsigned char b, unsigned char c,
                                         const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G10(logic().G10(a, b), c));
}
unsigned char Ieee_vital_primitives::G45(unsigned char a, unsigned char b, unsigned char c,
                                         const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G1g(logic().G1g(a, b), c));
}
unsigned char Ieee_vital_primitives::G4h(unsigned char a, unsigned char b, unsigned char c,
                                         const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G1y(logic().G1y(a, b), c));
}
unsigned char Ieee_vital_primitives::G4v(unsigned char a, unsigned char b, unsigned char c,
                                         const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G1M(logic().G10(logic().G10(a, b), c)));
}
unsigned char Ieee_vital_primitives::G4H(unsigned char a, unsigned char b, unsigned char c,
                                         const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G1M(logic().G1g(logic().G1g(a, b), c)));
}
unsigned char Ieee_vital_primitives::G4U(unsigned char a, unsigned char b, unsigned char c,
                                         const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G1M(logic().G1y(logic().G1y(a, b), c)));
}

unsigned char Ieee_vital_primitives::G58(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                                         const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G10(logic().G10(logic().G10(a, b), c), d));
}
unsigned char Ieee_vital_primitives::G5n(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                                         const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G1g(logic().G1g(logic().G1g(a, b), c), d));
}
unsigned char Ieee_vital_primitives::G5C(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                                         const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G1y(logic().G1y(logic().G1y(a, b), c), d));
}
unsigned char Ieee_vital_primitives::G5R(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                                         const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G1M(logic().G10(logic().G10(logic().G10(a, b), c), d)));
}
unsigned char Ieee_vital_primitives::G65(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                                         const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G1M(logic().G1g(logic().G1g(logic().G1g(a, b), c), d)));
}
unsigned char Ieee_vital_primitives::G6j(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                                         const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G1M(logic().G1y(logic().G1y(logic().G1y(a, b), c), d)));
}

// ---- Buffers, inverters and tri-state drivers ---------------------------------------------------

unsigned char Ieee_vital_primitives::Gcf(unsigned char Data, const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G66(Data));  // To_UX01
}

// The tri-state tables are (Enable, Data), row by Enable.
unsigned char Ieee_vital_primitives::Gcs(unsigned char Data, unsigned char Enable, const unsigned char* ResultZMap) {
  return mappedZ(ResultZMap, bufif0_table.value()[9 * Enable + Data]);
}
unsigned char Ieee_vital_primitives::GcC(unsigned char Data, unsigned char Enable, const unsigned char* ResultZMap) {
  return mappedZ(ResultZMap, bufif1_table.value()[9 * Enable + Data]);
}

unsigned char Ieee_vital_primitives::GcK(unsigned char Data, const unsigned char* ResultZMap) {
  return mappedZ(ResultZMap, FFL(Data));  // To_UX01Z
}

unsigned char Ieee_vital_primitives::GdL(unsigned char Data, const unsigned char* ResultMap) {
  return mapped(ResultMap, logic().G1M(Data));
}

unsigned char Ieee_vital_primitives::GdW(unsigned char Data, unsigned char Enable, const unsigned char* ResultZMap) {
  return mappedZ(ResultZMap, invif0_table.value()[9 * Enable + Data]);
}
unsigned char Ieee_vital_primitives::Ge6(unsigned char Data, unsigned char Enable, const unsigned char* ResultZMap) {
  return mappedZ(ResultZMap, invif1_table.value()[9 * Enable + Data]);
}

// ---- Multiplexers -----------------------------------------------------------------------------

unsigned char Ieee_vital_primitives::Gfa(unsigned char Data1, unsigned char Data0, unsigned char dSelect,
                                         const unsigned char* ResultMap) {
  static Zelk__s4 result("result", &logic().UX01, nullptr, true);
  unsigned char& r = freshResult(result);
  switch (logic().G4T(dSelect)) {
    case k0:
      r = logic().G66(Data0);
      break;
    case k1:
      r = logic().G66(Data1);
      break;
    default:  // 'X': both candidates, merged
      r = FIH(Data1, Data0);
      break;
  }
  return mapped(ResultMap, r);
}

// Data is (3 downto 0) and dSelect (1 downto 0), each the element of the highest index first.
unsigned char Ieee_vital_primitives::Gfn(const unsigned char* Data, const unsigned char* dSelect,
                                         const unsigned char* ResultMap) {
  static Zelk__s4 result("result", &logic().UX01, nullptr, true);
  static Zelk__s4 slct("slct", &IeeeVital_timing->std_logic_vector2, nullptr, true);
  unsigned char& r = freshResult(result);
  fill(slct, kU);

  // slct := To_X01(dSelect)
  ZelkConstraints xb;
  const unsigned char* x = logic().G4G(&xb, dSelect, IeeeVital_timing->std_logic_vector2.constraints());
  ZELKMEMARRAYCPY(slct.value(), slct.size(), x, xb.length());

  const unsigned char* s = slct.value();
  auto data = [Data](int32_t i) { return Data[3 - i]; };  // Data(i)
  auto is = [s](int32_t pair) { return ZELKMEMCMP(s, pairchoice[pair], 2) != 0; };
  if (is(Pair00)) r = logic().G66(data(0));
  else if (is(Pair01)) r = logic().G66(data(1));
  else if (is(Pair10)) r = logic().G66(data(2));
  else if (is(Pair11)) r = logic().G66(data(3));
  else if (is(Pair0X)) r = FIH(data(1), data(0));
  else if (is(Pair1X)) r = FIH(data(2), data(3));
  else if (is(PairX0)) r = FIH(data(2), data(0));
  else if (is(PairX1)) r = FIH(data(3), data(1));
  else r = FIH(FIH(data(3), data(2)), FIH(data(1), data(0)));  // both select bits 'X'
  return mapped(ResultMap, r);
}

// Data is (7 downto 0) and dSelect (2 downto 0), each the element of the highest index first.
unsigned char Ieee_vital_primitives::GfA(const unsigned char* Data, const unsigned char* dSelect,
                                         const unsigned char* ResultMap) {
  static Zelk__s4 result("result", &logic().UX01, nullptr, true);
  unsigned char& r = freshResult(result);
  const unsigned char* identity = IeeeVital_timing->vitaldefaultresultmap.value();
  // Data(7 downto 4) lies first, Data(3 downto 0) after it; dSelect(1 downto 0) after dSelect(2).
  const unsigned char* high = Data;
  const unsigned char* low = Data + 4;
  const unsigned char* select = dSelect + 1;
  switch (logic().G4T(dSelect[0])) {
    case k0:
      r = Gfn(low, select, identity);
      break;
    case k1:
      r = Gfn(high, select, identity);
      break;
    default: {
      const unsigned char lowValue = Gfn(low, select, identity);
      const unsigned char highValue = Gfn(high, select, identity);
      r = FIH(lowValue, highValue);
      break;
    }
  }
  return mapped(ResultMap, r);
}

unsigned char Ieee_vital_primitives::GeY(const unsigned char* Data, const ZelkConstraints* DataBounds,
                                         const unsigned char* dSelect, const ZelkConstraints* dSelectBounds,
                                         const unsigned char* ResultMap) {
  static Zelk__s4 result("result", &logic().UX01, nullptr, true);
  static Zelk__s4 msbVar("msb", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 ldat("ldat", &logic().std_logic_vector, nullptr, nullptr, true);
  unsigned char& r = freshResult(result);

  // msb := 2 ** dSelect'LENGTH; a select too wide for that to be an INTEGER is refused.
  const int32_t width = dSelectBounds->length();
  const int32_t msb = selectCount("VitalMUX", width);
  if (msb < 0) {
    r = kX;
    return mapped(ResultMap, r);
  }
  zelkStore(msbVar.value(), msb);

  // ldat (msb downto 1), all 'X', then the rightmost data elements: Data is seen as
  // (Data'LENGTH downto 1), so position i is the i-th element from its right end.
  ldat.resetConstr(msb, 1, Zelk::Descending);
  fill(ldat, kX);
  unsigned char* l = ldat.value();
  const int32_t length = DataBounds->length();
  const int32_t top = length <= msb ? length : msb;
  for (int32_t i = top; i >= 1; --i) {
    ZelkBaseArrayType::checkRangeOfIndexOp(msb, 1, Zelk::Descending, i);
    ZelkBaseArrayType::checkRangeOfIndexOp(length, 1, Zelk::Descending, i);
    l[msb - i] = Data[length - i];
  }

  const ZelkConstraints selectView(width, 1, Zelk::Descending);
  r = F1M5(l, ldat.constraints(), dSelect, &selectView);
  return mapped(ResultMap, r);
}

// Recursive: its variables are automatic.
unsigned char Ieee_vital_primitives::F1M5(const unsigned char* Data, const ZelkConstraints* DataBounds,
                                          const unsigned char* dSelect, const ZelkConstraints* dSelectBounds) {
  const int32_t smsb = dSelectBounds->length();
  const int32_t dmsbhigh = DataBounds->length();
  const int32_t dmsblow = dmsbhigh / 2;
  unsigned char result = kU;
  const unsigned char* identity = IeeeVital_timing->vitaldefaultresultmap.value();

  if (smsb == 1) {
    // Data positions 2 and 1 of the (Data'LENGTH downto 1) view, dSelect position 1.
    ZelkBaseArrayType::checkRangeOfIndexOp(dmsbhigh, 1, Zelk::Descending, 2);
    ZelkBaseArrayType::checkRangeOfIndexOp(dmsbhigh, 1, Zelk::Descending, 1);
    ZelkBaseArrayType::checkRangeOfIndexOp(smsb, 1, Zelk::Descending, 1);
    result = Gfa(Data[dmsbhigh - 2], Data[dmsbhigh - 1], dSelect[0], identity);
  } else if (smsb == 2) {
    // VitalMUX4 reads four data elements: VitalMUX always passes 2 ** dSelect'LENGTH.
    ZelkBaseArrayType::checkRangeOfIndexOp(dmsbhigh, 1, Zelk::Descending, 4);
    result = Gfn(Data, dSelect, identity);
  } else if (smsb < 1) {
    result = kX;
  } else {
    // dSelect(smsb) through dSelect's own bounds: the most significant select bit.
    ZelkBaseArrayType::checkRangeOfIndexOp(dSelectBounds->left(), dSelectBounds->right(), dSelectBounds->direction(),
                                           smsb);
    const unsigned char s = logic().G4T(dSelect[dSelectBounds->offsetOf(smsb)]);
    // L = Data (dmsblow downto 1), H = Data (dmsbhigh downto dmsblow + 1),
    // S = dSelect (smsb - 1 downto 1), each in the (length downto 1) views.
    const ZelkConstraints lowBounds(dmsblow, 1, Zelk::Descending);
    const ZelkConstraints highBounds(dmsbhigh, dmsblow + 1, Zelk::Descending);
    const ZelkConstraints selectBounds(smsb - 1, 1, Zelk::Descending);
    const unsigned char* low = Data + (dmsbhigh - dmsblow);
    const unsigned char* high = Data;
    const unsigned char* select = dSelect + 1;
    auto lower = [&] {
      ZelkBaseArrayType::checkRangeOfSliceOp(dmsbhigh, 1, Zelk::Descending, dmsblow, 1, Zelk::Descending);
      ZelkBaseArrayType::checkRangeOfSliceOp(smsb, 1, Zelk::Descending, smsb - 1, 1, Zelk::Descending);
      return F1M5(low, &lowBounds, select, &selectBounds);
    };
    auto upper = [&] {
      ZelkBaseArrayType::checkRangeOfSliceOp(dmsbhigh, 1, Zelk::Descending, dmsbhigh, dmsblow + 1, Zelk::Descending);
      ZelkBaseArrayType::checkRangeOfSliceOp(smsb, 1, Zelk::Descending, smsb - 1, 1, Zelk::Descending);
      return F1M5(high, &highBounds, select, &selectBounds);
    };
    switch (s) {
      case k0:
        result = lower();
        break;
      case k1:
        result = upper();
        break;
      default: {
        const unsigned char lowValue = lower();
        const unsigned char highValue = upper();
        result = FIH(lowValue, highValue);
        break;
      }
    }
  }
  return result;
}

// ---- Decoders ---------------------------------------------------------------------------------

unsigned char* Ieee_vital_primitives::Gh0(unsigned char Data, unsigned char Enable, const unsigned char* ResultMap) {
  static Zelk__s4 result("result", &IeeeVital_timing->std_logic_vector2, nullptr, true);
  unsigned char* r = result.value();  // (1 downto 0)
  fill(result, kU);
  r[0] = mapped(ResultMap, logic().G10(Enable, Data));                 // result(1)
  r[1] = mapped(ResultMap, logic().G10(Enable, logic().G1M(Data)));  // result(0)
  return transientCopy(result);
}

// Data is (1 downto 0), Data(1) first.
unsigned char* Ieee_vital_primitives::Gha(const unsigned char* Data, unsigned char Enable,
                                          const unsigned char* ResultMap) {
  static Zelk__s4 result("result", &IeeeVital_timing->std_logic_vector4, nullptr, true);
  unsigned char* r = result.value();  // (3 downto 0), result(k) at 3 - k
  fill(result, kU);
  const unsigned char d1 = Data[0], d0 = Data[1];
  const unsigned char n1 = logic().G1M(d1), n0 = logic().G1M(d0);
  r[0] = mapped(ResultMap, logic().G10(logic().G10(Enable, d1), d0));  // result(3)
  r[1] = mapped(ResultMap, logic().G10(logic().G10(Enable, d1), n0));  // result(2)
  r[2] = mapped(ResultMap, logic().G10(logic().G10(Enable, n1), d0));  // result(1)
  r[3] = mapped(ResultMap, logic().G10(logic().G10(Enable, n1), n0));  // result(0)
  return transientCopy(result);
}

// Data is (2 downto 0), Data(2) first.
unsigned char* Ieee_vital_primitives::Ghk(const unsigned char* Data, unsigned char Enable,
                                          const unsigned char* ResultMap) {
  static Zelk__s4 result("result", &IeeeVital_timing->std_logic_vector8, nullptr, true);
  unsigned char* r = result.value();  // (7 downto 0), result(k) at 7 - k
  fill(result, kU);
  // The eight minterms (x2 "and" x1) "and" x0, xi being Data(i) where bit i of k is 1 and
  // "not" Data(i) where it is 0.
  for (int32_t k = 7; k >= 0; --k) {
    unsigned char x[3];
    for (int32_t i = 0; i < 3; ++i) {
      const unsigned char d = Data[2 - i];
      x[i] = (k >> i) & 1 ? d : logic().G1M(d);
    }
    r[7 - k] = logic().G10(logic().G10(x[2], x[1]), x[0]);
  }
  for (int32_t i = 0; i <= 7; ++i) r[7 - i] = mapped(ResultMap, logic().G10(Enable, r[7 - i]));
  return transientCopy(result);
}

// Recursive: its variables are automatic.
unsigned char* Ieee_vital_primitives::GgQ(ZelkConstraints* result, const unsigned char* Data,
                                          const ZelkConstraints* DataBounds, unsigned char Enable,
                                          const unsigned char* ResultMap) {
  const int32_t length = DataBounds->length();
  const int32_t dmsb = length - 1;  // Data seen as (dmsb downto 0)
  switch (length) {
    case 0:
      return unknownDecode(result);
    case 1:
      result->setConstraints(1, 0, Zelk::Descending);
      return Gh0(Data[0], Enable, ResultMap);
    case 2:
      result->setConstraints(3, 0, Zelk::Descending);
      return Gha(Data, Enable, ResultMap);
    case 3:
      result->setConstraints(7, 0, Zelk::Descending);
      return Ghk(Data, Enable, ResultMap);
    default:
      break;
  }
  // 2 ** Data'LENGTH outputs: a Data too wide for that to be an INTEGER is refused with "X".
  if (selectCount("VitalDECODER", length) < 0) return unknownDecode(result);
  // The half under Data(dmsb) = '1' first, then the half under '0'; each decodes the lower
  // bits Data (dmsb - 1 downto 0).
  const ZelkConstraints lowerBounds(dmsb - 1, 0, Zelk::Descending);
  auto decodeLower = [&](ZelkConstraints* bounds, unsigned char enable) {
    ZelkBaseArrayType::checkRangeOfIndexOp(dmsb, 0, Zelk::Descending, dmsb);
    ZelkBaseArrayType::checkRangeOfSliceOp(dmsb, 0, Zelk::Descending, dmsb - 1, 0, Zelk::Descending);
    return GgQ(bounds, Data + 1, &lowerBounds, enable, ResultMap);
  };
  ZelkConstraints firstBounds, secondBounds;
  const unsigned char* first = decodeLower(&firstBounds, logic().G10(Enable, Data[0]));
  const unsigned char* second = decodeLower(&secondBounds, logic().G10(Enable, logic().G1M(Data[0])));
  return static_cast<unsigned char*>(ZelkBaseArrayType::conCat(nullptr, result, &logic().std_logic_vector, 'a', first,
                                                               &firstBounds, 'a', second, &secondBounds, 'e'));
}

// ---- VitalResolve -----------------------------------------------------------------------------

void Ieee_vital_primitives::GjS(Zelk__s7*, Zelk__s1*, int32_t qFirst, int32_t, Zelk__s2* qDriver, Zelk__s1* Data,
                                int32_t, int32_t DataOffset, const ZelkConstraints* DataBounds) {
  static Zelk__s4 udata("udata", &logic().std_ulogic_vector, nullptr, nullptr, true);
  udata.resetConstr(DataBounds->left(), DataBounds->right(), DataBounds->direction());
  fill(udata, kU);
  unsigned char* u = udata.value();
  // udata(i) := Data(i), from Data'LEFT to Data'RIGHT.
  const ZelkConstraints* ub = udata.constraints();
  const unsigned char* value = Data->value() + DataOffset;
  const int32_t n = DataBounds->length();
  for (int32_t k = 0; k < n; ++k) {
    const int32_t i = DataBounds->indexAt(k);
    ZelkBaseArrayType::checkRangeOfIndexOp(ub->left(), ub->right(), ub->direction(), i);
    u[ub->offsetOf(i)] = value[k];
  }
  // q <= resolved(udata)
  qDriver->valueBuffer()[0] = logic().Gx(u, ub);
  qDriver->__f24(qFirst, 1, 0);
}
