/*
 * Times each conversion, turns the selected analog value into a 16-bit code and averages codes per
 * channel. conv_result_p is combinational and has the code ready once next_state shows the end of
 * the conversion. The adcclk edge that ends it then adds the code to the channel's sum in
 * conv_acc_result_p, while conv_count_p counts the sample and raises eoc_en if it completes a
 * result. On the following edge eoc_en makes conv_acc_result_p divide the sum and clear it. The
 * processes meet only through signals, so each edge works on the values left by the one before.
 */
#include "pelkors/tavrin_conversion.h"

#include "ieee/numeric_std.h"

using namespace tavrin_proc;

namespace {

// conv_avg_count and conv_acc are ACC_ARRAY (0 to 31).
constexpr int32_t kAccLeft = 0, kAccRight = 31;

// Element i of an INTEGER array signal.
int32_t intAt(const Zelk__s1& s, int32_t i) { return zelkLoad<int32_t>(s.value() + 4 * i); }

// a + b with the wrap of 32-bit arithmetic (the counts and sums stay far inside INTEGER).
int32_t plus(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }

}  // namespace

// ---- conv_count_p --------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_conv_count_p::Pelkor_tavrin_tavrin_v_conv_count_p(const char* label,
                                                                         Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->adcclk.registerAttrib(7);
  // Only adcclk and rst_in wake the process; the other inputs are sampled when it runs.
  W0.initialize(this);
  arch->adcclk.__f4(&W0);
  arch->rst_in.__f4(&W0);
  D0 = newDriver(this, arch->conv_count);
  D1 = newDriver(this, arch->conv_end);
  D2 = newDriver(this, arch->seq_status_avg);
  D3 = newDriver(this, arch->busy_r_rst);
  D4 = newDriver(this, arch->busy_r_rst_done);
  D5 = newDriver(this, arch->conv_avg_count);
  D5->markAsBitDriven();
  D6 = newDriver(this, arch->single_chan_conv_end);
  D7 = newDriver(this, arch->eoc_en);
  D8 = newDriver(this, arch->conv_result_reg);
}

Pelkor_tavrin_tavrin_v_conv_count_p::~Pelkor_tavrin_tavrin_v_conv_count_p() = default;

void Pelkor_tavrin_tavrin_v_conv_count_p::reset() {}

