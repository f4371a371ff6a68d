// VITAL_Primitives frames: the decoders.
#include <string>

#include "ieee/vital_primitives_frames_mux.h"

using namespace vital_frames;

namespace {

// q's elements, the VITAL_Primitives types of the vector locals of a decoder, and whether they
// take bounds of their own (VitalDECODER) or are of constrained subtypes (VitalDECODER4/8).
struct DecoderLocals {
  ZelkType* value;      // newvalue
  ZelkType* glitch;     // glitch_data
  ZelkType* sched;      // new_schd
  ZelkType* time;       // dly, glch
  // Unlike the four types above, which follow the range of q, the edge and path schedule arrays
  // follow the range of Data. For VitalDECODER8 that is three elements here against eight there.
  ZelkType* dataEdge;   // data_edge
  ZelkType* dataSched;  // data_bschd, data_ischd
  bool ownBounds;
};

// The binding of a vector decoder's set (its checks are made by the caller).
template <class F, class Out, class In>
void bindDecoder(F& f, Zelk__s7* process, const Out& q, const ZelkConstraints& qb, const In& Data,
                 const ZelkConstraints& db, const VitalFrameIn& Enable, const unsigned char* tpdData,
                 const ZelkConstraints* tpdDataBounds, const unsigned char* tpdEnable, const unsigned char* map,
                 const DecoderLocals& types) {
  // A refused call leaves this at 1, so a later call that passes its checks has to clear it before
  // execute does any work again.
  f.inert = 0;
  f.process = process;
  f.q = q;
  f.Data = Data;
  f.Enable = Enable;
  // Only the pointers to the delays and their bounds are kept. The caller's storage must therefore
  // stay valid for as long as execute is called on this binding.
  f.tpd_data_q = {tpdData, tpdDataBounds};
  f.tpd_enable_q.value = tpdEnable;
  f.ResultMap.value = map;
  f.waitBound = 0;
  // The locals are built once and reused by later calls. Such a call only has to restore the
  // variables whose initial values the execute body relies on.
  if (!f.firstCall) {
    // LastData := (OTHERS => 'U'); AllZeroDelay := TRUE
    refill(f.lastdata, kU);
    // decoderExecute only ever clears this flag, so without the reset a call with all delays zero
    // would inherit FALSE from an earlier timed call and take the wrong loop.
    f.allzerodelay.reset(ZelkSA::charToMem(1));
    return;
  }
  Ieee_vital_primitives& P = prim();
  // Makes a separate constraints object for each local from the caller's left, right and
  // direction, instead of handing the caller's own object to the local.
  auto own = [](const ZelkConstraints& b) { return MKConstr(b.left(), b.right(), b.direction()); };
  // lastdata takes its bounds from Data in every vector decoder, whatever ownBounds says. GhB::set
  // later compares these bounds with those of a repeated call.
  buildFilledVector(f.lastdata, "lastdata", own(db), kU);
  if (types.ownBounds) {
    buildLocal(f.newvalue, "newvalue", types.value, own(qb));
    buildLocal(f.glitch_data, "glitch_data", types.glitch, own(qb));
    buildLocal(f.new_schd, "new_schd", types.sched, own(qb));
    buildLocal(f.dly, "dly", types.time, own(qb));
    buildLocal(f.glch, "glch", types.time, own(qb));
    buildLocal(f.enable_schd, "enable_schd", &P.SchedType);
    buildLocal(f.data_edge, "data_edge", types.dataEdge, own(db));
    buildLocal(f.data_bschd, "data_bschd", types.dataSched, own(db));
    buildLocal(f.data_ischd, "data_ischd", types.dataSched, own(db));
  } else {
    // The constrained subtypes already fix the ranges, so no bounds are passed here.
    buildLocal(f.newvalue, "newvalue", types.value);
    buildLocal(f.glitch_data, "glitch_data", types.glitch);
    buildLocal(f.new_schd, "new_schd", types.sched);
    buildLocal(f.dly, "dly", types.time);
    buildLocal(f.glch, "glch", types.time);
    buildLocal(f.enable_schd, "enable_schd", &P.SchedType);
    buildLocal(f.data_edge, "data_edge", types.dataEdge);
    buildLocal(f.data_bschd, "data_bschd", types.dataSched);
    buildLocal(f.data_ischd, "data_ischd", types.dataSched);
  }
  new (&f.allzerodelay) Zelk__s4("allzerodelay", ZelkStandardPkg::Boolean, ZelkSA::charToMem(1), false);
  // A scalar delay is the pair tr01, tr10, hence two elements, 0 to 1. The result map below has
  // four, one for each of 'U', 'X', '0' and '1'.
  f.tpd_enable_q.bounds.setConstraints(0, 1, 1);
  f.ResultMap.bounds.setConstraints(0, 3, 1);
  // Cleared last, once every local exists. Until then execute answers with notBound instead of
  // touching unbuilt locals.
  f.firstCall = 0;
}

// The scheduling of a vector output with glitch detection, element by element: CurValue of the
// glitch data, GetSchedDelay per element, VitalGlitchOnEvent per element.
template <class F>
void scheduleVector(F& f, const ZelkConstraints& qb) {
  Ieee_vital_primitives& P = prim();
  // The current values come back through resultTemp, with their bounds in nameBounds. Both are
  // consumed by the FXZ call below, and only after that may nameBounds be reused.
  f.resultTemp = P.FHW(f.nameBounds, f.glitch_data.value(), f.glitch_data.constraints());
  P.FXZ(f.process, f.dly.value(), f.dly.constraints(), f.glch.value(), f.glch.constraints(), f.newvalue.value(),
        f.newvalue.constraints(), f.resultTemp, f.nameBounds, f.new_schd.value(), f.new_schd.constraints());
  // The same bounds object now describes the one-character name "q", so it runs from 1 to 1.
  f.nameBounds->setConstraints(1, 1, 1);
  // The last step, which depends on the order above: newvalue and new_schd must be set before FXZ,
  // and FXZ must have worked on dly and glch before they are passed on with the new values to the
  // driver of q.
  P.FvQ(f.process, f.q.signal, f.q.first, f.q.second, &qb, f.q.driver, "q", f.nameBounds, f.glitch_data.value(),
        f.glitch_data.constraints(), f.newvalue.value(), f.newvalue.constraints(), f.dly.value(), f.dly.constraints(),
        kXOnly, f.glch.value(), f.glch.constraints(), kWarning);
}

// One activation of a vector decoder whose Data and q have the ranges `db` and `qb`.
// `zeroValue()` and `value()` return the decoder function's result (mapped through ResultMap)
// of the zero-delay and of the timed path, `schedule()` the decoder schedule; each copies its
// result where it belongs.
template <class F, class Zero, class Value, class Schedule>
int32_t decoderExecute(F& f, const ZelkConstraints& db, const ZelkConstraints& qb, Zero zeroValue, Value value,
                       Schedule schedule) {
  Ieee_vital_primitives& P = prim();
  // A resume state of 1 or 2 means the frame was suspended in the zero-delay or the timed loop and
  // continues there. Any other value is a fresh start, which has to choose the loop first.
  int32_t point = f.resumeState;
  if (point != 1 && point != 2) {
    // The enable delay first, then the data delays from the left up to the first that is not zero.
    if (!isZeroDelay01(f.tpd_enable_q.value) || !allZeroDelays01(f.tpd_data_q.value, db)) byteOf(f.allzerodelay) = 0;
    point = byteOf(f.allzerodelay) ? 1 : 2;
    if (point == 2) {
      // The paths' schedules start from the inputs' initial edges.
      const ZelkConstraints& bs = *f.data_bschd.constraints();
      const ZelkConstraints& is = *f.data_ischd.constraints();
      // k counts positions while n is the index in Data's declared range, so ranges that do not
      // start at 0 or that descend are addressed through their own bounds.
      for (int32_t k = 0; k < db.length(); ++k) {
        const int32_t n = db.indexAt(k);
        // The delays are addressed with Data's range, not their own. This relies on the
        // delaysCover check that set makes before it binds.
        const unsigned char* tpd = at(f.tpd_data_q.value, db, n, kDelay01Bytes);
        checkIndex(bs, n);
        checkIndex(db, n);
        // Each Data element keeps two schedules, because an output of a decoder can follow the
        // element or its complement. FJ5 updates the one in data_bschd and FMP the one in
        // data_ischd, both from the same edge and delay pair.
        P.FJ5(f.process, at(f.data_bschd.value(), bs, n, kSchedBytes), initialEdge(elementOf(f.Data, db, n)), tpd);
        checkIndex(is, n);
        checkIndex(db, n);
        P.FMP(f.process, at(f.data_ischd.value(), is, n, kSchedBytes), initialEdge(elementOf(f.Data, db, n)), tpd);
      }
      // Enable needs only one schedule, since it acts on all outputs in the same sense.
      P.FJ5(f.process, f.enable_schd.value(), initialEdge(level(f.Enable)), f.tpd_enable_q.value);
    }
  }
  // The last position is inclusive: four elements starting at position 8 give the range 8 to 11.
  // For an empty Data the last position lies one below the first.
  const WaitRange dataRange{f.Data.signal, f.Data.first, f.Data.first + db.length() - 1};
  if (point == 1) {
    // The callback writes straight into the driver's value buffer, so it must run before the
    // driver is told to assign those elements with delay 0.
    zeroValue();
    f.q.driver->__f24(f.q.first, qb.length(), 0);
    // Each call of execute is one pass of the procedure's endless loop. Storing 1 makes the next
    // activation skip the choice of path and come straight back to this branch.
    return suspend(f.resumeState, 1, f.waitBound, {dataRange, waitOn(f.Enable)});
  }
  // The edges of Data since the last activation and of Enable, and the paths' schedules.
  P.FGh(f.process, f.Data.signal, f.Data.first, f.Data.second, &db, f.lastdata.value(), f.lastdata.constraints(),
        f.data_edge.value(), f.data_edge.constraints());
  // The bounds handed over for the delays are Data's. They are set again before the second call,
  // so that it does not depend on what the first one did with the shared object.
  f.nameBounds->setConstraints(db.left(), db.right(), db.direction());
  P.FKG(f.process, f.data_bschd.value(), f.data_bschd.constraints(), f.data_edge.value(), f.data_edge.constraints(),
        f.tpd_data_q.value, f.nameBounds);
  f.nameBounds->setConstraints(db.left(), db.right(), db.direction());
  P.FPn(f.process, f.data_ischd.value(), f.data_ischd.constraints(), f.data_edge.value(), f.data_edge.constraints(),
        f.tpd_data_q.value, f.nameBounds);
  f.scratch = getEdge(f.Enable);
  // The path schedules persist between activations and are updated here from the latest edges.
  // This has to come before schedule(), which combines them into new_schd.
  P.FJ5(f.process, f.enable_schd.value(), f.scratch, f.tpd_enable_q.value);
  value();     // newvalue: already mapped through ResultMap
  schedule();  // new_schd
  scheduleVector(f, qb);
  // State 2 brings the next activation back to the timed loop without running the initial-edge
  // setup again, which would overwrite the schedules kept so far.
  return suspend(f.resumeState, 2, f.waitBound, {dataRange, waitOn(f.Enable)});
}

}  // namespace

