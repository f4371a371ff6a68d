// IEEE VITAL_Primitives (VITAL 2000): the symbol and table types of truth and state tables, the
// default delays, the glitch mode, the edge codes, the glitch and schedule records with their
// sized subtypes, the logic tables, the error codes with their severities and messages, and the
// subprograms of the package and of its body.
//
// std_ulogic values are one byte holding the literal's position:
//   'U' 0, 'X' 1, '0' 2, '1' 3, 'Z' 4, 'W' 5, 'L' 6, 'H' 7, '-' 8.
// EdgeType: 'U' 0, 'X' 1, '0' 2, '1' 3, '\' 4, '/' 5, 'F' 6, 'R' 7, 'f' 8, 'r' 9, 'x' 10, 'V' 11.
// A truth or state symbol keeps its position in VITAL_Timing's VitalTableSymbolType ('X' is 16).
// TIME values are 64-bit femtosecond counts; TIME'HIGH is ZelkStandardPkg::MaxLongLong.
//
// Value layouts, as every reader indexes them:
//   SchedType      40 bytes: inp0, inp1, InpX, Glch0, Glch1 (each a TIME), in this order;
//   GlitchDataType 24 bytes: SchedTime (0..7), GlitchTime (8..15), SchedValue (16),
//                  CurrentValue (17);
//   arrays of them element after element; a descending subtype such as SchedArray2 (1 downto 0)
//   stores its element 1 first; tables of several dimensions store the first index outermost.
//
// Subprograms follow the generated conventions: array parameters are element bytes and bounds,
// a composite result is returned in transient memory (array results set the bounds record
// passed first), procedures take the calling process first, a signal parameter is the signal
// object and two integers (element offset for the driver, byte offset in the value).
#pragma once

#include <array>
#include <cstdint>

#include "kernel/zelk.h"

class Ieee_vital_primitives : public Zelk__s6 {
 public:
  explicit Ieee_vital_primitives(const ZelkString& name);
  ~Ieee_vital_primitives() override;

