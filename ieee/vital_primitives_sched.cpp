// IEEE VITAL_Primitives body: the schedule algebra. The operators NOT, AND, OR, NAND and NOR on
// schedules, the exclusive-or family, the multiplexers and the decoders combine the schedules of
// a gate's inputs into the schedule of its output. An output that needs all inputs at a level
// waits for the latest of them, one that needs any input at a level follows the earliest, and the
// times from which a value is in doubt combine by GlitchMinTime.
#include <vector>

#include "ieee/vital_primitives.h"
#include "ieee/vital_primitives_internal.h"

using namespace vital_primitives;

namespace {

// The operators on SchedType values, with the package's Minimum, Maximum and GlitchMinTime.
struct Algebra {
  Ieee_vital_primitives& p;

  int64_t min(int64_t a, int64_t b) const { return p.FjF(a, b); }
  int64_t max(int64_t a, int64_t b) const { return p.Fkb(a, b); }
  int64_t gmin(int64_t a, int64_t b) const { return p.Fkt(a, b); }

  Sched NOT(const Sched& a) const { return {a.inp1, a.inp0, a.InpX, a.Glch1, a.Glch0}; }
  Sched AND(const Sched& a, const Sched& b) const {
    return {min(a.inp0, b.inp0), max(a.inp1, b.inp1), gmin(a.InpX, b.InpX), gmin(a.Glch0, b.Glch0),
            max(a.Glch1, b.Glch1)};
  }
  Sched OR(const Sched& a, const Sched& b) const {
    return {max(a.inp0, b.inp0), min(a.inp1, b.inp1), gmin(a.InpX, b.InpX), max(a.Glch0, b.Glch0),
            gmin(a.Glch1, b.Glch1)};
  }
  Sched NAND(const Sched& a, const Sched& b) const {
    return {max(a.inp1, b.inp1), min(a.inp0, b.inp0), gmin(a.InpX, b.InpX), max(a.Glch1, b.Glch1),
            gmin(a.Glch0, b.Glch0)};
  }
  Sched NOR(const Sched& a, const Sched& b) const {
    return {min(a.inp1, b.inp1), max(a.inp0, b.inp0), gmin(a.InpX, b.InpX), gmin(a.Glch1, b.Glch1),
            max(a.Glch0, b.Glch0)};
  }
  Sched XOR2(const Sched& ab, const Sched& ai, const Sched& bb, const Sched& bi) const {
    Sched z;
    z.inp1 = max(min(ai.inp0, bi.inp0), min(ab.inp1, bb.inp1));
    z.inp0 = min(max(ai.inp1, bi.inp1), max(ab.inp0, bb.inp0));
    z.InpX = max(max(ai.InpX, bi.InpX), max(ab.InpX, bb.InpX));
    z.Glch1 = max(gmin(ai.Glch0, bi.Glch0), gmin(ab.Glch1, bb.Glch1));
    z.Glch0 = gmin(max(ai.Glch1, bi.Glch1), max(ab.Glch0, bb.Glch0));
    return z;
  }
  Sched XNOR2(const Sched& ab, const Sched& ai, const Sched& bb, const Sched& bi) const {
    Sched z;
    z.inp1 = min(max(ab.inp1, bb.inp1), max(ai.inp0, bi.inp0));
    z.inp0 = max(min(ab.inp0, bb.inp0), min(ai.inp1, bi.inp1));
    z.InpX = max(max(ab.InpX, bb.InpX), max(ai.InpX, bi.InpX));
    z.Glch1 = gmin(max(ab.Glch1, bb.Glch1), max(ai.Glch0, bi.Glch0));
    z.Glch0 = max(gmin(ab.Glch0, bb.Glch0), gmin(ai.Glch1, bi.Glch1));
    return z;
  }
  // (d1 AND sb) OR (d0 AND (NOT SI)): d1 when the select is '1', d0 when it is '0'.
  Sched MUX2(const Sched& d1, const Sched& d0, const Sched& sb, const Sched& SI) const {
    return OR(AND(d1, sb), AND(d0, NOT(SI)));
  }
  // Data(3 downto 0), sb and SI (1 downto 0), by position: element 3 / 1 first.
  Sched MUX4(const unsigned char* data, const unsigned char* sb, const unsigned char* SI) const {
    auto d = [&](int i) { return Sched::load(data + (3 - i) * kSchedSize); };
    auto s = [&](const unsigned char* v, int i) { return Sched::load(v + (1 - i) * kSchedSize); };
    const Sched hi = AND(s(sb, 1), MUX2(d(3), d(2), s(sb, 0), s(SI, 0)));
    const Sched lo = AND(NOT(s(SI, 1)), MUX2(d(1), d(0), s(sb, 0), s(SI, 0)));
    return OR(hi, lo);
  }
  // Data(7 downto 0), sb and SI (2 downto 0), by position.
  Sched MUX8(const unsigned char* data, const unsigned char* sb, const unsigned char* SI) const {
    const Sched hi = AND(Sched::load(sb), MUX4(data, sb + kSchedSize, SI + kSchedSize));
    const Sched lo = AND(NOT(Sched::load(SI)), MUX4(data + 4 * kSchedSize, sb + kSchedSize, SI + kSchedSize));
    return OR(hi, lo);
  }
  // The decoder of `bits` selects (DataB, DataI (bits-1 downto 0) by position) under Enable:
  // element k, from the highest down, is the AND chain of Enable with DataB(j) for each set bit
  // j of k and NOT DataI(j) for each clear one, from the most significant bit.
  std::vector<Sched> DECODER(int bits, const unsigned char* DataB, const unsigned char* DataI,
                             const Sched& Enable) const {
    std::vector<Sched> result;
    for (int k = (1 << bits) - 1; k >= 0; --k) {
      Sched chain = Enable;
      for (int j = bits - 1; j >= 0; --j) {
        const std::size_t at = std::size_t(bits - 1 - j) * kSchedSize;
        chain = AND(chain, (k >> j) & 1 ? Sched::load(DataB + at) : NOT(Sched::load(DataI + at)));
      }
      result.push_back(chain);
    }
    return result;
  }
};

// A SchedArray result: the elements in transient memory, the bounds written into `result`.
unsigned char* returnArray(ZelkConstraints* result, const std::vector<Sched>& elements, int32_t left,
                           int32_t right, int32_t direction) {
  auto* out = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(elements.size() * kSchedSize));
  for (std::size_t i = 0; i < elements.size(); ++i) elements[i].store(out + i * kSchedSize);
  result->setConstraints(left, right, direction);
  return out;
}

