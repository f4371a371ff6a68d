// IEEE VITAL_Timing (IEEE 1076.4, VITAL 2000): the timing types and constants, delay
// selection, path-delay scheduling with glitch handling, and the timing and skew checks.
//
// std_ulogic values are one byte holding the literal's position:
//   'U' 0, 'X' 1, '0' 2, '1' 3, 'Z' 4, 'W' 5, 'L' 6, 'H' 7, '-' 8.
// TIME is a signed 64-bit count of femtoseconds; TIME'HIGH is ZelkStandardPkg::MaxLongLong and
// TIME'LEFT its negation. A VitalDelayType01 value is two TIME values (tr01, tr10), a
// VitalDelayType01Z value six (tr01, tr10, tr0z, trz1, tr1z, trz0); both travel as a pointer
// to their first element. Record values lie as the kernel's record types lay them out (read
// the field offsets from the type objects).
#pragma once

#include <cstdint>

#include "ieee/std_logic_1164.h"
#include "kernel/zelk.h"

class Ieee_vital_timing : public Zelk__s6 {
 public:
  explicit Ieee_vital_timing(const ZelkString& name);
  ~Ieee_vital_timing() override;

  // ---- Package declaration: types and constants ----------------------------------------------
  ZelkEnumType VitalTransitionType;         // (tr01, tr10, tr0z, trz1, tr1z, trz0, tr0x, trx1, tr1x, trx0, trxz, trzx)
  ZelkPhysicalType VitalDelayType;          // subtype of TIME
  ZelkArrayType VitalDelayType01Base;       // array (VitalTransitionType range <>) of TIME
  ZelkArrayType VitalDelayType01;           // (tr01 to tr10)
  ZelkArrayType VitalDelayType01ZBase;      // array (VitalTransitionType range <>) of TIME
  ZelkArrayType VitalDelayType01Z;          // (tr01 to trz0)
  ZelkArrayType VitalDelayType01ZXBase;     // array (VitalTransitionType range <>) of TIME
  ZelkArrayType VitalDelayType01ZX;         // (tr01 to trzx)
  ZelkArrayType VitalDelayArrayType;        // array (NATURAL range <>) of VitalDelayType
  ZelkArrayType VitalDelayArrayType01;      // array (NATURAL range <>) of VitalDelayType01
  ZelkArrayType VitalDelayArrayType01Z;     // array (NATURAL range <>) of VitalDelayType01Z
  ZelkArrayType VitalDelayArrayType01ZX;    // array (NATURAL range <>) of VitalDelayType01ZX
  Zelk__s4 vitalzerodelay;                  // VitalZeroDelay: 0 fs
  Zelk__s4 vitalzerodelay01;                // VitalZeroDelay01: (0 fs, 0 fs)
  Zelk__s4 vitalzerodelay01z;               // VitalZeroDelay01Z: six times 0 fs
  Zelk__s4 vitalzerodelay01zx;              // VitalZeroDelay01ZX: twelve times 0 fs
  ZelkArrayType std_logic_vector2;          // std_logic_vector(1 downto 0)
  ZelkArrayType std_logic_vector3;          // std_logic_vector(2 downto 0)
  ZelkArrayType std_logic_vector4;          // std_logic_vector(3 downto 0)
  ZelkArrayType std_logic_vector8;          // std_logic_vector(7 downto 0)
  ZelkArrayType VitalOutputMapTypeBase;     // array (std_ulogic range <>) of std_ulogic
  ZelkArrayType VitalOutputMapType;         // ('U' to '-')
  ZelkArrayType VitalResultMapTypeBase;     // array (UX01 range <>) of std_ulogic
  ZelkArrayType VitalResultMapType;         // ('U' to '1')
  ZelkArrayType VitalResultZMapTypeBase;    // array (UX01Z range <>) of std_ulogic
  ZelkArrayType VitalResultZMapType;        // ('U' to 'Z')
  Zelk__s4 vitaldefaultoutputmap;           // every std_ulogic value mapped to itself
  Zelk__s4 vitaldefaultresultmap;           // 'U' 'X' '0' '1'
  Zelk__s4 vitaldefaultresultzmap;          // 'U' 'X' '0' '1' 'Z'
  ZelkArrayType VitalTimeArrayT;            // array (INTEGER range <>) of TIME
  ZelkAccessType VitalTimeArrayPT;          // access VitalTimeArrayT
  ZelkBitVectorType VitalBoolArrayT;        // array (INTEGER range <>) of BOOLEAN
  ZelkAccessType VitalBoolArrayPT;          // access VitalBoolArrayT
  ZelkAccessType VitalLogicArrayPT;         // access std_logic_vector
  ZelkRecordType VitalTimingDataType;       // the state a setup/hold or recovery/removal check keeps
  ZelkRecordType VitalPeriodDataType;       // the state a period/pulse-width check keeps
  Zelk__s4 vitalperioddatainit;             // ('X', 0 fs, 0 fs, FALSE)
  ZelkEnumType VitalGlitchKindType;         // (OnEvent, OnDetect, VitalInertial, VitalTransport)
  ZelkRecordType VitalGlitchDataType;       // an output's scheduling record
  ZelkArrayType VitalGlitchDataArrayType;   // array (NATURAL range <>) of VitalGlitchDataType
  ZelkRecordType VitalPathType;             // (InputChangeTime, PathDelay : VitalDelayType, PathCondition)
  ZelkRecordType VitalPath01Type;           // PathDelay : VitalDelayType01
  ZelkRecordType VitalPath01ZType;          // PathDelay : VitalDelayType01Z
  ZelkArrayType VitalPathArrayType;         // array (NATURAL range <>) of VitalPathType
  ZelkArrayType VitalPathArray01Type;       // array (NATURAL range <>) of VitalPath01Type
  ZelkArrayType VitalPathArray01ZType;      // array (NATURAL range <>) of VitalPath01ZType
  ZelkEnumType VitalTableSymbolType;        // the 23 truth/state table symbols '/' to 'S'
  ZelkEnumType VitalEdgeSymbolType;         // VitalTableSymbolType range '/' to '*'
  ZelkEnumType VitalSkewExpectedType;       // (none, s1r, s1f, s2r, s2f)
  ZelkRecordType VitalSkewDataType;         // the state a skew check keeps
  Zelk__s4 vitalskewdatainit;               // (none, 0 fs, 0 fs, 0 fs, 0 fs)