  // ---- Types and constants, in declaration order ---------------------------------------------
  ZelkEnumType VitalTruthSymbolType;       // VitalTableSymbolType range 'X' to 'Z' (16 to 21)
  ZelkEnumType VitalStateSymbolType;       // VitalTableSymbolType range '/' to 'S' (0 to 22)
  ZelkArrayType VitalTruthTableTypeSub1;   // a row of a truth table
  ZelkArrayType VitalTruthTableType;       // array (NATURAL range <>, NATURAL range <>) of VitalTruthSymbolType
  ZelkArrayType VitalStateTableTypeSub1;   // a row of a state table
  ZelkArrayType VitalStateTableType;       // array (NATURAL range <>, NATURAL range <>) of VitalStateSymbolType
  Zelk__s4 vitaldefdelay01;                // VitalDelayType01 := VitalZeroDelay01
  Zelk__s4 vitaldefdelay01z;               // VitalDelayType01Z := VitalZeroDelay01Z
  ZelkArrayType VitalTimeArray;            // array (NATURAL range <>) of TIME
  ZelkEnumType VitalGlitchModeType;        // (MessagePlusX, MessageOnly, XOnly, NoGlitch)
  Zelk__s4 primglitchmode;                 // PrimGlitchMode: XOnly
  ZelkEnumType EdgeType;                   // ('U', 'X', '0', '1', '\', '/', 'F', 'R', 'f', 'r', 'x', 'V')
  ZelkArrayType EdgeArray;                 // array (NATURAL range <>) of EdgeType
  ZelkArrayType EdgeX1TableBase;
  ZelkArrayType EdgeX1Table;               // array (EdgeType) of EdgeType
  ZelkArrayType EdgeX2TableBase;
  ZelkArrayType EdgeX2Table;               // array (EdgeType, EdgeType) of EdgeType
  ZelkArrayType EdgeX2TableSub1;
  ZelkArrayType EdgeX3TableBase;
  ZelkArrayType EdgeX3Table;               // array (EdgeType, EdgeType, EdgeType) of EdgeType
  ZelkArrayType EdgeX3TableSub2;
  ZelkArrayType EdgeX3TableSub1;
  ZelkArrayType EdgeX4TableBase;
  ZelkArrayType EdgeX4Table;               // array (EdgeType, EdgeType, EdgeType, EdgeType) of EdgeType
  ZelkArrayType EdgeX4TableSub3;
  ZelkArrayType EdgeX4TableSub2;
  ZelkArrayType EdgeX4TableSub1;
  ZelkArrayType LogicToEdgeTBase;
  ZelkArrayType LogicToEdgeT;              // array (std_ulogic, std_ulogic) of EdgeType
  ZelkArrayType LogicToEdgeTSub1;
  ZelkArrayType LogicToLevelTBase;
  ZelkArrayType LogicToLevelT;             // array (std_ulogic) of EdgeType
  ZelkRecordType GlitchDataType;           // (SchedTime, GlitchTime: TIME; SchedValue, CurrentValue: std_ulogic)
  ZelkArrayType GlitchDataArrayType;       // array (NATURAL range <>) of GlitchDataType
  ZelkRecordType SchedType;                // (inp0, inp1, InpX, Glch0, Glch1: TIME)
  ZelkArrayType SchedArray;                // array (NATURAL range <>) of SchedType
  Zelk__s4 defschedtype;                   // (TIME'HIGH, TIME'HIGH, 0 fs, 0 fs, 0 fs)
  Zelk__s4 defschedand;                    // (TIME'HIGH, 0 fs, 0 fs, TIME'HIGH, 0 fs)
  ZelkArrayType SchedArray2;               // SchedArray (1 downto 0)
  ZelkArrayType SchedArray3;               // SchedArray (2 downto 0)
  ZelkArrayType SchedArray4;               // SchedArray (3 downto 0)
  ZelkArrayType SchedArray8;               // SchedArray (7 downto 0)
  ZelkArrayType TimeArray2;                // VitalTimeArray (1 downto 0)
  ZelkArrayType TimeArray3;                // VitalTimeArray (2 downto 0)
  ZelkArrayType TimeArray4;                // VitalTimeArray (3 downto 0)
  ZelkArrayType TimeArray8;                // VitalTimeArray (7 downto 0)
  ZelkArrayType GlitchArray2;              // GlitchDataArrayType (1 downto 0)
  ZelkArrayType GlitchArray3;              // GlitchDataArrayType (2 downto 0)
  ZelkArrayType GlitchArray4;              // GlitchDataArrayType (3 downto 0)
  ZelkArrayType GlitchArray8;              // GlitchDataArrayType (7 downto 0)
  ZelkArrayType EdgeArray2;                // EdgeArray (1 downto 0)
  ZelkArrayType EdgeArray3;                // EdgeArray (2 downto 0)
  ZelkArrayType EdgeArray4;                // EdgeArray (3 downto 0)
  ZelkArrayType EdgeArray8;                // EdgeArray (7 downto 0)
  Zelk__s4 defschedarray2;                 // SchedArray2: both elements all 0 fs
  ZelkArrayType stdlogic_tableBase;
  ZelkArrayType stdlogic_table;            // array (std_ulogic, std_ulogic) of std_ulogic
  ZelkArrayType stdlogic_tableSub1;
  Zelk__s4 initialedge;                    // LogicToLevelT: the first edge of an input from its first value
  Zelk__s4 logictoedge;                    // LogicToEdgeT: (previous, present) at byte 9 * previous + present
  Zelk__s4 logictolevel;                   // LogicToLevelT: the level of a value
  Zelk__s4 bufif0_table;                   // stdlogic_table: (Enable, Data) at byte 9 * Enable + Data
  Zelk__s4 bufif1_table;
  Zelk__s4 invif0_table;
  Zelk__s4 invif1_table;
  ZelkArrayType To_StateCharTypeBase;
  ZelkArrayType To_StateCharType;          // array (VitalStateSymbolType) of CHARACTER
  Zelk__s4 to_statechar;
  ZelkArrayType To_TruthCharTypeBase;
  ZelkArrayType To_TruthCharType;          // array (VitalTruthSymbolType) of CHARACTER
  Zelk__s4 to_truthchar;
  ZelkArrayType TruthTableOutMapTypeBase;
  ZelkArrayType TruthTableOutMapType;      // array (VitalTruthSymbolType) of std_ulogic
  Zelk__s4 truthtableoutmap;
  ZelkArrayType StateTableOutMapTypeBase;
  ZelkArrayType StateTableOutMapType;      // array (VitalStateSymbolType) of std_ulogic
  Zelk__s4 statetableoutmap;
  ZelkBitVectorType ValidTruthTableInputTypeBase;
  ZelkBitVectorType ValidTruthTableInputType;  // array (VitalTruthSymbolType) of BOOLEAN
  Zelk__s4 validtruthtableinput;
  ZelkArrayType TruthTableMatchTypeBase;
  ZelkArrayType TruthTableMatchType;       // array (X01, VitalTruthSymbolType) of BOOLEAN
  ZelkBitVectorType TruthTableMatchTypeSub1;
  Zelk__s4 truthtablematch;                // (v, s) at byte (v - 1) * 6 + (s - 16)
  ZelkBitVectorType ValidStateTableInputTypeBase;
  ZelkBitVectorType ValidStateTableInputType;  // array (VitalStateSymbolType) of BOOLEAN
  Zelk__s4 validstatetableinput;
  Zelk__s4 validstatetablestate;
  ZelkArrayType StateTableMatchTypeBase;
  ZelkArrayType StateTableMatchType;       // array (X01, X01, VitalStateSymbolType) of BOOLEAN
  ZelkBitVectorType StateTableMatchTypeSub2;
  ZelkArrayType StateTableMatchTypeSub1;
  Zelk__s4 statetablematch;                // (p, c, s) at byte ((p - 1) * 3 + (c - 1)) * 23 + s
  ZelkArrayType Logic_UX01Z_TableBase;
  ZelkArrayType Logic_UX01Z_Table;         // array (std_ulogic) of UX01Z
  Zelk__s4 cvt_to_ux01z;
  ZelkArrayType LogicCvtTableTypeBase;
  ZelkArrayType LogicCvtTableType;         // array (std_ulogic) of CHARACTER
  Zelk__s4 logiccvttable;                  // "UX01ZWLH-"
  ZelkEnumType VitalErrorType;             // ErrNegDel .. ErrTabResLrg (0 to 8)
  ZelkArrayType VitalErrorSeverityTypeBase;
  ZelkArrayType VitalErrorSeverityType;    // array (VitalErrorType) of SEVERITY_LEVEL
  Zelk__s4 vitalerrorseverity;
  ZelkStringVar msgnegdel;
  ZelkStringVar msginpsym;
  ZelkStringVar msgoutsym;
  ZelkStringVar msgstasym;
  ZelkStringVar msgvctlng;
  ZelkStringVar msgtabwidsml;
  ZelkStringVar msgtabwidlrg;
  ZelkStringVar msgtabressml;
  ZelkStringVar msgtabreslrg;
  ZelkStringVar msgunknown;

