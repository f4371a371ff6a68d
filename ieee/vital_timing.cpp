// IEEE VITAL_Timing: the package object with every type and constant of the package
// declaration and body, built once at start-up.
#include "ieee/vital_timing.h"

#include <new>

// Builds the VITAL timing package as one object whose members are type descriptors and constants.
// The constructor creates them with placement new in dependency order, since later types take the
// addresses of earlier ones and constants take their types. Most composite constants come in two
// steps: created without contents, then filled from the byte tables by fill or fillZero. Those
// tables follow the element order of the array types built for them, so a change to an enumeration
// or index range must be matched in its table. The standard and std_logic_1164 types must exist
// before construction.
Ieee_vital_timing* IeeeVital_timing = nullptr;

namespace {

constexpr unsigned char F = 0, T = 1;  // BOOLEAN FALSE, TRUE

// clang-format off
// EdgeSymbolMatch (previous, present, symbol): previous and present are X01, the symbol an
// edge symbol; one row per (previous, present) pair.
constexpr unsigned char kEdgeSymbolMatch[3 * 3 * 16] = {
//            '/' '\' 'P' 'N' 'r' 'f' 'p' 'n' 'R' 'F' '^' 'v' 'E' 'A' 'D' '*'
/* X  X */     F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,
/* X  0 */     F,  F,  F,  T,  F,  F,  F,  F,  F,  T,  F,  T,  T,  F,  T,  T,
/* X  1 */     F,  F,  T,  F,  F,  F,  F,  F,  T,  F,  T,  F,  T,  T,  F,  T,
/* 0  X */     F,  F,  F,  F,  T,  F,  T,  F,  T,  F,  F,  F,  F,  T,  F,  T,
/* 0  0 */     F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,
/* 0  1 */     T,  F,  T,  F,  F,  F,  T,  F,  T,  F,  F,  F,  F,  F,  F,  T,
/* 1  X */     F,  F,  F,  F,  F,  T,  F,  T,  F,  T,  F,  F,  F,  F,  T,  T,
/* 1  0 */     F,  T,  F,  T,  F,  F,  F,  T,  F,  T,  F,  F,  F,  F,  F,  T,
/* 1  1 */     F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F};

// Posedge (previous, present): a change towards '1' ('U', 'X', 'Z', 'W' or '-' to '1' or 'H';
// '0' or 'L' to anything but '0' or 'L').
constexpr unsigned char kPosedge[81] = {
//           U  X  0  1  Z  W  L  H  -
/* U */      F, F, F, T, F, F, F, T, F,
/* X */      F, F, F, T, F, F, F, T, F,
/* 0 */      T, T, F, T, T, T, F, T, T,
/* 1 */      F, F, F, F, F, F, F, F, F,
/* Z */      F, F, F, T, F, F, F, T, F,
/* W */      F, F, F, T, F, F, F, T, F,
/* L */      T, T, F, T, T, T, F, T, T,
/* H */      F, F, F, F, F, F, F, F, F,
/* - */      F, F, F, T, F, F, F, T, F};

// Negedge (previous, present): a change towards '0', the mirror of Posedge.
constexpr unsigned char kNegedge[81] = {
//           U  X  0  1  Z  W  L  H  -
/* U */      F, F, T, F, F, F, T, F, F,
/* X */      F, F, T, F, F, F, T, F, F,
/* 0 */      F, F, F, F, F, F, F, F, F,
/* 1 */      T, T, T, F, T, T, T, F, T,
/* Z */      F, F, T, F, F, F, T, F, F,
/* W */      F, F, T, F, F, F, T, F, F,
/* L */      F, F, F, F, F, F, F, F, F,
/* H */      T, T, T, F, T, T, T, F, T,
/* - */      F, F, T, F, F, F, T, F, F};
// clang-format on

// VitalDefaultOutputMap, VitalDefaultResultMap, VitalDefaultResultZMap: the identity maps.
constexpr unsigned char kIdentityMap[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};

// LogicCvtTable: the character that prints each std_ulogic value.
constexpr char kLogicCvtTable[] = "UX01ZWLH-";
// HiLoStr ('X' to '1'): four characters each.
constexpr char kHiLoStr[] = "  X " " Low" "High";
// The terminating null is not part of either constant: nine characters, one per std_ulogic value,
// and 3 * 4 = 12 for HiLoStr. Losing a blank in a literal would shift later entries, and this
// stops the build.
static_assert(sizeof kLogicCvtTable - 1 == 9 && sizeof kHiLoStr - 1 == 12);

// VitalErrorSeverity: ErrVctLng ERROR, ErrNoPath, ErrNegPath and ErrNegDel WARNING.
constexpr unsigned char kVitalErrorSeverity[4] = {2, 1, 1, 1};

constexpr char kMsgNoPath[] = "No Delay Path Condition TRUE.  0-delay used. Output signal is: ";
constexpr char kMsgNegPath[] = "Path Delay less than time since input. 0 delay used. Output signal is: ";
constexpr char kMsgNegDel[] = "Negative delay. New output value not scheduled. Output signal is: ";
constexpr char kMsgVctLng[] = "Vector (array) lengths not equal. ";
constexpr char kMsgUnknown[] = "Unknown error message.";
// These counts become the upper bounds of the message strings, so an edited text needs its number
// here changed as well.
static_assert(sizeof kMsgNoPath - 1 == 63 && sizeof kMsgNegPath - 1 == 71 && sizeof kMsgNegDel - 1 == 66 &&
              sizeof kMsgVctLng - 1 == 34 && sizeof kMsgUnknown - 1 == 22);

template <std::size_t N>
constexpr int32_t len(const char (&)[N]) {
  // Drops the terminating null: kMsgUnknown occupies 23 bytes and gives 22.
  return int32_t(N - 1);
}

// Writes a composite constant's bytes into its value storage (with the length test of an
// array assignment).
void fill(Zelk__s4& constant, const void* bytes, int32_t count) {
  // The destination size and the count are both handed over, so count should equal the constant's
  // size, such as 81 for posedge.
  ZELKMEMARRAYCPY(constant.value(), constant.size(), bytes, count);
}

// A zero-filled composite constant of `count` bytes.
void fillZero(Zelk__s4& constant, int32_t count) {
  // count must not exceed these 96 bytes, or the copy would read past them. The largest array
  // filled this way, vitalzerodelay01zx, needs exactly 12 * 8 = 96.
  static constexpr unsigned char kZeros[96] = {};
  fill(constant, kZeros, count);
}

// Converts a derived descriptor pointer to the base type explicitly, because arguments in a
// C-style variable list are not converted to a base pointer for the callee.
ZelkType* asType(ZelkType* t) { return t; }

// A package carries no source line table.
const Zelk::LineNumberTable kNoLines{};

}  // namespace

