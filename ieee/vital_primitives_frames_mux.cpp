// VITAL_Primitives frames: the multiplexers.
#include "ieee/vital_primitives_frames_mux.h"

using namespace vital_frames;

namespace {

// The elements of a vector input of range `b` in a WAIT ON list.
template <class In>
WaitRange waitOnRange(const In& in, const ZelkConstraints& b) {
  // The upper end is inclusive, hence the -1: a first element of 5 and a length of 4 give 5 to 8.
  return {in.signal, in.first, in.first + b.length() - 1};
}
// The types of the array locals of a vector multiplexer: the constrained subtypes of the fixed
// members, or the unconstrained types with bounds of their own in VitalMUX.
struct MuxLocals {
  // Element schedules of Data; its range must match that of the data edges below.
  ZelkType* dataSched;
  ZelkType* dataEdge;
  ZelkType* selectEdge;
  // Serves both dsel_bschd and dsel_ischd, which have the same shape.
  ZelkType* selectSched;
  // When true, the array locals are built with the bounds of the actual inputs, and later calls of
  // set must bring the same bounds.
  bool ownBounds;
};

// The checks and the binding of a vector multiplexer's set; false when the set is refused.
template <class F, class In>
bool bindMux(F& f, const char* procedure, Zelk__s7* process, Zelk__s1* q, int32_t qFirst, int32_t qSecond,
             Zelk__s2* qDriver, const In& Data, const ZelkConstraints& db, const In& dSel, const ZelkConstraints& sb,
             const unsigned char* tpdData, const ZelkConstraints* tpdDataBounds, const unsigned char* tpdSel,
             const ZelkConstraints* tpdSelBounds, const unsigned char* map, const MuxLocals& types) {
  // Both delay vectors must cover their inputs, as they are indexed with the inputs' own indices.
  // The bounds comparison applies from the second call on, because the array locals are built once
  // with the first call's bounds and are not rebuilt for another range.
  if (!delaysCover(procedure, "tpd_data_q", tpdDataBounds, "Data", &db) ||
      !delaysCover(procedure, "tpd_dsel_q", tpdSelBounds, "dSel", &sb) ||
      (!f.firstCall && types.ownBounds &&
       (!sameBoundsAsFirst(procedure, "Data", f.lastdata.constraints(), &db) ||
        !sameBoundsAsFirst(procedure, "dSel", f.lastdsel.constraints(), &sb)))) {
    // A refused set changes nothing but this flag. The execute path tests it first and returns 0,
    // so the frame does nothing until a later set is accepted.
    f.inert = 1;
    return false;
  }
  f.inert = 0;
  f.process = process;
  f.q = {q, qFirst, qSecond, qDriver};
  f.Data = Data;
  f.dSel = dSel;
  f.tpd_data_q = {tpdData, tpdDataBounds};
  f.tpd_dsel_q = {tpdSel, tpdSelBounds};
  f.ResultMap.value = map;
  f.waitBound = 0;
  // The locals are built on the first accepted set and reused afterwards. A later set only puts
  // back the ones that carry a starting value.
  if (!f.firstCall) {
    // LastData, LastdSel := (OTHERS => 'U'); AllZeroDelay := TRUE
    refill(f.lastdata, kU);
    refill(f.lastdsel, kU);
    // Has to be restored here because muxExecute clears the flag when it finds a nonzero delay and
    // has no step that sets it again.
    f.allzerodelay.reset(ZelkSA::charToMem(1));
    return true;
  }
  Ieee_vital_primitives& P = prim();
  // Called anew for each local, so that no two locals are given the same constraints object.
  auto own = [&](const ZelkConstraints& b) { return MKConstr(b.left(), b.right(), b.direction()); };
  // The last values take the range of the actual input for all widths, unlike the arrays further
  // down, whose bounds may come from their type.
  buildFilledVector(f.lastdata, "lastdata", own(db), kU);
  buildFilledVector(f.lastdsel, "lastdsel", own(sb), kU);
  buildLocal(f.newvalue, "newvalue", &logic().UX01);
  buildLocal(f.glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(f.new_schd, "new_schd", &P.SchedType);
  buildLocal(f.dly, "dly", ZelkStandardPkg::Time);
  buildLocal(f.glch, "glch", ZelkStandardPkg::Time);
  // Unconstrained types carry no range, so it has to be supplied from Data or dSel.
  if (types.ownBounds) {
    buildLocal(f.data_schd, "data_schd", types.dataSched, own(db));
    buildLocal(f.data_edge, "data_edge", types.dataEdge, own(db));
    buildLocal(f.dsel_edge, "dsel_edge", types.selectEdge, own(sb));
    buildLocal(f.dsel_bschd, "dsel_bschd", types.selectSched, own(sb));
    buildLocal(f.dsel_ischd, "dsel_ischd", types.selectSched, own(sb));
  } else {
    // The constrained subtypes already fix the range, so none is passed.
    buildLocal(f.data_schd, "data_schd", types.dataSched);
    buildLocal(f.data_edge, "data_edge", types.dataEdge);
    buildLocal(f.dsel_edge, "dsel_edge", types.selectEdge);
    buildLocal(f.dsel_bschd, "dsel_bschd", types.selectSched);
    buildLocal(f.dsel_ischd, "dsel_ischd", types.selectSched);
  }
  // Constructs the variable in storage the frame already holds. This must stay behind the
  // firstCall test, or a second set would construct over a live object.
  new (&f.allzerodelay) Zelk__s4("allzerodelay", ZelkStandardPkg::Boolean, ZelkSA::charToMem(1), false);
  // Four entries, 0 to 3, one for each value of UX01.
  f.ResultMap.bounds.setConstraints(0, 3, 1);
  // Cleared after the last local is built, since execute takes a zero here to mean that all of
  // them exist.
  f.firstCall = 0;
  return true;
}

// One activation of a vector multiplexer whose Data and dSel have the ranges `db` and `sb`.
// `value(map)` is the multiplexer function of the inputs through `map`, `schedule()` the
// multiplexer schedule of data_schd, dsel_bschd and dsel_ischd.
template <class F, class Value, class Schedule>
int32_t muxExecute(F& f, const char* procedure, const ZelkConstraints& db, const ZelkConstraints& sb, Value value,
                   Schedule schedule) {
  // Tested before firstCall on purpose: if the very first set was refused, both flags are 1, and
  // the frame should stay quiet rather than report that it was not bound.
  if (f.inert) return 0;
  if (f.firstCall) return notBound(procedure);
  Ieee_vital_primitives& P = prim();
  int32_t point = f.resumeState;
  // Points 1 and 2 are the two wait statements. Another value, such as 0, means that the frame has
  // not waited yet, so the choice between the loops and the initial schedules are made here, once
  // per run of the procedure.
  if (point != 1 && point != 2) {
    // The zero-delay loop only when every select delay and every data delay is zero.
    if (!allZeroDelays01(f.tpd_dsel_q.value, sb) || !allZeroDelays01(f.tpd_data_q.value, db))
      byteOf(f.allzerodelay) = 0;
    // One nonzero delay on a single element is enough to send the whole multiplexer to point 2.
    point = byteOf(f.allzerodelay) ? 1 : 2;
    if (point == 2) {
      // The paths' schedules start from the elements' initial edges.
      const ZelkConstraints& ds = *f.data_schd.constraints();
      // k counts positions while n is the index in the declared range: for 7 downto 4, k goes from
      // 0 to 3 and n takes the values 4 to 7. The schedule array is addressed through its own
      // bounds, ds, so n is checked against both ranges.
      for (int32_t k = 0; k < db.length(); ++k) {
        const int32_t n = db.indexAt(k);
        checkIndex(ds, n);
        checkIndex(db, n);
        P.FJ5(f.process, at(f.data_schd.value(), ds, n, kSchedBytes), initialEdge(elementOf(f.Data, db, n)),
              at(f.tpd_data_q.value, db, n, kDelay01Bytes));
      }
      const ZelkConstraints& bs = *f.dsel_bschd.constraints();
      const ZelkConstraints& is = *f.dsel_ischd.constraints();
      for (int32_t k = 0; k < sb.length(); ++k) {
        const int32_t n = sb.indexAt(k);
        // The same delay entry feeds both select schedules of this element.
        const unsigned char* tpd = at(f.tpd_dsel_q.value, sb, n, kDelay01Bytes);
        checkIndex(bs, n);
        checkIndex(sb, n);
        P.FJ5(f.process, at(f.dsel_bschd.value(), bs, n, kSchedBytes), initialEdge(elementOf(f.dSel, sb, n)), tpd);
        checkIndex(is, n);
        checkIndex(sb, n);
        // A select edge can move the output either way: switching to an input at '1' raises it,
        // switching to one at '0' lowers it. So dSel gets a second schedule, made by FMP from the
        // same edge and delay as the first.
        P.FMP(f.process, at(f.dsel_ischd.value(), is, n, kSchedBytes), initialEdge(elementOf(f.dSel, sb, n)), tpd);
      }
    }
  }
  if (point == 1) {
    // Without delays there is nothing to schedule, so the mapped value is assigned directly and
    // the edge and glitch steps are passed over.
    f.scratch = P.GeY(bytesOf(f.Data), &db, bytesOf(f.dSel), &sb, f.ResultMap.value);
    assignNow(f.q, f.scratch);
    return suspend(f.resumeState, 1, f.waitBound, {waitOnRange(f.Data, db), waitOnRange(f.dSel, sb)});
  }
  // The elements' edges since the last activation, and the paths' schedules.
  P.FGh(f.process, f.Data.signal, f.Data.first, f.Data.second, &db, f.lastdata.value(), f.lastdata.constraints(),
        f.data_edge.value(), f.data_edge.constraints());
  // nameBounds is one shared object, reloaded before the calls that need it. It describes the
  // delay vector handed over next: the range of Data here, that of dSel further down.
  f.nameBounds->setConstraints(db.left(), db.right(), db.direction());
  P.FKG(f.process, f.data_schd.value(), f.data_schd.constraints(), f.data_edge.value(), f.data_edge.constraints(),
        f.tpd_data_q.value, f.nameBounds);
  P.FGh(f.process, f.dSel.signal, f.dSel.first, f.dSel.second, &sb, f.lastdsel.value(), f.lastdsel.constraints(),
        f.dsel_edge.value(), f.dsel_edge.constraints());
  // Without this the select delays would be passed with the range of Data, for example 7 downto 0
  // in place of 2 downto 0.
  f.nameBounds->setConstraints(sb.left(), sb.right(), sb.direction());
  P.FKG(f.process, f.dsel_bschd.value(), f.dsel_bschd.constraints(), f.dsel_edge.value(), f.dsel_edge.constraints(),
        f.tpd_dsel_q.value, f.nameBounds);
  // Loaded again because the object was passed to FKG in between.
  f.nameBounds->setConstraints(sb.left(), sb.right(), sb.direction());
  P.FPn(f.process, f.dsel_ischd.value(), f.dsel_ischd.constraints(), f.dsel_edge.value(), f.dsel_edge.constraints(),
        f.tpd_dsel_q.value, f.nameBounds);
  // The unmapped value; ResultMap applies only to what is assigned.
  f.scratch = value(IeeeVital_timing->vitaldefaultresultmap.value());
  // getSchedDelay and glitchOnEvent both take the new value from this local, so it is stored
  // before either runs.
  byteOf(f.newvalue) = f.scratch;
  // Combines data_schd, dsel_bschd and dsel_ischd, so it must follow the three path updates above.
  f.resultTemp = schedule();
  copySched(f.new_schd, f.resultTemp);
  // dly and glch get their values for this activation here; the glitch call reads them next.
  getSchedDelay(f.process, f.scratch, f.glitch_data, f.newvalue, f.new_schd, f.dly, f.glch);
  glitchOnEvent(f.process, f.q, f.nameBounds, f.glitch_data, f.ResultMap, 3, byteOf(f.newvalue), timeOf(f.dly),
                timeOf(f.glch));
  // Waits on all elements of both inputs and resumes at point 2, so the initial schedules are not
  // made again.
  return suspend(f.resumeState, 2, f.waitBound, {waitOnRange(f.Data, db), waitOnRange(f.dSel, sb)});
}

}  // namespace

// ---- VitalMUX2 -----------------------------------------------------------------------------------

Ieee_vital_primitives::Gg9::Gg9()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      scratch(0),
      resultTemp(nullptr),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      scratch2(0),
      waitBound(0) {}

// Rebinds the signals, delays and map on every call, but builds the locals on the first one only.
// The inputs are single elements, so there are no vector bounds to compare and no refusal.
void Ieee_vital_primitives::Gg9::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* d1_, int32_t d1First, int32_t d1Second, Zelk__s1* d0_,
                                     int32_t d0First, int32_t d0Second, Zelk__s1* dSel_, int32_t dSelFirst,
                                     int32_t dSelSecond, const unsigned char* tpd_d1_q_, const unsigned char* tpd_d0_q_,
                                     const unsigned char* tpd_dsel_q_, const unsigned char* ResultMap_) {
  process = process_;
  q = {q_, qFirst, qSecond, qDriver};
  d1 = {d1_, d1First, d1Second};
  d0 = {d0_, d0First, d0Second};
  dSel = {dSel_, dSelFirst, dSelSecond};
  tpd_d1_q.value = tpd_d1_q_;
  tpd_d0_q.value = tpd_d0_q_;
  tpd_dsel_q.value = tpd_dsel_q_;
  ResultMap.value = ResultMap_;
  waitBound = 0;
  if (!firstCall) return;
  Ieee_vital_primitives& P = prim();
  buildLocal(newvalue, "newvalue", &logic().UX01);
  buildLocal(glitch_data, "glitch_data", &P.GlitchDataType);
  buildLocal(new_schd, "new_schd", &P.SchedType);
  buildLocal(dly, "dly", ZelkStandardPkg::Time);
  buildLocal(glch, "glch", ZelkStandardPkg::Time);
  buildLocal(d1_schd, "d1_schd", &P.SchedType);
  buildLocal(d0_schd, "d0_schd", &P.SchedType);
  buildLocal(dsel_bschd, "dsel_bschd", &P.SchedType);
  buildLocal(dsel_ischd, "dsel_ischd", &P.SchedType);
  // A delay of this kind has two entries, 0 and 1, for the rising and the falling transition.
  tpd_d1_q.bounds.setConstraints(0, 1, 1);
  tpd_d0_q.bounds.setConstraints(0, 1, 1);
  tpd_dsel_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  // Comes last, so that execute reports the frame as not bound until every local has been built.
  firstCall = 0;
}