  // ---- Package body: types and constants -----------------------------------------------------
  ZelkEnumType CheckType;                   // (SetupCheck, HoldCheck, RecoveryCheck, RemovalCheck, PulseWidCheck, PeriodCheck)
  ZelkRecordType CheckInfoType;             // what InternalTimingCheck hands to ReportViolation
  ZelkArrayType LogicCvtTableTypeBase;      // array (std_ulogic range <>) of CHARACTER
  ZelkArrayType LogicCvtTableType;          // ('U' to '-')
  ZelkArrayType HiLoStrTypeBase;            // array (std_ulogic range <>) of STRING(1 to 4)
  ZelkArrayType HiLoStrType;                // ('X' to '1')
  Zelk__s4 logiccvttable;                   // LogicCvtTable: "UX01ZWLH-"
  Zelk__s4 hilostr;                         // HiLoStr: "  X ", " Low", "High"
  ZelkArrayType EdgeSymbolMatchTypeBase;    // array (X01 range <>, X01 range <>, VitalEdgeSymbolType range <>) of BOOLEAN
  ZelkArrayType EdgeSymbolMatchType;        // (X01, X01, VitalEdgeSymbolType)
  ZelkBitVectorType EdgeSymbolMatchTypeSub2;  // array (VitalEdgeSymbolType range <>) of BOOLEAN
  ZelkArrayType EdgeSymbolMatchTypeSub1;    // array (X01 range <>) of EdgeSymbolMatchTypeSub2('/' to '*')
  Zelk__s4 edgesymbolmatch;                 // EdgeSymbolMatch: (previous, present, symbol) at byte 48 * (p - 1) + 16 * (c - 1) + s
  ZelkArrayType EdgeRableBase;              // array (std_ulogic range <>, std_ulogic range <>) of BOOLEAN
  ZelkArrayType EdgeRable;                  // (std_ulogic, std_ulogic)
  ZelkBitVectorType EdgeRableSub1;          // array (std_ulogic range <>) of BOOLEAN
  Zelk__s4 posedge;                         // Posedge: (previous, present) at byte 9 * previous + present
  Zelk__s4 negedge;                         // Negedge: the same layout
  ZelkEnumType SkewType;                    // (Inphase, Outphase)
  Zelk__s4 notrigger;                       // noTrigger: -1 ns, below every real time
  ZelkEnumType VitalErrorType;              // (ErrVctLng, ErrNoPath, ErrNegPath, ErrNegDel)
  ZelkArrayType VitalErrorSeverityTypeBase;  // array (VitalErrorType range <>) of SEVERITY_LEVEL
  ZelkArrayType VitalErrorSeverityType;     // (ErrVctLng to ErrNegDel)
  Zelk__s4 vitalerrorseverity;              // ERROR, WARNING, WARNING, WARNING
  ZelkStringVar msgnopath;                  // MsgNoPath
  ZelkStringVar msgnegpath;                 // MsgNegPath
  ZelkStringVar msgnegdel;                  // MsgNegDel
  ZelkStringVar msgvctlng;                  // MsgVctLng
  ZelkStringVar msgunknown;                 // MsgUnknown