// The element of index n of an array with bounds b (index-checked).
const unsigned char* element(const unsigned char* data, const ZelkConstraints* b, int32_t n) {
  ZelkBaseArrayType::checkRangeOfIndexOp(b->left(), b->right(), b->direction(), n);
  return data + std::size_t(b->offsetOf(n)) * kSchedSize;
}

// The slice (left to/downto right) of an array with bounds b, as the address of its left element,
// slice-checked. A slice whose direction differs from the array's is gathered into transient
// memory element by element, so that no element outside the array is read.
const unsigned char* slice(const unsigned char* data, const ZelkConstraints* b, int32_t left, int32_t right,
                           int32_t direction) {
  ZelkBaseArrayType::checkRangeOfSliceOp(b->left(), b->right(), b->direction(), left, right, direction);
  const ZelkConstraints s(left, right, direction);
  if (s.length() == 0) return data;
  if (b->direction() == direction) return data + std::size_t(b->offsetOf(left)) * kSchedSize;
  auto* out = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(std::size_t(s.length()) * kSchedSize));
  for (int32_t k = 0; k < s.length(); ++k)
    std::memcpy(out + std::size_t(k) * kSchedSize, element(data, b, s.indexAt(k)), kSchedSize);
  return out;
}

}  // namespace

unsigned char* Ieee_vital_primitives::F144(const unsigned char* a) {
  return returnSched(Algebra{*this}.NOT(Sched::load(a)));
}
unsigned char* Ieee_vital_primitives::F14y(const unsigned char* a, const unsigned char* b) {
  return returnSched(Algebra{*this}.AND(Sched::load(a), Sched::load(b)));
}
unsigned char* Ieee_vital_primitives::F15m(const unsigned char* a, const unsigned char* b) {
  return returnSched(Algebra{*this}.OR(Sched::load(a), Sched::load(b)));
}
unsigned char* Ieee_vital_primitives::F16a(const unsigned char* a, const unsigned char* b) {
  return returnSched(Algebra{*this}.NAND(Sched::load(a), Sched::load(b)));
}
unsigned char* Ieee_vital_primitives::F16Z(const unsigned char* a, const unsigned char* b) {
  return returnSched(Algebra{*this}.NOR(Sched::load(a), Sched::load(b)));
}

