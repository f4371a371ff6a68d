// IEEE VITAL_Primitives: the truth-table and state-table engines. VitalTruthTable gives the
// outputs of the first row whose input columns match the inputs; VitalStateTable gives the next
// outputs of a sequential cell from the first row that matches the present inputs (edge symbols
// against the previous inputs) and the present outputs, and keeps the previous inputs up to date.
// Problems are reported through VitalError, and the call completes.
#include <algorithm>
#include <cstring>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_primitives.h"

namespace {

// Positions in std_ulogic order. In the output maps kDash and kW are markers, not values: '-' says
// that a symbol gives no output, 'W' says that the present output stays.
constexpr unsigned char kU = 0, kX = 1, kDash = 8, kW = 5;
// Truth symbols are checked against 16 to 21, so the truth maps are indexed with symbol - 16,
// while the state maps take the symbol as it is.
constexpr unsigned char kSymbolX = 16;  // 'X' of VitalTableSymbolType: first truth symbol

constexpr char kTruthRoutine[] = "VitalTruthTable";
constexpr char kStateRoutine[] = "VitalStateTable";
const ZelkConstraints kRoutineBounds(1, 15, Zelk::Ascending);  // both names have 15 characters
// Fifteen characters and the terminating zero. A name of another length would no longer fit the
// shared bounds, and the build stops here.
static_assert(sizeof(kTruthRoutine) == 16 && sizeof(kStateRoutine) == 16);
constexpr char kShortPrevious[] = "PreviousDataIn<DataIn";
// The terminating zero is left out of the length.
const ZelkConstraints kShortPreviousBounds(1, int32_t(sizeof(kShortPrevious) - 1), Zelk::Ascending);

// Dereferenced when called, so the std_logic_1164 package object has to exist before a routine
// here first runs; the static variables below take their type from it.
Ieee_std_logic_1164& logic() { return *IeeeStd_logic_1164; }

// Elements are one byte each, so the size serves as the byte count; an empty variable is left
// alone.
void fill(Zelk__s4& var, unsigned char v) {
  if (var.size() > 0) std::memset(var.value(), v, std::size_t(var.size()));
}

// A function's std_logic_vector variable given this call's range and every element `v`.
unsigned char* shape(Zelk__s4& var, int32_t left, int32_t right, int32_t direction, unsigned char v) {
  // The new range has to be set first, because fill covers the size the variable has at that
  // moment.
  var.resetConstr(left, right, direction);
  fill(var, v);
  return var.value();
}

// var := To_X01(value), var indexed 0 to value'LENGTH - 1.
unsigned char* toX01(Zelk__s4& var, const unsigned char* value, const ZelkConstraints* bounds) {
  // An empty value gives the null range 0 to -1. The variable holds a copy, which is why Gjd can
  // overwrite its converted arrays without touching the caller's until it copies them back.
  var.resetConstr(0, bounds->length() - 1, Zelk::Ascending);
  ZelkConstraints xb;
  const unsigned char* x = logic().G4G(&xb, value, bounds);
  ZELKMEMARRAYCPY(var.value(), var.size(), x, xb.length());
  return var.value();
}

// tablealias := Table, with the bounds (0 to rows - 1, 0 to columns - 1).
const unsigned char* aliasTable(Zelk__s4& tableAlias, const unsigned char* table, const ZelkConstraints* bounds) {
  // Just the index ranges change, not the order of the elements: a table declared (1 to 4, 1 to 5)
  // is seen as (0 to 3, 0 to 4), and element (i, j) lies at i * columns + j.
  const ZelkConstraints rebased[2] = {ZelkConstraints(0, bounds[0].length() - 1, Zelk::Ascending),
                                      ZelkConstraints(0, bounds[1].length() - 1, Zelk::Ascending)};
  tableAlias.resetConstr(rebased);
  if (tableAlias.size() > 0) std::memcpy(tableAlias.value(), table, std::size_t(tableAlias.size()));
  return tableAlias.value();
}

// The slice (0 to high) of an array with `bounds`, before it is read: true when it is null or
// lies within the array. Each bound outside is reported as the index check reports it, and
// the caller then goes on without reading the slice.
bool sliceFits(const ZelkConstraints* bounds, int32_t high) {
  // A count of 0 arrives here as high = -1, a null slice that reads nothing and so fits any array.
  if (high < 0) return true;
  bool fits = true;
  // If both ends lie in the array, so does everything between them. For bounds (1 to 3) and high =
  // 2, index 0 is reported and 2 is not, and the result is false. With high = 0 the same index is
  // tested twice, so a miss is reported twice.
  for (int32_t index : {0, high}) {
    if (!bounds->contains(index)) {
      ZelkBaseArrayType::printErrorForIndexCheck(bounds->left(), bounds->right(), bounds->direction(), index);
      fits = false;
    }
  }
  return fits;
}

// A width of columns less a count of columns, kept within INTEGER (a NATURAL count of state
// columns may exceed the table).
int32_t columnsLeft(int32_t width, int64_t taken) {
  // The difference is formed in 64 bits and then clamped. The lower limit is one above INT32_MIN
  // so that callers can still compute the result minus 1 without overflow. A width of 6 with 4
  // columns taken leaves 2; zero or less means that the table has no output columns.
  return int32_t(std::clamp<int64_t>(int64_t(width) - taken, INT32_MIN + 1, INT32_MAX));
}

// The signal forms of VitalTruthTable: tempresult := (outputs - 1 downto 0), all 'X', then
// := VitalTruthTable (TruthTable, DataIn) of DataIn's current value.
const unsigned char* truthOfSignal(Ieee_vital_primitives& p, Zelk__s4& tempresult, int32_t outputs,
                                   const unsigned char* table, const ZelkConstraints* tableBounds,
                                   const unsigned char* dataIn, const ZelkConstraints* dataInBounds) {
  // With outputs below 1 this range is null. Giw derives the same width, reports the table as too
  // narrow and returns an equally empty array, so the copy below moves nothing.
  unsigned char* t = shape(tempresult, outputs - 1, 0, Zelk::Descending, kX);
  ZelkConstraints vb;
  const unsigned char* v = p.Giw(&vb, table, tableBounds, dataIn, dataInBounds);
  ZELKMEMARRAYCPY(t, tempresult.size(), v, vb.length());
  return t;
}

}  // namespace