  // ---- Minimum, Maximum, messages and errors (package body) ---------------------------------
  int64_t F7M(int64_t t1, int64_t t2);  // Minimum: the smaller, t2 when equal
  int64_t F83(int64_t t1, int64_t t2);  // Maximum: the larger, t2 when equal
  // VitalMessage (ErrorId : VitalErrorType) RETURN STRING: the message constant, (1 to length).
  char* F9m(ZelkConstraints* result, unsigned char errorId);
  // VitalError (Routine : STRING; ErrorId : VitalErrorType [; Info : STRING | CHARACTER]):
  // reports Routine & ": " & VitalMessage(ErrorId) [& Info] at VitalErrorSeverity(ErrorId).
  void F9T(Zelk__s7* process, const char* routine, const ZelkConstraints* routineBounds, unsigned char errorId);
  void Fab(Zelk__s7* process, const char* routine, const ZelkConstraints* routineBounds, unsigned char errorId,
           const char* info, const ZelkConstraints* infoBounds);
  void Faw(Zelk__s7* process, const char* routine, const ZelkConstraints* routineBounds, unsigned char errorId,
           unsigned char info);

  // ---- VitalExtendToFillDelay: a VitalDelayType01Z value (48 bytes) in transient memory -----
  unsigned char* G70(int64_t delay);                 // (Delay : VitalDelayType)
  unsigned char* G76(const unsigned char* delay);    // (Delay : VitalDelayType01)
  unsigned char* G7c(const unsigned char* delay);    // (Delay : VitalDelayType01Z)

  // ---- VitalCalcDelay (NewVal, OldVal : std_ulogic; Delay) RETURN VitalDelayType ------------
  // The delay of the transition from OldVal to NewVal.
  int64_t G7n(unsigned char newVal, unsigned char oldVal, int64_t delay);               // VitalDelayType
  int64_t G7y(unsigned char newVal, unsigned char oldVal, const unsigned char* delay);  // VitalDelayType01
  int64_t G7I(unsigned char newVal, unsigned char oldVal, const unsigned char* delay);  // VitalDelayType01Z

  // ---- Path delay and glitch scheduling ------------------------------------------------------
  // A signal parameter is the signal object and two integers: the element offset (for the
  // driver and the element attributes) and the byte offset of the element in the signal's
  // value; an OUT signal also passes its driver. STRING parameters are characters and bounds;
  // a path array is its record bytes and bounds; GlitchData is the caller's
  // VitalGlitchDataType record, read and written in place.