unsigned char* Ieee_vital_primitives::F17S(const unsigned char* ab, const unsigned char* ai, const unsigned char* bb,
                                           const unsigned char* bi) {
  return returnSched(Algebra{*this}.XOR2(Sched::load(ab), Sched::load(ai), Sched::load(bb), Sched::load(bi)));
}
unsigned char* Ieee_vital_primitives::F19r(const unsigned char* ab, const unsigned char* ai, const unsigned char* bb,
                                           const unsigned char* bi) {
  return returnSched(Algebra{*this}.XNOR2(Sched::load(ab), Sched::load(ai), Sched::load(bb), Sched::load(bi)));
}

// The inverted sense of a partial exclusive-or is the exclusive-or of the swapped schedules.
unsigned char* Ieee_vital_primitives::F1b3(const unsigned char* ab, const unsigned char* ai, const unsigned char* bb,
                                           const unsigned char* bi, const unsigned char* cb,
                                           const unsigned char* ci) {
  const Algebra g{*this};
  const Sched a = Sched::load(ab), an = Sched::load(ai), b = Sched::load(bb), bn = Sched::load(bi);
  return returnSched(g.XOR2(g.XOR2(a, an, b, bn), g.XOR2(an, a, bn, b), Sched::load(cb), Sched::load(ci)));
}
unsigned char* Ieee_vital_primitives::F1bD(const unsigned char* ab, const unsigned char* ai, const unsigned char* bb,
                                           const unsigned char* bi, const unsigned char* cb,
                                           const unsigned char* ci) {
  const Algebra g{*this};
  const Sched a = Sched::load(ab), an = Sched::load(ai), b = Sched::load(bb), bn = Sched::load(bi);
  return returnSched(g.XNOR2(g.XOR2(a, an, b, bn), g.XOR2(an, a, bn, b), Sched::load(cb), Sched::load(ci)));
}
unsigned char* Ieee_vital_primitives::F1cg(const unsigned char* ab, const unsigned char* ai, const unsigned char* bb,
                                           const unsigned char* bi, const unsigned char* cb, const unsigned char* ci,
                                           const unsigned char* db, const unsigned char* di) {
  const Algebra g{*this};
  const Sched a = Sched::load(ab), an = Sched::load(ai), b = Sched::load(bb), bn = Sched::load(bi);
  const Sched c = Sched::load(cb), cn = Sched::load(ci), d = Sched::load(db), dn = Sched::load(di);
  return returnSched(g.XOR2(g.XOR2(a, an, b, bn), g.XOR2(an, a, bn, b), g.XOR2(c, cn, d, dn), g.XOR2(cn, c, dn, d)));
}
unsigned char* Ieee_vital_primitives::F1d5(const unsigned char* ab, const unsigned char* ai, const unsigned char* bb,
                                           const unsigned char* bi, const unsigned char* cb, const unsigned char* ci,
                                           const unsigned char* db, const unsigned char* di) {
  const Algebra g{*this};
  const Sched a = Sched::load(ab), an = Sched::load(ai), b = Sched::load(bb), bn = Sched::load(bi);
  const Sched c = Sched::load(cb), cn = Sched::load(ci), d = Sched::load(db), dn = Sched::load(di);
  return returnSched(g.XNOR2(g.XOR2(a, an, b, bn), g.XOR2(an, a, bn, b), g.XOR2(c, cn, d, dn), g.XOR2(cn, c, dn, d)));
}