  // Positions of VitalGlitchModeType and VitalErrorType.
  enum GlitchMode : unsigned char { MessagePlusX = 0, MessageOnly = 1, XOnly = 2, NoGlitch = 3 };
  enum ErrorId : unsigned char {
    ErrNegDel = 0,
    ErrInpSym = 1,
    ErrOutSym = 2,
    ErrStaSym = 3,
    ErrVctLng = 4,
    ErrTabWidSml = 5,
    ErrTabWidLrg = 6,
    ErrTabResSml = 7,
    ErrTabResLrg = 8,
  };

  // The pair choice literals: two-element std_ulogic values, compared two bytes at a time
  // (ZELKMEMCMP(v, pairchoice[PairZ0], 2)). The tri-state delay selection tests all fifteen in
  // this order; there is no ('X','X').
  enum PairChoice : int32_t {
    Pair00, Pair01, Pair0Z, Pair0X, Pair10, Pair11, Pair1Z, Pair1X,
    PairZ0, PairZ1, PairZX, PairZZ, PairX0, PairX1, PairXZ, PairCount
  };
  static constexpr unsigned char pairchoice[PairCount][2] = {
      {2, 2}, {2, 3}, {2, 4}, {2, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 1},
      {4, 2}, {4, 3}, {4, 1}, {4, 4}, {1, 2}, {1, 3}, {1, 4}};

