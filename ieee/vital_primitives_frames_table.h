// VITAL_Primitives frames: the concurrent state tables (VitalStateTable with a vector and with a
// scalar Result).
//
// At each event on DataIn the frame looks the present inputs, the previous inputs and the
// present output up in StateTable and drives Result with zero delay. The only frames whose
// procedure can return: a table without output columns is reported, Result is driven to all 'X'
// and execute returns 0. A frame serves actuals of the lengths of its first set.
#pragma once

#include "ieee/vital_primitives_frames.h"

// VitalStateTable (Result : std_logic_vector; StateTable; DataIn; NumStates).
class Ieee_vital_primitives::GjB {
 public:
  GjB();
  void set(Zelk__s7* process, Zelk__s1* Result, int32_t ResultFirst, int32_t ResultSecond,
           const ZelkConstraints* ResultBounds, Zelk__s2* ResultDriver, const unsigned char* StateTable,
           const ZelkConstraints* StateTableBounds, Zelk__s1* DataIn, int32_t DataInFirst, int32_t DataInSecond,
           const ZelkConstraints* DataInBounds, int32_t NumStates);
  int32_t execute();

  unsigned char firstCall;               // 1 until the first set has built the locals
  int32_t resumeState;                   // 1 while suspended at the wait, 0 after the procedure has returned
  Zelk__s7* process;                     // the calling process, as bound by the last set
  Zelk__s4 inputsize, outsize, resleng;  // INTEGER: DataIn'LENGTH, the output columns, Result'LENGTH
  const unsigned char* resultTemp;       // the last array result (transient memory)
  Zelk__s4 prevdata, datainalias, resultalias, expresult;
  ZelkConstraints* nameBounds;  // bounds of the routine name, and of each array result
  int32_t resultSlice;          // first index of the resultalias slice that takes the outputs
  int32_t expSlice;             // first index of the expresult slice that goes there
  VitalFrameVectorOut Result;
  VitalFrameArray StateTable;  // its bounds: two records, rows then columns
  VitalFrameVectorIn DataIn;
  int32_t NumStates;
  unsigned char waitBound;  // the wait record has been found since the last set
  unsigned char inert;      // the last set was refused: execute arms nothing
};

// VitalStateTable (Result : std_ulogic; StateTable; DataIn), one state column.
class Ieee_vital_primitives::GjK {
 public:
  GjK();
  void set(Zelk__s7* process, Zelk__s1* Result, int32_t ResultFirst, int32_t ResultSecond, Zelk__s2* ResultDriver,
           const unsigned char* StateTable, const ZelkConstraints* StateTableBounds, Zelk__s1* DataIn,
           int32_t DataInFirst, int32_t DataInSecond, const ZelkConstraints* DataInBounds);
  int32_t execute();

  unsigned char firstCall;
  int32_t resumeState;
  Zelk__s7* process;
  Zelk__s4 inputsize, outsize;
  const unsigned char* resultTemp;
  Zelk__s4 prevdata, datainalias, resultalias, expresult;
  ZelkConstraints* nameBounds;
  unsigned char scratch;  // To_X01 of the present Result
  VitalFrameOut Result;
  VitalFrameArray StateTable;
  VitalFrameVectorIn DataIn;
  unsigned char waitBound;
  unsigned char inert;
};