  // VitalSelectPathDelay (NewValue, OldValue, OutSignalName, Paths, DefaultDelay,
  // UseDefaultDelay) RETURN TIME: the delay of the most recently changed enabled path, less the
  // time since its input changed; TIME'HIGH when no path is enabled and UseDefaultDelay is FALSE.
  int64_t Ffx(unsigned char newValue, unsigned char oldValue, const char* outSignalName,
              const ZelkConstraints* outSignalNameBounds, const unsigned char* paths,
              const ZelkConstraints* pathsBounds, int64_t defaultDelay, bool useDefaultDelay);
  int64_t FgX(unsigned char newValue, unsigned char oldValue, const char* outSignalName,
              const ZelkConstraints* outSignalNameBounds, const unsigned char* paths,
              const ZelkConstraints* pathsBounds, const unsigned char* defaultDelay, bool useDefaultDelay);
  int64_t Fin(unsigned char newValue, unsigned char oldValue, const char* outSignalName,
              const ZelkConstraints* outSignalNameBounds, const unsigned char* paths,
              const ZelkConstraints* pathsBounds, const unsigned char* defaultDelay, bool useDefaultDelay);
  // ReportGlitch: the "GLITCH Detected on port" message at MsgSeverity.
  void FjU(Zelk__s7* process, const char* glitchRoutine, const ZelkConstraints* glitchRoutineBounds,
           const char* outSignalName, const ZelkConstraints* outSignalNameBounds, int64_t preemptedTime,
           unsigned char preemptedValue, int64_t newTime, unsigned char newValue, int32_t index, bool isArraySignal,
           unsigned char msgSeverity);
  // VitalGlitch: schedules NewValue on the output after NewDelay, with glitch detection
  // against what GlitchData says is pending, by Mode.
  void Fnv(Zelk__s7* process, Zelk__s1* outSignal, int32_t outFirst, int32_t outOffset, Zelk__s2* outDriver,
           unsigned char* glitchData, const char* outSignalName, const ZelkConstraints* outSignalNameBounds,
           unsigned char newValue, int64_t newDelay, unsigned char mode, bool xOn, bool negPreemptOn, bool msgOn,
           unsigned char msgSeverity);
  // VitalPathDelay, VitalPathDelay01, VitalPathDelay01Z: the delay selection, then VitalGlitch.
  void G8f(Zelk__s7* process, Zelk__s1* outSignal, int32_t outFirst, int32_t outOffset, Zelk__s2* outDriver,
           unsigned char* glitchData, const char* outSignalName, const ZelkConstraints* outSignalNameBounds,
           unsigned char outTemp, const unsigned char* paths, const ZelkConstraints* pathsBounds, int64_t defaultDelay,
           unsigned char mode, bool xOn, bool msgOn, unsigned char msgSeverity, bool negPreemptOn,
           bool useDefaultDelay);
  void G8L(Zelk__s7* process, Zelk__s1* outSignal, int32_t outFirst, int32_t outOffset, Zelk__s2* outDriver,
           unsigned char* glitchData, const char* outSignalName, const ZelkConstraints* outSignalNameBounds,
           unsigned char outTemp, const unsigned char* paths, const ZelkConstraints* pathsBounds,
           const unsigned char* defaultDelay, unsigned char mode, bool xOn, bool msgOn, unsigned char msgSeverity,
           bool negPreemptOn, bool useDefaultDelay, bool rejectFastPath);
  // OutputMap is accepted and not read: OutTemp is scheduled unmapped.
  void G9j(Zelk__s7* process, Zelk__s1* outSignal, int32_t outFirst, int32_t outOffset, Zelk__s2* outDriver,
           unsigned char* glitchData, const char* outSignalName, const ZelkConstraints* outSignalNameBounds,
           unsigned char outTemp, const unsigned char* paths, const ZelkConstraints* pathsBounds,
           const unsigned char* defaultDelay, unsigned char mode, bool xOn, bool msgOn, unsigned char msgSeverity,
           const unsigned char* outputMap, bool negPreemptOn, bool useDefaultDelay, bool rejectFastPath);
  // VitalWireDelay (OutSig, InSig, twire): InSig's element copied to OutSig after twire
  // (transport); the 01 and 01Z forms choose the delay by the element's transition.
  void G9u(Zelk__s7* process, Zelk__s1* outSig, int32_t outFirst, int32_t outOffset, Zelk__s2* outDriver,
           Zelk__s1* inSig, int32_t inFirst, int32_t inOffset, int64_t twire);
  void G9D(Zelk__s7* process, Zelk__s1* outSig, int32_t outFirst, int32_t outOffset, Zelk__s2* outDriver,
           Zelk__s1* inSig, int32_t inFirst, int32_t inOffset, const unsigned char* twire);
  void G9M(Zelk__s7* process, Zelk__s1* outSig, int32_t outFirst, int32_t outOffset, Zelk__s2* outDriver,
           Zelk__s1* inSig, int32_t inFirst, int32_t inOffset, const unsigned char* twire);
  // VitalSignalDelay (OutSig, InSig, dly): InSig's element copied to OutSig after dly (transport).
  void G9W(Zelk__s7* process, Zelk__s1* outSig, int32_t outFirst, int32_t outOffset, Zelk__s2* outDriver,
           Zelk__s1* inSig, int32_t inFirst, int32_t inOffset, int64_t signalDelay);