int32_t Ieee_vital_primitives::Gg9::execute() {
  if (firstCall) return notBound("VitalMUX2");
  Ieee_vital_primitives& P = prim();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // scratch is a passing temporary here. If both data delays are zero but the select delay is
    // not, scratch is 1, scratch2 is 0 and point 2 is chosen.
    scratch = isZeroDelay01(tpd_d1_q.value) && isZeroDelay01(tpd_d0_q.value);
    scratch2 = scratch && isZeroDelay01(tpd_dsel_q.value);
    point = scratch2 ? 1 : 2;
    if (point == 2) {
      // Gives the four schedules a starting state from the initial edges. Control then runs on
      // into the normal update below within the same activation.
      P.FJ5(process, d1_schd.value(), initialEdge(level(d1)), tpd_d1_q.value);
      P.FJ5(process, d0_schd.value(), initialEdge(level(d0)), tpd_d0_q.value);
      P.FJ5(process, dsel_bschd.value(), initialEdge(level(dSel)), tpd_dsel_q.value);
      P.FMP(process, dsel_ischd.value(), initialEdge(level(dSel)), tpd_dsel_q.value);
    }
  }
  if (point == 1) {
    // Zero-delay path: ResultMap is applied at once, as no glitch step follows to do it.
    scratch = P.Gfa(level(d1), level(d0), level(dSel), ResultMap.value);
    assignNow(q, scratch);
    return suspend(resumeState, 1, waitBound, {waitOn(d1), waitOn(d0), waitOn(dSel)});
  }
  // scratch holds one edge at a time and is overwritten for the next input, so each FJ5 or FMP
  // call must directly follow its getEdge.
  scratch = getEdge(d1);
  P.FJ5(process, d1_schd.value(), scratch, tpd_d1_q.value);
  scratch = getEdge(d0);
  P.FJ5(process, d0_schd.value(), scratch, tpd_d0_q.value);
  scratch = getEdge(dSel);
  P.FJ5(process, dsel_bschd.value(), scratch, tpd_dsel_q.value);
  // No wait lies between the two reads of dSel, so both select schedules describe the same event.
  scratch = getEdge(dSel);
  P.FMP(process, dsel_ischd.value(), scratch, tpd_dsel_q.value);
  // From here scratch is the output value, no longer an edge. The default map is used because
  // ResultMap is handed to glitchOnEvent below.
  scratch = P.Gfa(level(d1), level(d0), level(dSel), IeeeVital_timing->vitaldefaultresultmap.value());
  byteOf(newvalue) = scratch;
  // (d1_schd AND dsel_bschd) OR (d0_schd AND (NOT dsel_ischd))
  resultTemp = P.F1g2(d1_schd.value(), d0_schd.value(), dsel_bschd.value(), dsel_ischd.value());
  copySched(new_schd, resultTemp);
  // Must run between the filling of new_schd and the glitch call, which reads the resulting dly
  // and glch.
  getSchedDelay(process, scratch, glitch_data, newvalue, new_schd, dly, glch);
  glitchOnEvent(process, q, nameBounds, glitch_data, ResultMap, 3, byteOf(newvalue), timeOf(dly), timeOf(glch));
  return suspend(resumeState, 2, waitBound, {waitOn(d1), waitOn(d0), waitOn(dSel)});
}