// ---- TruthOutputX01Z, StateOutputX01Z and StateMatch ------------------------------------------

void Ieee_vital_primitives::FAG(Zelk__s7* process, unsigned char TableOut, unsigned char& RetVal, bool& Err) {
  // Err is set on every call, so a caller looping over columns need not clear it.
  Err = false;
  // Checked before 16 is subtracted to form the map index.
  ZelkBaseArrayType::checkRangeOfIndexOp(16, 21, Zelk::Ascending, TableOut);
  unsigned char tempout = truthtableoutmap.value()[TableOut - kSymbolX];
  if (tempout == kDash) {  // 'B' is no output value
    Err = true;
    tempout = kX;
    // The report does not end the routine: RetVal still becomes 'X', and the caller decides from
    // Err whether to drop the whole result.
    Fqi(process, kTruthRoutine, &kRoutineBounds, ErrOutSym, to_truthchar.value()[TableOut - kSymbolX]);
  }
  RetVal = tempout;
}

void Ieee_vital_primitives::FBb(Zelk__s7* process, unsigned char TableOut, unsigned char PrevOut,
                                unsigned char& RetVal, bool& Err) {
  Err = false;
  unsigned char tempout = statetableoutmap.value()[TableOut];
  if (tempout == kDash) {  // an edge symbol or 'B' is no output value
    Err = true;
    tempout = kX;
    Fqi(process, kStateRoutine, &kRoutineBounds, ErrOutSym, to_statechar.value()[TableOut]);
  } else if (tempout == kW) {  // 'S': the present output stays
    // The 'W' from the map is replaced here and does not reach RetVal; the value comes from
    // PrevOut.
    tempout = logic().G5v(PrevOut);
  }
  RetVal = tempout;
}