// VitalXOR and VitalXNOR of arrays (indexed from 1 upward): the last input is peeled off and
// combined with the exclusive-or of the others and of their inverted sense. One input: its own
// schedule (XNOR: its inverted-path schedule in the output's sense); none: all 0 fs.
unsigned char* Ieee_vital_primitives::xorArray(const unsigned char* DataB, const ZelkConstraints* DataBBounds,
                                               const unsigned char* DataI, const ZelkConstraints* DataIBounds,
                                               bool inverted) {
  const Algebra g{*this};
  const int32_t leng = DataBBounds->length();
  if (leng == 0) return returnSched(Sched::zero());
  if (leng == 1) {
    const Sched b1 = Sched::load(element(DataB, DataBBounds, 1));
    const Sched i1 = Sched::load(element(DataI, DataIBounds, 1));
    return returnSched(inverted ? g.NOT(i1) : b1);
  }
  if (leng == 2) {
    const Sched b1 = Sched::load(element(DataB, DataBBounds, 1));
    const Sched i1 = Sched::load(element(DataI, DataIBounds, 1));
    const Sched b2 = Sched::load(element(DataB, DataBBounds, 2));
    const Sched i2 = Sched::load(element(DataI, DataIBounds, 2));
    return returnSched(inverted ? g.XNOR2(b1, i1, b2, i2) : g.XOR2(b1, i1, b2, i2));
  }
  const ZelkConstraints head(1, leng - 1, Zelk::Ascending);
  const unsigned char* headB = slice(DataB, DataBBounds, 1, leng - 1, Zelk::Ascending);
  const unsigned char* headI = slice(DataI, DataIBounds, 1, leng - 1, Zelk::Ascending);
  const Sched r1 = Sched::load(F1dH(headB, &head, headI, &head));
  const Sched r2 = Sched::load(F1dH(headI, &head, headB, &head));
  const Sched bl = Sched::load(element(DataB, DataBBounds, leng));
  const Sched il = Sched::load(element(DataI, DataIBounds, leng));
  return returnSched(inverted ? g.XNOR2(r1, r2, bl, il) : g.XOR2(r1, r2, bl, il));
}

unsigned char* Ieee_vital_primitives::F1dH(const unsigned char* DataB, const ZelkConstraints* DataBBounds,
                                           const unsigned char* DataI, const ZelkConstraints* DataIBounds) {
  return xorArray(DataB, DataBBounds, DataI, DataIBounds, false);
}
unsigned char* Ieee_vital_primitives::F1eQ(const unsigned char* DataB, const ZelkConstraints* DataBBounds,
                                           const unsigned char* DataI, const ZelkConstraints* DataIBounds) {
  return xorArray(DataB, DataBBounds, DataI, DataIBounds, true);
}

unsigned char* Ieee_vital_primitives::F1g2(const unsigned char* d1, const unsigned char* d0, const unsigned char* sb,
                                           const unsigned char* SI) {
  return returnSched(Algebra{*this}.MUX2(Sched::load(d1), Sched::load(d0), Sched::load(sb), Sched::load(SI)));
}
unsigned char* Ieee_vital_primitives::F1gt(const unsigned char* Data, const unsigned char* sb, const unsigned char* SI) {
  return returnSched(Algebra{*this}.MUX4(Data, sb, SI));
}
unsigned char* Ieee_vital_primitives::F1hq(const unsigned char* Data, const unsigned char* sb, const unsigned char* SI) {
  return returnSched(Algebra{*this}.MUX8(Data, sb, SI));
}