// ---- VitalDECODER2 -------------------------------------------------------------------------------

Ieee_vital_primitives::GhR::GhR()
    : firstCall(1),
      resumeState(0),
      process(nullptr),
      resultTemp(nullptr),
      scratch(0),
      nameBounds(ZelkMemPool::getZelkConstraints(1)),
      waitBound(0) {}

// Binds the two-output decoder. Data is a scalar here, so there are no vector bounds to compare,
// and this frame has no refusal path like that of the wider decoders.
void Ieee_vital_primitives::GhR::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     Zelk__s2* qDriver, Zelk__s1* Data_, int32_t DataFirst, int32_t DataSecond,
                                     Zelk__s1* Enable_, int32_t EnableFirst, int32_t EnableSecond,
                                     const unsigned char* tpd_data_q_, const unsigned char* tpd_enable_q_,
                                     const unsigned char* ResultMap_) {
  bindDataEnable(*this, process_, {q_, qFirst, qSecond, qDriver}, {Data_, DataFirst, DataSecond},
                 {Enable_, EnableFirst, EnableSecond}, tpd_data_q_, tpd_enable_q_, ResultMap_);
  Ieee_vital_primitives& P = prim();
  if (!firstCall) {
    // Later calls reuse the locals built by the first one, so the declared initial value of this
    // variable has to be put back by hand.
    enable_schd.reset(P.defschedtype.value());  // Enable_Schd := DefSchedType
    return;
  }
  buildLocal(newvalue, "newvalue", &IeeeVital_timing->std_logic_vector2);
  buildLocal(glitch_data, "glitch_data", &P.GlitchArray2);
  buildLocal(new_schd, "new_schd", &P.SchedArray2);
  buildLocal(dly, "dly", &P.TimeArray2);
  buildLocal(glch, "glch", &P.TimeArray2);
  // Constructed directly instead of through buildLocal so that it starts with the value of
  // DefSchedType, the same value that the reset above restores.
  new (&enable_schd) Zelk__s4("enable_schd", &P.SchedType, P.defschedtype.value(), false);
  buildLocal(data_bschd, "data_bschd", &P.SchedType);
  buildLocal(data_ischd, "data_ischd", &P.SchedType);
  // One delay pair is enough for the scalar Data, so its bounds are fixed here and not taken from
  // the caller.
  tpd_data_q.bounds.setConstraints(0, 1, 1);
  tpd_enable_q.bounds.setConstraints(0, 1, 1);
  ResultMap.bounds.setConstraints(0, 3, 1);
  firstCall = 0;
}

