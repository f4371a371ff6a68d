// IEEE VITAL_Timing: Minimum and Maximum, VitalMessage and VitalError, VitalExtendToFillDelay
// and VitalCalcDelay.
#include <cstring>

#include "ieee/vital_timing.h"

namespace {

// VitalTransitionType positions, the index of a delay's TIME values.
enum Tr : unsigned char { tr01 = 0, tr10 = 1, tr0z = 2, trz1 = 3, tr1z = 4, trz0 = 5 };

int64_t delayAt(const unsigned char* delay, unsigned char tr) { return zelkLoad<int64_t>(delay + 8 * tr); }

// The value classes by which VitalCalcDelay chooses: '0' or 'L', '1' or 'H', 'Z', and the
// others ('U', 'X', 'W', '-').
enum Class : unsigned char { C0 = 0, C1 = 1, CZ = 2, CX = 3 };
// clang-format off
constexpr Class kClassOf[9] = {
//  'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'
    CX, CX, C0, C1, CZ, CX, C0, C1, CX};
// clang-format on
Class classOf(unsigned char v) { return v < 9 ? kClassOf[v] : CX; }

// One entry of a VitalCalcDelay table: a delay element, or the Minimum or Maximum of two.
struct Pick {
  char op;  // '=' the element a, 'm' Minimum(a, b), 'M' Maximum(a, b)
  Tr a, b;
};
constexpr Pick E(Tr a) { return {'=', a, a}; }
constexpr Pick Min(Tr a, Tr b) { return {'m', a, b}; }
constexpr Pick Max(Tr a, Tr b) { return {'M', a, b}; }

// clang-format off
// VitalDelayType01: row NewVal, column OldVal.
constexpr Pick kCalcDelay01[4][4] = {
//               OldVal '0'/'L'   '1'/'H'   'Z'               'U' 'X' 'W' '-'
/* '0'/'L' */  { E(tr10),         E(tr10),  E(tr10),          E(tr10)          },
/* '1'/'H' */  { E(tr01),         E(tr01),  E(tr01),          E(tr01)          },
/* 'Z'     */  { E(tr01),         E(tr10),  Max(tr10, tr01),  Max(tr10, tr01)  },
/* others  */  { E(tr01),         E(tr10),  Min(tr10, tr01),  Max(tr10, tr01)  }};

// VitalDelayType01Z: row OldVal, column NewVal.
constexpr Pick kCalcDelay01Z[4][4] = {
//               NewVal '0'/'L'    '1'/'H'           'Z'               'U' 'X' 'W' '-'
/* '0'/'L' */  { E(tr10),          E(tr01),          E(tr0z),          Min(tr01, tr0z)  },
/* '1'/'H' */  { E(tr10),          E(tr01),          E(tr1z),          Min(tr10, tr1z)  },
/* 'Z'     */  { E(trz0),          E(trz1),          Max(tr0z, tr1z),  Min(trz1, trz0)  },
/* others  */  { Max(tr10, trz0),  Max(tr01, trz1),  Max(tr1z, tr0z),  Max(tr10, tr01)  }};
// clang-format on

const ZelkConstraints kColonBlankBounds(1, 2, Zelk::Ascending);

}  // namespace

// ---- Minimum and Maximum --------------------------------------------------------------------

int64_t Ieee_vital_timing::F7M(int64_t t1, int64_t t2) { return t1 < t2 ? t1 : t2; }

int64_t Ieee_vital_timing::F83(int64_t t1, int64_t t2) { return t1 > t2 ? t1 : t2; }

// ---- VitalMessage and VitalError ------------------------------------------------------------

char* Ieee_vital_timing::F9m(ZelkConstraints* result, unsigned char errorId) {
  ZelkStringVar* message;
  switch (errorId) {
    case 0: message = &msgvctlng; break;   // ErrVctLng
    case 1: message = &msgnopath; break;   // ErrNoPath
    case 2: message = &msgnegpath; break;  // ErrNegPath
    case 3: message = &msgnegdel; break;   // ErrNegDel
    default: message = &msgunknown; break;
  }
  const ZelkConstraints bounds(1, message->length(), Zelk::Ascending);
  return reinterpret_cast<char*>(ZelkMemPool::returnArray(result, message->value(), bounds));
}