void Ieee_vital_primitives::FBR(Zelk__s7* process, unsigned char Symbol, unsigned char in2,
                                unsigned char in2LastValue, bool State, bool& Err, bool& Match) {
  // A state column takes fewer symbols than an input column.
  const unsigned char* valid = State ? validstatetablestate.value() : validstatetableinput.value();
  // An illegal symbol is reported and counts as no match, so FCK moves on to the next row. This
  // differs from Giw, where an illegal input symbol ends the search.
  if (!valid[Symbol]) {
    Fqi(process, kStateRoutine, &kRoutineBounds, State ? ErrStaSym : ErrInpSym, to_statechar.value()[Symbol]);
    Err = true;
    Match = false;
    return;
  }
  Err = false;
  // Both values must already be reduced to 'X', '0' or '1' (positions 1 to 3), since they index
  // the match table. That is why Gjd passes its arrays through toX01 before the lookup.
  ZelkBaseArrayType::checkRangeOfIndexOp(1, 3, Zelk::Ascending, in2LastValue);
  ZelkBaseArrayType::checkRangeOfIndexOp(1, 3, Zelk::Ascending, in2);
  // The table holds 9 pairs of previous and present value with 23 symbols each. Previous '0' (2)
  // and present '1' (3) give (1 * 3 + 2) * 23 = 115, to which the symbol is added.
  Match = statetablematch.value()[((in2LastValue - 1) * 3 + (in2 - 1)) * 23 + Symbol] != 0;
}

// ---- StateTableLookUp -------------------------------------------------------------------------