int32_t Ieee_vital_primitives::GhR::execute() {
  if (firstCall) return notBound("VitalDECODER2");
  Ieee_vital_primitives& P = prim();
  int32_t point = resumeState;
  if (point != 1 && point != 2) {
    // There is no member for the all-zero flag in this frame. The result is needed only to pick
    // the loop, and from then on resumeState carries the choice.
    scratch = isZeroDelay01(tpd_enable_q.value) && isZeroDelay01(tpd_data_q.value);
    point = scratch ? 1 : 2;
    if (point == 2) {
      P.FJ5(process, data_bschd.value(), initialEdge(level(Data)), tpd_data_q.value);
      P.FMP(process, data_ischd.value(), initialEdge(level(Data)), tpd_data_q.value);
      P.FJ5(process, enable_schd.value(), initialEdge(level(Enable)), tpd_enable_q.value);
    }
  }
  if (point == 1) {
    // Both outputs come back as two bytes, one per element of q, already mapped through ResultMap.
    // They are copied to the driver buffer before the assignment below.
    resultTemp = P.Gh0(level(Data), level(Enable), ResultMap.value);
    std::memcpy(q.driver->valueBuffer(), resultTemp, 2);
    q.driver->__f24(q.first, 2, 0);
    return suspend(resumeState, 1, waitBound, {waitOn(Data), waitOn(Enable)});
  }
  // The same edge of Data feeds both of its path schedules, first the one in data_bschd and then
  // the one in data_ischd.
  scratch = getEdge(Data);
  P.FJ5(process, data_bschd.value(), scratch, tpd_data_q.value);
  scratch = getEdge(Data);
  P.FMP(process, data_ischd.value(), scratch, tpd_data_q.value);
  scratch = getEdge(Enable);
  P.FJ5(process, enable_schd.value(), scratch, tpd_enable_q.value);
  resultTemp = P.Gh0(level(Data), level(Enable), ResultMap.value);
  std::memcpy(newvalue.value(), resultTemp, 2);
  resultTemp = P.F1n2(nameBounds, data_bschd.value(), data_ischd.value(), enable_schd.value());
  // The combined schedules must be copied out now, because scheduleVector overwrites both
  // resultTemp and nameBounds. The source size comes from the bounds that F1n2 returned: two
  // elements give 2 * kSchedBytes.
  ZELKMEMARRAYCPY(new_schd.value(), new_schd.size(), resultTemp, nameBounds->length() * kSchedBytes);
  scheduleVector(*this, vectorBounds<2>());
  return suspend(resumeState, 2, waitBound, {waitOn(Data), waitOn(Enable)});
}