// ---- VitalMUX4 and VitalMUX8 --------------------------------------------------------------------

namespace {

// The bounds of Data and dSel of VitalMUX4 and VitalMUX8.
template <int Width>
const ZelkConstraints& dataRange() {
  return vectorBounds<Width>();
}
template <int Width>
const ZelkConstraints& selectRange() {
  // The comparison sits inside the template argument: width 4 gives 2 select elements, as 2 to the
  // power 2 is 4, and other widths give 3, which fits 8.
  return vectorBounds < Width == 4 ? 2 : 3 > ();
}

}  // namespace

// Chooses the array types for the width and leaves checks, binding and construction to bindMux.
template <int Width>
void VitalFixedMuxFrame<Width>::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                    Zelk__s2* qDriver, Zelk__s1* Data_, int32_t DataFirst, int32_t DataSecond,
                                    Zelk__s1* dSel_, int32_t dSelFirst, int32_t dSelSecond,
                                    const unsigned char* tpd_data_q_, const ZelkConstraints* tpd_data_qBounds,
                                    const unsigned char* tpd_dsel_q_, const ZelkConstraints* tpd_dsel_qBounds,
                                    const unsigned char* ResultMap_) {
  Ieee_vital_primitives& P = prim();
  // ownBounds is false because these types have fixed ranges; the comparison with the first call's
  // bounds is therefore skipped.
  const MuxLocals types = Width == 4 ? MuxLocals{&P.SchedArray4, &P.EdgeArray4, &P.EdgeArray2, &P.SchedArray2, false}
                                     : MuxLocals{&P.SchedArray8, &P.EdgeArray8, &P.EdgeArray3, &P.SchedArray3, false};
  // The result can be ignored, since a refusal is kept in `inert` and seen by the next execute.
  bindMux(*this, procedure, process_, q_, qFirst, qSecond, qDriver, VitalFrameIn{Data_, DataFirst, DataSecond},
          dataRange<Width>(), VitalFrameIn{dSel_, dSelFirst, dSelSecond}, selectRange<Width>(), tpd_data_q_,
          tpd_data_qBounds, tpd_dsel_q_, tpd_dsel_qBounds, ResultMap_, types);
}