unsigned char* Ieee_vital_primitives::FCK(ZelkConstraints* result, const unsigned char* StateTable,
                                          const ZelkConstraints* StateTableBounds, const unsigned char* DataIn,
                                          const ZelkConstraints* DataInBounds, const unsigned char* PreviousDataIn,
                                          const ZelkConstraints* PreviousDataInBounds, int32_t NumStates,
                                          const unsigned char* PresentOutputs,
                                          const ZelkConstraints* PresentOutputsBounds) {
  // These variables persist between calls, and each is given its range and contents again before
  // use. The pointers taken from them below hold for the current call.
  static Zelk__s4 inputs("inputs", &logic().std_logic_vector, nullptr, nullptr, true);
  static Zelk__s4 previnputs("previnputs", &logic().std_logic_vector, nullptr, nullptr, true);
  static Zelk__s4 returnvalue("returnvalue", &logic().std_logic_vector, nullptr, nullptr, true);
  static Zelk__s4 tablealias("tablealias", &VitalStateTableType, nullptr, nullptr, true);

  const int32_t inputsize = DataInBounds->length();
  const int32_t tableentries = StateTableBounds[0].length();
  const int32_t tablewidth = StateTableBounds[1].length();
  // A table 6 columns wide with 3 inputs and 1 state leaves 2 output columns. The sum is taken in
  // 64 bits because NumStates may be very large.
  const int32_t outsize = columnsLeft(tablewidth, int64_t(inputsize) + NumStates);
  // Starting from 'X' matters for outputs that have no present output to pair with: the loop below
  // does not reach them, and they are returned as 'X'.
  unsigned char* rv = shape(returnvalue, 0, outsize - 1, Zelk::Ascending, kX);
  // The refill is needed because a row may already have stored some outputs when a later column
  // turns out to be illegal.
  auto allX = [&] {
    fill(returnvalue, kX);
    return ZelkMemPool::returnArray(result, rv, *returnvalue.constraints());
  };

  // The present outputs and the previous inputs are read from index 0 on: more state columns
  // than present outputs, or fewer previous inputs than inputs, give all 'X'.
  if (!sliceFits(PresentOutputsBounds, NumStates - 1)) return allX();
  if (!sliceFits(PreviousDataInBounds, inputsize - 1)) return allX();

  // This is the highest index, not the count: 3 inputs and 1 state give 3, for the four elements 0
  // to 3.
  const int32_t numinputs = inputsize + NumStates - 1;
  unsigned char* in = shape(inputs, 0, numinputs, Zelk::Ascending, kU);
  unsigned char* prev = shape(previnputs, 0, numinputs, Zelk::Ascending, kX);
  const unsigned char* table = aliasTable(tablealias, StateTable, StateTableBounds);

  // inputs := DataIn & PresentOutputs(0 to NumStates - 1); previnputs(0 to inputsize - 1) :=
  // PreviousDataIn(0 to inputsize - 1), its state positions staying 'X'.
  ZelkBaseArrayType::checkRangeOfSliceOp(0, numinputs, Zelk::Ascending, 0, inputsize - 1, Zelk::Ascending);
  // DataIn is taken by position, whatever its range, whereas the present outputs and previous
  // inputs are read by index.
  if (inputsize > 0) std::memcpy(in, DataIn, std::size_t(inputsize));
  ZelkBaseArrayType::checkRangeOfSliceOp(0, numinputs, Zelk::Ascending, inputsize, numinputs, Zelk::Ascending);
  // offsetOf turns the index into a position, so for a descending range such as (1 downto 0) index
  // 0 is fetched from the right end.
  for (int32_t k = 0; k < NumStates; ++k) in[inputsize + k] = PresentOutputs[PresentOutputsBounds->offsetOf(k)];
  ZelkBaseArrayType::checkRangeOfSliceOp(0, numinputs, Zelk::Ascending, 0, inputsize - 1, Zelk::Ascending);
  for (int32_t k = 0; k < inputsize; ++k) prev[k] = PreviousDataIn[PreviousDataInBounds->offsetOf(k)];

  const int32_t matched = inputsize + NumStates;
  const int32_t presentLength = PresentOutputsBounds->length();
  for (int32_t i = 0; i < tableentries; ++i) {
    const unsigned char* row = table + std::size_t(i) * std::size_t(tablewidth);
    bool err = false, match = false;
    // Declared outside the loop because its final value tells the outcome: j equal to matched
    // means that every column agreed.
    int32_t j = 0;
    for (; j < matched; ++j) {
      ZelkBaseArrayType::checkRangeOfIndexOp(0, tablewidth - 1, Zelk::Ascending, j);
      // Columns from inputsize on are state columns, for which fewer symbols are legal. Their
      // previous value is the 'X' that previnputs was filled with.
      FBR(nullptr, row[j], in[j], prev[j], j >= inputsize, err, match);
      if (!match) break;  // a row with an illegal symbol does not match either
    }
    if (j < matched) continue;

    // The row matches: its output columns pair from the right with the present outputs.
    const int32_t count = Fjq(outsize, presentLength);
    for (int32_t k = 0; k < count; ++k) {
      // With 6 columns, 2 outputs and 2 present outputs, k = 0 takes column 5 with present output
      // 1 into rv[1], and k = 1 takes column 4 with present output 0 into rv[0].
      const int32_t column = tablewidth - k - 1;
      const int32_t present = presentLength - k - 1;
      ZelkBaseArrayType::checkRangeOfIndexOp(0, tablewidth - 1, Zelk::Ascending, column);
      ZelkBaseArrayType::checkRangeOfIndexOp(PresentOutputsBounds->left(), PresentOutputsBounds->right(),
                                             PresentOutputsBounds->direction(), present);
      unsigned char temp = kU;
      FBb(nullptr, row[column], PresentOutputs[PresentOutputsBounds->offsetOf(present)], temp, err);
      rv[outsize - k - 1] = temp;
      // One illegal output symbol voids the whole result, including the outputs already stored
      // from this row.
      if (err) return allX();
    }
    // The first matching row decides and later rows are not examined, so the order of the rows in
    // a table is their priority.
    return ZelkMemPool::returnArray(result, rv, *returnvalue.constraints());
  }
  return allX();  // no row matches
}

// ---- VitalTruthTable --------------------------------------------------------------------------