  // ---- Body utilities and glitch handling ------------------------------------------------------
  int32_t Fjq(int32_t a, int32_t b);  // Minimum (INTEGER)
  int64_t FjF(int64_t a, int64_t b);  // Minimum (TIME)
  int32_t FjW(int32_t a, int32_t b);  // Maximum (INTEGER)
  int64_t Fkb(int64_t a, int64_t b);  // Maximum (TIME)
  // GlitchMinTime: the earlier of two times, a time before NOW never winning; two past times
  // give 0 fs.
  int64_t Fkt(int64_t Time1, int64_t Time2);
  // VitalMessage (ErrorId) RETURN STRING: the message text, bounds (1 to length).
  char* FnP(ZelkConstraints* result, unsigned char ErrorId);
  // VitalError (Routine, ErrorId [, Info : STRING | CHARACTER]): reports
  // Routine & ": " & VitalMessage(ErrorId) [& Info] at VitalErrorSeverity(ErrorId).
  void FpG(Zelk__s7* process, const char* Routine, const ZelkConstraints* RoutineBounds, unsigned char ErrorId);
  void FpZ(Zelk__s7* process, const char* Routine, const ZelkConstraints* RoutineBounds, unsigned char ErrorId,
           const char* Info, const ZelkConstraints* InfoBounds);
  void Fqi(Zelk__s7* process, const char* Routine, const ZelkConstraints* RoutineBounds, unsigned char ErrorId,
           unsigned char Info);
  // ReportGlitch: the glitch message, when PreemptedTime <= NewTime.
  void FqR(Zelk__s7* process, const char* GlitchRoutine, const ZelkConstraints* GlitchRoutineBounds,
           const char* OutSignalName, const ZelkConstraints* OutSignalNameBounds, int64_t PreemptedTime,
           unsigned char PreemptedValue, int64_t NewTime, unsigned char NewValue, int32_t Index,
           unsigned char IsArraySignal, unsigned char MsgSeverity);
  // VitalGlitchOnEvent of a std_logic output: (OutSignal, its two integers, its driver), its
  // name, GlitchData (a GlitchDataType value, updated in place), the new value and delay, the
  // glitch mode and delay, the message severity.
  void FsY(Zelk__s7* process, Zelk__s1* OutSignal, int32_t OutSignalFirst, int32_t OutSignalOffset,
           Zelk__s2* OutSignalDriver, const char* OutSignalName, const ZelkConstraints* OutSignalNameBounds,
           unsigned char* GlitchData, unsigned char NewValue, int64_t NewDelay, unsigned char GlitchMode,
           int64_t GlitchDelay, unsigned char MsgSeverity);
  // VitalGlitchOnEvent of a std_logic_vector output: as FsY per element, the output's bounds
  // (of the element range the parameter designates) following its two integers.
  void FvQ(Zelk__s7* process, Zelk__s1* OutSignal, int32_t OutSignalFirst, int32_t OutSignalOffset,
           const ZelkConstraints* OutSignalBounds, Zelk__s2* OutSignalDriver, const char* OutSignalName,
           const ZelkConstraints* OutSignalNameBounds, unsigned char* GlitchData,
           const ZelkConstraints* GlitchDataBounds, const unsigned char* NewValue,
           const ZelkConstraints* NewValueBounds, const unsigned char* NewDelay, const ZelkConstraints* NewDelayBounds,
           unsigned char GlitchMode, const unsigned char* GlitchDelay, const ZelkConstraints* GlitchDelayBounds,
           unsigned char MsgSeverity);

  // ---- Edges, current values and path schedules ------------------------------------------------
  unsigned char FFL(unsigned char s);  // To_UX01Z
  // GetEdge (SIGNAL s : std_logic): the edge of this cycle's event, else the level, from
  // 'EVENT and 'LAST_VALUE of the element itself. `first` is not read; `offset` is the byte
  // offset of the element in the signal's value.
  unsigned char FFW(Zelk__s1* s, int32_t first, int32_t offset);
  // GetEdge (SIGNAL s : std_logic_vector; LastS : INOUT std_logic_vector; Edge : OUT EdgeArray).
  void FGh(Zelk__s7* process, Zelk__s1* s, int32_t first, int32_t offset, const ZelkConstraints* sBounds,
           unsigned char* LastS, const ZelkConstraints* LastSBounds, unsigned char* Edge,
           const ZelkConstraints* EdgeBounds);
  unsigned char FHn(unsigned char s);  // ToEdge
  // CurValue (GlitchData : GlitchDataType) RETURN std_logic
  unsigned char FHy(const unsigned char* GlitchData);
  // CurValue (GlitchData : GlitchDataArrayType) RETURN std_logic_vector, GlitchData's bounds.
  unsigned char* FHW(ZelkConstraints* result, const unsigned char* GlitchData, const ZelkConstraints* GlitchDataBounds);
  unsigned char FIH(unsigned char Data0, unsigned char Data1);  // VitalSame
  // BufPath and InvPath (Schd : INOUT SchedType; Iedg : EdgeType; tpd : VitalDelayType01).
  void FJ5(Zelk__s7* process, unsigned char* Schd, unsigned char Iedg, const unsigned char* tpd);
  void FKG(Zelk__s7* process, unsigned char* Schd, const ZelkConstraints* SchdBounds, const unsigned char* Iedg,
           const ZelkConstraints* IedgBounds, const unsigned char* tpd, const ZelkConstraints* tpdBounds);
  void FMP(Zelk__s7* process, unsigned char* Schd, unsigned char Iedg, const unsigned char* tpd);
  void FPn(Zelk__s7* process, unsigned char* Schd, const ZelkConstraints* SchdBounds, const unsigned char* Iedg,
           const ZelkConstraints* IedgBounds, const unsigned char* tpd, const ZelkConstraints* tpdBounds);
  // BufEnab and InvEnab (Schd1, Schd0 : INOUT SchedType; Iedg : EdgeType; tpd : VitalDelayType01Z).
  void FRy(Zelk__s7* process, unsigned char* Schd1, unsigned char* Schd0, unsigned char Iedg,
           const unsigned char* tpd);
  void FUe(Zelk__s7* process, unsigned char* Schd1, unsigned char* Schd0, unsigned char Iedg,
           const unsigned char* tpd);
  // GetSchedDelay (NewDelay, GlchDelay : OUT TIME; NewValue, CurValue : std_ulogic; Sched : SchedType).
  void FWY(Zelk__s7* process, int64_t& NewDelay, int64_t& GlchDelay, unsigned char NewValue, unsigned char CurValue,
           const unsigned char* Sched);
  // GetSchedDelay of vectors, matched at their right ends.
  void FXZ(Zelk__s7* process, unsigned char* NewDelay, const ZelkConstraints* NewDelayBounds, unsigned char* GlchDelay,
           const ZelkConstraints* GlchDelayBounds, const unsigned char* NewValue, const ZelkConstraints* NewValueBounds,
           const unsigned char* CurValue, const ZelkConstraints* CurValueBounds, const unsigned char* Sched,
           const ZelkConstraints* SchedBounds);
  // GetSchedDelay of a tri-state output (InSched: data path; EnSched1, EnSched0: the enable's
  // schedules for a driven '1' and a driven '0').
  void F100(Zelk__s7* process, int64_t& NewDelay, int64_t& GlchDelay, unsigned char NewValue, unsigned char CurValue,
            const unsigned char* InSched, const unsigned char* EnSched1, const unsigned char* EnSched0);