// ---- VitalDECODER4 and VitalDECODER8 ------------------------------------------------------------

namespace {

// The bounds of Data and q of VitalDECODER4 and VitalDECODER8.
template <int Width>
const ZelkConstraints& dataRange() {
  // Data has as many elements as it takes to select one of Width outputs: 2 for four outputs,
  // since 2 ** 2 = 4, and 3 for eight, since 2 ** 3 = 8.
  return vectorBounds < Width == 4 ? 2 : 3 > ();
}
template <int Width>
const ZelkConstraints& outputRange() {
  return vectorBounds<Width>();
}

}  // namespace

template <int Width>
void VitalFixedDecoderFrame<Width>::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                        Zelk__s2* qDriver, Zelk__s1* Data_, int32_t DataFirst, int32_t DataSecond,
                                        Zelk__s1* Enable_, int32_t EnableFirst, int32_t EnableSecond,
                                        const unsigned char* tpd_data_q_, const ZelkConstraints* tpd_data_qBounds,
                                        const unsigned char* tpd_enable_q_, const unsigned char* ResultMap_) {
  const ZelkConstraints& db = dataRange<Width>();
  // The only range the caller can choose here is that of the delays, as Data and q are fixed by
  // Width. If the check fails nothing is bound, and inert turns execute into a call that does
  // nothing.
  if (!delaysCover(procedure, "tpd_data_q", tpd_data_qBounds, "Data", &db)) {
    inert = 1;
    return;
  }
  Ieee_vital_primitives& P = prim();
  // The value, glitch, schedule and time types are sized by q, the edge and path schedule types by
  // Data. The final false tells bindDecoder that these subtypes bring their own bounds.
  const DecoderLocals types = Width == 4 ? DecoderLocals{&IeeeVital_timing->std_logic_vector4,
                                                         &P.GlitchArray4,
                                                         &P.SchedArray4,
                                                         &P.TimeArray4,
                                                         &P.EdgeArray2,
                                                         &P.SchedArray2,
                                                         false}
                                         : DecoderLocals{&IeeeVital_timing->std_logic_vector8,
                                                         &P.GlitchArray8,
                                                         &P.SchedArray8,
                                                         &P.TimeArray8,
                                                         &P.EdgeArray3,
                                                         &P.SchedArray3,
                                                         false};
  bindDecoder(*this, process_, VitalFrameOut{q_, qFirst, qSecond, qDriver}, outputRange<Width>(),
              VitalFrameIn{Data_, DataFirst, DataSecond}, db, VitalFrameIn{Enable_, EnableFirst, EnableSecond},
              tpd_data_q_, tpd_data_qBounds, tpd_enable_q_, ResultMap_, types);
}