// VInterMux: Data, sb and SI each indexed from its length down to 1. Above three selects the
// data is halved at the highest select: sb(smsb) selects the lower half, NOT SI(smsb) the upper
// half (the reverse of VitalMUX4 and VitalMUX8), each half passed on as (its length downto 1).
unsigned char* Ieee_vital_primitives::F1ir(const unsigned char* Data, const ZelkConstraints* DataBounds,
                                           const unsigned char* sb, const ZelkConstraints* sbBounds,
                                           const unsigned char* SI, const ZelkConstraints* SIBounds) {
  const Algebra g{*this};
  const int32_t smsb = sbBounds->length();
  const int32_t dmsbhigh = DataBounds->length();
  const int32_t dmsblow = DataBounds->length() / 2;
  // The fixed multiplexers read (4 downto 1) and (8 downto 1) of Data and (2 downto 1) and
  // (3 downto 1) of the selects by position.
  auto top = [](const unsigned char* v, const ZelkConstraints* b, int32_t n) {
    return slice(v, b, n, 1, Zelk::Descending);
  };
  switch (smsb) {
    case 0:
      return returnSched(Sched::zero());
    case 1:
      return returnSched(g.MUX2(Sched::load(element(Data, DataBounds, 2)), Sched::load(element(Data, DataBounds, 1)),
                                Sched::load(element(sb, sbBounds, 1)), Sched::load(element(SI, SIBounds, 1))));
    case 2:
      return returnSched(g.MUX4(top(Data, DataBounds, 4), top(sb, sbBounds, 2), top(SI, SIBounds, 2)));
    case 3:
      return returnSched(g.MUX8(top(Data, DataBounds, 8), top(sb, sbBounds, 3), top(SI, SIBounds, 3)));
    default:
      break;
  }
  const unsigned char* sbSel = element(sb, sbBounds, smsb);
  const ZelkConstraints selBounds(smsb - 1, 1, Zelk::Descending);
  const unsigned char* sbLow = slice(sb, sbBounds, smsb - 1, 1, Zelk::Descending);
  const unsigned char* SILow = slice(SI, SIBounds, smsb - 1, 1, Zelk::Descending);
  const ZelkConstraints loBounds(dmsblow, 1, Zelk::Descending);
  const unsigned char* loData = slice(Data, DataBounds, dmsblow, 1, Zelk::Descending);
  const Sched lo = Sched::load(F1ir(loData, &loBounds, sbLow, &selBounds, SILow, &selBounds));
  const Sched t1 = g.AND(Sched::load(sbSel), lo);
  const Sched nsel = g.NOT(Sched::load(element(SI, SIBounds, smsb)));
  const ZelkConstraints hiBounds(dmsbhigh - dmsblow, 1, Zelk::Descending);
  const unsigned char* hiData = slice(Data, DataBounds, dmsbhigh, dmsblow + 1, Zelk::Descending);
  const Sched hi = Sched::load(F1ir(hiData, &hiBounds, sbLow, &selBounds, SILow, &selBounds));
  return returnSched(g.OR(t1, g.AND(nsel, hi)));
}

int32_t Ieee_vital_primitives::selectCount(const char* routine, int32_t width, int32_t elementSize) {
  // 2 ** 30 is the largest power of two an INTEGER holds; an array value of 2 ** width elements
  // must also have a size in bytes that an INTEGER holds.
  const auto report = [&](const char* what) {
    const std::string n = std::to_string(width);
    const std::string text = std::string(routine) + ": " + n + " select elements are too many: 2 ** " + n + what;
    globalKernel.error(text.c_str(), "", "", "");
    return -1;
  };
  if (width > 30) return report(" does not fit an INTEGER");
  if ((int64_t(1) << width) * elementSize > INT32_MAX) return report(" elements do not fit an array value");
  return ZelkType::Pow(2, width);
}

unsigned char* Ieee_vital_primitives::F1kB(const unsigned char* Data, const ZelkConstraints* DataBounds,
                                           const unsigned char* sb, const ZelkConstraints* sbBounds,
                                           const unsigned char* SI, const ZelkConstraints* SIBounds) {
  static Zelk__s4 Vldat("ldat", &SchedArray, MKConstr(0, 1, Zelk::Descending), nullptr, true);
  const int32_t msb = selectCount("VitalMUX", sbBounds->length(), kSchedSize);
  if (msb < 0) return returnSched(Sched::zero());
  if (Vldat.type() != &SchedArray) Vldat.resetType(&SchedArray);
  Vldat.resetConstr(msb, 1, Zelk::Descending);
  Vldat.setDefaultValue();
  // Data seen as (its length downto 1): index i is the i-th element from the right end; ldat(i)
  // lies at position msb - i.
  const int32_t dlen = DataBounds->length();
  auto data = [&](int32_t i) { return Data + std::size_t(dlen - i) * kSchedSize; };
  auto ldat = [&](int32_t i) { return Vldat.value() + std::size_t(msb - i) * kSchedSize; };
  if (msb < dlen) {
    for (int32_t i = msb; i >= 1; --i) std::memcpy(ldat(i), data(i), kSchedSize);
  } else {
    for (int32_t i = dlen; i >= 1; --i) std::memcpy(ldat(i), data(i), kSchedSize);
    for (int32_t i = msb; i >= dlen + 1; --i) std::memcpy(ldat(i), defschedand.value(), kSchedSize);
  }
  const ZelkConstraints sbAlias(sbBounds->length(), 1, Zelk::Descending);
  const ZelkConstraints SIAlias(SIBounds->length(), 1, Zelk::Descending);
  return F1ir(Vldat.value(), Vldat.constraints(), sb, &sbAlias, SI, &SIAlias);
}