  // ---- Schedule algebra: SchedType operands by their value bytes, results in transient memory --
  unsigned char* F144(const unsigned char* a);                          // "not"
  unsigned char* F14y(const unsigned char* a, const unsigned char* b);  // "and"
  unsigned char* F15m(const unsigned char* a, const unsigned char* b);  // "or"
  unsigned char* F16a(const unsigned char* a, const unsigned char* b);  // "nand"
  unsigned char* F16Z(const unsigned char* a, const unsigned char* b);  // "nor"
  // VitalXOR2, VitalXNOR2 (ab, ai, bb, bi): buffered and inverted schedules of each input.
  unsigned char* F17S(const unsigned char* ab, const unsigned char* ai, const unsigned char* bb,
                      const unsigned char* bi);
  unsigned char* F19r(const unsigned char* ab, const unsigned char* ai, const unsigned char* bb,
                      const unsigned char* bi);
  unsigned char* F1b3(const unsigned char* ab, const unsigned char* ai, const unsigned char* bb,
                      const unsigned char* bi, const unsigned char* cb, const unsigned char* ci);  // VitalXOR3
  unsigned char* F1bD(const unsigned char* ab, const unsigned char* ai, const unsigned char* bb,
                      const unsigned char* bi, const unsigned char* cb, const unsigned char* ci);  // VitalXNOR3
  unsigned char* F1cg(const unsigned char* ab, const unsigned char* ai, const unsigned char* bb,
                      const unsigned char* bi, const unsigned char* cb, const unsigned char* ci,
                      const unsigned char* db, const unsigned char* di);  // VitalXOR4
  unsigned char* F1d5(const unsigned char* ab, const unsigned char* ai, const unsigned char* bb,
                      const unsigned char* bi, const unsigned char* cb, const unsigned char* ci,
                      const unsigned char* db, const unsigned char* di);  // VitalXNOR4
  // VitalXOR, VitalXNOR (DataB, DataI : SchedArray), indexed from 1 upward.
  unsigned char* F1dH(const unsigned char* DataB, const ZelkConstraints* DataBBounds, const unsigned char* DataI,
                      const ZelkConstraints* DataIBounds);
  unsigned char* F1eQ(const unsigned char* DataB, const ZelkConstraints* DataBBounds, const unsigned char* DataI,
                      const ZelkConstraints* DataIBounds);
  // VitalMUX2 (d1, d0, sb, SI)
  unsigned char* F1g2(const unsigned char* d1, const unsigned char* d0, const unsigned char* sb,
                      const unsigned char* SI);
  // VitalMUX4 (Data : SchedArray4; sb, SI : SchedArray2) and VitalMUX8 (SchedArray8;
  // SchedArray3), by position, the element of the highest index first.
  unsigned char* F1gt(const unsigned char* Data, const unsigned char* sb, const unsigned char* SI);
  unsigned char* F1hq(const unsigned char* Data, const unsigned char* sb, const unsigned char* SI);
  // VInterMux (Data, sb, SI : SchedArray), each indexed from its length down to 1.
  unsigned char* F1ir(const unsigned char* Data, const ZelkConstraints* DataBounds, const unsigned char* sb,
                      const ZelkConstraints* sbBounds, const unsigned char* SI, const ZelkConstraints* SIBounds);
  // VitalMUX (Data, sb, SI : SchedArray)
  unsigned char* F1kB(const unsigned char* Data, const ZelkConstraints* DataBounds, const unsigned char* sb,
                      const ZelkConstraints* sbBounds, const unsigned char* SI, const ZelkConstraints* SIBounds);
  // VitalDECODER2 (DataB, DataI, Enable : SchedType) RETURN SchedArray2; VitalDECODER4 and
  // VitalDECODER8 take SchedArray2 and SchedArray3 selects by position.
  unsigned char* F1n2(ZelkConstraints* result, const unsigned char* DataB, const unsigned char* DataI,
                      const unsigned char* Enable);
  unsigned char* F1nx(ZelkConstraints* result, const unsigned char* DataB, const unsigned char* DataI,
                      const unsigned char* Enable);
  unsigned char* F1pN(ZelkConstraints* result, const unsigned char* DataB, const unsigned char* DataI,
                      const unsigned char* Enable);
  // VitalDECODER (DataB, DataI : SchedArray; Enable : SchedType) RETURN SchedArray
  unsigned char* F1sU(ZelkConstraints* result, const unsigned char* DataB, const ZelkConstraints* DataBBounds,
                      const unsigned char* DataI, const ZelkConstraints* DataIBounds, const unsigned char* Enable);

