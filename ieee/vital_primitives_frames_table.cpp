// VITAL_Primitives frames: the concurrent state tables.
#include "ieee/vital_primitives_frames_table.h"

#include <string>

using namespace vital_frames;

namespace {

// Drives a signal from a state table: two frames, one for a vector Result and one for a scalar,
// share helper templates that size the locals, look the table up and wait. set binds the actuals
// and builds the locals once; execute then normalises DataIn and the present Result, looks them up
// together with the previous inputs, drives the outcome and suspends until DataIn changes. A
// successful set must come before execute, and a refused one leaves the frame inert. The locals
// persist between activations, which is how the previous inputs are remembered.
constexpr char kRoutine[] = "VitalStateTable";
// VitalErrorType positions.
constexpr unsigned char kErrTabWidSml = 5, kErrTabResSml = 7, kErrTabResLrg = 8;

int32_t intOf(const Zelk__s4& v) { return zelkLoad<int32_t>(v.value()); }

// VitalError ("VitalStateTable", id).
void stateTableError(Zelk__s7* process, ZelkConstraints* nameBounds, unsigned char id) {
  // The 15 is the number of characters in kRoutine. These bounds are set for each report because
  // the same record also receives the bounds of array results.
  nameBounds->setConstraints(1, 15, 1);
  prim().FpG(process, kRoutine, nameBounds, id);
}

// A std_logic_vector local := (OTHERS => 'X'), through a block of transient memory.
const unsigned char* fillX(Zelk__s4& local) {
  auto* x = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(std::size_t(local.size())));
  if (local.size() > 0) std::memset(x, kX, std::size_t(local.size()));
  ZELKMEMARRAYCPY(local.value(), local.size(), x, local.size());
  return x;
}

// The output columns of a table of `columns` columns with `inputs` input and `states` state
// columns.
int32_t outputColumns(const ZelkConstraints* tableBounds, int32_t inputs, int32_t states) {
  // Bounds record 1 holds the columns. With 7 columns, 3 inputs and 1 state column, 3 outputs
  // remain. A table that is too narrow gives zero or a negative number, which the execute methods
  // test for.
  return tableBounds[1].length() - inputs - states;
}

// A later set must bind actuals of the lengths of the first: the locals were sized by them.
bool sameLength(const char* what, int32_t first, int32_t now) {
  if (first == now) return true;
  refuse(kRoutine, (std::string(what) + " has " + std::to_string(now) + " elements, not the " + std::to_string(first) +
                    " of the first call; the call is not bound")
                       .c_str());
  return false;
}

// The locals common to both frames, built by the first set.
template <class F>
void buildTableLocals(F& f, int32_t inputs, int32_t outputs, int32_t results) {
  // The locals are indexed from 0 upwards whatever the bounds of the actuals, so an index is also
  // an offset. An outputs count of zero or less makes expresult a null range.
  ZelkType* slv = &logic().std_logic_vector;
  buildFilledVector(f.prevdata, "prevdata", MKConstr(0, inputs - 1, 1), kX);
  buildLocal(f.datainalias, "datainalias", slv, MKConstr(0, inputs - 1, 1));
  buildLocal(f.resultalias, "resultalias", slv, MKConstr(0, results - 1, 1));
  buildLocal(f.expresult, "expresult", slv, MKConstr(0, outputs - 1, 1));
}

// DataInAlias := To_X01(DataIn).
template <class F>
void lookUp(F& f) {
  // The call leaves the bounds of its result in nameBounds, so the copy has to follow before
  // another call reuses that record.
  f.resultTemp = logic().G4G(f.nameBounds, valueOf(f.DataIn), f.DataIn.bounds);
  ZELKMEMARRAYCPY(f.datainalias.value(), f.datainalias.size(), f.resultTemp, f.nameBounds->length());
}

// ExpResult := StateTableLookUp(StateTable, DataInAlias, PrevData, NumStates, ResultAlias).
template <class F>
void tableLookUp(F& f, int32_t numStates) {
  // Both datainalias and resultalias must already hold the present inputs and output here, and
  // prevdata still the inputs of the activation before.
  f.resultTemp = prim().FCK(f.nameBounds, f.StateTable.value, f.StateTable.bounds, f.datainalias.value(),
                            f.datainalias.constraints(), f.prevdata.value(), f.prevdata.constraints(), numStates,
                            f.resultalias.value(), f.resultalias.constraints());
  ZELKMEMARRAYCPY(f.expresult.value(), f.expresult.size(), f.resultTemp, f.nameBounds->length());
}

// PrevData := DataInAlias; then WAIT ON DataIn.
template <class F>
int32_t nextActivation(F& f) {
  // This comes after the look-up: done earlier, previous and present inputs would be equal and no
  // edge in the table could match.
  ZELKMEMARRAYCPY(f.prevdata.value(), f.prevdata.size(), f.datainalias.value(), f.datainalias.size());
  const WaitRange in{f.DataIn.signal, f.DataIn.first, f.DataIn.first + f.DataIn.bounds->length() - 1};
  return suspend(f.resumeState, 1, f.waitBound, {in});
}

}  // namespace