// The body of set is defined in this source file, so the two widths in use are instantiated here
// for callers elsewhere to link against.
template class VitalFixedDecoderFrame<4>;
template class VitalFixedDecoderFrame<8>;

int32_t Ieee_vital_primitives::Gi6::execute() {
  // Tested before firstCall, because a refused first call also leaves the locals unbuilt and would
  // otherwise be reported as not bound.
  if (inert) return 0;
  if (firstCall) return notBound(procedure);
  return decoderExecute(
      *this, dataRange<4>(), outputRange<4>(),
      [this] {
        // The zero-delay and timed callbacks call the same function and differ only in the
        // destination: the driver's buffer here, the local newvalue in the next one.
        resultTemp = prim().Gha(Data.signal->value() + Data.second, level(Enable), ResultMap.value);
        std::memcpy(q.driver->valueBuffer(), resultTemp, 4);
      },
      [this] {
        resultTemp = prim().Gha(Data.signal->value() + Data.second, level(Enable), ResultMap.value);
        std::memcpy(newvalue.value(), resultTemp, 4);
      },
      [this] {
        resultTemp = prim().F1nx(nameBounds, data_bschd.value(), data_ischd.value(), enable_schd.value());
        // Runs before scheduleVector, which reuses resultTemp and nameBounds. The destination
        // holds four schedules, and the source length is that of the bounds F1nx returned.
        ZELKMEMARRAYCPY(new_schd.value(), 4 * kSchedBytes, resultTemp, nameBounds->length() * kSchedBytes);
      });
}

int32_t Ieee_vital_primitives::Gim::execute() {
  if (inert) return 0;
  if (firstCall) return notBound(procedure);
  // The lambda below captures this reference. That holds because decoderExecute calls it before
  // returning and does not store it.
  const ZelkConstraints& db = dataRange<8>();
  return decoderExecute(
      *this, db, outputRange<8>(),
      [this, &db] {
        // The general decoder function on the zero-delay path; both give the same eight values.
        resultTemp = prim().GgQ(nameBounds, Data.signal->value() + Data.second, &db, level(Enable), ResultMap.value);
        ZELKMEMARRAYCPY(q.driver->valueBuffer(), 8, resultTemp, nameBounds->length());
      },
      [this] {
        // This function has a fixed result of eight bytes and returns no bounds, so a plain copy
        // of constant length is enough, unlike the general function above.
        resultTemp = prim().Ghk(Data.signal->value() + Data.second, level(Enable), ResultMap.value);
        std::memcpy(newvalue.value(), resultTemp, 8);
      },
      [this] {
        resultTemp = prim().F1pN(nameBounds, data_bschd.value(), data_ischd.value(), enable_schd.value());
        ZELKMEMARRAYCPY(new_schd.value(), 8 * kSchedBytes, resultTemp, nameBounds->length() * kSchedBytes);
      });
}

// ---- VitalDECODER --------------------------------------------------------------------------------