// set is defined in this source file, so other sources can link only to the widths instantiated
// here. A new width also needs its own case in selectRange and in the choice of types above.
template class VitalFixedMuxFrame<4>;
template class VitalFixedMuxFrame<8>;

int32_t Ieee_vital_primitives::Ggq::execute() {
  return muxExecute(
      *this, procedure, dataRange<4>(), selectRange<4>(),
      [this](const unsigned char* map) {
        // Gfn gets plain addresses without bounds. `second` is the offset of the input within the
        // signal's value, while the wait list counts from `first`.
        return prim().Gfn(Data.signal->value() + Data.second, dSel.signal->value() + dSel.second, map);
      },
      [this] { return prim().F1gt(data_schd.value(), dsel_bschd.value(), dsel_ischd.value()); });
}

int32_t Ieee_vital_primitives::GgF::execute() {
  return muxExecute(
      *this, procedure, dataRange<8>(), selectRange<8>(),
      [this](const unsigned char* map) {
        // Same addressing as for four inputs; the function must match the width, because no length
        // is passed that could tell it apart.
        return prim().GfA(Data.signal->value() + Data.second, dSel.signal->value() + dSel.second, map);
      },
      [this] { return prim().F1hq(data_schd.value(), dsel_bschd.value(), dsel_ischd.value()); });
}