// ---- VitalStateTable, vector Result ------------------------------------------------------------

Ieee_vital_primitives::GjB::GjB()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      resultTemp(nullptr),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      resultSlice(0),
      expSlice(0),
      NumStates(0),
      waitBound(0),
      inert(0) {}

// Validates first and binds afterwards, so a refused call leaves the earlier binding and locals as
// they were and just marks the frame inert. A later call that is accepted clears the mark.
void Ieee_vital_primitives::GjB::set(Zelk__s7* process_, Zelk__s1* Result_, int32_t ResultFirst, int32_t ResultSecond,
                                     const ZelkConstraints* ResultBounds, Zelk__s2* ResultDriver,
                                     const unsigned char* StateTable_, const ZelkConstraints* StateTableBounds,
                                     Zelk__s1* DataIn_, int32_t DataInFirst, int32_t DataInSecond,
                                     const ZelkConstraints* DataInBounds, int32_t NumStates_) {
  const int32_t inputs = DataInBounds->length(), results = ResultBounds->length();
  const int32_t outputs = outputColumns(StateTableBounds, inputs, NumStates_);
  // The state columns are matched against the first NumStates elements of Result.
  bool ok = true;
  if (NumStates_ < 0 || NumStates_ > results) {
    refuse(kRoutine, ("NumStates is " + std::to_string(NumStates_) + " for a Result of " + std::to_string(results) +
                      " elements; the call is not bound")
                         .c_str());
    ok = false;
  }
  // The chain stops at the first mismatch, so one report is made. A negative output count is
  // compared as 0, the size of the null expresult built for it.
  ok = ok && (firstCall ||
              (sameLength("DataIn", prevdata.size(), inputs) && sameLength("Result", resultalias.size(), results) &&
               sameLength("the output part of StateTable", expresult.size(), outputs > 0 ? outputs : 0)));
  if (!ok) {
    inert = 1;
    return;
  }
  inert = 0;
  process = process_;
  Result = {Result_, ResultFirst, ResultSecond, ResultBounds, ResultDriver};
  StateTable = {StateTable_, StateTableBounds};
  DataIn = {DataIn_, DataInFirst, DataInSecond, DataInBounds};
  NumStates = NumStates_;
  // The actuals may be other signals than before, so the wait record has to be found again.
  waitBound = 0;
  // The locals already exist, so a later call resets values instead of constructing again. Of the
  // arrays just prevdata needs refilling, since execute writes the other three before reading
  // them.
  if (!firstCall) {
    inputsize.reset(ZelkSA::intToMem(inputs));
    outsize.reset(ZelkSA::intToMem(outputColumns(StateTableBounds, intOf(inputsize), NumStates)));
    resleng.reset(ZelkSA::intToMem(results));
    refill(prevdata, kX);
    return;
  }
  // The order matters: outsize is computed from the stored inputsize, and the arrays built below
  // are sized from outsize and resleng.
  new (&inputsize) Zelk__s4("inputsize", ZelkStandardPkg::Integer, ZelkSA::intToMem(inputs), false);
  new (&outsize) Zelk__s4("outsize", ZelkStandardPkg::Integer,
                          ZelkSA::intToMem(outputColumns(StateTableBounds, intOf(inputsize), NumStates)), false);
  new (&resleng) Zelk__s4("resleng", ZelkStandardPkg::Integer, ZelkSA::intToMem(results), false);
  buildTableLocals(*this, inputs, intOf(outsize), intOf(resleng));
  firstCall = 0;
}

int32_t Ieee_vital_primitives::GjB::execute() {
  // Tested before firstCall, because a refused first set leaves both flags at 1 and has already
  // made its report.
  if (inert) return 0;
  if (firstCall) return notBound(kRoutine);
  const int32_t outputs = intOf(outsize), results = intOf(resleng);
  // State 1 means resuming from the wait, so the width checks and their reports run once per call
  // of the procedure and not at each event on DataIn.
  if (resumeState != 1) {
    if (outputs <= 0) {
      // No output column: Result <= (OTHERS => 'X') and the procedure returns.
      stateTableError(process, nameBounds, kErrTabWidSml);
      resultTemp = fillX(resultalias);
      ZELKMEMARRAYCPY(Result.driver->valueBuffer(), results, resultalias.value(), resultalias.size());
      Result.driver->__f24(Result.first, results, 0);
      resumeState = 0;
      return 0;
    }
    // A width mismatch is reported but does not stop the frame; the alignment below copes with
    // either case.
    if (results > outputs) stateTableError(process, nameBounds, kErrTabResSml);
    if (results < outputs) stateTableError(process, nameBounds, kErrTabResLrg);
  }
  lookUp(*this);
  // The present output is read back from the signal, not from the driver, and becomes the state
  // that the table is matched against.
  resultTemp = logic().G4G(nameBounds, Result.signal->value() + Result.second, Result.bounds);
  ZELKMEMARRAYCPY(resultalias.value(), resultalias.size(), resultTemp, nameBounds->length());
  tableLookUp(*this, NumStates);
  // The look-up has consumed the old state by now, so resultalias can be reused to assemble the
  // new output.
  resultTemp = fillX(resultalias);
  // The table's outputs right-aligned in Result: extra places stay 'X', extra outputs are dropped.
  resultSlice = prim().FjW(0, results - outputs);
  // At most one of the two starts is above 0. Result of 4 with 2 outputs gives 2 and 0: places 2
  // and 3 are filled, 0 and 1 stay 'X'. Result of 2 with 4 outputs gives 0 and 2: the last two
  // outputs are used.
  expSlice = prim().FjW(0, outputs - results);
  const ZelkConstraints& rb = *resultalias.constraints();
  const ZelkConstraints& eb = *expresult.constraints();
  ZelkBaseArrayType::checkRangeOfSliceOp(rb.left(), rb.right(), rb.direction(), resultSlice, results - 1, 1);
  ZelkBaseArrayType::checkRangeOfSliceOp(eb.left(), eb.right(), eb.direction(), expSlice, outputs - 1, 1);
  // Both slices have the same length, the smaller of results and outputs.
  ZELKMEMARRAYCPY(resultalias.value() + resultSlice, results - resultSlice, expresult.value() + expSlice,
                  outputs - expSlice);
  ZELKMEMARRAYCPY(Result.driver->valueBuffer(), results, resultalias.value(), resultalias.size());
  Result.driver->__f24(Result.first, results, 0);
  return nextActivation(*this);
}

