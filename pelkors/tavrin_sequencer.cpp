/*
 * Steps the converter through a list of channels and prepares the settings of each acquisition. On
 * a rising seq_en_dly the list is written to seq_mem and its length to seq_num; curr_seq_p turns
 * the entry at seq_count into a configuration word, and acq_latch_p takes the acquisition settings
 * from that word or from the latched register. eos_en_p moves seq_count, whose change wakes
 * curr_seq_p for the next entry. The processes exchange data only through the architecture's
 * signals, so a value assigned in one run is seen by readers in a later delta cycle.
 */
#include "pelkors/tavrin_sequencer.h"

#include <cstring>

#include "ieee/numeric_std.h"
#include "ieee/std_logic_1164.h"
#include "pelkors/tavrin_proc.h"

using T = Pelkor_tavrin_tavrin_v;
using namespace tavrin_proc;

namespace {

// seq_mem(k) of seq_array (32 downto 0): an INTEGER at element offset 32 - k.
int32_t slotOf(const Zelk__s1& seq_mem, int32_t k) {
  // The table is stored from slot 32 down to slot 0, four bytes each: slot 1 lies at byte 124 and
  // slot 0 at byte 128. The index is not checked here, so the caller must have kept k within 0 to
  // 32.
  return zelkLoad<int32_t>(seq_mem.value() + 4 * std::size_t(32 - k));
}

}  // namespace

// ---- seq_num_p ---------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_seq_num_p::Pelkor_tavrin_tavrin_v_seq_num_p(const char* label,
                                                                   Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  const int32_t zero = 0;
  // The variables are constructed again in place because their name, type and start value are
  // given only here; addVariable then registers each with the process.
  new (&seq_num_tmp) Zelk__s4("seq_num_tmp", ZelkStandardPkg::Integer, &zero, false);
  addVariable(&seq_num_tmp);
  new (&si_tmp) Zelk__s4("si_tmp", ZelkStandardPkg::Integer, &zero, false);
  addVariable(&si_tmp);
  new (&si) Zelk__s4("si", ZelkStandardPkg::Integer, &zero, false);
  addVariable(&si);

  arch->seq_en_dly.registerAttrib(7);
  W0.initialize(this);
  arch->seq_en_dly.__f4(&W0);

  // The kernel's driver covers the whole table; the process assigns one slot at a time.
  D_seq_mem = newDriver(this, arch->seq_mem);
  // Needed because assignments reach single elements of the table while the driver spans all of
  // it.
  D_seq_mem->markAsBitDriven();
  D_seq_num = newDriver(this, arch->seq_num);
}

Pelkor_tavrin_tavrin_v_seq_num_p::~Pelkor_tavrin_tavrin_v_seq_num_p() = default;

// Uses the same reversed offset as slotOf, slot 1 being element 31; the two must change together.
void Pelkor_tavrin_tavrin_v_seq_num_p::assignSlot(int32_t slot, int32_t bitNumber) {
  assignElement<int32_t>(D_seq_mem, 32 - slot, bitNumber);
}