  // ---- Timing checks --------------------------------------------------------------------------
  // Violation is an OUT X01 byte ('0' 2, 'X' 1); TimingData and PeriodData are the caller's
  // records, read and written in place; an IN signal's value is read at its byte offset.

  // VitalTimingDataInit RETURN VitalTimingDataType: the record in transient memory.
  unsigned char* G4q();
  // InternalTimingCheck: judges the setup window at a reference edge, else the hold window at
  // a test change; CheckInfo (a CheckInfoType record) receives the judgement.
  void FAd(Zelk__s7* process, unsigned char testSignal, unsigned char refSignal, int64_t testDelay, int64_t refDelay,
           int64_t setupHigh, int64_t setupLow, int64_t holdHigh, int64_t holdLow, int64_t refTime, bool refEdge,
           int64_t testTime, bool testEvent, unsigned char& setupEn, unsigned char& holdEn, unsigned char* checkInfo,
           bool msgOn);
  // ReportViolation: the two-line violation message at MsgSeverity, when CheckInfo.Violation.
  void FwQ(Zelk__s7* process, const char* testSignalName, const ZelkConstraints* testSignalNameBounds,
           const char* refSignalName, const ZelkConstraints* refSignalNameBounds, const char* headerMsg,
           const ZelkConstraints* headerMsgBounds, const unsigned char* checkInfo, unsigned char msgSeverity);
  // VitalSetupHoldCheck, std_ulogic test signal.
  void GaV(Zelk__s7* process, unsigned char& violation, unsigned char* timingData, Zelk__s1* testSignal,
           int32_t testFirst, int32_t testOffset, const char* testSignalName,
           const ZelkConstraints* testSignalNameBounds, int64_t testDelay, Zelk__s1* refSignal, int32_t refFirst,
           int32_t refOffset, const char* refSignalName, const ZelkConstraints* refSignalNameBounds, int64_t refDelay,
           int64_t setupHigh, int64_t setupLow, int64_t holdHigh, int64_t holdLow, bool checkEnabled,
           unsigned char refTransition, const char* headerMsg, const ZelkConstraints* headerMsgBounds, bool xOn,
           bool msgOn, unsigned char msgSeverity, bool enableSetupOnTest, bool enableSetupOnRef,
           bool enableHoldOnRef, bool enableHoldOnTest);
  // VitalSetupHoldCheck, std_logic_vector test signal (bounds `testBounds`): every element
  // against the reference, with one memory slot per element hung on TimingData's access fields
  // at the first call.
  void GbS(Zelk__s7* process, unsigned char& violation, unsigned char* timingData, Zelk__s1* testSignal,
           int32_t testFirst, int32_t testOffset, const ZelkConstraints* testBounds, const char* testSignalName,
           const ZelkConstraints* testSignalNameBounds, int64_t testDelay, Zelk__s1* refSignal, int32_t refFirst,
           int32_t refOffset, const char* refSignalName, const ZelkConstraints* refSignalNameBounds, int64_t refDelay,
           int64_t setupHigh, int64_t setupLow, int64_t holdHigh, int64_t holdLow, bool checkEnabled,
           unsigned char refTransition, const char* headerMsg, const ZelkConstraints* headerMsgBounds, bool xOn,
           bool msgOn, unsigned char msgSeverity, bool enableSetupOnTest, bool enableSetupOnRef,
           bool enableHoldOnRef, bool enableHoldOnTest);
  // VitalRecoveryRemovalCheck.
  void GcK(Zelk__s7* process, unsigned char& violation, unsigned char* timingData, Zelk__s1* testSignal,
           int32_t testFirst, int32_t testOffset, const char* testSignalName,
           const ZelkConstraints* testSignalNameBounds, int64_t testDelay, Zelk__s1* refSignal, int32_t refFirst,
           int32_t refOffset, const char* refSignalName, const ZelkConstraints* refSignalNameBounds, int64_t refDelay,
           int64_t recovery, int64_t removal, bool activeLow, bool checkEnabled, unsigned char refTransition,
           const char* headerMsg, const ZelkConstraints* headerMsgBounds, bool xOn, bool msgOn,
           unsigned char msgSeverity, bool enableRecOnTest, bool enableRecOnRef, bool enableRemOnRef,
           bool enableRemOnTest);
  // VitalPeriodPulseCheck.
  void Gdk(Zelk__s7* process, unsigned char& violation, unsigned char* periodData, Zelk__s1* testSignal,
           int32_t testFirst, int32_t testOffset, const char* testSignalName,
           const ZelkConstraints* testSignalNameBounds, int64_t testDelay, int64_t period, int64_t pulseWidthHigh,
           int64_t pulseWidthLow, bool checkEnabled, const char* headerMsg, const ZelkConstraints* headerMsgBounds,
           bool xOn, bool msgOn, unsigned char msgSeverity);

