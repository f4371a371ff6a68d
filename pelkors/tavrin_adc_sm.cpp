/*
 * Steps the converter through acquisition, conversion and end of conversion with two cooperating
 * processes. One works out next_state whenever an input changes; the other copies it into
 * adc_state on the ADC clock, which in turn resumes the first. The usual loop is acq_state,
 * conv_state, end_state and back, driven by conv_start and conv_end.
 */
#include "pelkors/tavrin_adc_sm.h"

#include "ieee/std_logic_signed.h"
#include "pelkors/tavrin_proc.h"

using namespace tavrin_proc;

namespace {

constexpr unsigned char kMode01[2] = {k0, k1};  // "01", single-pass sequence mode

}  // namespace

// ---- ADC_SM -----------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_adc_sm::Pelkor_tavrin_tavrin_v_adc_sm(const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->adcclk.registerAttrib(2);
  W0.initialize(this);
  arch->adcclk.__f4(&W0);
  arch->rst_in.__f4(&W0);
  arch->sim_file_flag.__f4(&W0);
  D_adc_state = newDriver(this, arch->adc_state);
}

Pelkor_tavrin_tavrin_v_adc_sm::~Pelkor_tavrin_tavrin_v_adc_sm() = default;

void Pelkor_tavrin_tavrin_v_adc_sm::reset() {}

// sim_file_flag and the resets act without waiting for a clock edge. rst_lock_early is not in the
// wait, so a change of it is seen only at the next event on adcclk, rst_in or sim_file_flag.
void Pelkor_tavrin_tavrin_v_adc_sm::execute() {
  if (bit(arch->sim_file_flag) == k1) {
    // No stimulus file: held for the rest of the run.
    assignBit(D_adc_state, init_state);
  } else if (bit(arch->rst_in) == k1 || bit(arch->rst_lock_early) == k1) {
    assignBit(D_adc_state, init_state);
  } else {
    // adcclk'EVENT and adcclk = '1'
    cond = arch->adcclk.__f2() && bit(arch->adcclk) == k1;
    // next_state was settled by the events before this edge, so one edge moves the machine by
    // exactly one state.
    if (cond) assignBit(D_adc_state, bit(arch->next_state));
  }
  W0.setStatus(true);
}

// ---- next_state_p -----------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_next_state_p::Pelkor_tavrin_tavrin_v_next_state_p(const char* label,
                                                                         Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  literalBounds = ZelkMemPool::getZelkConstraints(1);
  // All five signals read by execute() are in this wait. A signal newly used in the switch has to
  // be added here, or next_state would be stale at the clock edge.
  W0.initialize(this);
  arch->adc_state.__f4(&W0);
  arch->eos_en.__f4(&W0);
  arch->conv_start.__f4(&W0);
  arch->conv_end.__f4(&W0);
  arch->curr_seq1_0_lat.__f4(&W0);
  D_next_state = newDriver(this, arch->next_state);
}

Pelkor_tavrin_tavrin_v_next_state_p::~Pelkor_tavrin_tavrin_v_next_state_p() = default;

void Pelkor_tavrin_tavrin_v_next_state_p::reset() {}

void Pelkor_tavrin_tavrin_v_next_state_p::execute() {
  unsigned char next;
  switch (bit(arch->adc_state)) {
    case init_state:
      next = acq_state;
      break;
    case acq_state:
      next = bit(arch->conv_start) == k1 ? conv_state : acq_state;
      break;
    case conv_state:
      next = bit(arch->conv_end) == k1 ? end_state : conv_state;
      break;
    case end_state:
      // The end of a sequence in single-pass mode passes through single_seq_state.
      literalBounds->setConstraints(0, 1, Zelk::Ascending);
      // The mode compared is the one latched at the conversion start, so a mode change during the
      // conversion does not alter how it ends. When the test holds, the machine goes through
      // single_seq_state and init_state before acq_state, three clocks instead of one.
      cond = IeeeStd_logic_signed->Equal221(arch->curr_seq1_0_lat.value(), arch->curr_seq1_0_lat.constraints(),
                                            kMode01, literalBounds) &&
             bit(arch->eos_en) == k1;
      next = cond ? single_seq_state : acq_state;
      break;
    default:  // adc_pre_end, single_seq_state
      // Any state without a case of its own also leads back to init_state, so the machine cannot
      // stay stuck there.
      next = init_state;
      break;
  }
  assignBit(D_next_state, next);
  W0.setStatus(true);
}