unsigned char* Ieee_vital_primitives::Giw(ZelkConstraints* result, const unsigned char* TruthTable,
                                          const ZelkConstraints* TruthTableBounds, const unsigned char* DataIn,
                                          const ZelkConstraints* DataInBounds) {
  static Zelk__s4 returnvalue("returnvalue", &logic().std_logic_vector, nullptr, nullptr, true);
  static Zelk__s4 datainalias("datainalias", &logic().std_logic_vector, nullptr, nullptr, true);
  static Zelk__s4 tablealias("tablealias", &VitalTruthTableType, nullptr, nullptr, true);

  const int32_t inputsize = DataInBounds->length();
  const int32_t columns = TruthTableBounds[1].length();
  const int32_t rows = TruthTableBounds[0].length();
  const int32_t outsize = columnsLeft(columns, inputsize);
  unsigned char* rv = shape(returnvalue, outsize - 1, 0, Zelk::Descending, kX);
  // The conversion leaves 'X', '0' or '1', which the index into the match table below depends on.
  const unsigned char* data = toX01(datainalias, DataIn, DataInBounds);
  const unsigned char* table = aliasTable(tablealias, TruthTable, TruthTableBounds);
  const unsigned char* valid = validtruthtableinput.value();
  const unsigned char* matches = truthtablematch.value();

  // Without an output column the return range is null, so after the report an empty array goes
  // back.
  if (outsize < 1) {
    FpG(nullptr, kTruthRoutine, &kRoutineBounds, ErrTabWidSml);
  } else {
    for (int32_t i = 0; i < rows; ++i) {
      const unsigned char* row = table + std::size_t(i) * std::size_t(columns);
      int32_t j = 0;
      bool illegal = false;
      for (; j < inputsize; ++j) {
        ZelkBaseArrayType::checkRangeOfIndexOp(0, columns - 1, Zelk::Ascending, j);
        const unsigned char symbol = row[j];
        if (!valid[symbol - kSymbolX]) {
          Fqi(nullptr, kTruthRoutine, &kRoutineBounds, ErrInpSym, to_truthchar.value()[symbol - kSymbolX]);
          illegal = true;
          break;
        }
        // The match table has 6 symbols for each of the 3 input values. Input '1' (3) with symbol
        // 18 reads entry (3 - 1) * 6 + 2 = 14.
        if (!matches[(data[j] - 1) * 6 + (symbol - kSymbolX)]) break;
      }
      if (illegal) break;  // the search ends; the outputs stay 'X'
      if (j < inputsize) continue;

      // Every input column matched: the last output column fills the rightmost element.
      bool err = false;
      // index is the element number in the descending result and rises while k falls. With 5
      // columns and 3 inputs, column 4 goes to element 0, stored at rv[1], and column 3 to element
      // 1, stored at rv[0].
      int32_t index = 0;
      for (int32_t k = columns - 1; k >= inputsize; --k) {
        ZelkBaseArrayType::checkRangeOfIndexOp(0, columns - 1, Zelk::Ascending, k);
        ZelkBaseArrayType::checkRangeOfIndexOp(outsize - 1, 0, Zelk::Descending, index);
        FAG(nullptr, row[k], rv[outsize - 1 - index], err);
        // FAG has already reported the symbol; stopping here keeps the remaining columns from
        // being examined.
        if (err) break;
        ++index;
      }
      if (err) fill(returnvalue, kX);
      break;
    }
  }
  return ZelkMemPool::returnArray(result, rv, *returnvalue.constraints());
}

unsigned char Ieee_vital_primitives::GiE(const unsigned char* TruthTable, const ZelkConstraints* TruthTableBounds,
                                         const unsigned char* DataIn, const ZelkConstraints* DataInBounds) {
  static Zelk__s4 tempresult("tempresult", &logic().std_logic_vector, nullptr, nullptr, true);
  const int32_t outsize = columnsLeft(TruthTableBounds[1].length(), DataInBounds->length());
  unsigned char* t = shape(tempresult, outsize - 1, 0, Zelk::Descending, kX);
  // Returning before Giw is called keeps the narrow table from being reported twice, as Giw makes
  // the same test.
  if (outsize < 1) {
    FpG(nullptr, kTruthRoutine, &kRoutineBounds, ErrTabWidSml);
    return kX;
  }
  ZelkConstraints vb;
  const unsigned char* v = Giw(&vb, TruthTable, TruthTableBounds, DataIn, DataInBounds);
  ZELKMEMARRAYCPY(t, tempresult.size(), v, vb.length());
  // A table with several output columns is reported, yet the call still answers with the last one.
  if (outsize > 1) FpG(nullptr, kTruthRoutine, &kRoutineBounds, ErrTabResLrg);
  return t[outsize - 1];  // tempresult(0): the last output column
}