void Ieee_vital_primitives::GhB::set(Zelk__s7* process_, Zelk__s1* q_, int32_t qFirst, int32_t qSecond,
                                     const ZelkConstraints* qBounds, Zelk__s2* qDriver, Zelk__s1* Data_,
                                     int32_t DataFirst, int32_t DataSecond, const ZelkConstraints* DataBounds,
                                     Zelk__s1* Enable_, int32_t EnableFirst, int32_t EnableSecond,
                                     const unsigned char* tpd_data_q_, const ZelkConstraints* tpd_data_qBounds,
                                     const unsigned char* tpd_enable_q_, const unsigned char* ResultMap_) {
  const char* kName = procedure;
  bool ok = true;
  // The decoder function returns 2 ** Data'LENGTH elements, which q must hold: one ("X") for an
  // empty Data. An empty Data is served on the zero-delay path alone, which a zero tpd_enable_q
  // selects since Data has no delays to compare; on the timed path the decoder schedule of an
  // empty Data does not have the length of q.
  if (DataBounds->length() == 0 && !isZeroDelay01(tpd_enable_q_)) {
    refuse(kName, "Data has no elements and tpd_enable_q is not zero; the call is not bound");
    ok = false;
  } else if (DataBounds->length() > 30 || qBounds->length() != (int32_t(1) << DataBounds->length())) {
    // Testing for more than 30 first keeps the shift within int32_t, as 1 << 30 is the largest
    // power of two that fits. With three elements of Data, q must have 1 << 3 = 8 elements; 7 or 9
    // are refused.
    refuse(kName, ("q has " + std::to_string(qBounds->length()) + " elements, not 2 ** " +
                   std::to_string(DataBounds->length()) + " for the elements of Data; the call is not bound")
                      .c_str());
    ok = false;
  }
  // Each further check runs only while the earlier ones hold, so the checks stop at the first one
  // that fails.
  ok = ok && delaysCover(kName, "tpd_data_q", tpd_data_qBounds, "Data", DataBounds);
  // The locals keep the bounds of the first call and are only refilled later, so a repeated call
  // must bring the same ranges. On the first call the test is skipped, because newvalue and
  // lastdata are not built yet.
  ok = ok && (firstCall || (sameBoundsAsFirst(kName, "q", newvalue.constraints(), qBounds) &&
                            sameBoundsAsFirst(kName, "Data", lastdata.constraints(), DataBounds)));
  if (!ok) {
    inert = 1;
    return;
  }
  Ieee_vital_primitives& P = prim();
  // The frame keeps the pointers to the bounds of q and Data, and execute reads through them at
  // each activation, so they have to outlive this call.
  bindDecoder(*this, process_, VitalFrameVectorOut{q_, qFirst, qSecond, qBounds, qDriver}, *qBounds,
              VitalFrameVectorIn{Data_, DataFirst, DataSecond, DataBounds}, *DataBounds,
              VitalFrameIn{Enable_, EnableFirst, EnableSecond}, tpd_data_q_, tpd_data_qBounds, tpd_enable_q_,
              ResultMap_,
              DecoderLocals{&logic().std_logic_vector, &P.GlitchDataArrayType, &P.SchedArray, &P.VitalTimeArray,
                            &P.EdgeArray, &P.SchedArray, true});
}

int32_t Ieee_vital_primitives::GhB::execute() {
  if (inert) return 0;
  if (firstCall) return notBound(procedure);
  return decoderExecute(
      *this, *Data.bounds, *q.bounds,
      [this] {
        resultTemp = prim().GgQ(nameBounds, bytesOf(Data), Data.bounds, level(Enable), ResultMap.value);
        // Both lengths agree because set accepts only a q of 2 ** Data'LENGTH elements, the number
        // that the decoder function returns. An empty Data gives one element.
        ZELKMEMARRAYCPY(q.driver->valueBuffer(), q.bounds->length(), resultTemp, nameBounds->length());
      },
      [this] {
        resultTemp = prim().GgQ(nameBounds, bytesOf(Data), Data.bounds, level(Enable), ResultMap.value);
        ZELKMEMARRAYCPY(newvalue.value(), newvalue.size(), resultTemp, nameBounds->length());
      },
      [this] {
        // The general form also takes the bounds of both path schedule arrays, since the number of
        // Data elements is known only at run time. The result has one schedule per element of q
        // and is copied before its bounds object is reused.
        resultTemp = prim().F1sU(nameBounds, data_bschd.value(), data_bschd.constraints(), data_ischd.value(),
                                 data_ischd.constraints(), enable_schd.value());
        ZELKMEMARRAYCPY(new_schd.value(), new_schd.size(), resultTemp, nameBounds->length() * kSchedBytes);
      });
}