// The order of the statements is the order of dependency: a base array precedes its constrained
// form, element types precede the records and arrays that use them, and a type precedes its
// constants. Moving a statement above what it refers to would pass the address of a descriptor not
// yet built.
Ieee_vital_timing::Ieee_vital_timing(const ZelkString& name)
    : Zelk__s6(false, name, "VITAL_Timing", nullptr, &kNoLines, Zelk::PackageBlock, 0) {
  ZelkType* const time = ZelkStandardPkg::Time;
  ZelkType* const natural = ZelkStandardPkg::Natural;
  ZelkType* const integer = ZelkStandardPkg::Integer;
  ZelkType* const boolean = ZelkStandardPkg::Boolean;
  ZelkEnumType* const stdUlogic = ZelkStdLogic::Std_ulogic;
  ZelkArrayType* const stdLogicVector = &IeeeStd_logic_1164->std_logic_vector;
  ZelkEnumType* const x01 = &IeeeStd_logic_1164->X01;
  constexpr int32_t up = Zelk::Ascending;

  // ---- Package declaration ----
  new (&VitalTransitionType)
      ZelkEnumType("VitalTransitionType", "", "tr01 tr10 tr0z trz1 tr1z trz0 tr0x trx1 tr1x trx0 trxz trzx");
  new (&VitalDelayType) ZelkPhysicalType("VitalDelayType", "", -ZelkStandardPkg::MaxLongLong,
                                         ZelkStandardPkg::MaxLongLong, up, ZelkStandardPkg::Time->units());
  new (&VitalDelayType01Base) ZelkArrayType("VitalDelayType01Base", "", time, &VitalTransitionType);
  // Positions 0 to 1 cover tr01 and tr10. The Z form below runs to 5, ending at trz0, and the ZX
  // form to 11, taking in all twelve transitions.
  new (&VitalDelayType01) ZelkArrayType("VitalDelayType01", "", &VitalDelayType01Base, 0, 1, up);
  new (&VitalDelayType01ZBase) ZelkArrayType("VitalDelayType01ZBase", "", time, &VitalTransitionType);
  new (&VitalDelayType01Z) ZelkArrayType("VitalDelayType01Z", "", &VitalDelayType01ZBase, 0, 5, up);
  new (&VitalDelayType01ZXBase) ZelkArrayType("VitalDelayType01ZXBase", "", time, &VitalTransitionType);
  new (&VitalDelayType01ZX) ZelkArrayType("VitalDelayType01ZX", "", &VitalDelayType01ZXBase, 0, 11, up);
  // Only an index type is given here, no bounds, so these array types stay unconstrained and an
  // object brings its own range.
  new (&VitalDelayArrayType) ZelkArrayType("VitalDelayArrayType", "", &VitalDelayType, natural);
  new (&VitalDelayArrayType01) ZelkArrayType("VitalDelayArrayType01", "", &VitalDelayType01, natural);
  new (&VitalDelayArrayType01Z) ZelkArrayType("VitalDelayArrayType01Z", "", &VitalDelayType01Z, natural);
  new (&VitalDelayArrayType01ZX) ZelkArrayType("VitalDelayArrayType01ZX", "", &VitalDelayType01ZX, natural);
  // A scalar constant takes its value directly, while the composite zero delays that follow start
  // with nullptr and are filled afterwards.
  new (&vitalzerodelay) Zelk__s4("vitalzerodelay", &VitalDelayType, ZelkSA::int64ToMem(0), false);
  new (&vitalzerodelay01) Zelk__s4("vitalzerodelay01", &VitalDelayType01, nullptr, false);
  fillZero(vitalzerodelay01, 2 * 8);
  new (&vitalzerodelay01z) Zelk__s4("vitalzerodelay01z", &VitalDelayType01Z, nullptr, false);
  fillZero(vitalzerodelay01z, 6 * 8);
  new (&vitalzerodelay01zx) Zelk__s4("vitalzerodelay01zx", &VitalDelayType01ZX, nullptr, false);
  fillZero(vitalzerodelay01zx, 12 * 8);
  new (&std_logic_vector2) ZelkArrayType("std_logic_vector2", "", stdLogicVector, 1, 0, Zelk::Descending);
  new (&std_logic_vector3) ZelkArrayType("std_logic_vector3", "", stdLogicVector, 2, 0, Zelk::Descending);
  new (&std_logic_vector4) ZelkArrayType("std_logic_vector4", "", stdLogicVector, 3, 0, Zelk::Descending);
  new (&std_logic_vector8) ZelkArrayType("std_logic_vector8", "", stdLogicVector, 7, 0, Zelk::Descending);
  new (&VitalOutputMapTypeBase) ZelkArrayType("VitalOutputMapTypeBase", "", stdUlogic, stdUlogic);
  new (&VitalOutputMapType) ZelkArrayType("VitalOutputMapType", "", &VitalOutputMapTypeBase, 0, 8, up);
  // Indexing by UX01 gives positions 0 to 3, and by UX01Z 0 to 4, because 'U', 'X', '0', '1' and
  // 'Z' are the first five std_ulogic values.
  new (&VitalResultMapTypeBase) ZelkArrayType("VitalResultMapTypeBase", "", stdUlogic, &IeeeStd_logic_1164->UX01);
  new (&VitalResultMapType) ZelkArrayType("VitalResultMapType", "", &VitalResultMapTypeBase, 0, 3, up);
  new (&VitalResultZMapTypeBase)
      ZelkArrayType("VitalResultZMapTypeBase", "", stdUlogic, &IeeeStd_logic_1164->UX01Z);
  new (&VitalResultZMapType) ZelkArrayType("VitalResultZMapType", "", &VitalResultZMapTypeBase, 0, 4, up);
  new (&vitaldefaultoutputmap) Zelk__s4("vitaldefaultoutputmap", &VitalOutputMapType, kIdentityMap, false);
  new (&vitaldefaultresultmap) Zelk__s4("vitaldefaultresultmap", &VitalResultMapType, nullptr, false);
  // A prefix of the nine-byte identity map is enough, since position and value agree from 0 on:
  // four bytes here, and five for the Z map, where 'Z' at 4 maps to 4.
  fill(vitaldefaultresultmap, kIdentityMap, 4);
  new (&vitaldefaultresultzmap) Zelk__s4("vitaldefaultresultzmap", &VitalResultZMapType, nullptr, false);
  fill(vitaldefaultresultzmap, kIdentityMap, 5);
  new (&VitalTimeArrayT) ZelkArrayType("VitalTimeArrayT", "", time, integer);
  new (&VitalTimeArrayPT) ZelkAccessType("VitalTimeArrayPT", "", &VitalTimeArrayT);
  new (&VitalBoolArrayT) ZelkBitVectorType("VitalBoolArrayT", "", boolean, integer);
  new (&VitalBoolArrayPT) ZelkAccessType("VitalBoolArrayPT", "", &VitalBoolArrayT);
  new (&VitalLogicArrayPT) ZelkAccessType("VitalLogicArrayPT", "", stdLogicVector);
  // The number is the count of name and type pairs that follow, so a new field means raising it.
  // The last four fields refer to arrays through access types, so the record's own size does not
  // depend on a vector's length.
  new (&VitalTimingDataType) ZelkRecordType(
      "VitalTimingDataType", "", 11, "NotFirstFlag", boolean, "RefLast", asType(x01), "RefTime", time, "HoldEn",
      boolean, "TestLast", asType(stdUlogic), "TestTime", time, "SetupEn", boolean, "TestLastA",
      asType(&VitalLogicArrayPT), "TestTimeA", asType(&VitalTimeArrayPT), "HoldEnA", asType(&VitalBoolArrayPT),
      "SetupEnA", asType(&VitalBoolArrayPT));
  new (&VitalPeriodDataType) ZelkRecordType("VitalPeriodDataType", "", 4, "Last", asType(x01), "Rise", time, "Fall",
                                            time, "NotFirstFlag", boolean);
  new (&vitalperioddatainit) Zelk__s4("vitalperioddatainit", &VitalPeriodDataType, nullptr, false);
  fillZero(vitalperioddatainit, VitalPeriodDataType.valueSize());
  // X01 keeps the positions of std_ulogic, where 'X' is 1; the zero fill alone would leave 0,
  // which is 'U' and outside X01. Asking the type for the offset keeps this right if the layout
  // changes.
  vitalperioddatainit.value()[VitalPeriodDataType.fieldOffset(0)] = 1;  // Last := 'X'
  new (&VitalGlitchKindType)
      ZelkEnumType("VitalGlitchKindType", "", "onevent ondetect vitalinertial vitaltransport");
  new (&VitalGlitchDataType) ZelkRecordType("VitalGlitchDataType", "", 4, "SchedTime", time, "GlitchTime", time,
                                            "SchedValue", asType(stdUlogic), "LastValue", asType(stdUlogic));
  new (&VitalGlitchDataArrayType) ZelkArrayType("VitalGlitchDataArrayType", "", &VitalGlitchDataType, natural);
  // The three path records differ only in the type of PathDelay: one delay, two or six.
  new (&VitalPathType) ZelkRecordType("VitalPathType", "", 3, "InputChangeTime", time, "PathDelay",
                                      asType(&VitalDelayType), "PathCondition", boolean);
  new (&VitalPath01Type) ZelkRecordType("VitalPath01Type", "", 3, "InputChangeTime", time, "PathDelay",
                                        asType(&VitalDelayType01), "PathCondition", boolean);
  new (&VitalPath01ZType) ZelkRecordType("VitalPath01ZType", "", 3, "InputChangeTime", time, "PathDelay",
                                         asType(&VitalDelayType01Z), "PathCondition", boolean);
  new (&VitalPathArrayType) ZelkArrayType("VitalPathArrayType", "", &VitalPathType, natural);
  new (&VitalPathArray01Type) ZelkArrayType("VitalPathArray01Type", "", &VitalPath01Type, natural);
  new (&VitalPathArray01ZType) ZelkArrayType("VitalPathArray01ZType", "", &VitalPath01ZType, natural);
  // The first 16 symbols, '/' to '*', must stay in front and in this order: VitalEdgeSymbolType
  // takes positions 0 to 15, and they are the columns of kEdgeSymbolMatch.
  new (&VitalTableSymbolType) ZelkEnumType(
      "VitalTableSymbolType", "",
      "'/' '\\' 'P' 'N' 'r' 'f' 'p' 'n' 'R' 'F' '^' 'v' 'E' 'A' 'D' '*' 'X' '0' '1' '-' 'B' 'Z' 'S'");
  new (&VitalEdgeSymbolType) ZelkEnumType("VitalEdgeSymbolType", "", 0, 15, up, &VitalTableSymbolType);
  new (&VitalSkewExpectedType) ZelkEnumType("VitalSkewExpectedType", "", "none s1r s1f s2r s2f");
  new (&VitalSkewDataType) ZelkRecordType("VitalSkewDataType", "", 5, "ExpectedType", asType(&VitalSkewExpectedType),
                                          "Signal1Old1", time, "Signal2Old1", time, "Signal1Old2", time,
                                          "Signal2Old2", time);
  new (&vitalskewdatainit) Zelk__s4("vitalskewdatainit", &VitalSkewDataType, nullptr, false);
  fillZero(vitalskewdatainit, VitalSkewDataType.valueSize());
  vitalskewdatainit.value()[VitalSkewDataType.fieldOffset(0)] = 0;  // ExpectedType := none

  // ---- Package body ----
  new (&CheckType) ZelkEnumType("CheckType", "",
                                "setupcheck holdcheck recoverycheck removalcheck pulsewidcheck periodcheck");
  new (&CheckInfoType) ZelkRecordType("CheckInfoType", "", 6, "Violation", boolean, "CheckKind", asType(&CheckType),
                                      "ObsTime", time, "ExpTime", time, "DetTime", time, "State", asType(x01));
  new (&LogicCvtTableTypeBase) ZelkArrayType("LogicCvtTableTypeBase", "", ZelkStandardPkg::Character, stdUlogic);
  new (&LogicCvtTableType) ZelkArrayType("LogicCvtTableType", "", &LogicCvtTableTypeBase, 0, 8, up);
  // STRING(1 to 4), the anonymous element subtype of HiLoStrTypeBase; never freed.
  auto* string4 = new ZelkStringType("", "", ZelkStandardPkg::String, 1, 4, up);
  new (&HiLoStrTypeBase) ZelkArrayType("HiLoStrTypeBase", "", string4, stdUlogic);
  // Only positions 1 to 3 ('X', '0', '1') exist, so an entry starts at (position - 1) * 4: '0' at
  // position 2 starts at byte 4 and reads " Low".
  new (&HiLoStrType) ZelkArrayType("HiLoStrType", "", &HiLoStrTypeBase, 1, 3, up);
  new (&logiccvttable) Zelk__s4("logiccvttable", &LogicCvtTableType, nullptr, false);
  fill(logiccvttable, kLogicCvtTable, len(kLogicCvtTable));
  new (&hilostr) Zelk__s4("hilostr", &HiLoStrType, nullptr, false);
  fill(hilostr, kHiLoStr, len(kHiLoStr));
  new (&EdgeSymbolMatchTypeBase) ZelkArrayType("EdgeSymbolMatchTypeBase", "", boolean, 3, false, asType(x01),
                                               asType(x01), asType(&VitalEdgeSymbolType));
  new (&EdgeSymbolMatchType) ZelkArrayType("EdgeSymbolMatchType", "", true, &EdgeSymbolMatchTypeBase, 3, 1, 3, up,
                                           1, 3, up, 0, 15, up);
  // The Sub2 and Sub1 types peel the table one index at a time: a Sub1 value is indexed by an X01
  // value and holds rows of 16 booleans, and a Sub2 row is indexed by symbol.
  new (&EdgeSymbolMatchTypeSub2) ZelkBitVectorType("EdgeSymbolMatchTypeSub2", "", boolean, &VitalEdgeSymbolType);
  // EdgeSymbolMatchTypeSub2('/' to '*'), the anonymous element subtype of the row type; never freed.
  auto* symbolRow = new ZelkBitVectorType("", "", &EdgeSymbolMatchTypeSub2, 0, 15, up);
  new (&EdgeSymbolMatchTypeSub1) ZelkArrayType("EdgeSymbolMatchTypeSub1", "", symbolRow, x01);
  new (&edgesymbolmatch) Zelk__s4("edgesymbolmatch", &EdgeSymbolMatchType, nullptr, false);
  // The last index varies fastest. For '0' to '1' with symbol '/', positions 2, 3 and 0 give 1 *
  // 48 + 2 * 16 + 0 = 80, the first entry of the sixth row, which is TRUE.
  fill(edgesymbolmatch, kEdgeSymbolMatch, int32_t(sizeof kEdgeSymbolMatch));
  new (&EdgeRableBase) ZelkArrayType("EdgeRableBase", "", boolean, 2, false, asType(stdUlogic), asType(stdUlogic));
  new (&EdgeRable) ZelkArrayType("EdgeRable", "", true, &EdgeRableBase, 2, 0, 8, up, 0, 8, up);
  new (&EdgeRableSub1) ZelkBitVectorType("EdgeRableSub1", "", boolean, stdUlogic);
  new (&posedge) Zelk__s4("posedge", &EdgeRable, nullptr, false);
  // With nine entries to a row, '0' to '1' is entry 2 * 9 + 3 = 21, which is TRUE; in negedge, '1'
  // to '0' is 3 * 9 + 2 = 29, also TRUE.
  fill(posedge, kPosedge, int32_t(sizeof kPosedge));
  new (&negedge) Zelk__s4("negedge", &EdgeRable, nullptr, false);
  fill(negedge, kNegedge, int32_t(sizeof kNegedge));
  new (&SkewType) ZelkEnumType("SkewType", "", "inphase outphase");
  // A negative time, so it differs from every time at or after zero.
  new (&notrigger) Zelk__s4("notrigger", time, ZelkSA::int64ToMem(-1000000), false);
  // This numbering belongs to this package: errnegdel is 3 here, whereas FnP in the primitives
  // looks up msgnegdel at 0. The severity bytes follow this order, so entry 0, errvctlng, holds 2
  // and the other three hold 1.
  new (&VitalErrorType) ZelkEnumType("VitalErrorType", "", "errvctlng errnopath errnegpath errnegdel");
  new (&VitalErrorSeverityTypeBase)
      ZelkArrayType("VitalErrorSeverityTypeBase", "", ZelkStandardPkg::Severity_level, &VitalErrorType);
  new (&VitalErrorSeverityType) ZelkArrayType("VitalErrorSeverityType", "", &VitalErrorSeverityTypeBase, 0, 3, up);
  new (&vitalerrorseverity) Zelk__s4("vitalerrorseverity", &VitalErrorSeverityType, nullptr, false);
  fill(vitalerrorseverity, kVitalErrorSeverity, int32_t(sizeof kVitalErrorSeverity));

  ZelkType* const string = ZelkStandardPkg::String;
  // Strings run from 1, so the upper bound equals the length, 63 here; len has already left out
  // the terminating null.
  new (&msgnopath) ZelkStringVar("msgnopath", string, MKConstr(1, len(kMsgNoPath), up), kMsgNoPath, false);
  new (&msgnegpath) ZelkStringVar("msgnegpath", string, MKConstr(1, len(kMsgNegPath), up), kMsgNegPath, false);
  new (&msgnegdel) ZelkStringVar("msgnegdel", string, MKConstr(1, len(kMsgNegDel), up), kMsgNegDel, false);
  new (&msgvctlng) ZelkStringVar("msgvctlng", string, MKConstr(1, len(kMsgVctLng), up), kMsgVctLng, false);
  new (&msgunknown) ZelkStringVar("msgunknown", string, MKConstr(1, len(kMsgUnknown), up), kMsgUnknown, false);
}

// The members are destroyed in reverse order of declaration (from msgunknown back to
// VitalTransitionType), then the region base; the two anonymous subtypes stay.
Ieee_vital_timing::~Ieee_vital_timing() = default;