void Ieee_vital_primitives::GiN(Zelk__s7* process, Zelk__s1*, int32_t ResultFirst, int32_t,
                                const ZelkConstraints* ResultBounds, Zelk__s2* ResultDriver,
                                const unsigned char* TruthTable, const ZelkConstraints* TruthTableBounds,
                                Zelk__s1* DataIn, int32_t, int32_t DataInOffset, const ZelkConstraints* DataInBounds) {
  static Zelk__s4 tempresult("tempresult", &logic().std_logic_vector, nullptr, nullptr, true);
  const int32_t resleng = ResultBounds->length();
  const int32_t actreslen = columnsLeft(TruthTableBounds[1].length(), DataInBounds->length());
  const unsigned char* t = truthOfSignal(*this, tempresult, actreslen, TruthTable, TruthTableBounds,
                                         DataIn->value() + DataInOffset, DataInBounds);
  // A length mismatch is reported but does not stop the assignment below.
  if (resleng > actreslen) FpG(process, kTruthRoutine, &kRoutineBounds, ErrTabResSml);
  else if (resleng < actreslen) FpG(process, kTruthRoutine, &kRoutineBounds, ErrTabResLrg);

  // Result <= tempresult, right-aligned: when the lengths differ only the common rightmost
  // elements are assigned, never more than Result holds.
  const int32_t common = std::max(0, std::min(resleng, actreslen));
  // Reached with 0 when Result is empty or the table has no output columns; the driver is then
  // left untouched.
  if (common == 0) return;
  // Result of 4 and 2 outputs: both outputs go to the last two elements, from ResultFirst + 2, and
  // the first two are not assigned. Result of 2 and 4 outputs: the copy starts at t + 2 and the
  // assignment at ResultFirst.
  std::memcpy(ResultDriver->valueBuffer(), t + (actreslen - common), std::size_t(common));
  ResultDriver->__f24(ResultFirst + (resleng - common), common, 0);
}

void Ieee_vital_primitives::GiY(Zelk__s7* process, Zelk__s1*, int32_t ResultFirst, int32_t, Zelk__s2* ResultDriver,
                                const unsigned char* TruthTable, const ZelkConstraints* TruthTableBounds,
                                Zelk__s1* DataIn, int32_t, int32_t DataInOffset, const ZelkConstraints* DataInBounds) {
  static Zelk__s4 tempresult("tempresult", &logic().std_logic_vector, nullptr, nullptr, true);
  const int32_t actreslen = columnsLeft(TruthTableBounds[1].length(), DataInBounds->length());
  const unsigned char* t = truthOfSignal(*this, tempresult, actreslen, TruthTable, TruthTableBounds,
                                         DataIn->value() + DataInOffset, DataInBounds);
  // The target is a single element, so exactly one output column fits without a report.
  if (actreslen < 1) FpG(process, kTruthRoutine, &kRoutineBounds, ErrTabResSml);
  else if (actreslen > 1) FpG(process, kTruthRoutine, &kRoutineBounds, ErrTabResLrg);
  // Without an output column the index actreslen - 1 below would be negative.
  if (actreslen < 1) return;
  ResultDriver->valueBuffer()[0] = t[actreslen - 1];  // tempresult(0): the last output column
  ResultDriver->__f24(ResultFirst, 1, 0);
}

// ---- VitalStateTable --------------------------------------------------------------------------

