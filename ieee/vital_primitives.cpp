// IEEE VITAL_Primitives: the package object with its types, schedule records, tables, error
// severities and messages, built once at start-up in declaration order.
#include "ieee/vital_primitives.h"

#include <cstring>
#include <iterator>
#include <new>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_timing.h"

// Builds the types and constants that VITAL primitives look up at run time, such as edge types,
// default schedules, truth and state table maps, and error texts. One constructor creates them in
// place with placement new, working from element and index types to arrays, then to the constants
// that use them. It reads the std_logic_1164 and vital_timing package objects, so both must be
// complete first. The lookup tables are copied from byte images whose order must match the index
// types. Error codes, severities and messages are separate lists that have to stay in step.
Ieee_vital_primitives* IeeeVital_primitives = nullptr;

namespace {

// The largest 64-bit time, stored in the default schedule records below. No TIME value can be
// later, so any real time compared with it is earlier or equal.
constexpr int64_t kTimeHigh = ZelkStandardPkg::MaxLongLong;  // TIME'HIGH
// Short form for the ascending index ranges; the descending ones are written out in full, so a
// bare Asc marks the tables indexed from their lowest position.
constexpr int32_t Asc = Zelk::Ascending;

// The error messages, without a terminating character.
constexpr char kMsgNegDel[] = "Negative delay. New output value not scheduled. Output signal is: ";
// These are arrays, not pointers, so that sizeof and the template parameter of buildMessage can
// see the text length at compile time.
constexpr char kMsgInpSym[] = "Illegal symbol in the input portion of a Truth/State table.";
constexpr char kMsgOutSym[] = "Illegal symbol in the output portion of a Truth/State table.";
constexpr char kMsgStaSym[] = "Illegal symbol in the state portion of a State table.";
// The trailing space is part of the text and of its count of 34, leaving a gap before anything
// appended.
constexpr char kMsgVctLng[] = "Vector (array) lengths not equal. ";
constexpr char kMsgTabWidSml[] = "Width of the Truth/State table is too small.";
constexpr char kMsgTabWidLrg[] = "Width of Truth/State table is too large. Extra elements are ignored.";
constexpr char kMsgTabResSml[] = "Result of Truth/State table has too many elements.";
constexpr char kMsgTabResLrg[] = "Result of Truth/State table has too few elements.";
// The tenth text: VitalErrorType has nine literals, so this one belongs to no error code.
constexpr char kMsgUnknown[] = "Unknown error message.";
// sizeof counts the terminating character, hence the - 1. The length becomes the upper bound of
// the VHDL string, so changing a text stops the build until its count is changed here as well.
static_assert(sizeof kMsgNegDel - 1 == 66 && sizeof kMsgInpSym - 1 == 59 && sizeof kMsgOutSym - 1 == 60 &&
              sizeof kMsgStaSym - 1 == 53 && sizeof kMsgVctLng - 1 == 34 && sizeof kMsgTabWidSml - 1 == 44 &&
              sizeof kMsgTabWidLrg - 1 == 68 && sizeof kMsgTabResSml - 1 == 50 && sizeof kMsgTabResLrg - 1 == 49 &&
              sizeof kMsgUnknown - 1 == 22);

// VitalErrorSeverity, by error code: ErrNegDel WARNING, the table and symbol errors ERROR, the
// width and result-size notes WARNING.
constexpr unsigned char kWarning = 1, kError = 2;
// Indexed by position in VitalErrorType, so the two orders must agree. A table that is too narrow,
// code 5, is an ERROR, while one that is too wide, code 6, is a WARNING because the extra elements
// are ignored.
constexpr unsigned char kErrorSeverity[9] = {kWarning, kError,   kError,   kError,  kError,
                                             kError,   kWarning, kWarning, kWarning};

// A package carries no source line table.
const Zelk::LineNumberTable kNoLines{};

// A string constant: STRING (1 to length) holding the text without its terminating character.
template <std::size_t N>
void buildMessage(ZelkStringVar& m, const char* name, const char (&text)[N]) {
  // N includes the terminating character, so a char[23] gives the range 1 to 22 and the last byte
  // stays outside the VHDL string.
  new (&m) ZelkStringVar(name, ZelkStandardPkg::String, MKConstr(1, int32_t(N - 1), Asc), text, false);
}

// A table constant: built without an initial value, then given every byte of `image`.
template <typename Image>
void buildTable(Zelk__s4& c, const char* name, ZelkType* type, const Image& image) {
  // With no initial value given, the contents are settled by the copy that follows, so the type
  // must already have fixed bounds here.
  new (&c) Zelk__s4(name, type, nullptr, false);
  // Both lengths are passed so that the copy can compare them. c.size() is in bytes while
  // std::size counts image elements, so the image needs one byte per element: nine for
  // kErrorSeverity against the range 0 to 8.
  ZELKMEMARRAYCPY(c.value(), c.size(), std::data(image), int32_t(std::size(image)));
}

}  // namespace