void Pelkor_tavrin_tavrin_v_seq_num_p::execute() {
  T& a = *arch;
  if (rising(a.seq_en_dly)) {
    // Mode "11" matches neither branch, so the table and seq_num keep their previous contents.
    if (equals(a.seq1_0, "01") || equals(a.seq1_0, "10")) {
      setInt(seq_num_tmp, 0);
      for (int32_t I = 0; I <= 15; ++I) {
        setInt(si, I);
        ZelkBaseArrayType::checkRangeOfIndexOp(15, 0, Zelk::Descending, intOf(si));
        if (elem(a.seq_chan_reg1, intOf(si)) == k1) {
          // The counter is raised before it is used, so slots are numbered from 1 and slot 0 is
          // not written. It is a variable and changes at once, unlike seq_num. With bits 0 and 8
          // set in seq_chan_reg1 and bit 3 in seq_chan_reg2, slots 1, 2 and 3 receive 0, 8 and 19.
          setInt(seq_num_tmp, intOf(seq_num_tmp) + 1);
          ZelkBaseArrayType::checkRangeOfIndexOp(32, 0, Zelk::Descending, intOf(seq_num_tmp));
          assignSlot(intOf(seq_num_tmp), intOf(si));
        }
      }
      for (int32_t I = 16; I <= 31; ++I) {
        setInt(si, I);
        // The second register is indexed from 0 again, but the slot stores the full number: I = 19
        // tests bit 3 and stores 19.
        setInt(si_tmp, intOf(si) - 16);
        ZelkBaseArrayType::checkRangeOfIndexOp(15, 0, Zelk::Descending, intOf(si_tmp));
        if (elem(a.seq_chan_reg2, intOf(si_tmp)) == k1) {
          setInt(seq_num_tmp, intOf(seq_num_tmp) + 1);
          ZelkBaseArrayType::checkRangeOfIndexOp(32, 0, Zelk::Descending, intOf(seq_num_tmp));
          assignSlot(intOf(seq_num_tmp), intOf(si));
        }
      }
      // Assigned once, after both loops. With no bit set it is 0, and with all 32 set it is 32,
      // the highest slot. Slots above the new length keep old entries, so readers must respect
      // seq_num.
      assignInt(D_seq_num, intOf(seq_num_tmp));
    } else if (equals(a.seq1_0, "00")) {
      // The default sequence: calibration, temperature, VCCINT, VCCAUX.
      assignInt(D_seq_num, 4);
      assignSlot(1, 0);
      assignSlot(2, 8);
      assignSlot(3, 9);
      assignSlot(4, 10);
    }
  }
  W0.setStatus(true);
}

// ---- curr_seq_p --------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_curr_seq_p::Pelkor_tavrin_tavrin_v_curr_seq_p(const char* label,
                                                                     Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  new (&seq_curr_i) Zelk__s4("seq_curr_i", &IeeeStd_logic_1164->std_logic_vector, MKConstr(4, 0, Zelk::Descending),
                             nullptr, false);
  addVariable(&seq_curr_i);
  new (&seq_curr_index) Zelk__s4("seq_curr_index", ZelkStandardPkg::Integer, nullptr, false);
  addVariable(&seq_curr_index);
  new (&tmp_value) Zelk__s4("tmp_value", ZelkStandardPkg::Integer, nullptr, false);
  addVariable(&tmp_value);
  new (&curr_seq_tmp) Zelk__s4("curr_seq_tmp", &IeeeStd_logic_1164->std_logic_vector,
                               MKConstr(15, 0, Zelk::Descending), nullptr, false);
  addVariable(&curr_seq_tmp);

  arch->seq_count.registerAttrib(2);
  arch->seq_en_dly.registerAttrib(7);
  W0.initialize(this);
  arch->seq_count.__f4(&W0);
  arch->seq_en_dly.__f4(&W0);
  D_curr_seq = newDriver(this, arch->curr_seq);
}

Pelkor_tavrin_tavrin_v_curr_seq_p::~Pelkor_tavrin_tavrin_v_curr_seq_p() = default;