void Pelkor_tavrin_tavrin_v_conv_count_p::execute() {
  Pelkor_tavrin_tavrin_v& a = *arch;
  // Reset acts on its level, without a clock edge, and takes priority over one. eoc_en and
  // conv_result_reg are not assigned here and keep their values.
  if (bit(a.rst_in) == k1) {
    assignInt(D0, 6);
    assignBit(D1, k0);
    assignInt(D2, 0);
    assignBit(D3, k0);
    assignBit(D4, k0);
    for (int32_t i = kAccLeft; i <= kAccRight; ++i) assignElement<int32_t>(D5, i, 0);
    assignBit(D6, k0);
  } else if (rising(a.adcclk)) {
    const unsigned char state = bit(a.adc_state);
    // The count before this edge: an assignment to conv_count below does not change what the
    // comparisons see.
    const int32_t count = intOf(a.conv_count);

    // The acquisition markers: busy_r_rst pulses on the first acquisition edge.
    if (state == acq_state) {
      // busy_r_rst_done still reads '0' on the first acquisition edge and '1' on the next, which
      // ends the pulse. The conversion branch below clears it, ready for the next acquisition.
      assignBit(D3, bit(a.busy_r_rst_done) == k0 ? k1 : k0);
      assignBit(D4, k1);
    }

    // The conversion timer.
    if (state == acq_state && bit(a.conv_start) == k1) {
      assignInt(D0, 0);
      assignBit(D1, k0);
    } else if (state == conv_state) {
      assignBit(D4, k0);
      assignInt(D0, plus(count, 1));
      // Channel 8 ("01000") has its own durations, one for the first calibration and one for later
      // ones; the other channels use conv_time. The old count is compared, so with a conv_time of
      // 4 the counts 0 to 4 pass and the fifth conversion edge raises conv_end.
      const bool end = (differs(a.curr_chan, "01000") && count == intOf(a.conv_time)) ||
                       (equals(a.curr_chan, "01000") && count == intOf(a.conv_time_cal_1) &&
                        bit(a.first_cal_chan) == k1) ||
                       (equals(a.curr_chan, "01000") && count == intOf(a.conv_time_cal) &&
                        bit(a.first_cal_chan) == k0);
      assignBit(D1, end ? k1 : k0);
    } else {
      // In the remaining cases, including acquisition without a start, the timer is held at 0, so
      // a conversion begins counting from there.
      assignBit(D1, k0);
      assignInt(D0, 0);
    }

    // Tested in each state and for each channel, unlike conv_end, which depends on both.
    assignBit(D6, count == intOf(a.conv_time) || count == 44 ? k1 : k0);

    // Averaging bookkeeping on the last edge of a conversion.
    if (state == conv_state && bit(a.next_state) == end_state && bit(a.rst_lock) == k0) {
      // The index is checked against 0 to 31 before it is used, because intAt and the element
      // assignments take it as an offset into the array.
      const int32_t i = intOf(a.curr_chan_index);
      ZelkBaseArrayType::checkRangeOfIndexOp(kAccLeft, kAccRight, Zelk::Ascending, i);
      // -1 means that no samples are counted. The other limits are the sample count less one,
      // since the counter starts at 0: 15 for 16 samples, 63 for 64 and 255 for 256.
      int32_t limit = -1;
      if (caseIs(a.curr_avg_set, "00")) {
        assignBit(D7, k1);
        assignElement<int32_t>(D5, i, 0);
      } else if (caseIs(a.curr_avg_set, "01")) {
        limit = 15;
      } else if (caseIs(a.curr_avg_set, "10")) {
        limit = 63;
      } else if (caseIs(a.curr_avg_set, "11")) {
        limit = 255;
      } else {
        assignBit(D7, k0);
      }
      if (limit >= 0) {
        const int32_t samples = intAt(a.conv_avg_count, i);
        // With a limit of 15, the first sample finds 0, raises seq_status_avg and stores 1. The
        // sixteenth finds 15, lowers seq_status_avg, stores 0 and sets eoc_en. A channel thus adds
        // one to seq_status_avg from its first sample until its last.
        if (samples == limit) {
          assignBit(D7, k1);
          assignElement<int32_t>(D5, i, 0);
          assignInt(D2, plus(intOf(a.seq_status_avg), -1));
        } else {
          assignBit(D7, k0);
          if (samples == 0) assignInt(D2, plus(intOf(a.seq_status_avg), 1));
          assignElement<int32_t>(D5, i, plus(samples, 1));
        }
      }
    } else {
      // Clearing eoc_en on other edges keeps it to one adcclk period; conv_acc_result_p would
      // otherwise store a result again from a sum already cleared.
      assignBit(D7, k0);
    }

    // The register takes the code on an edge in end_state, by which time conv_result has settled.
    if (state == end_state) assignVec(D8, a.conv_result.value(), 16);
  }
  W0.setStatus(true);
}

// ---- conv_result_p -------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_conv_result_p::Pelkor_tavrin_tavrin_v_conv_result_p(const char* label,
                                                                           Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture),
      arch(architecture),
      conv_result_int_i("conv_result_int_i", ZelkStandardPkg::Integer, 0),
      conv_result_int_tmp("conv_result_int_tmp", ZelkStandardPkg::Integer, 0),
      conv_result_int_tmp_rl("conv_result_int_tmp_rl", ZelkStandardPkg::Real, 0.0),
      adc_analog_tmp("adc_analog_tmp", ZelkStandardPkg::Real, 0.0) {
  addVariable(&conv_result_int_i);
  addVariable(&conv_result_int_tmp);
  addVariable(&conv_result_int_tmp_rl);
  addVariable(&adc_analog_tmp);
  // There is no clock among these signals: a change of the analog input during end_state makes a
  // new code at once.
  W0.initialize(this);
  arch->adc_state.__f4(&W0);
  arch->next_state.__f4(&W0);
  arch->curr_chan.__f4(&W0);
  arch->curr_chan_index.__f4(&W0);
  arch->analog_mux_in.__f4(&W0);
  arch->curr_b_u.__f4(&W0);
  D0 = newDriver(this, arch->adc_temp_result);
  D1 = newDriver(this, arch->conv_result_int);
  D2 = newDriver(this, arch->conv_result);
  D3 = newDriver(this, arch->adc_intpwr_result);
  D4 = newDriver(this, arch->adc_ext_result);
}

Pelkor_tavrin_tavrin_v_conv_result_p::~Pelkor_tavrin_tavrin_v_conv_result_p() = default;

void Pelkor_tavrin_tavrin_v_conv_result_p::reset() {}