// Statement order is a dependency order: a type is built before its address is used by a subtype,
// table or constant. Moving a line up past something it refers to would hand a constructor an
// object not yet built.
Ieee_vital_primitives::Ieee_vital_primitives(const ZelkString& name)
    : Zelk__s6(false, name, "VITAL_Primitives", nullptr, &kNoLines, Zelk::PackageBlock, 0) {
  ZelkType* const stdUlogic = ZelkStdLogic::Std_ulogic;
  ZelkType* const natural = ZelkStandardPkg::Natural;
  ZelkType* const time = ZelkStandardPkg::Time;
  ZelkType* const boolean = ZelkStandardPkg::Boolean;
  ZelkType* const character = ZelkStandardPkg::Character;
  // Positions 1 to 3 of std_ulogic, that is 'X', '0' and '1'. The match tables below are indexed
  // with it and therefore start at 1, not 0.
  ZelkType* const x01 = &IeeeStd_logic_1164->X01;
  ZelkType* const ux01z = &IeeeStd_logic_1164->UX01Z;
  // Must already point to a finished vital_timing object, because the values of its zero-delay
  // constants are read below, not just the addresses of its types.
  Ieee_vital_timing* const timing = IeeeVital_timing;

  // Both symbol types are ranges of one parent enumeration and keep its positions. The truth table
  // symbols are 16 to 21, so their tables have six entries and do not start at 0; the state
  // symbols, 0 to 22, include them.
  new (&VitalTruthSymbolType) ZelkEnumType("VitalTruthSymbolType", "", 16, 21, Asc, &timing->VitalTableSymbolType);
  new (&VitalStateSymbolType) ZelkEnumType("VitalStateSymbolType", "", 0, 22, Asc, &timing->VitalTableSymbolType);
  // A one-dimensional row type is built beside the two-dimensional table type, giving a single row
  // of a table a type of its own.
  new (&VitalTruthTableTypeSub1) ZelkArrayType("VitalTruthTableTypeSub1", "", &VitalTruthSymbolType, natural);
  new (&VitalTruthTableType) ZelkArrayType("VitalTruthTableType", "", &VitalTruthSymbolType, 2, false, natural, natural);
  new (&VitalStateTableTypeSub1) ZelkArrayType("VitalStateTableTypeSub1", "", &VitalStateSymbolType, natural);
  new (&VitalStateTableType) ZelkArrayType("VitalStateTableType", "", &VitalStateSymbolType, 2, false, natural, natural);
  // Copies the zero delay that vital_timing has already built, so the default follows that
  // constant instead of repeating its value.
  new (&vitaldefdelay01) Zelk__s4("vitaldefdelay01", &timing->VitalDelayType01, timing->vitalzerodelay01.value(), false);
  new (&vitaldefdelay01z)
      Zelk__s4("vitaldefdelay01z", &timing->VitalDelayType01Z, timing->vitalzerodelay01z.value(), false);
  new (&VitalTimeArray) ZelkArrayType("VitalTimeArray", "", time, natural);
  // Literals take positions in the order listed, from 0, so xonly is 2. The XOnly value stored in
  // primglitchmode next has to agree with that order.
  new (&VitalGlitchModeType) ZelkEnumType("VitalGlitchModeType", "", "messageplusx messageonly xonly noglitch");
  new (&primglitchmode) Zelk__s4("primglitchmode", &VitalGlitchModeType, ZelkSA::charToMem(XOnly), false);

  // Twelve literals at positions 0 to 11, and the ranges 0 to 11 below depend on that count. Case
  // matters: 'F' is 6 and 'f' is 8. The doubled backslash is C++ escaping for one character.
  new (&EdgeType) ZelkEnumType("EdgeType", "", "'U' 'X' '0' '1' '\\' '/' 'F' 'R' 'f' 'r' 'x' 'V'");
  ZelkType* const edge = &EdgeType;
  new (&EdgeArray) ZelkArrayType("EdgeArray", "", edge, natural);
  new (&EdgeX1TableBase) ZelkArrayType("EdgeX1TableBase", "", edge, edge);
  new (&EdgeX1Table) ZelkArrayType("EdgeX1Table", "", &EdgeX1TableBase, 0, 11, Asc);
  new (&EdgeX2TableBase) ZelkArrayType("EdgeX2TableBase", "", edge, 2, false, edge, edge);
  // After the number of dimensions comes one group of left, right and direction per dimension. Two
  // dimensions of 12 give 144 entries; the three- and four-input tables grow to 1728 and 20736.
  new (&EdgeX2Table) ZelkArrayType("EdgeX2Table", "", true, &EdgeX2TableBase, 2, 0, 11, Asc, 0, 11, Asc);
  new (&EdgeX2TableSub1) ZelkArrayType("EdgeX2TableSub1", "", edge, edge);
  new (&EdgeX3TableBase) ZelkArrayType("EdgeX3TableBase", "", edge, 3, false, edge, edge, edge);
  new (&EdgeX3Table) ZelkArrayType("EdgeX3Table", "", true, &EdgeX3TableBase, 3, 0, 11, Asc, 0, 11, Asc, 0, 11, Asc);
  new (&EdgeX3TableSub2) ZelkArrayType("EdgeX3TableSub2", "", edge, edge);
  // An unnamed subtype that fixes a row at 12 entries, so that EdgeX3TableSub1 can have rows as
  // elements. It is on the heap because the type built from it outlives this constructor.
  ZelkArrayType* const x3Row = new ZelkArrayType("", "", &EdgeX3TableSub2, 0, 11, Asc);
  new (&EdgeX3TableSub1) ZelkArrayType("EdgeX3TableSub1", "", x3Row, edge);
  new (&EdgeX4TableBase) ZelkArrayType("EdgeX4TableBase", "", edge, 4, false, edge, edge, edge, edge);
  new (&EdgeX4Table)
      ZelkArrayType("EdgeX4Table", "", true, &EdgeX4TableBase, 4, 0, 11, Asc, 0, 11, Asc, 0, 11, Asc, 0, 11, Asc);
  new (&EdgeX4TableSub3) ZelkArrayType("EdgeX4TableSub3", "", edge, edge);
  // The partial types of the four-input table are built from the inside out: a row of edges, a
  // plane of 12 rows, then an array of 12 planes. Fixing the first index thus leaves 12 x 12 x 12
  // = 1728 entries.
  ZelkArrayType* const x4Row = new ZelkArrayType("", "", &EdgeX4TableSub3, 0, 11, Asc);
  new (&EdgeX4TableSub2) ZelkArrayType("EdgeX4TableSub2", "", x4Row, edge);
  ZelkArrayType* const x4Plane = new ZelkArrayType("", "", &EdgeX4TableSub2, 0, 11, Asc);
  new (&EdgeX4TableSub1) ZelkArrayType("EdgeX4TableSub1", "", x4Plane, edge);
  new (&LogicToEdgeTBase) ZelkArrayType("LogicToEdgeTBase", "", edge, 2, false, stdUlogic, stdUlogic);
  // Indexed by two std_ulogic values, nine positions each, so the image copied into logictoedge
  // must hold 81 bytes.
  new (&LogicToEdgeT) ZelkArrayType("LogicToEdgeT", "", true, &LogicToEdgeTBase, 2, 0, 8, Asc, 0, 8, Asc);
  new (&LogicToEdgeTSub1) ZelkArrayType("LogicToEdgeTSub1", "", edge, stdUlogic);
  new (&LogicToLevelTBase) ZelkArrayType("LogicToLevelTBase", "", edge, stdUlogic);
  // One entry per std_ulogic position; initialedge and logictolevel share this type, so both
  // images need nine bytes.
  new (&LogicToLevelT) ZelkArrayType("LogicToLevelT", "", &LogicToLevelTBase, 0, 8, Asc);

  new (&GlitchDataType) ZelkRecordType("GlitchDataType", "", 4, "SchedTime", time, "GlitchTime", time, "SchedValue",
                                       stdUlogic, "CurrentValue", stdUlogic);
  new (&GlitchDataArrayType) ZelkArrayType("GlitchDataArrayType", "", &GlitchDataType, natural);
  // The field order fixes the numbers used with fieldOffset below: 0 is inp0, 1 inp1, 2 InpX, 3
  // Glch0 and 4 Glch1. Reordering the fields would send the TIME'HIGH values to the wrong ones.
  new (&SchedType) ZelkRecordType("SchedType", "", 5, "inp0", time, "inp1", time, "InpX", time, "Glch0", time, "Glch1",
                                  time);
  new (&SchedArray) ZelkArrayType("SchedArray", "", &SchedType, natural);
  // (inp0, inp1, InpX, Glch0, Glch1)
  new (&defschedtype) Zelk__s4("defschedtype", &SchedType, nullptr, false);
  // Clears the whole record first, so the fields not stored afterwards are 0. The result is
  // (TIME'HIGH, TIME'HIGH, 0, 0, 0).
  std::memset(defschedtype.value(), 0, std::size_t(defschedtype.size()));
  zelkStore(defschedtype.value() + SchedType.fieldOffset(0), kTimeHigh);
  zelkStore(defschedtype.value() + SchedType.fieldOffset(1), kTimeHigh);
  new (&defschedand) Zelk__s4("defschedand", &SchedType, nullptr, false);
  std::memset(defschedand.value(), 0, std::size_t(defschedand.size()));
  // Differs from defschedtype in which fields are raised: inp0 and Glch0 here, giving (TIME'HIGH,
  // 0, 0, TIME'HIGH, 0).
  zelkStore(defschedand.value() + SchedType.fieldOffset(0), kTimeHigh);
  zelkStore(defschedand.value() + SchedType.fieldOffset(3), kTimeHigh);
  // The suffix is the element count, so SchedArray8 runs 7 downto 0. Times, glitch records and
  // edges get the same four sizes below, which keeps an index valid across arrays of equal suffix.
  new (&SchedArray2) ZelkArrayType("SchedArray2", "", &SchedArray, 1, 0, Zelk::Descending);
  new (&SchedArray3) ZelkArrayType("SchedArray3", "", &SchedArray, 2, 0, Zelk::Descending);
  new (&SchedArray4) ZelkArrayType("SchedArray4", "", &SchedArray, 3, 0, Zelk::Descending);
  new (&SchedArray8) ZelkArrayType("SchedArray8", "", &SchedArray, 7, 0, Zelk::Descending);
  new (&TimeArray2) ZelkArrayType("TimeArray2", "", &VitalTimeArray, 1, 0, Zelk::Descending);
  new (&TimeArray3) ZelkArrayType("TimeArray3", "", &VitalTimeArray, 2, 0, Zelk::Descending);
  new (&TimeArray4) ZelkArrayType("TimeArray4", "", &VitalTimeArray, 3, 0, Zelk::Descending);
  new (&TimeArray8) ZelkArrayType("TimeArray8", "", &VitalTimeArray, 7, 0, Zelk::Descending);
  new (&GlitchArray2) ZelkArrayType("GlitchArray2", "", &GlitchDataArrayType, 1, 0, Zelk::Descending);
  new (&GlitchArray3) ZelkArrayType("GlitchArray3", "", &GlitchDataArrayType, 2, 0, Zelk::Descending);
  new (&GlitchArray4) ZelkArrayType("GlitchArray4", "", &GlitchDataArrayType, 3, 0, Zelk::Descending);
  new (&GlitchArray8) ZelkArrayType("GlitchArray8", "", &GlitchDataArrayType, 7, 0, Zelk::Descending);
  new (&EdgeArray2) ZelkArrayType("EdgeArray2", "", &EdgeArray, 1, 0, Zelk::Descending);
  new (&EdgeArray3) ZelkArrayType("EdgeArray3", "", &EdgeArray, 2, 0, Zelk::Descending);
  new (&EdgeArray4) ZelkArrayType("EdgeArray4", "", &EdgeArray, 3, 0, Zelk::Descending);
  new (&EdgeArray8) ZelkArrayType("EdgeArray8", "", &EdgeArray, 7, 0, Zelk::Descending);
  new (&defschedarray2) Zelk__s4("defschedarray2", &SchedArray2, nullptr, false);
  // Both records are entirely zero, including inp0 and inp1, unlike defschedtype.
  std::memset(defschedarray2.value(), 0, std::size_t(defschedarray2.size()));

  new (&stdlogic_tableBase) ZelkArrayType("stdlogic_tableBase", "", stdUlogic, 2, false, stdUlogic, stdUlogic);
  // The four bufif and invif tables share this 9 by 9 type, so their images must have 81 bytes
  // each.
  new (&stdlogic_table) ZelkArrayType("stdlogic_table", "", true, &stdlogic_tableBase, 2, 0, 8, Asc, 0, 8, Asc);
  new (&stdlogic_tableSub1) ZelkArrayType("stdlogic_tableSub1", "", stdUlogic, stdUlogic);
  buildTable(initialedge, "initialedge", &LogicToLevelT, kInitialEdge);
  buildTable(logictoedge, "logictoedge", &LogicToEdgeT, kLogicToEdge);
  buildTable(logictolevel, "logictolevel", &LogicToLevelT, kLogicToLevel);
  buildTable(bufif0_table, "bufif0_table", &stdlogic_table, kBufif0);
  buildTable(bufif1_table, "bufif1_table", &stdlogic_table, kBufif1);
  buildTable(invif0_table, "invif0_table", &stdlogic_table, kInvif0);
  buildTable(invif1_table, "invif1_table", &stdlogic_table, kInvif1);

  new (&To_StateCharTypeBase) ZelkArrayType("To_StateCharTypeBase", "", character, &VitalStateSymbolType);
  new (&To_StateCharType) ZelkArrayType("To_StateCharType", "", &To_StateCharTypeBase, 0, 22, Asc);
  buildTable(to_statechar, "to_statechar", &To_StateCharType, kToStateChar);
  new (&To_TruthCharTypeBase) ZelkArrayType("To_TruthCharTypeBase", "", character, &VitalTruthSymbolType);
  // Bounds follow the symbol positions, not 0: the image has six bytes, and symbol 18 is its third
  // one, at offset 18 - 16 = 2.
  new (&To_TruthCharType) ZelkArrayType("To_TruthCharType", "", &To_TruthCharTypeBase, 16, 21, Asc);
  buildTable(to_truthchar, "to_truthchar", &To_TruthCharType, kToTruthChar);
  new (&TruthTableOutMapTypeBase) ZelkArrayType("TruthTableOutMapTypeBase", "", stdUlogic, &VitalTruthSymbolType);
  new (&TruthTableOutMapType) ZelkArrayType("TruthTableOutMapType", "", &TruthTableOutMapTypeBase, 16, 21, Asc);
  buildTable(truthtableoutmap, "truthtableoutmap", &TruthTableOutMapType, kTruthTableOutMap);
  new (&StateTableOutMapTypeBase) ZelkArrayType("StateTableOutMapTypeBase", "", stdUlogic, &VitalStateSymbolType);
  // Covers the 23 state symbols, so its image is longer than the six-byte truth table map even
  // though both yield std_ulogic values.
  new (&StateTableOutMapType) ZelkArrayType("StateTableOutMapType", "", &StateTableOutMapTypeBase, 0, 22, Asc);
  buildTable(statetableoutmap, "statetableoutmap", &StateTableOutMapType, kStateTableOutMap);
  // One-dimensional BOOLEAN arrays use ZelkBitVectorType; the match tables with two or three
  // dimensions use ZelkArrayType, with a bit vector type for their rows.
  new (&ValidTruthTableInputTypeBase)
      ZelkBitVectorType("ValidTruthTableInputTypeBase", "", boolean, &VitalTruthSymbolType);
  new (&ValidTruthTableInputType)
      ZelkBitVectorType("ValidTruthTableInputType", "", &ValidTruthTableInputTypeBase, 16, 21, Asc);
  buildTable(validtruthtableinput, "validtruthtableinput", &ValidTruthTableInputType, kValidTruthTableInput);
  // The cast gives the enumeration's address the same pointer type as x01 beside it in the list of
  // index types.
  new (&TruthTableMatchTypeBase)
      ZelkArrayType("TruthTableMatchTypeBase", "", boolean, 2, false, x01, static_cast<ZelkType*>(&VitalTruthSymbolType));
  // Three logic levels by six symbols, 18 entries. A 'U' or 'Z' has no row here, so a value has to
  // be reduced to X01 before it is used as an index.
  new (&TruthTableMatchType)
      ZelkArrayType("TruthTableMatchType", "", true, &TruthTableMatchTypeBase, 2, 1, 3, Asc, 16, 21, Asc);
  new (&TruthTableMatchTypeSub1) ZelkBitVectorType("TruthTableMatchTypeSub1", "", boolean, &VitalTruthSymbolType);
  buildTable(truthtablematch, "truthtablematch", &TruthTableMatchType, kTruthTableMatch);
  new (&ValidStateTableInputTypeBase)
      ZelkBitVectorType("ValidStateTableInputTypeBase", "", boolean, &VitalStateSymbolType);
  new (&ValidStateTableInputType)
      ZelkBitVectorType("ValidStateTableInputType", "", &ValidStateTableInputTypeBase, 0, 22, Asc);
  buildTable(validstatetableinput, "validstatetableinput", &ValidStateTableInputType, kValidStateTableInput);
  // Shares its type with validstatetableinput but holds a separate image, so the symbols accepted
  // in the input and state portions can differ.
  buildTable(validstatetablestate, "validstatetablestate", &ValidStateTableInputType, kValidStateTableState);
  new (&StateTableMatchTypeBase) ZelkArrayType("StateTableMatchTypeBase", "", boolean, 3, false, x01, x01,
                                               static_cast<ZelkType*>(&VitalStateSymbolType));
  // Two X01 indexes and one state symbol: 3 x 3 x 23 = 207 entries, the length its image must
  // have.
  new (&StateTableMatchType)
      ZelkArrayType("StateTableMatchType", "", true, &StateTableMatchTypeBase, 3, 1, 3, Asc, 1, 3, Asc, 0, 22, Asc);
  new (&StateTableMatchTypeSub2) ZelkBitVectorType("StateTableMatchTypeSub2", "", boolean, &VitalStateSymbolType);
  // Fixes the innermost row at 23 symbols so that StateTableMatchTypeSub1 can hold one such row
  // per X01 value.
  ZelkBitVectorType* const stateRow = new ZelkBitVectorType("", "", &StateTableMatchTypeSub2, 0, 22, Asc);
  new (&StateTableMatchTypeSub1) ZelkArrayType("StateTableMatchTypeSub1", "", stateRow, x01);
  buildTable(statetablematch, "statetablematch", &StateTableMatchType, kStateTableMatch);
  new (&Logic_UX01Z_TableBase) ZelkArrayType("Logic_UX01Z_TableBase", "", ux01z, stdUlogic);
  // The index covers the nine std_ulogic positions while the elements are of the narrower UX01Z
  // subtype.
  new (&Logic_UX01Z_Table) ZelkArrayType("Logic_UX01Z_Table", "", &Logic_UX01Z_TableBase, 0, 8, Asc);
  buildTable(cvt_to_ux01z, "cvt_to_ux01z", &Logic_UX01Z_Table, kCvtToUX01Z);
  new (&LogicCvtTableTypeBase) ZelkArrayType("LogicCvtTableTypeBase", "", character, stdUlogic);
  new (&LogicCvtTableType) ZelkArrayType("LogicCvtTableType", "", &LogicCvtTableTypeBase, 0, 8, Asc);
  buildTable(logiccvttable, "logiccvttable", &LogicCvtTableType, kLogicCvtTable);

  // The literal order defines the error codes 0 to 8. A new literal also needs an entry in
  // kErrorSeverity, a wider range for VitalErrorSeverityType and a message of its own.
  new (&VitalErrorType) ZelkEnumType(
      "VitalErrorType", "",
      "errnegdel errinpsym erroutsym errstasym errvctlng errtabwidsml errtabwidlrg errtabressml errtabreslrg");
  new (&VitalErrorSeverityTypeBase)
      ZelkArrayType("VitalErrorSeverityTypeBase", "", ZelkStandardPkg::Severity_level, &VitalErrorType);
  new (&VitalErrorSeverityType) ZelkArrayType("VitalErrorSeverityType", "", &VitalErrorSeverityTypeBase, 0, 8, Asc);
  buildTable(vitalerrorseverity, "vitalerrorseverity", &VitalErrorSeverityType, kErrorSeverity);
  // The bounds come from the array length, so msgnegdel is STRING (1 to 66), trailing space
  // included.
  buildMessage(msgnegdel, "msgnegdel", kMsgNegDel);
  buildMessage(msginpsym, "msginpsym", kMsgInpSym);
  buildMessage(msgoutsym, "msgoutsym", kMsgOutSym);
  buildMessage(msgstasym, "msgstasym", kMsgStaSym);
  buildMessage(msgvctlng, "msgvctlng", kMsgVctLng);
  buildMessage(msgtabwidsml, "msgtabwidsml", kMsgTabWidSml);
  buildMessage(msgtabwidlrg, "msgtabwidlrg", kMsgTabWidLrg);
  buildMessage(msgtabressml, "msgtabressml", kMsgTabResSml);
  buildMessage(msgtabreslrg, "msgtabreslrg", kMsgTabResLrg);
  buildMessage(msgunknown, "msgunknown", kMsgUnknown);
}

// The members are destroyed in reverse order of declaration, then the region base; the four
// unnamed row subtypes stay allocated.
Ieee_vital_primitives::~Ieee_vital_primitives() = default;