// ---- VitalStateTable, scalar Result ------------------------------------------------------------

Ieee_vital_primitives::GjK::GjK()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      resultTemp(nullptr),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      scratch(0),
      waitBound(0),
      inert(0) {}

// Works as the vector form does, with the state columns fixed at one, so there is no NumStates to
// check and a first call is not refused.
void Ieee_vital_primitives::GjK::set(Zelk__s7* process_, Zelk__s1* Result_, int32_t ResultFirst, int32_t ResultSecond,
                                     Zelk__s2* ResultDriver, const unsigned char* StateTable_,
                                     const ZelkConstraints* StateTableBounds, Zelk__s1* DataIn_, int32_t DataInFirst,
                                     int32_t DataInSecond, const ZelkConstraints* DataInBounds) {
  const int32_t inputs = DataInBounds->length();
  const int32_t outputs = outputColumns(StateTableBounds, inputs, 1);
  if (!firstCall && !(sameLength("DataIn", prevdata.size(), inputs) &&
                      sameLength("the output part of StateTable", expresult.size(), outputs > 0 ? outputs : 0))) {
    inert = 1;
    return;
  }
  inert = 0;
  process = process_;
  Result = {Result_, ResultFirst, ResultSecond, ResultDriver};
  StateTable = {StateTable_, StateTableBounds};
  DataIn = {DataIn_, DataInFirst, DataInSecond, DataInBounds};
  waitBound = 0;
  if (!firstCall) {
    inputsize.reset(ZelkSA::intToMem(inputs));
    outsize.reset(ZelkSA::intToMem(outputColumns(StateTableBounds, intOf(inputsize), 1)));
    refill(prevdata, kX);
    return;
  }
  new (&inputsize) Zelk__s4("inputsize", ZelkStandardPkg::Integer, ZelkSA::intToMem(inputs), false);
  new (&outsize) Zelk__s4("outsize", ZelkStandardPkg::Integer,
                          ZelkSA::intToMem(outputColumns(StateTableBounds, intOf(inputsize), 1)), false);
  // The 1 gives resultalias a single element, index 0, to hold the state.
  buildTableLocals(*this, inputs, intOf(outsize), 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::GjK::execute() {
  if (inert) return 0;
  if (firstCall) return notBound(kRoutine);
  const int32_t outputs = intOf(outsize);
  if (resumeState != 1) {
    if (outputs <= 0) {
      stateTableError(process, nameBounds, kErrTabWidSml);
      // The 'X' goes straight into the driver's buffer, which has to be filled before the
      // assignment is scheduled.
      Result.driver->valueBuffer()[0] = kX;
      Result.driver->__f24(Result.first, 1, 0);
      resumeState = 0;
      return 0;
    }
    if (outputs > 1) stateTableError(process, nameBounds, kErrTabResLrg);
  }
  scratch = logic().G4T(Result.signal->value()[Result.second]);
  // Seeds the one-element state before the look-up reads it.
  resultalias.value()[0] = scratch;
  lookUp(*this);
  tableLookUp(*this, 1);
  // Result takes the table's last output column.
  const ZelkConstraints& eb = *expresult.constraints();
  // With 3 output columns index 2 is driven and columns 0 and 1 are dropped. The early return
  // above guarantees at least one column on a fresh call.
  ZelkBaseArrayType::checkRangeOfIndexOp(eb.left(), eb.right(), eb.direction(), outputs - 1);
  Result.driver->valueBuffer()[0] = expresult.value()[eb.offsetOf(outputs - 1)];
  Result.driver->__f24(Result.first, 1, 0);
  return nextActivation(*this);
}