void Pelkor_tavrin_tavrin_v_conv_result_p::execute() {
  Pelkor_tavrin_tavrin_v& a = *arch;
  const unsigned char state = bit(a.adc_state);
  // The code is made once the conversion ends and kept up to date while in end_state.
  if ((state == conv_state && bit(a.next_state) == end_state) || state == end_state) {
    const double in = realOf(a.analog_mux_in);
    const int32_t index = intOf(a.curr_chan_index);
    // Stays false for temperature and supplies whatever curr_b_u says, as these channels have only
    // unsigned codes.
    bool bipolar = false;
    bool convert = true;
    if (equals(a.curr_chan, "00000")) {
      // Temperature in degrees Celsius.
      adc_analog_tmp.set((in + 273.0) * 130.0382);
      // At 25 degrees this is 298 * 130.0382 = 38751.38, which becomes code 38751. Only the result
      // signal of the converted channel's group is assigned; the others keep their last values.
      assignReal(D0, adc_analog_tmp.get());
    } else if (equals(a.curr_chan, "00001") || equals(a.curr_chan, "00010")) {
      // VCCINT, VCCAUX: full scale 3 V.
      adc_analog_tmp.set(in * 65536.0 / 3.0);
      // 1 V gives 65536 / 3 = 21845.33 and so code 21845.
      assignReal(D3, adc_analog_tmp.get());
    } else if (equals(a.curr_chan, "00011") || (index >= 16 && index <= 31)) {
      // VP/VN and VAUX: full scale 1 V.
      adc_analog_tmp.set(in * 65536.0);
      assignReal(D4, adc_analog_tmp.get());
      // The scale is the same for both polarities, only the limits differ: 0.5 V is 32768 when
      // unipolar but is held at 32767 when bipolar, and -0.25 V is -16384.
      bipolar = bit(a.curr_b_u) == k1;
    } else {
      // Other channels have no analog source here, so both forms of the code become 0.
      assignInt(D1, 0);
      assignVec(D2, kZeros, 16);
      convert = false;
    }
    if (convert) {
      const double value = adc_analog_tmp.get();
      // Limiting comes before the conversion to INTEGER, so the code fits in 16 bits. Rounding up
      // cannot break this: a unipolar value reaching the last branch is below 65535 and gives
      // 65535 at most.
      if (!bipolar && value >= 65535.0) {
        conv_result_int_i.set(65535);
      } else if (!bipolar && value < 0.0) {
        conv_result_int_i.set(0);
      } else if (bipolar && value > 32767.0) {
        conv_result_int_i.set(32767);
      } else if (bipolar && value < -32768.0) {
        conv_result_int_i.set(-32768);
      } else {
        // Truncation toward zero; a fraction above 0.9999 rounds up.
        conv_result_int_tmp.set(a.F31(value));
        // The integer part is converted back to REAL to get the fraction. 99.99995 leaves 0.99995
        // and becomes 100, so a small floating-point error does not cost a whole step. Negative
        // values leave a fraction of 0 or less and are never rounded up.
        conv_result_int_tmp_rl.set(a.F2d(conv_result_int_tmp.get()));
        const int32_t t = conv_result_int_tmp.get();
        conv_result_int_i.set(value - conv_result_int_tmp_rl.get() > 0.9999 ? t + 1 : t);
      }
      const int32_t code = conv_result_int_i.get();
      assignInt(D1, code);
      ZelkConstraints bounds;
      // A bipolar code is written as two's complement, a unipolar one as plain binary.
      // conv_result_int keeps the signed number for the averaging.
      const unsigned char* bits =
          bipolar ? IeeeNumeric_std->Gdm(&bounds, code, 16) : IeeeNumeric_std->Gdd(&bounds, code, 16);
      ZELKMEMARRAYCPY(D2->valueBuffer(), 16, bits, bounds.length());
      D2->__f25();
    }
  }
  W0.setStatus(true);
}

// ---- conv_acc_result_p ---------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_conv_acc_result_p::Pelkor_tavrin_tavrin_v_conv_acc_result_p(
    const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture),
      arch(architecture),
      conv_acc_vec("conv_acc_vec", &IeeeStd_logic_1164->std_logic_vector, MKConstr(23, 0, Zelk::Descending), nullptr,
                   false),
      conv_acc_vec_int("conv_acc_vec_int", ZelkStandardPkg::Integer) {
  addVariable(&conv_acc_vec);
  addVariable(&conv_acc_vec_int);
  arch->adcclk.registerAttrib(7);
  W0.initialize(this);
  arch->adcclk.__f4(&W0);
  arch->rst_in.__f4(&W0);
  D0 = newDriver(this, arch->conv_acc);
  D0->markAsBitDriven();
  D1 = newDriver(this, arch->conv_acc_result);
}

Pelkor_tavrin_tavrin_v_conv_acc_result_p::~Pelkor_tavrin_tavrin_v_conv_acc_result_p() = default;

void Pelkor_tavrin_tavrin_v_conv_acc_result_p::reset() {}