 private:
  // The table images written into the constants (vital_primitives_constants.cpp).
  static const unsigned char kInitialEdge[9];
  static const unsigned char kLogicToEdge[81];
  static const unsigned char kLogicToLevel[9];
  static const std::array<unsigned char, 81> kBufif0;
  static const std::array<unsigned char, 81> kBufif1;
  static const std::array<unsigned char, 81> kInvif0;
  static const std::array<unsigned char, 81> kInvif1;
  static const unsigned char kToStateChar[23];
  static const unsigned char kToTruthChar[6];
  static const unsigned char kTruthTableOutMap[6];
  static const unsigned char kStateTableOutMap[23];
  static const unsigned char kValidTruthTableInput[6];
  static const unsigned char kTruthTableMatch[18];
  static const unsigned char kValidStateTableInput[23];
  static const unsigned char kValidStateTableState[23];
  static const unsigned char kStateTableMatch[207];
  static const unsigned char kCvtToUX01Z[9];
  static const unsigned char kLogicCvtTable[9];

  // 2 ** width, when it fits an INTEGER and an array value of that many elements of
  // `elementSize` bytes fits the kernel's value sizes; otherwise a report through the kernel and -1.
  int32_t selectCount(const char* routine, int32_t width, int32_t elementSize = 1);
  // VitalXOR and VitalXNOR of arrays: the outer step of each.
  unsigned char* xorArray(const unsigned char* DataB, const ZelkConstraints* DataBBounds, const unsigned char* DataI,
                          const ZelkConstraints* DataIBounds, bool inverted);
 public:
  // ---- Functional primitives, truth tables and state tables -----------------------------------
  // The gates, buffers and multiplexers return ResultMap(value): a VitalResultMapType ('U' to
  // '1') or, for BUFIF0/1, IDENT and INVIF0/1, a VitalResultZMapType ('U' to 'Z'), passed as its
  // element bytes. A vector input is its element bytes and bounds; a std_logic_vector2/3/4/8
  // input is its element bytes only, the element of the highest index first.
  unsigned char GQ(const unsigned char* Data, const ZelkConstraints* DataBounds, const unsigned char* ResultMap);   // VitalAND
  unsigned char GY(const unsigned char* Data, const ZelkConstraints* DataBounds, const unsigned char* ResultMap);   // VitalOR
  unsigned char G16(const unsigned char* Data, const ZelkConstraints* DataBounds, const unsigned char* ResultMap);  // VitalXOR
  unsigned char G1e(const unsigned char* Data, const ZelkConstraints* DataBounds, const unsigned char* ResultMap);  // VitalNAND
  unsigned char G1n(const unsigned char* Data, const ZelkConstraints* DataBounds, const unsigned char* ResultMap);  // VitalNOR
  unsigned char G1w(const unsigned char* Data, const ZelkConstraints* DataBounds, const unsigned char* ResultMap);  // VitalXNOR
  unsigned char G2Q(unsigned char a, unsigned char b, const unsigned char* ResultMap);  // VitalAND2
  unsigned char G30(unsigned char a, unsigned char b, const unsigned char* ResultMap);  // VitalOR2
  unsigned char G3a(unsigned char a, unsigned char b, const unsigned char* ResultMap);  // VitalXOR2
  unsigned char G3k(unsigned char a, unsigned char b, const unsigned char* ResultMap);  // VitalNAND2
  unsigned char G3w(unsigned char a, unsigned char b, const unsigned char* ResultMap);  // VitalNOR2
  unsigned char G3G(unsigned char a, unsigned char b, const unsigned char* ResultMap);  // VitalXNOR2
  unsigned char G3T(unsigned char a, unsigned char b, unsigned char c, const unsigned char* ResultMap);  // VitalAND3
  unsigned char G45(unsigned char a, unsigned char b, unsigned char c, const unsigned char* ResultMap);  // VitalOR3
  unsigned char G4h(unsigned char a, unsigned char b, unsigned char c, const unsigned char* ResultMap);  // VitalXOR3
  unsigned char G4v(unsigned char a, unsigned char b, unsigned char c, const unsigned char* ResultMap);  // VitalNAND3
  unsigned char G4H(unsigned char a, unsigned char b, unsigned char c, const unsigned char* ResultMap);  // VitalNOR3
  unsigned char G4U(unsigned char a, unsigned char b, unsigned char c, const unsigned char* ResultMap);  // VitalXNOR3
  unsigned char G58(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                    const unsigned char* ResultMap);  // VitalAND4
  unsigned char G5n(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                    const unsigned char* ResultMap);  // VitalOR4
  unsigned char G5C(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                    const unsigned char* ResultMap);  // VitalXOR4
  unsigned char G5R(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                    const unsigned char* ResultMap);  // VitalNAND4
  unsigned char G65(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                    const unsigned char* ResultMap);  // VitalNOR4
  unsigned char G6j(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                    const unsigned char* ResultMap);  // VitalXNOR4
  unsigned char Gcf(unsigned char Data, const unsigned char* ResultMap);                         // VitalBUF
  unsigned char Gcs(unsigned char Data, unsigned char Enable, const unsigned char* ResultZMap);  // VitalBUFIF0
  unsigned char GcC(unsigned char Data, unsigned char Enable, const unsigned char* ResultZMap);  // VitalBUFIF1
  unsigned char GcK(unsigned char Data, const unsigned char* ResultZMap);                        // VitalIDENT
  unsigned char GdL(unsigned char Data, const unsigned char* ResultMap);                         // VitalINV
  unsigned char GdW(unsigned char Data, unsigned char Enable, const unsigned char* ResultZMap);  // VitalINVIF0
  unsigned char Ge6(unsigned char Data, unsigned char Enable, const unsigned char* ResultZMap);  // VitalINVIF1
  // VitalMUX2 (Data1, Data0, dSelect); VitalMUX4 (std_logic_vector4, std_logic_vector2);
  // VitalMUX8 (std_logic_vector8, std_logic_vector3); VitalMUX of any widths.
  unsigned char Gfa(unsigned char Data1, unsigned char Data0, unsigned char dSelect, const unsigned char* ResultMap);
  unsigned char Gfn(const unsigned char* Data, const unsigned char* dSelect, const unsigned char* ResultMap);
  unsigned char GfA(const unsigned char* Data, const unsigned char* dSelect, const unsigned char* ResultMap);
  unsigned char GeY(const unsigned char* Data, const ZelkConstraints* DataBounds, const unsigned char* dSelect,
                    const ZelkConstraints* dSelectBounds, const unsigned char* ResultMap);
  // VInterMux: Data and dSelect each seen as (length downto 1); no result map.
  unsigned char F1M5(const unsigned char* Data, const ZelkConstraints* DataBounds, const unsigned char* dSelect,
                     const ZelkConstraints* dSelectBounds);
  // VitalDECODER2, 4 and 8: 2, 4 or 8 elements in transient memory, the highest index first.
  unsigned char* Gh0(unsigned char Data, unsigned char Enable, const unsigned char* ResultMap);
  unsigned char* Gha(const unsigned char* Data, unsigned char Enable, const unsigned char* ResultMap);
  unsigned char* Ghk(const unsigned char* Data, unsigned char Enable, const unsigned char* ResultMap);
  // VitalDECODER (Data : std_logic_vector; Enable) RETURN std_logic_vector
  unsigned char* GgQ(ZelkConstraints* result, const unsigned char* Data, const ZelkConstraints* DataBounds,
                     unsigned char Enable, const unsigned char* ResultMap);
  // VitalResolve (SIGNAL q : OUT std_ulogic; SIGNAL Data : IN std_logic_vector): q receives the
  // std_logic resolution of Data with zero delay.
  void GjS(Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qOffset, Zelk__s2* qDriver, Zelk__s1* Data,
           int32_t DataFirst, int32_t DataOffset, const ZelkConstraints* DataBounds);