  // ---- Skew checks ----------------------------------------------------------------------------
  // Signal1 and Signal2 are IN std_ulogic signals; Trigger is the INOUT std_ulogic signal with
  // its driver that the check toggles at a deadline (the caller's process waits on it too).
  // K1 to K4 are, in phase: SkewS1S2RiseRise, SkewS2S1RiseRise, SkewS1S2FallFall,
  // SkewS2S1FallFall; out of phase: SkewS1S2RiseFall, SkewS2S1RiseFall, SkewS1S2FallRise,
  // SkewS2S1FallRise.
  void Ge9(Zelk__s7* process, unsigned char& violation, unsigned char* skewData, Zelk__s1* signal1,
           int32_t signal1First, int32_t signal1Offset, const char* signal1Name,
           const ZelkConstraints* signal1NameBounds, int64_t signal1Delay, Zelk__s1* signal2, int32_t signal2First,
           int32_t signal2Offset, const char* signal2Name, const ZelkConstraints* signal2NameBounds,
           int64_t signal2Delay, int64_t skewS1S2RiseRise, int64_t skewS2S1RiseRise, int64_t skewS1S2FallFall,
           int64_t skewS2S1FallFall, bool checkEnabled, bool xOn, bool msgOn, unsigned char msgSeverity,
           const char* headerMsg, const ZelkConstraints* headerMsgBounds, Zelk__s1* trigger, int32_t triggerFirst,
           int32_t triggerOffset, Zelk__s2* triggerDriver);
  void GeY(Zelk__s7* process, unsigned char& violation, unsigned char* skewData, Zelk__s1* signal1,
           int32_t signal1First, int32_t signal1Offset, const char* signal1Name,
           const ZelkConstraints* signal1NameBounds, int64_t signal1Delay, Zelk__s1* signal2, int32_t signal2First,
           int32_t signal2Offset, const char* signal2Name, const ZelkConstraints* signal2NameBounds,
           int64_t signal2Delay, int64_t skewS1S2RiseFall, int64_t skewS2S1RiseFall, int64_t skewS1S2FallRise,
           int64_t skewS2S1FallRise, bool checkEnabled, bool xOn, bool msgOn, unsigned char msgSeverity,
           const char* headerMsg, const ZelkConstraints* headerMsgBounds, Zelk__s1* trigger, int32_t triggerFirst,
           int32_t triggerOffset, Zelk__s2* triggerDriver);
  // ReportSkewViolation: the two-line skew message at MsgSeverity (" POSSIBLE" when
  // ViolationFlag is FALSE); SkewPhase is a SkewType position.
  void FUH(Zelk__s7* process, const char* otherSignalName, const ZelkConstraints* otherSignalNameBounds,
           const char* lateSignalName, const ZelkConstraints* lateSignalNameBounds, int64_t expectedTime,
           int64_t occurrenceTime, const char* headerMsg, const ZelkConstraints* headerMsgBounds,
           unsigned char msgSeverity, unsigned char skewPhase, bool violationFlag);

 private:
  // VitalError's three forms: the text with the optional Info part, one report.
  void reportError(const char* routine, const ZelkConstraints* routineBounds, unsigned char errorId,
                   const char* info, const ZelkConstraints* infoBounds, int32_t infoChar);
};

extern Ieee_vital_timing* IeeeVital_timing;