void Ieee_vital_timing::reportError(const char* routine, const ZelkConstraints* routineBounds, unsigned char errorId,
                                    const char* info, const ZelkConstraints* infoBounds, int32_t infoChar) {
  ZelkConstraints messageBounds;
  const char* message = F9m(&messageBounds, errorId);
  ZelkConstraints textBounds;
  const void* text;
  if (info)
    text = ZelkBaseArrayType::conCat(nullptr, &textBounds, ZelkStandardPkg::String, 'a', routine, routineBounds, 'a',
                                     ": ", &kColonBlankBounds, 'a', message, &messageBounds, 'a', info, infoBounds,
                                     'e');
  else if (infoChar >= 0)
    text = ZelkBaseArrayType::conCat(nullptr, &textBounds, ZelkStandardPkg::String, 'a', routine, routineBounds, 'a',
                                     ": ", &kColonBlankBounds, 'a', message, &messageBounds, 'c', infoChar, 'e');
  else
    text = ZelkBaseArrayType::conCat(nullptr, &textBounds, ZelkStandardPkg::String, 'a', routine, routineBounds, 'a',
                                     ": ", &kColonBlankBounds, 'a', message, &messageBounds, 'e');
  // An ErrorId outside VitalErrorType has no severity entry; VitalMessage's "unknown" text
  // is then reported as an error.
  const int32_t severity = errorId < 4 ? vitalerrorseverity.value()[errorId] : 2;
  globalKernel.report(static_cast<const char*>(text), textBounds.length(), severity);
}

void Ieee_vital_timing::F9T(Zelk__s7*, const char* routine, const ZelkConstraints* routineBounds,
                            unsigned char errorId) {
  reportError(routine, routineBounds, errorId, nullptr, nullptr, -1);
}

void Ieee_vital_timing::Fab(Zelk__s7*, const char* routine, const ZelkConstraints* routineBounds,
                            unsigned char errorId, const char* info, const ZelkConstraints* infoBounds) {
  reportError(routine, routineBounds, errorId, info, infoBounds, -1);
}

void Ieee_vital_timing::Faw(Zelk__s7*, const char* routine, const ZelkConstraints* routineBounds,
                            unsigned char errorId, unsigned char info) {
  reportError(routine, routineBounds, errorId, nullptr, nullptr, info);
}

// ---- VitalExtendToFillDelay -----------------------------------------------------------------

unsigned char* Ieee_vital_timing::G70(int64_t delay) {
  // (others => Delay): six copies, checked against VitalDelayType01Z's six elements.
  auto* aggregate = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(48));
  ZELKMEMSETINT64(aggregate, delay, 6);
  COMPAREDIMSIZE(VitalDelayType01Z.constraints(1)->length(), 6, 1);
  auto* result = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(48));
  std::memcpy(result, aggregate, 48);
  return result;
}

unsigned char* Ieee_vital_timing::G76(const unsigned char* delay) {
  static Zelk__s4 delay01z("delay01z", &VitalDelayType01Z, nullptr, true);
  delay01z.resetType(&VitalDelayType01Z);
  delay01z.setDefaultValue();
  unsigned char* d = delay01z.value();
  const int64_t rise = delayAt(delay, tr01), fall = delayAt(delay, tr10);
  zelkStore(d + 8 * tr01, rise);
  zelkStore(d + 8 * tr0z, rise);
  zelkStore(d + 8 * trz1, rise);
  zelkStore(d + 8 * tr10, fall);
  zelkStore(d + 8 * tr1z, fall);
  zelkStore(d + 8 * trz0, fall);
  auto* result = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(48));
  std::memcpy(result, d, 48);
  return result;
}

unsigned char* Ieee_vital_timing::G7c(const unsigned char* delay) {
  auto* result = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(48));
  std::memcpy(result, delay, 48);
  return result;
}

// ---- VitalCalcDelay -------------------------------------------------------------------------

namespace {

int64_t pick(const Pick& p, const unsigned char* delay) {
  const int64_t a = delayAt(delay, p.a), b = delayAt(delay, p.b);
  switch (p.op) {
    case 'm': return a < b ? a : b;
    case 'M': return a > b ? a : b;
    default: return a;
  }
}

}  // namespace

int64_t Ieee_vital_timing::G7n(unsigned char, unsigned char, int64_t delay) { return delay; }

int64_t Ieee_vital_timing::G7y(unsigned char newVal, unsigned char oldVal, const unsigned char* delay) {
  static Zelk__s4 result("result", ZelkStandardPkg::Time, nullptr, true);
  result.resetValue(ZelkSA::int64ToMem(-ZelkStandardPkg::MaxLongLong));
  // Every std_ulogic value falls into one class, so the start value is always overwritten.
  zelkStore(result.value(), pick(kCalcDelay01[classOf(newVal)][classOf(oldVal)], delay));
  return zelkLoad<int64_t>(result.value());
}

int64_t Ieee_vital_timing::G7I(unsigned char newVal, unsigned char oldVal, const unsigned char* delay) {
  static Zelk__s4 result("result", ZelkStandardPkg::Time, nullptr, true);
  result.resetValue(ZelkSA::int64ToMem(-ZelkStandardPkg::MaxLongLong));
  zelkStore(result.value(), pick(kCalcDelay01Z[classOf(oldVal)][classOf(newVal)], delay));
  return zelkLoad<int64_t>(result.value());
}