  // Truth and state tables arrive as their element bytes, row after row, and two bounds records
  // (rows, then columns). BOOLEAN results are returned through bool references.
  // TruthOutputX01Z (TableOut; RetVal : OUT std_ulogic; Err : OUT BOOLEAN)
  void FAG(Zelk__s7* process, unsigned char TableOut, unsigned char& RetVal, bool& Err);
  // StateOutputX01Z (TableOut; PrevOut; RetVal : OUT std_ulogic; Err : OUT BOOLEAN)
  void FBb(Zelk__s7* process, unsigned char TableOut, unsigned char PrevOut, unsigned char& RetVal, bool& Err);
  // StateMatch (Symbol; in2, in2LastValue : X01; State; Err, Match : OUT BOOLEAN)
  void FBR(Zelk__s7* process, unsigned char Symbol, unsigned char in2, unsigned char in2LastValue, bool State,
           bool& Err, bool& Match);
  // StateTableLookUp (...) RETURN std_logic_vector (0 to outputs - 1)
  unsigned char* FCK(ZelkConstraints* result, const unsigned char* StateTable, const ZelkConstraints* StateTableBounds,
                     const unsigned char* DataIn, const ZelkConstraints* DataInBounds,
                     const unsigned char* PreviousDataIn, const ZelkConstraints* PreviousDataInBounds,
                     int32_t NumStates, const unsigned char* PresentOutputs,
                     const ZelkConstraints* PresentOutputsBounds);
  // VitalTruthTable (TruthTable; DataIn) RETURN std_logic_vector (outputs - 1 downto 0)
  unsigned char* Giw(ZelkConstraints* result, const unsigned char* TruthTable, const ZelkConstraints* TruthTableBounds,
                     const unsigned char* DataIn, const ZelkConstraints* DataInBounds);
  // VitalTruthTable (TruthTable; DataIn) RETURN std_logic: the last output column.
  unsigned char GiE(const unsigned char* TruthTable, const ZelkConstraints* TruthTableBounds,
                    const unsigned char* DataIn, const ZelkConstraints* DataInBounds);
  // VitalTruthTable (SIGNAL Result : OUT std_logic_vector; TruthTable; SIGNAL DataIn)
  void GiN(Zelk__s7* process, Zelk__s1* Result, int32_t ResultFirst, int32_t ResultOffset,
           const ZelkConstraints* ResultBounds, Zelk__s2* ResultDriver, const unsigned char* TruthTable,
           const ZelkConstraints* TruthTableBounds, Zelk__s1* DataIn, int32_t DataInFirst, int32_t DataInOffset,
           const ZelkConstraints* DataInBounds);
  // VitalTruthTable (SIGNAL Result : OUT std_logic; TruthTable; SIGNAL DataIn)
  void GiY(Zelk__s7* process, Zelk__s1* Result, int32_t ResultFirst, int32_t ResultOffset, Zelk__s2* ResultDriver,
           const unsigned char* TruthTable, const ZelkConstraints* TruthTableBounds, Zelk__s1* DataIn,
           int32_t DataInFirst, int32_t DataInOffset, const ZelkConstraints* DataInBounds);
  // VitalStateTable (Result, PreviousDataIn : INOUT std_logic_vector; StateTable; DataIn; NumStates)
  void Gjd(Zelk__s7* process, unsigned char* Result, const ZelkConstraints* ResultBounds, unsigned char* PreviousDataIn,
           const ZelkConstraints* PreviousDataInBounds, const unsigned char* StateTable,
           const ZelkConstraints* StateTableBounds, const unsigned char* DataIn, const ZelkConstraints* DataInBounds,
           int32_t NumStates);
  // VitalStateTable (Result : INOUT std_logic; PreviousDataIn : INOUT std_logic_vector;
  // StateTable; DataIn): one output and one state column, worked on the element bytes.
  void VitalStateTable(Zelk__s7* process, unsigned char& Result, unsigned char* PreviousDataIn,
                       const ZelkConstraints* PreviousDataInBounds, const unsigned char* StateTable,
                       const ZelkConstraints* StateTableBounds, const unsigned char* DataIn,
                       const ZelkConstraints* DataInBounds);

  // ---- Concurrent procedures: the frames of their calls (vital_primitives_frames*.h) ------------
  class G6A; class G6Q; class G7k; class G7B; class G75; class G7R;  // VitalAND2 .. VitalXNOR2
  class G8a; class G8v; class G98; class G9t; class G8P; class G9M;  // VitalAND3 .. VitalXNOR3
  class Gaa; class Gaz; class Gbk; class GbJ; class GaX; class Gc7;  // VitalAND4 .. VitalXNOR4
  class G1J; class G1V; class G26; class G2h; class G2u; class G2F;  // VitalAND .. VitalXNOR
  class GcW; class Geh; class GdD;                                   // VitalBUF, VitalINV, VitalIDENT
  class Gdb; class Gds; class Gey; class GeN;                        // VitalBUFIF0/1, VitalINVIF0/1
  class Gg9; class Ggq; class GgF; class GfQ;                        // VitalMUX2, MUX4, MUX8, MUX
  class GhR; class Gi6; class Gim; class GhB;                        // VitalDECODER2, 4, 8, DECODER
  class GjB; class GjK;                                              // VitalStateTable: vector, scalar
};

extern Ieee_vital_primitives* IeeeVital_primitives;