void Pelkor_tavrin_tavrin_v_conv_acc_result_p::execute() {
  Pelkor_tavrin_tavrin_v& a = *arch;
  // As the sums are dropped here and the sample counts in conv_count_p on the same reset, both
  // restart together.
  if (bit(a.rst_in) == k1) {
    for (int32_t i = kAccLeft; i <= kAccRight; ++i) assignElement<int32_t>(D0, i, 0);
    assignVec(D1, kZeros, 16);
  } else if (rising(a.adcclk)) {
    const int32_t i = intOf(a.curr_chan_index);
    const unsigned char state = bit(a.adc_state);
    if (state == conv_state && bit(a.next_state) == end_state) {
      // The edge that ends a conversion adds its code to the channel's sum.
      ZelkBaseArrayType::checkRangeOfIndexOp(kAccLeft, kAccRight, Zelk::Ascending, i);
      // Without averaging, or with rst_lock at '1', the sum is set to 0, so no remainder of an
      // earlier average enters the next one.
      if (differs(a.curr_avg_set, "00") && bit(a.rst_lock) != k1)
        assignElement<int32_t>(D0, i, plus(intAt(a.conv_acc, i), intOf(a.conv_result_int)));
      else
        assignElement<int32_t>(D0, i, 0);
    } else if (bit(a.eoc_en) == k1) {
      // The edge after the conversion that completed a result: the sum divided by the number
      // of samples, as the slice of its 24-bit image that drops the low bits.
      ZelkBaseArrayType::checkRangeOfIndexOp(kAccLeft, kAccRight, Zelk::Ascending, i);
      // The sum signal already includes the last sample, which was added on the edge before.
      // Channel, polarity and averaging mode are read anew, so they must still be those of the
      // finished conversion.
      conv_acc_vec_int.set(intAt(a.conv_acc, i));
      ZelkConstraints bounds;
      // The sign has to be treated as conv_result_p did, for the same external channels. 24 bits
      // hold the extremes of 256 samples: 256 * 65535 = 16776960 is below 2^24, and 256 * -32768
      // is exactly -2^23.
      const bool bipolar = bit(a.curr_b_u) == k1 && ((i >= 16 && i <= 31) || i == 3);
      const unsigned char* sum = bipolar ? IeeeNumeric_std->Gdm(&bounds, conv_acc_vec_int.get(), 24)
                                         : IeeeNumeric_std->Gdd(&bounds, conv_acc_vec_int.get(), 24);
      ZELKMEMARRAYCPY(conv_acc_vec.value(), 24, sum, bounds.length());
      // Offsets from the left of (23 downto 0): (19 downto 4) at 4, (21 downto 6) at 2,
      // (23 downto 8) at 0.
      const unsigned char* result = kZeros;
      // Dropping 4, 6 or 8 low bits divides by 16, 64 or 256: sixteen codes of 1000 add up to
      // 16000 and give 1000 again. For negative sums this rounds downward, so -24 / 16 gives -2.
      // Mode "00" matches no case and stores zeros.
      if (caseIs(a.curr_avg_set, "01")) result = conv_acc_vec.value() + 4;
      else if (caseIs(a.curr_avg_set, "10")) result = conv_acc_vec.value() + 2;
      else if (caseIs(a.curr_avg_set, "11")) result = conv_acc_vec.value();
      assignVec(D1, result, 16);
      // The next average of this channel starts from an empty sum, in step with the count that
      // conv_count_p has set to 0.
      assignElement<int32_t>(D0, i, 0);
    }
  }
  W0.setStatus(true);
}

// ---- adc_s1_flag_p -------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_adc_s1_flag_p::Pelkor_tavrin_tavrin_v_adc_s1_flag_p(const char* label,
                                                                           Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->adcclk.registerAttrib(7);
  W0.initialize(this);
  arch->adcclk.__f4(&W0);
  arch->rst_in.__f4(&W0);
  D0 = newDriver(this, arch->adc_s1_flag);
}

Pelkor_tavrin_tavrin_v_adc_s1_flag_p::~Pelkor_tavrin_tavrin_v_adc_s1_flag_p() = default;

void Pelkor_tavrin_tavrin_v_adc_s1_flag_p::reset() {}

void Pelkor_tavrin_tavrin_v_adc_s1_flag_p::execute() {
  Pelkor_tavrin_tavrin_v& a = *arch;
  // The flag is sticky: after one adcclk edge in single_seq_state it stays '1' through later
  // states until rst_in clears it.
  if (bit(a.rst_in) == k1)
    assignBit(D0, k0);
  else if (rising(a.adcclk) && bit(a.adc_state) == single_seq_state)
    assignBit(D0, k1);
  W0.setStatus(true);
}