void Ieee_vital_primitives::Gjd(Zelk__s7* process, unsigned char* Result, const ZelkConstraints* ResultBounds,
                                unsigned char* PreviousDataIn, const ZelkConstraints* PreviousDataInBounds,
                                const unsigned char* StateTable, const ZelkConstraints* StateTableBounds,
                                const unsigned char* DataIn, const ZelkConstraints* DataInBounds, int32_t NumStates) {
  static Zelk__s4 datainalias("datainalias", &logic().std_logic_vector, nullptr, nullptr, true);
  static Zelk__s4 prevdataalias("prevdataalias", &logic().std_logic_vector, nullptr, nullptr, true);
  static Zelk__s4 resultalias("resultalias", &logic().std_logic_vector, nullptr, nullptr, true);
  static Zelk__s4 expresult("expresult", &logic().std_logic_vector, nullptr, nullptr, true);

  const int32_t inputsize = DataInBounds->length();
  const int32_t outsize = columnsLeft(StateTableBounds[1].length(), int64_t(inputsize) + NumStates);
  const int32_t resleng = ResultBounds->length();
  const int32_t prevleng = PreviousDataInBounds->length();
  unsigned char* data = toX01(datainalias, DataIn, DataInBounds);
  unsigned char* prev = toX01(prevdataalias, PreviousDataIn, PreviousDataInBounds);
  // Result is input as well as output: its value on entry supplies the present outputs for the
  // state columns and for 'S'.
  unsigned char* res = toX01(resultalias, Result, ResultBounds);
  unsigned char* exp = shape(expresult, 0, outsize - 1, Zelk::Ascending, kU);

  // Result := resultalias, all 'X'.
  auto unknownResult = [&] {
    // The early exits through here leave PreviousDataIn as the caller passed it, not even
    // converted, because prev is a separate copy.
    fill(resultalias, kX);
    ZELKMEMARRAYCPY(Result, resleng, res, resultalias.size());
  };
  if (prevleng < inputsize) {
    FpZ(process, kStateRoutine, &kRoutineBounds, ErrVctLng, kShortPrevious, &kShortPreviousBounds);
    return unknownResult();
  }
  if (outsize <= 0) {
    FpG(process, kStateRoutine, &kRoutineBounds, ErrTabWidSml);
    return unknownResult();
  }
  // Either mismatch is only reported; the call goes on and aligns the two at the right.
  if (resleng > outsize) FpG(process, kStateRoutine, &kRoutineBounds, ErrTabResSml);
  else if (resleng < outsize) FpG(process, kStateRoutine, &kRoutineBounds, ErrTabResLrg);

  ZelkConstraints eb;
  const unsigned char* e = FCK(&eb, StateTable, StateTableBounds, data, datainalias.constraints(), prev,
                               prevdataalias.constraints(), NumStates, res, resultalias.constraints());
  // The outputs are stored in expresult before res is filled with 'X'. FCK reads res as the
  // present outputs, so the fill has to come after the call.
  ZELKMEMARRAYCPY(exp, expresult.size(), e, eb.length());

  // resultalias := all 'X', then its rightmost elements from the rightmost outputs.
  fill(resultalias, kX);
  // With 3 Result elements and 2 outputs, the outputs land in elements 1 and 2 and element 0 stays
  // 'X'. With 2 elements and 3 outputs, output 0 is dropped.
  const int32_t resultFrom = FjW(0, resleng - outsize);
  const int32_t outputFrom = FjW(0, outsize - resleng);
  ZelkBaseArrayType::checkRangeOfSliceOp(0, resleng - 1, Zelk::Ascending, resultFrom, resleng - 1, Zelk::Ascending);
  ZelkBaseArrayType::checkRangeOfSliceOp(0, outsize - 1, Zelk::Ascending, outputFrom, outsize - 1, Zelk::Ascending);
  ZELKMEMARRAYCPY(res + resultFrom, resleng - resultFrom, exp + outputFrom, outsize - outputFrom);
  ZELKMEMARRAYCPY(Result, resleng, res, resultalias.size());

  // PreviousDataIn := To_X01 of itself with its first inputsize elements from DataIn.
  ZelkBaseArrayType::checkRangeOfSliceOp(0, prevleng - 1, Zelk::Ascending, 0, inputsize - 1, Zelk::Ascending);
  // This has to follow the lookup: done earlier, previous and present inputs would be equal and no
  // edge symbol could see a change.
  if (inputsize > 0) std::memcpy(prev, data, std::size_t(inputsize));
  // Elements beyond inputsize are written back too, changed only by the conversion to 'X', '0' or
  // '1'.
  ZELKMEMARRAYCPY(PreviousDataIn, prevleng, prev, prevdataalias.size());
}