void Pelkor_tavrin_tavrin_v_curr_seq_p::execute() {
  T& a = *arch;
  // The table is rewritten on the rise of seq_en_dly, which need not change seq_count. The fall is
  // therefore a trigger of its own: by then the new entries are visible and the word of the
  // current slot is built from them.
  if (a.seq_count.__f2() || falling(a.seq_en_dly)) {
    const int32_t count = intOf(a.seq_count);
    ZelkBaseArrayType::checkRangeOfIndexOp(32, 0, Zelk::Descending, count);
    setInt(seq_curr_index, slotOf(a.seq_mem, count));
    const int32_t index = intOf(seq_curr_index);
    ZelkConstraints bits;
    const unsigned char* u = IeeeNumeric_std->Gdd(&bits, index, 5);  // TO_UNSIGNED(seq_curr_index, 5)
    ZELKMEMARRAYCPY(seq_curr_i.value(), 5, u, bits.length());

    unsigned char* w = curr_seq_tmp.value();
    const unsigned char* ci = seq_curr_i.value();  // bit b at 4 - b
    // The variable keeps its value between runs, so the previous word must be cleared. Bits 15,
    // 14, 11, 9 and 7 to 5 are not written below and stay '0', as does the whole word for an index
    // outside 0 to 31.
    std::memset(w, k0, 16);
    if (index >= 0 && index <= 15) {
      // Sequence bits 0 to 7: channels 8 to 15; 8 to 15: channels 0 to 7.
      w[at16(2)] = ci[2];
      w[at16(1)] = ci[3];
      w[at16(0)] = ci[4];
      w[at16(4)] = k0;
      w[at16(3)] = k1;
      ZelkBaseArrayType::checkRangeOfIndexOp(15, 0, Zelk::Descending, index);
      // The acquisition and bipolar settings are looked up by sequence bit, not by channel number:
      // index 8, which is channel 0, reads bit 8.
      w[at16(8)] = elem(a.seq_acq_reg1, index);
      w[at16(10)] = elem(a.seq_du_reg1, index);
      // The default sequence uses the fixed averaging code "01". In the other modes a slot only
      // chooses between the common code in cfg_reg0 and "00".
      if (equals(a.seq1_0, "00")) {
        w[at16(13)] = k0;
        w[at16(12)] = k1;
      } else if (elem(a.seq_avg_reg1, index) == k1) {
        w[at16(13)] = elem(a.cfg_reg0, 13);
        w[at16(12)] = elem(a.cfg_reg0, 12);
      } else {
        w[at16(13)] = k0;
        w[at16(12)] = k0;
      }
      w[at16(4)] = k0;
      // This write settles bit 3. Together with the low three bits it swaps the two halves: index
      // 0 gives channel 8, index 7 gives 15, index 8 gives 0 and index 10 gives 2.
      w[at16(3)] = index <= 7 ? k1 : k0;
    } else if (index >= 16 && index <= 31) {
      // Sequence bits 16 to 31: VAUX[0] to VAUX[15], channels 16 to 31.
      setInt(tmp_value, index - 16);
      const int32_t aux = intOf(tmp_value);
      // Here the channel equals the index, so all five bits are copied unchanged; index 19 gives
      // "10011" and reads bit 3 of the second registers. No case for mode "00" is needed, since
      // its fixed slots are all below 16.
      std::memcpy(w + at16(4), ci, 5);
      ZelkBaseArrayType::checkRangeOfIndexOp(15, 0, Zelk::Descending, aux);
      w[at16(8)] = elem(a.seq_acq_reg2, aux);
      w[at16(10)] = elem(a.seq_du_reg2, aux);
      if (elem(a.seq_avg_reg2, aux) == k1) {
        w[at16(13)] = elem(a.cfg_reg0, 13);
        w[at16(12)] = elem(a.cfg_reg0, 12);
      } else {
        w[at16(13)] = k0;
        w[at16(12)] = k0;
      }
    }
    assignVec(D_curr_seq, w, 16);
  }
  W0.setStatus(true);
}

// ---- eos_en_p ----------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_eos_en_p::Pelkor_tavrin_tavrin_v_eos_en_p(const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->adcclk.registerAttrib(7);
  W0.initialize(this);
  arch->adcclk.__f4(&W0);
  arch->rst_in.__f4(&W0);
  D_seq_count = newDriver(this, arch->seq_count);
  D_eos_en = newDriver(this, arch->eos_en);
  D_eos_tmp_en = newDriver(this, arch->eos_tmp_en);
}

Pelkor_tavrin_tavrin_v_eos_en_p::~Pelkor_tavrin_tavrin_v_eos_en_p() = default;

void Pelkor_tavrin_tavrin_v_eos_en_p::execute() {
  T& a = *arch;
  // rst_in is tested as a level ahead of the clock, so the counter returns to slot 1 without
  // waiting for adcclk.
  if (bit(a.rst_in) == k1) {
    assignInt(D_seq_count, 1);
    assignBit(D_eos_en, k0);
  } else if (rising(a.adcclk)) {
    // The conversion of the last slot ends on this edge.
    const bool last = intOf(a.seq_count) == intOf(a.seq_num) && bit(a.adc_state) == conv_state &&
                      bit(a.next_state) == end_state && differs(a.curr_seq1_0_lat, "11") && bit(a.rst_lock) == k0;
    // The tests below read eos_tmp_en as it was before this assignment, so they act one clock
    // later. With seq_num = 4, the edge that finds seq_count = 4 and the other conditions met sets
    // eos_tmp_en; the next edge returns seq_count to 1 and raises eos_en if seq_status_avg is 0.
    assignBit(D_eos_tmp_en, last ? k1 : k0);
    assignBit(D_eos_en, bit(a.eos_tmp_en) == k1 && intOf(a.seq_status_avg) == 0 ? k1 : k0);
    // Returning to slot 1 takes priority over advancing. A latched mode of "11" holds the counter
    // at 1 for as long as it lasts.
    if (bit(a.eos_tmp_en) == k1 || equals(a.curr_seq1_0_lat, "11")) {
      assignInt(D_seq_count, 1);
    } else if (bit(a.seq_count_en) == k1) {
      // 31 still advances to 32, the last slot; 32 wraps to 1, which keeps the index inside the
      // range curr_seq_p checks.
      assignInt(D_seq_count, intOf(a.seq_count) > 31 ? 1 : intOf(a.seq_count) + 1);
    }
  }
  W0.setStatus(true);
}