// ---- VitalMUX ------------------------------------------------------------------------------------

void Ieee_vital_primitives::GfQ::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* Data_, int32_t DataFirst, int32_t DataSecond,
                                     const ZelkConstraints* DataBounds, Zelk__s1* dSel_, int32_t dSelFirst,
                                     int32_t dSelSecond, const ZelkConstraints* dSelBounds,
                                     const unsigned char* tpd_data_q_, const ZelkConstraints* tpd_data_qBounds,
                                     const unsigned char* tpd_dsel_q_, const ZelkConstraints* tpd_dsel_qBounds,
                                     const unsigned char* ResultMap_) {
  Ieee_vital_primitives& P = prim();
  // Both bounds pointers are dereferenced here, so the caller must supply them. The ranges come
  // from the actual inputs, and the final `true` makes the locals take them over and holds later
  // calls to them.
  bindMux(*this, procedure, process_, q_, qFirst, qSecond, qDriver,
          VitalFrameVectorIn{Data_, DataFirst, DataSecond, DataBounds}, *DataBounds,
          VitalFrameVectorIn{dSel_, dSelFirst, dSelSecond, dSelBounds}, *dSelBounds, tpd_data_q_, tpd_data_qBounds,
          tpd_dsel_q_, tpd_dsel_qBounds, ResultMap_,
          MuxLocals{&P.SchedArray, &P.EdgeArray, &P.EdgeArray, &P.SchedArray, true});
}

int32_t Ieee_vital_primitives::GfQ::execute() {
  // These two tests are repeated in muxExecute but are needed here as well: the bounds are
  // dereferenced to form its arguments, and before an accepted set there are none to dereference.
  if (inert) return 0;
  if (firstCall) return notBound(procedure);
  return muxExecute(
      *this, procedure, *Data.bounds, *dSel.bounds,
      [this](const unsigned char* map) {
        // The width is not fixed, so the values travel with their bounds, unlike in the four- and
        // eight-input forms.
        return prim().GeY(valueOf(Data), Data.bounds, valueOf(dSel), dSel.bounds, map);
      },
      [this] {
        // Each schedule array is passed with the constraints it was built with, as its length is
        // known only at run time.
        return prim().F1kB(data_schd.value(), data_schd.constraints(), dsel_bschd.value(), dsel_bschd.constraints(),
                           dsel_ischd.value(), dsel_ischd.constraints());
      });
}