void Ieee_vital_primitives::VitalStateTable(Zelk__s7*, unsigned char& Result, unsigned char* PreviousDataIn,
                                            const ZelkConstraints* PreviousDataInBounds,
                                            const unsigned char* StateTable, const ZelkConstraints* StateTableBounds,
                                            const unsigned char* DataIn, const ZelkConstraints* DataInBounds) {
  //                                      U  X  0  1  Z  W  L  H  -
  static constexpr unsigned char to_x01[9] = {1, 1, 2, 3, 1, 1, 2, 3, 1};
  const int32_t n = DataInBounds->length();
  const int32_t w = StateTableBounds[1].length();
  // This form has exactly one state column, the single Result, hence n + 1 columns before the
  // outputs.
  const int32_t outsize = columnsLeft(w, int64_t(n) + 1);
  const int32_t prevleng = PreviousDataInBounds->length();

  // Both early exits set Result to 'X' and leave PreviousDataIn unchanged, so the inputs of such a
  // call are not remembered.
  if (prevleng < n) {
    globalKernel.report("VitalStateTable: Vector (array) lengths not equal. PreviousDataIn<DataIn", 2);
    Result = kX;
    return;
  }
  if (outsize <= 0) {
    globalKernel.report("VitalStateTable: Width of the Truth/State table is too small.", 2);
    Result = kX;
    return;
  }
  if (outsize > 1) globalKernel.report("VitalStateTable: Result of Truth/State table has too many elements.", 2);

  // The old value must be read before the next line overwrites it. 'H' (7), for example, becomes
  // '1' (3).
  const unsigned char present = to_x01[Result];
  // This is also the answer when no row matches.
  Result = kX;
  // Converted in place over the full length; the first n elements are replaced by the present
  // inputs at the end.
  for (int32_t k = 0; k < prevleng; ++k) PreviousDataIn[k] = to_x01[PreviousDataIn[k]];
  auto* cur = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(std::size_t(n)));
  // The converted inputs are kept apart from PreviousDataIn because the search needs both, old and
  // new, side by side.
  for (int32_t k = 0; k < n; ++k) cur[k] = to_x01[DataIn[k]];

  // statetablematch (previous, present, symbol) at ((previous - 1) * 3 + present - 1) * 23 + symbol
  const unsigned char* match = statetablematch.value();
  auto matches = [match](unsigned char previous, unsigned char now, unsigned char symbol) {
    return match[((previous - 1) * 3 + (now - 1)) * 23 + symbol] != 0;
  };
  const int32_t rows = StateTableBounds[0].length();
  for (int32_t r = 0; r < rows; ++r) {
    const unsigned char* row = StateTable + std::size_t(r) * std::size_t(w);
    bool rowMatches = true;
    // The loop ends at the first column that disagrees.
    for (int32_t j = 0; j < n && rowMatches; ++j) rowMatches = matches(PreviousDataIn[j], cur[j], row[j]);
    // Column n is the state column. It is matched with 'X' as the previous value, just as FCK does
    // for its state positions.
    if (!rowMatches || !matches(kX, present, row[n])) continue;
    // The last column is the output. In a table of n + 2 columns that is column n + 1; in a wider
    // one, reported above, the columns between are ignored.
    const unsigned char o = statetableoutmap.value()[row[w - 1]];
    if (o == kDash) {
      globalKernel.report("VitalStateTable: Illegal symbol in the output portion of a Truth/State table.", 2);
      Result = kX;
    } else if (o == kW) {
      // 'S' keeps the old output in its converted form, so a Result of 'L' on entry comes back as
      // '0'.
      Result = present;
    } else {
      Result = o;
    }
    break;
  }
  // Runs whether or not a row matched, and after the search, so that the next call compares its
  // inputs with those of this one.
  if (n > 0) std::memcpy(PreviousDataIn, cur, std::size_t(n));
}