unsigned char* Ieee_vital_primitives::F1n2(ZelkConstraints* result, const unsigned char* DataB,
                                           const unsigned char* DataI, const unsigned char* Enable) {
  return returnArray(result, Algebra{*this}.DECODER(1, DataB, DataI, Sched::load(Enable)), 1, 0, Zelk::Descending);
}
unsigned char* Ieee_vital_primitives::F1nx(ZelkConstraints* result, const unsigned char* DataB,
                                           const unsigned char* DataI, const unsigned char* Enable) {
  return returnArray(result, Algebra{*this}.DECODER(2, DataB, DataI, Sched::load(Enable)), 3, 0, Zelk::Descending);
}
unsigned char* Ieee_vital_primitives::F1pN(ZelkConstraints* result, const unsigned char* DataB,
                                           const unsigned char* DataI, const unsigned char* Enable) {
  return returnArray(result, Algebra{*this}.DECODER(3, DataB, DataI, Sched::load(Enable)), 7, 0, Zelk::Descending);
}

// VitalDECODER: DataB and DataI seen as (dmsb downto 0) by position, DataI read with DataB's
// length. Above three selects the decoder of the lower selects runs twice, under Enable AND
// DataB(dmsb) and under Enable AND (NOT DataI(dmsb)), and the two results are joined.
unsigned char* Ieee_vital_primitives::F1sU(ZelkConstraints* result, const unsigned char* DataB,
                                           const ZelkConstraints* DataBBounds, const unsigned char* DataI,
                                           const ZelkConstraints* DataIBounds, const unsigned char* Enable) {
  const int32_t length = DataBBounds->length();
  if (length == 0 || selectCount("VitalDECODER", length, kSchedSize) < 0)
    return ZelkMemPool::returnArray(result, defschedarray2.value(), *SchedArray2.constraints(), kSchedSize);
  COMPAREDIMSIZE(DataIBounds->length(), length, 1);
  switch (length) {
    case 1:
      return F1n2(result, DataB, DataI, Enable);
    case 2:
      return F1nx(result, DataB, DataI, Enable);
    case 3:
      return F1pN(result, DataB, DataI, Enable);
    default:
      break;
  }
  const Algebra g{*this};
  const int32_t dmsb = length - 1;
  // DataB(dmsb) is the leftmost element; the slices (dmsb - 1 downto 0) follow it.
  const ZelkConstraints lowBounds(dmsb - 1, 0, Zelk::Descending);
  const Sched enable = Sched::load(Enable);
  const Sched upperEnable = g.AND(enable, Sched::load(DataB));
  const Sched lowerEnable = g.AND(enable, g.NOT(Sched::load(DataI)));
  unsigned char upperEn[kSchedSize], lowerEn[kSchedSize];
  upperEnable.store(upperEn);
  lowerEnable.store(lowerEn);
  ZelkConstraints upperBounds, lowerBounds;
  const unsigned char* upper =
      F1sU(&upperBounds, DataB + kSchedSize, &lowBounds, DataI + kSchedSize, &lowBounds, upperEn);
  const unsigned char* lower =
      F1sU(&lowerBounds, DataB + kSchedSize, &lowBounds, DataI + kSchedSize, &lowBounds, lowerEn);
  return static_cast<unsigned char*>(ZelkBaseArrayType::conCat(nullptr, result, &SchedArray, 'a', upper, &upperBounds,
                                                               'a', lower, &lowerBounds, 'e'));
}