// ---- curr_seq1_0_p -----------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_curr_seq1_0_p::Pelkor_tavrin_tavrin_v_curr_seq1_0_p(const char* label,
                                                                           Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->busy_out.registerAttrib(7);
  W0.initialize(this);
  arch->busy_out.__f4(&W0);
  D_curr_seq1_0 = newDriver(this, arch->curr_seq1_0);
}

Pelkor_tavrin_tavrin_v_curr_seq1_0_p::~Pelkor_tavrin_tavrin_v_curr_seq1_0_p() = default;

void Pelkor_tavrin_tavrin_v_curr_seq1_0_p::execute() {
  if (falling(arch->busy_out)) {
    constexpr unsigned char kDefault[2] = {k0, k0};
    // Once adc_s1_flag is set, the default mode "00" is taken in place of whatever seq1_0 holds.
    // Between falling edges of busy_out the sampled mode does not follow seq1_0.
    assignVec(D_curr_seq1_0, bit(arch->adc_s1_flag) == k1 ? kDefault : arch->seq1_0.value(), 2);
  }
  W0.setStatus(true);
}

// ---- acq_latch_p -------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_acq_latch_p::Pelkor_tavrin_tavrin_v_acq_latch_p(const char* label,
                                                                       Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  // There is no clock here: a change of any of these five signals recomputes the settings.
  W0.initialize(this);
  arch->seq1_0.__f4(&W0);
  arch->adc_s1_flag.__f4(&W0);
  arch->curr_seq.__f4(&W0);
  arch->cfg_reg0_adc.__f4(&W0);
  arch->rst_in.__f4(&W0);
  D_acq_acqsel = newDriver(this, arch->acq_acqsel);
  D_acq_avg = newDriver(this, arch->acq_avg);
  D_acq_chan = newDriver(this, arch->acq_chan);
  D_acq_b_u = newDriver(this, arch->acq_b_u);
}

Pelkor_tavrin_tavrin_v_acq_latch_p::~Pelkor_tavrin_tavrin_v_acq_latch_p() = default;

void Pelkor_tavrin_tavrin_v_acq_latch_p::execute() {
  T& a = *arch;
  // This selection differs from the one for the other settings. Mode "10" does not look at
  // adc_s1_flag, and mode "00", like "01" with the flag set, forces '0' instead of reading a word.
  // It also runs during reset.
  if ((equals(a.seq1_0, "01") && bit(a.adc_s1_flag) == k0) || equals(a.seq1_0, "10"))
    assignBit(D_acq_acqsel, elem(a.curr_seq, 8));
  else if (equals(a.seq1_0, "11"))
    assignBit(D_acq_acqsel, elem(a.cfg_reg0_adc, 8));
  else
    assignBit(D_acq_acqsel, k0);

  // While rst_in is '1' these three outputs are not assigned and hold their last values.
  if (bit(a.rst_in) == k0) {
    // The slot's word while a sequence runs; otherwise the latched register 40h.
    const Zelk__s1& source = differs(a.seq1_0, "11") && bit(a.adc_s1_flag) == k0 ? a.curr_seq : a.cfg_reg0_adc;
    // Both words share one layout, highest bit first, so a field is copied from the position of
    // its top bit: bits 13 and 12 for averaging, 4 to 0 for the channel.
    assignVec(D_acq_avg, source.value() + at16(13), 2);
    assignVec(D_acq_chan, source.value() + at16(4), 5);
    assignBit(D_acq_b_u, elem(source, 10));
  }
  W0.setStatus(true);
}
