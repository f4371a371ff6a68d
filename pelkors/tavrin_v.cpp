/*
 * Builds one TAVRIN model object in stages, mostly from tables that pair a pointer to member with
 * the data needed to construct it. The constructor makes the generics, constructPorts the ports,
 * and vhdlArchImplement calls constructObject for the local types and signals before it registers
 * the concurrent statements. The order matters: dr_sram takes its start values from the INIT
 * generics, signals need their types, and the processes attach themselves to signals in their
 * constructors. After that the statements work together through the signals of this object.
 */
#include "pelkors/tavrin_v.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "ieee/numeric_std.h"
#include "ieee/std_logic_1164.h"
#include "pelkors/vcomponents.h"

// Process classes and concurrent assignment bodies of the model, by area.
#include "pelkors/tavrin_concurrent.h"
#include "pelkors/tavrin_checks.h"
#include "pelkors/tavrin_reset.h"
#include "pelkors/tavrin_busy.h"
#include "pelkors/tavrin_adc_sm.h"
#include "pelkors/tavrin_conversion.h"
#include "pelkors/tavrin_status.h"
#include "pelkors/tavrin_alarm.h"
#include "pelkors/tavrin_readfile.h"
#include "pelkors/tavrin_acquisition.h"
#include "pelkors/tavrin_clock.h"
#include "pelkors/tavrin_config.h"
#include "pelkors/tavrin_drport.h"
#include "pelkors/tavrin_sequencer.h"

using T = Pelkor_tavrin_tavrin_v;

namespace {

// The architecture's line table: the library units carry no source positions.
const Zelk::LineNumberTable kLineTable{nullptr, nullptr};

// Defaults of the INIT generics, BIT_VECTOR(0 to 15): one byte per bit, index 0 first.
constexpr unsigned char kInitZero[16] = {};
// Index 4 counts from the left, so it is bit 15 - 4 = 11, and 2 to the power 11 is 0800h. The
// elements not listed are zero-filled, which is '0' for BIT. This does not carry over to
// std_ulogic, where code 0 is 'U'.
constexpr unsigned char kInit0800[16] = {0, 0, 0, 0, 1};  // X"0800": only index 4 (bit 11) is '1'

// The generic is named by pointer to member, so one constant table serves all objects. init must
// point to 16 bytes, because the constructor gives each of these generics the bounds 0 to 15.
struct GenericRow {
  Zelk__s4 T::*generic;
  const char* name;
  const unsigned char* init;
};

// INIT_40 to INIT_57 in declaration order; row k of dr_sram (register 40h + k) starts as the
// k-th of them.
constexpr GenericRow kGenerics[24] = {
    {&T::INIT_40, "init_40", kInitZero},
    {&T::INIT_41, "init_41", kInitZero},
    {&T::INIT_42, "init_42", kInit0800},
    {&T::INIT_43, "init_43", kInitZero},
    {&T::INIT_44, "init_44", kInitZero},
    {&T::INIT_45, "init_45", kInitZero},
    {&T::INIT_46, "init_46", kInitZero},
    {&T::INIT_47, "init_47", kInitZero},
    {&T::INIT_48, "init_48", kInitZero},
    {&T::INIT_49, "init_49", kInitZero},
    {&T::INIT_4A, "init_4a", kInitZero},
    {&T::INIT_4B, "init_4b", kInitZero},
    {&T::INIT_4C, "init_4c", kInitZero},
    {&T::INIT_4D, "init_4d", kInitZero},
    {&T::INIT_4E, "init_4e", kInitZero},
    {&T::INIT_4F, "init_4f", kInitZero},
    {&T::INIT_50, "init_50", kInitZero},
    {&T::INIT_51, "init_51", kInitZero},
    {&T::INIT_52, "init_52", kInitZero},
    {&T::INIT_53, "init_53", kInitZero},
    {&T::INIT_54, "init_54", kInitZero},
    {&T::INIT_55, "init_55", kInitZero},
    {&T::INIT_56, "init_56", kInitZero},
    {&T::INIT_57, "init_57", kInitZero},
};

// left also selects the type. A vector of one element would have left = 0, which is why a scalar
// is marked with -1.
struct PortRow {
  Zelk__s1 T::*port;
  const char* name;
  int32_t kind;  // Zelk::ZelkSigType: 2 out, 1 in
  int32_t left;  // std_logic_vector(left downto 0); -1 for std_ulogic
};

// Outputs come first, then inputs, each group in alphabetical order, and constructPorts builds
// them in this order.
constexpr PortRow kPorts[23] = {
    {&T::ALM, "alm", Zelk::PortOut, 2},
    {&T::BUSY, "busy", Zelk::PortOut, -1},
    {&T::CHANNEL, "channel", Zelk::PortOut, 4},
    {&T::DO, "do", Zelk::PortOut, 15},
    {&T::DRDY, "drdy", Zelk::PortOut, -1},
    {&T::EOC, "eoc", Zelk::PortOut, -1},
    {&T::EOS, "eos", Zelk::PortOut, -1},
    {&T::JTAGBUSY, "jtagbusy", Zelk::PortOut, -1},
    {&T::JTAGLOCKED, "jtaglocked", Zelk::PortOut, -1},
    {&T::JTAGMODIFIED, "jtagmodified", Zelk::PortOut, -1},
    {&T::OT, "ot", Zelk::PortOut, -1},
    {&T::CONVST, "convst", Zelk::PortIn, -1},
    {&T::CONVSTCLK, "convstclk", Zelk::PortIn, -1},
    {&T::DADDR, "daddr", Zelk::PortIn, 6},
    {&T::DCLK, "dclk", Zelk::PortIn, -1},
    {&T::DEN, "den", Zelk::PortIn, -1},
    {&T::DI, "di", Zelk::PortIn, 15},
    {&T::DWE, "dwe", Zelk::PortIn, -1},
    {&T::RESET, "reset", Zelk::PortIn, -1},
    {&T::VAUXN, "vauxn", Zelk::PortIn, 15},
    {&T::VAUXP, "vauxp", Zelk::PortIn, 15},
    {&T::VN, "vn", Zelk::PortIn, -1},
    {&T::VP, "vp", Zelk::PortIn, -1},
};

// The longest vector literal among the initial values.
constexpr int32_t kMaxLiteral = 32;

// Position of a std_ulogic literal character.
constexpr unsigned char logicCode(char c) {
  // The order is that of the std_ulogic literals in IEEE 1164, so the position found is the code
  // stored for an element: 'U' is 0, 'X' is 1, '0' is 2 and '1' is 3.
  constexpr char literals[] = "UX01ZWLH-";
  for (unsigned char i = 0; i < 9; ++i)
    if (literals[i] == c) return i;
  // A character outside the nine literals ends up as the code of 'U'. The compile-time check in
  // constructObject looks at the length of a literal and not at its characters, so a mistyped one
  // is not reported.
  return 0;
}

}  // namespace

// How a signal is typed and what it starts with.
struct Pelkor_tavrin_tavrin_v::SignalRow {
  // The kind selects the branch in buildSignal. Ulogic to State are finished inside their case;
  // AnalogData and the kinds after it only pick a type there and share the code below the switch.
  // A new kind needs a case of its own, since without one aggregateType would still be null when
  // it is used.
  enum Kind : uint8_t {
    Ulogic,      // std_ulogic; init: one literal character, or null for 'U'
    Logic,       // std_logic of std_logic_1164; init as for Ulogic
    Vector,      // std_logic_vector(left downto right); init: the literal, or null for all 'U'
    Unsigned,    // UNSIGNED(left downto right) of NUMERIC_STD; init: the literal
    Integer,     // INTEGER; number: the initial value
    Real,        // REAL; number: the initial value
    State,       // adc_statetype; number: the position, -1 for the type's default
    AnalogData,  // ANALOG_DATA, every element 0.0
    AccArray,    // ACC_ARRAY, every element 0
    IntArray,    // int_array, every element 0
    SeqArray,    // seq_array, every element 0
    DataReg,     // DR_data_reg: rows 0 to 35 all '0', rows 36 to 39 all '1', rows 40 to 63 all '0'
  };
  // A pointer to member needs no object, which lets the whole signal table be a compile-time
  // constant.
  Zelk__s1 T::*signal;
  const char* name;
  Kind kind;
  // Read for Vector and Unsigned only; the other rows carry 0, 0. right is not 0 in every vector:
  // conv_acc_vec runs from 20 down to 1.
  int32_t left, right;
  // Null asks for the default of the type. For vectors the literal must have exactly left - right
  // + 1 characters.
  const char* init;
  // Read for Integer, Real and State. Being an integer, it can give a REAL signal only a whole
  // number as its start value.
  int32_t number;
};

// The object returned has its generics only; the ports come with constructPorts, the signals and
// processes with vhdlArchImplement.
Pelkor_tavrin_tavrin_v* createPelkor_tavrin_tavrin_v(const char* name) {
  // ZelkDeclaration's operator new; a throwing constructor frees the memory through
  // ZelkDeclaration::operator delete before the exception continues.
  return new Pelkor_tavrin_tavrin_v(name);
}

// Creates the generics with their defaults and then adds them to the object. Nothing here reads
// their values: that is left to constructObject, which turns INIT_40 to INIT_57 into the start
// contents of dr_sram.
Pelkor_tavrin_tavrin_v::Pelkor_tavrin_tavrin_v(const char* name)
    : Zelk__s6(false, name, "TAVRIN", "TAVRIN_V", &kLineTable, Zelk::ArchitectureBlock, 0) {
  // Each row gets the storage for one set of bounds now. The bounds are filled and value is set
  // when constructObject converts the matching INIT generic.
  for (InitRow& row : dr_sram_init) {
    row.bounds = ZelkMemPool::getZelkConstraints(1);
    row.value = nullptr;
  }
  // The generics are members of this object, so placement new builds each in its own place and
  // there is nothing to delete separately.
  for (const GenericRow& g : kGenerics)
    new (&(this->*g.generic)) Zelk__s4(g.name, ZelkStandardPkg::Bit_vector, MKConstr(0, 15, Zelk::Ascending), g.init,
                                       false);
  // The bounds 1 to 10 are the length of "design.txt" and have to change with the default name.
  new (&SIM_MONITOR_FILE)
      Zelk__s4("sim_monitor_file", ZelkStandardPkg::String, MKConstr(1, 10, Zelk::Ascending), "design.txt", false);
  // The generics are added in a second pass, when all of them have been built, from INIT_40 to
  // INIT_57 and with the file name last.
  for (const GenericRow& g : kGenerics) addVar(&(this->*g.generic));
  addVar(&SIM_MONITOR_FILE);
}

Pelkor_tavrin_tavrin_v::~Pelkor_tavrin_tavrin_v() = default;

void Pelkor_tavrin_tavrin_v::reset() {}

// The model instantiates no component.
void Pelkor_tavrin_tavrin_v::architectureInstantiate(ZelkConfigDecl*) {}

// A row with left = -1 becomes a std_ulogic port and any other a std_logic_vector(left downto 0):
// DADDR with left = 6 has 7 elements. The ports must exist before vhdlArchImplement, whose first
// statements name them as targets and sensitivity items.
void Pelkor_tavrin_tavrin_v::constructPorts() {
  for (const PortRow& p : kPorts) {
    Zelk__s1& port = this->*p.port;
    if (p.left < 0)
      port.initialize(p.name, ZelkStdLogic::Std_ulogic, this, p.kind, nullptr);
    else
      port.initialize(p.name, &IeeeStd_logic_1164->std_logic_vector, MKConstr(p.left, 0, Zelk::Descending), this,
                      p.kind, nullptr);
    // No start value is given to initialize, so the port takes the default of its type, which is
    // 'U' for each std_ulogic element.
    port.setDefaultValue(nullptr);
  }
  // Set after the loop, when the last port has been built.
  setInterfaceConstructed();
}

// Skips the leading colon and reads the digits after it: ":171153" gives 171153. A name such as
// ":busy_out_p" has no digits there and gives 0. The label must hold at least its first character,
// because reading starts behind it.
int32_t Pelkor_tavrin_tavrin_v::lineOf(const char* label) { return int32_t(std::strtol(label + 1, nullptr, 10)); }

// Creates the local types and all internal signals. dr_sram and the first table row come before
// the types, the other rows after them, because some rows refer to adc_statetype or to one of the
// array types. Moving a row to index 0 is therefore possible only if it needs none of these types.
void Pelkor_tavrin_tavrin_v::constructObject() {
  using enum SignalRow::Kind;
  // The signals after dr_sram, in declaration order.
  static constexpr SignalRow kSignals[] = {
    {&T::ot_sf_limit_low_reg, "ot_sf_limit_low_reg", Unsigned, 15, 0, "1010111001000000", 0},  // AE40h
    {&T::ot_limit_reg, "ot_limit_reg", Unsigned, 15, 0, "1100011110000000", 0},  // C780h
    {&T::adc_state, "adc_state", State, 0, 0, nullptr, 2},  // conv_state
    {&T::next_state, "next_state", State, 0, 0, nullptr, -1},  // init_state
    {&T::cfg_reg0, "cfg_reg0", Vector, 15, 0, "0000000000000000", 0},
    {&T::cfg_reg0_adc, "cfg_reg0_adc", Vector, 15, 0, "0000000000000000", 0},
    {&T::cfg_reg0_seq, "cfg_reg0_seq", Vector, 15, 0, "0000000000000000", 0},
    {&T::cfg_reg1, "cfg_reg1", Vector, 15, 0, "0000000000000000", 0},
    {&T::cfg_reg1_init, "cfg_reg1_init", Vector, 15, 0, "0000000000000000", 0},
    {&T::cfg_reg2, "cfg_reg2", Vector, 15, 0, "0000000000000000", 0},
    {&T::seq1_0, "seq1_0", Vector, 1, 0, "00", 0},
    {&T::curr_seq1_0, "curr_seq1_0", Vector, 1, 0, "00", 0},
    {&T::curr_seq1_0_lat, "curr_seq1_0_lat", Vector, 1, 0, "00", 0},
    {&T::busy_r, "busy_r", Ulogic, 0, 0, "0", 0},
    {&T::busy_r_rst, "busy_r_rst", Ulogic, 0, 0, "0", 0},
    {&T::busy_rst, "busy_rst", Ulogic, 0, 0, "0", 0},
    {&T::busy_conv, "busy_conv", Ulogic, 0, 0, "0", 0},
    {&T::busy_out_tmp, "busy_out_tmp", Ulogic, 0, 0, "0", 0},
    {&T::busy_out_dly, "busy_out_dly", Ulogic, 0, 0, "0", 0},
    {&T::busy_out_sync, "busy_out_sync", Ulogic, 0, 0, "0", 0},
    {&T::busy_out_low_edge, "busy_out_low_edge", Ulogic, 0, 0, "0", 0},
    {&T::shorten_acq, "shorten_acq", Integer, 0, 0, nullptr, 1},
    {&T::busy_seq_rst, "busy_seq_rst", Ulogic, 0, 0, "0", 0},
    {&T::busy_sync1, "busy_sync1", Ulogic, 0, 0, "0", 0},
    {&T::busy_sync2, "busy_sync2", Ulogic, 0, 0, "0", 0},
    {&T::busy_sync_fall, "busy_sync_fall", Ulogic, 0, 0, "0", 0},
    {&T::busy_sync_rise, "busy_sync_rise", Ulogic, 0, 0, "0", 0},
    {&T::cal_chan_update, "cal_chan_update", Ulogic, 0, 0, "0", 0},
    {&T::first_cal_chan, "first_cal_chan", Ulogic, 0, 0, "0", 0},
    {&T::seq_reset_flag, "seq_reset_flag", Ulogic, 0, 0, "0", 0},
    {&T::seq_reset_flag_dly, "seq_reset_flag_dly", Ulogic, 0, 0, "0", 0},
    {&T::seq_reset_dly, "seq_reset_dly", Ulogic, 0, 0, "0", 0},
    {&T::seq_reset_busy_out, "seq_reset_busy_out", Ulogic, 0, 0, "0", 0},
    {&T::rst_in_not_seq, "rst_in_not_seq", Ulogic, 0, 0, "0", 0},
    {&T::rst_in_out, "rst_in_out", Ulogic, 0, 0, "0", 0},
    {&T::rst_lock_early, "rst_lock_early", Ulogic, 0, 0, "0", 0},
    {&T::conv_count, "conv_count", Integer, 0, 0, nullptr, 0},
    {&T::acq_count, "acq_count", Integer, 0, 0, nullptr, 1},
    {&T::do_out_rdtmp, "do_out_rdtmp", Vector, 15, 0, nullptr, 0},
    {&T::rst_in1, "rst_in1", Ulogic, 0, 0, "0", 0},
    {&T::rst_in2, "rst_in2", Ulogic, 0, 0, "0", 0},
    {&T::int_rst, "int_rst", Ulogic, 0, 0, "1", 0},
    {&T::rst_input_t, "rst_input_t", Ulogic, 0, 0, "0", 0},
    {&T::rst_in, "rst_in", Ulogic, 0, 0, "0", 0},
    {&T::ot_en, "ot_en", Logic, 0, 0, "1", 0},
    {&T::curr_clkdiv_sel, "curr_clkdiv_sel", Vector, 7, 0, "00000000", 0},
    {&T::curr_clkdiv_sel_int, "curr_clkdiv_sel_int", Integer, 0, 0, nullptr, 0},
    {&T::adcclk, "adcclk", Ulogic, 0, 0, "0", 0},
    {&T::adcclk_div1, "adcclk_div1", Ulogic, 0, 0, "0", 0},
    {&T::sysclk, "sysclk", Ulogic, 0, 0, "0", 0},
    {&T::curr_adc_resl, "curr_adc_resl", Vector, 2, 0, "010", 0},
    {&T::nx_seq, "nx_seq", Vector, 15, 0, "0000000000000000", 0},
    {&T::curr_seq, "curr_seq", Vector, 15, 0, "0000000000000000", 0},
    {&T::acq_cnt, "acq_cnt", Integer, 0, 0, nullptr, 0},
    {&T::acq_chan, "acq_chan", Vector, 4, 0, "00000", 0},
    {&T::acq_chan_index, "acq_chan_index", Integer, 0, 0, nullptr, 0},
    {&T::acq_chan_lat, "acq_chan_lat", Vector, 4, 0, "00000", 0},
    {&T::curr_chan, "curr_chan", Vector, 4, 0, "00000", 0},
    {&T::curr_chan_dly, "curr_chan_dly", Vector, 4, 0, "00000", 0},
    {&T::curr_chan_lat, "curr_chan_lat", Vector, 4, 0, "00000", 0},
    {&T::curr_avg_set, "curr_avg_set", Vector, 1, 0, "00", 0},
    {&T::acq_avg, "acq_avg", Vector, 1, 0, "00", 0},
    {&T::curr_e_c, "curr_e_c", Logic, 0, 0, "0", 0},
    {&T::acq_e_c, "acq_e_c", Logic, 0, 0, "0", 0},
    {&T::acq_b_u, "acq_b_u", Logic, 0, 0, "0", 0},
    {&T::curr_b_u, "curr_b_u", Logic, 0, 0, "0", 0},
    {&T::acq_acqsel, "acq_acqsel", Logic, 0, 0, "0", 0},
    {&T::curr_acq, "curr_acq", Logic, 0, 0, "0", 0},
    {&T::seq_cnt, "seq_cnt", Integer, 0, 0, nullptr, 0},
    {&T::busy_rst_cnt, "busy_rst_cnt", Integer, 0, 0, nullptr, 0},
    {&T::adc_s1_flag, "adc_s1_flag", Ulogic, 0, 0, "0", 0},
    {&T::adc_convst, "adc_convst", Ulogic, 0, 0, "0", 0},
    {&T::conv_start, "conv_start", Ulogic, 0, 0, "0", 0},
    {&T::conv_end, "conv_end", Ulogic, 0, 0, "0", 0},
    {&T::eos_en, "eos_en", Ulogic, 0, 0, "0", 0},
    {&T::eos_tmp_en, "eos_tmp_en", Ulogic, 0, 0, "0", 0},
    {&T::seq_cnt_en, "seq_cnt_en", Ulogic, 0, 0, "0", 0},
    {&T::eoc_en, "eoc_en", Ulogic, 0, 0, "0", 0},
    {&T::eoc_en_delay, "eoc_en_delay", Ulogic, 0, 0, "0", 0},
    {&T::eoc_out_tmp, "eoc_out_tmp", Ulogic, 0, 0, "0", 0},
    {&T::eos_out_tmp, "eos_out_tmp", Ulogic, 0, 0, "0", 0},
    {&T::eoc_out_tmp1, "eoc_out_tmp1", Ulogic, 0, 0, "0", 0},
    {&T::eos_out_tmp1, "eos_out_tmp1", Ulogic, 0, 0, "0", 0},
    {&T::eoc_up_data, "eoc_up_data", Ulogic, 0, 0, "0", 0},
    {&T::eoc_up_alarm, "eoc_up_alarm", Ulogic, 0, 0, "0", 0},
    {&T::conv_time, "conv_time", Integer, 0, 0, nullptr, 17},
    {&T::conv_time_cal_1, "conv_time_cal_1", Integer, 0, 0, nullptr, 69},
    {&T::conv_time_cal, "conv_time_cal", Integer, 0, 0, nullptr, 69},
    {&T::conv_result, "conv_result", Vector, 15, 0, "0000000000000000", 0},
    {&T::conv_result_reg, "conv_result_reg", Vector, 15, 0, "0000000000000000", 0},
    {&T::data_written, "data_written", Vector, 15, 0, "0000000000000000", 0},
    {&T::conv_result_int, "conv_result_int", Integer, 0, 0, nullptr, 0},
    {&T::conv_result_int_resl, "conv_result_int_resl", Integer, 0, 0, nullptr, 0},
    {&T::analog_in_uni, "analog_in_uni", AnalogData, 0, 0, nullptr, 0},
    {&T::analog_in_diff, "analog_in_diff", AnalogData, 0, 0, nullptr, 0},
    {&T::analog_in, "analog_in", AnalogData, 0, 0, nullptr, 0},
    {&T::analog_in_comm, "analog_in_comm", AnalogData, 0, 0, nullptr, 0},
    {&T::chan_val_tmp, "chan_val_tmp", AnalogData, 0, 0, nullptr, 0},
    {&T::chan_valn_tmp, "chan_valn_tmp", AnalogData, 0, 0, nullptr, 0},
    {&T::data_reg, "data_reg", DataReg, 0, 0, nullptr, 0},
    {&T::tmp_data_reg_out, "tmp_data_reg_out", Vector, 15, 0, "0000000000000000", 0},
    {&T::tmp_dr_sram_out, "tmp_dr_sram_out", Vector, 15, 0, "0000000000000000", 0},
    {&T::seq_chan_reg1, "seq_chan_reg1", Vector, 15, 0, "0000000000000000", 0},
    {&T::seq_chan_reg2, "seq_chan_reg2", Vector, 15, 0, "0000000000000000", 0},
    {&T::seq_acq_reg1, "seq_acq_reg1", Vector, 15, 0, "0000000000000000", 0},
    {&T::seq_acq_reg2, "seq_acq_reg2", Vector, 15, 0, "0000000000000000", 0},
    {&T::seq_avg_reg1, "seq_avg_reg1", Vector, 15, 0, "0000000000000000", 0},
    {&T::seq_avg_reg2, "seq_avg_reg2", Vector, 15, 0, "0000000000000000", 0},
    {&T::seq_du_reg1, "seq_du_reg1", Vector, 15, 0, "0000000000000000", 0},
    {&T::seq_du_reg2, "seq_du_reg2", Vector, 15, 0, "0000000000000000", 0},
    {&T::seq_count, "seq_count", Integer, 0, 0, nullptr, 1},
    {&T::seq_count_en, "seq_count_en", Ulogic, 0, 0, "0", 0},
    {&T::conv_acc, "conv_acc", AccArray, 0, 0, nullptr, 0},
    {&T::conv_avg_count, "conv_avg_count", AccArray, 0, 0, nullptr, 0},
    {&T::conv_acc_vec, "conv_acc_vec", Vector, 20, 1, nullptr, 0},
    {&T::conv_acc_result, "conv_acc_result", Vector, 15, 0, nullptr, 0},
    {&T::seq_status_avg, "seq_status_avg", Integer, 0, 0, nullptr, 0},
    {&T::curr_chan_index, "curr_chan_index", Integer, 0, 0, nullptr, 0},
    {&T::curr_chan_index_lat, "curr_chan_index_lat", Integer, 0, 0, nullptr, 0},
    {&T::conv_avg_cnt, "conv_avg_cnt", IntArray, 0, 0, nullptr, 0},
    {&T::analog_mux_in, "analog_mux_in", Real, 0, 0, nullptr, 0},
    {&T::adc_temp_result, "adc_temp_result", Real, 0, 0, nullptr, 0},
    {&T::adc_intpwr_result, "adc_intpwr_result", Real, 0, 0, nullptr, 0},
    {&T::adc_ext_result, "adc_ext_result", Real, 0, 0, nullptr, 0},
    {&T::seq_reset, "seq_reset", Ulogic, 0, 0, "0", 0},
    {&T::seq_en, "seq_en", Ulogic, 0, 0, "0", 0},
    {&T::seq_en_drp, "seq_en_drp", Ulogic, 0, 0, "0", 0},
    {&T::seq_en_init, "seq_en_init", Ulogic, 0, 0, "0", 0},
    {&T::seq_en_dly, "seq_en_dly", Ulogic, 0, 0, "0", 0},
    {&T::seq_num, "seq_num", Integer, 0, 0, nullptr, 0},
    {&T::seq_mem, "seq_mem", SeqArray, 0, 0, nullptr, 0},
    {&T::adc_seq_reset, "adc_seq_reset", Ulogic, 0, 0, "0", 0},
    {&T::adc_seq_en, "adc_seq_en", Ulogic, 0, 0, "0", 0},
    {&T::adc_seq_reset_dly, "adc_seq_reset_dly", Ulogic, 0, 0, "0", 0},
    {&T::adc_seq_en_dly, "adc_seq_en_dly", Ulogic, 0, 0, "0", 0},
    {&T::adc_seq_reset_hold, "adc_seq_reset_hold", Ulogic, 0, 0, "0", 0},
    {&T::adc_seq_en_hold, "adc_seq_en_hold", Ulogic, 0, 0, "0", 0},
    {&T::rst_lock, "rst_lock", Ulogic, 0, 0, "1", 0},
    {&T::sim_file_flag, "sim_file_flag", Ulogic, 0, 0, "0", 0},
    {&T::gsr_in, "gsr_in", Ulogic, 0, 0, "0", 0},
    {&T::convstclk_in, "convstclk_in", Ulogic, 0, 0, "0", 0},
    {&T::convst_raw_in, "convst_raw_in", Ulogic, 0, 0, "0", 0},
    {&T::convst_in, "convst_in", Ulogic, 0, 0, "0", 0},
    {&T::dclk_in, "dclk_in", Ulogic, 0, 0, "0", 0},
    {&T::den_in, "den_in", Ulogic, 0, 0, "0", 0},
    {&T::rst_input, "rst_input", Ulogic, 0, 0, "0", 0},
    {&T::dwe_in, "dwe_in", Ulogic, 0, 0, "0", 0},
    {&T::di_in, "di_in", Vector, 15, 0, "0000000000000000", 0},
    {&T::daddr_in, "daddr_in", Vector, 6, 0, "0000000", 0},
    {&T::daddr_in_lat, "daddr_in_lat", Vector, 6, 0, "0000000", 0},
    {&T::daddr_in_lat_int, "daddr_in_lat_int", Integer, 0, 0, nullptr, 0},
    {&T::drdy_out_tmp1, "drdy_out_tmp1", Ulogic, 0, 0, "0", 0},
    {&T::drdy_out_tmp2, "drdy_out_tmp2", Ulogic, 0, 0, "0", 0},
    {&T::drdy_out_tmp3, "drdy_out_tmp3", Ulogic, 0, 0, "0", 0},
    {&T::drp_update, "drp_update", Ulogic, 0, 0, "0", 0},
    {&T::alarm_en, "alarm_en", Vector, 2, 0, "111", 0},
    {&T::alarm_update, "alarm_update", Ulogic, 0, 0, "0", 0},
    {&T::adcclk_tmp, "adcclk_tmp", Ulogic, 0, 0, "0", 0},
    {&T::ot_out_reg, "ot_out_reg", Ulogic, 0, 0, "0", 0},
    {&T::alarm_out_reg, "alarm_out_reg", Vector, 2, 0, "000", 0},
    {&T::conv_end_reg_read, "conv_end_reg_read", Vector, 3, 0, "0000", 0},
    {&T::busy_reg_read, "busy_reg_read", Ulogic, 0, 0, "0", 0},
    {&T::single_chan_conv_end, "single_chan_conv_end", Ulogic, 0, 0, "0", 0},
    {&T::first_acq, "first_acq", Ulogic, 0, 0, "1", 0},
    {&T::conv_start_cont, "conv_start_cont", Ulogic, 0, 0, "0", 0},
    {&T::conv_start_sel, "conv_start_sel", Ulogic, 0, 0, "0", 0},
    {&T::reset_conv_start, "reset_conv_start", Ulogic, 0, 0, "0", 0},
    {&T::reset_conv_start_tmp, "reset_conv_start_tmp", Ulogic, 0, 0, "0", 0},
    {&T::busy_r_rst_done, "busy_r_rst_done", Ulogic, 0, 0, "0", 0},
    {&T::op_count, "op_count", Integer, 0, 0, nullptr, 15},
    {&T::di_ipd, "di_ipd", Vector, 15, 0, nullptr, 0},
    {&T::daddr_ipd, "daddr_ipd", Vector, 6, 0, nullptr, 0},
    {&T::den_ipd, "den_ipd", Ulogic, 0, 0, nullptr, 0},
    {&T::dwe_ipd, "dwe_ipd", Ulogic, 0, 0, nullptr, 0},
    {&T::dclk_ipd, "dclk_ipd", Ulogic, 0, 0, nullptr, 0},
    {&T::convstclk_ipd, "convstclk_ipd", Ulogic, 0, 0, nullptr, 0},
    {&T::reset_ipd, "reset_ipd", Ulogic, 0, 0, nullptr, 0},
    {&T::convst_ipd, "convst_ipd", Ulogic, 0, 0, nullptr, 0},
    {&T::do_out, "do_out", Vector, 15, 0, "0000000000000000", 0},
    {&T::drdy_out, "drdy_out", Ulogic, 0, 0, "0", 0},
    {&T::ot_out, "ot_out", Ulogic, 0, 0, "0", 0},
    {&T::alarm_out, "alarm_out", Vector, 2, 0, "000", 0},
    {&T::channel_out, "channel_out", Vector, 4, 0, "00000", 0},
    {&T::eoc_out, "eoc_out", Ulogic, 0, 0, "0", 0},
    {&T::eos_out, "eos_out", Ulogic, 0, 0, "0", 0},
    {&T::busy_out, "busy_out", Ulogic, 0, 0, "0", 0},
    {&T::di_dly, "di_dly", Vector, 15, 0, nullptr, 0},
    {&T::daddr_dly, "daddr_dly", Vector, 6, 0, nullptr, 0},
    {&T::den_dly, "den_dly", Ulogic, 0, 0, nullptr, 0},
    {&T::dwe_dly, "dwe_dly", Ulogic, 0, 0, nullptr, 0},
    {&T::dclk_dly, "dclk_dly", Ulogic, 0, 0, nullptr, 0},
    {&T::convstclk_dly, "convstclk_dly", Ulogic, 0, 0, nullptr, 0},
    {&T::reset_dly, "reset_dly", Ulogic, 0, 0, nullptr, 0},
    {&T::convst_dly, "convst_dly", Ulogic, 0, 0, nullptr, 0},
  };
  // Catches a row lost or added by mistake; the number has to be changed together with the table.
  // A row that names the wrong member still passes.
  static_assert(std::size(kSignals) == 194);
  // Every literal gives each element of its vector a value.
  static_assert([] {
    // Compares each vector literal with its bounds: alarm_en(2 downto 0) needs the three
    // characters of "111". The limit kMaxLiteral protects the fixed array into which buildSignal
    // decodes the literal. Rows without a literal are passed over, since they take the default of
    // their type.
    for (const SignalRow& row : kSignals)
      if ((row.kind == Vector || row.kind == Unsigned) && row.init &&
          (std::char_traits<char>::length(row.init) != std::size_t(row.left - row.right + 1) ||
           row.left - row.right + 1 > kMaxLiteral))
        return false;
    return true;
  }());

  Ieee_std_logic_1164& P = *IeeeStd_logic_1164;

  // REG_FILE, over an unnamed subtype std_logic_vector(15 downto 0).
  new (&REG_FILERow) ZelkArrayType("", "", &P.std_logic_vector, 15, 0, Zelk::Descending);
  // This type has an index type but no bounds; the range 64 to 87 is given with dr_sram itself.
  // The row type must be built first because the array type refers to it.
  new (&REG_FILE) ZelkArrayType("REG_FILE", "", &REG_FILERow, ZelkStandardPkg::Integer);

  // dr_sram : REG_FILE(64 to 87): row 64 + k := To_StdLogicVector(INIT_40 + k).
  dr_sram.initialize("dr_sram", &REG_FILE, MKConstr(64, 87, Zelk::Ascending), this, Zelk::Internal, nullptr);
  // Row k is register 40h + k and takes bytes 16k to 16k + 15 of the signal. For k = 2, INIT_42
  // fills register 42h at bytes 32 to 47, which is the range cfg_reg2 listens to in
  // vhdlArchImplement. The count of 24 must agree with kGenerics and with the bounds 64 to 87.
  for (int32_t k = 0; k < 24; ++k) {
    const Zelk__s4& init = this->*kGenerics[k].generic;
    InitRow& row = dr_sram_init[k];
    // The conversion is needed because the two types number their literals differently: BIT has
    // '0' = 0 and '1' = 1, std_logic has them at 2 and 3. A plain copy of the bytes would turn '0'
    // into 'U' and '1' into 'X'. The call also fills row.bounds, from which the next line takes
    // the length.
    row.value = P.G4g(row.bounds, init.value(), init.constraints());
    ZELKMEMARRAYCPY(dr_sram.value() + 16 * k, 16, row.value, row.bounds->length());
  }
  // The flag is set wherever the start value is written straight into value(), here and in the
  // aggregate part of buildSignal. Signals that start from a literal or from the type's default go
  // without it.
  dr_sram.setDefaultExprFlag(true);

  // This row stands ahead of the types in declaration order and can be built now, since UNSIGNED
  // comes from a library package.
  buildSignal(kSignals[0]);  // ot_sf_limit_low_reg

  // The position of a name in this list is its stored code: init_state is 0 and conv_state is 2.
  // The table gives adc_state its start value as the number 2, so a change of order here must be
  // carried over to that row.
  new (&adc_statetype)
      ZelkEnumType("adc_statetype", "", "init_state acq_state conv_state adc_pre_end end_state single_seq_state");
  // The array types from here on come in pairs: a base without index bounds, then the bounded type
  // made from it. Each base has to be complete before the type that points to it.
  new (&ANALOG_DATABase) ZelkArrayType("ANALOG_DATABase", "", ZelkStandardPkg::Real, ZelkStandardPkg::Integer);
  new (&ANALOG_DATA) ZelkArrayType("ANALOG_DATA", "", &ANALOG_DATABase, 0, 31, Zelk::Ascending);
  new (&DR_data_regRow) ZelkArrayType("", "", &P.std_logic_vector, 15, 0, Zelk::Descending);
  new (&DR_data_regBase) ZelkArrayType("DR_data_regBase", "", &DR_data_regRow, ZelkStandardPkg::Integer);
  // 64 registers of 16 elements at one byte each make 1024 bytes. buildSignal fills the start
  // value and the status process computes its offsets with this layout, so new bounds would have
  // to be followed in both.
  new (&DR_data_reg) ZelkArrayType("DR_data_reg", "", &DR_data_regBase, 0, 63, Zelk::Ascending);
  new (&ACC_ARRAYBase) ZelkArrayType("ACC_ARRAYBase", "", ZelkStandardPkg::Integer, ZelkStandardPkg::Integer);
  new (&ACC_ARRAY) ZelkArrayType("ACC_ARRAY", "", &ACC_ARRAYBase, 0, 31, Zelk::Ascending);
  new (&int_arrayBase) ZelkArrayType("int_arrayBase", "", ZelkStandardPkg::Integer, ZelkStandardPkg::Integer);
  new (&int_array) ZelkArrayType("int_array", "", &int_arrayBase, 0, 31, Zelk::Ascending);
  new (&seq_arrayBase) ZelkArrayType("seq_arrayBase", "", ZelkStandardPkg::Integer, ZelkStandardPkg::Integer);
  // The only descending array among these types: it has 33 elements, and index 32 is the first one
  // in storage.
  new (&seq_array) ZelkArrayType("seq_array", "", &seq_arrayBase, 32, 0, Zelk::Descending);

  // Starts at 1 because row 0 has already been built above; building it twice would construct the
  // same signal again.
  for (std::size_t i = 1; i < std::size(kSignals); ++i) buildSignal(kSignals[i]);
}

// A start value is set in one of three ways: passed to initialize, taken from the type by
// setDefaultValue after a null value, or copied into value() afterwards for the arrays. The types
// a row refers to must exist when this is called.
void Pelkor_tavrin_tavrin_v::buildSignal(const SignalRow& row) {
  using enum SignalRow::Kind;
  Zelk__s1& s = this->*row.signal;
  // Stays null for the kinds that return inside the switch; the code below it runs only for kinds
  // that have set it.
  ZelkType* aggregateType = nullptr;
  switch (row.kind) {
    case Ulogic:
    case Logic: {
      // std_logic is the resolved form of std_ulogic and uses the same nine codes, so both kinds
      // can share the handling of the start value.
      ZelkType* type = row.kind == Ulogic ? ZelkStdLogic::Std_ulogic : &IeeeStd_logic_1164->std_logic;
      if (row.init) {
        // Only the first character of init counts: "1" is stored as code 3.
        s.initialize(row.name, type, this, Zelk::Internal, ZelkSA::charToMem(logicCode(row.init[0])));
      } else {
        s.initialize(row.name, type, this, Zelk::Internal, nullptr);
        s.setDefaultValue(nullptr);
      }
      return;
    }
    case Vector:
    case Unsigned: {
      ZelkType* type = row.kind == Vector ? static_cast<ZelkType*>(&IeeeStd_logic_1164->std_logic_vector)
                                          : static_cast<ZelkType*>(&IeeeNumeric_std->UNSIGNED);
      // Table vectors are built as descending ones, so left must not be below right: 20 and 1 give
      // the 20 elements of conv_acc_vec.
      ZelkConstraints* bounds = MKConstr(row.left, row.right, Zelk::Descending);
      if (row.init) {
        // The literal's bytes, left element first.
        unsigned char literal[kMaxLiteral];
        int32_t n = bounds->length();
        // The first character belongs to the left bound. For curr_adc_resl(2 downto 0) the literal
        // "010" becomes the codes 2, 3, 2, with bit 2 first. n cannot exceed the array, as the
        // compile-time check on the table has compared it with kMaxLiteral.
        for (int32_t i = 0; i < n; ++i) literal[i] = logicCode(row.init[i]);
        s.initialize(row.name, type, bounds, this, Zelk::Internal, literal);
      } else {
        s.initialize(row.name, type, bounds, this, Zelk::Internal, nullptr);
        s.setDefaultValue(nullptr);
      }
      return;
    }
    case Integer:
      s.initialize(row.name, ZelkStandardPkg::Integer, this, Zelk::Internal, ZelkSA::intToMem(row.number));
      return;
    case Real:
      // The integer from the table is converted to a double before its bytes are taken; passing
      // the integer's own bytes would give another REAL value.
      s.initialize(row.name, ZelkStandardPkg::Real, this, Zelk::Internal, ZelkSA::doubleToMem(row.number));
      return;
    case State:
      // Position 0 is a valid state, so -1 marks a row without a number. adc_state starts at
      // position 2, while next_state takes the default of the type, in VHDL the leftmost literal,
      // init_state.
      if (row.number >= 0) {
        s.initialize(row.name, &adc_statetype, this, Zelk::Internal, ZelkSA::charToMem(row.number));
      } else {
        s.initialize(row.name, &adc_statetype, this, Zelk::Internal, nullptr);
        s.setDefaultValue(nullptr);
      }
      return;
    // The five composite kinds differ only in their type, so they leave the switch and are filled
    // by the common code below.
    case AnalogData: aggregateType = &ANALOG_DATA; break;
    case AccArray: aggregateType = &ACC_ARRAY; break;
    case IntArray: aggregateType = &int_array; break;
    case SeqArray: aggregateType = &seq_array; break;
    case DataReg: aggregateType = &DR_data_reg; break;
  }
  // A composite aggregate: built without a value, then the aggregate's bytes are copied in.
  s.initialize(row.name, aggregateType, this, Zelk::Internal, nullptr);
  // Zero bytes are the right start for the INTEGER and REAL arrays, since 0 and 0.0 are both
  // stored as all zero bits. For std_logic elements they would mean 'U', so data_reg is filled
  // again with proper codes.
  std::vector<unsigned char> aggregate(std::size_t(aggregateType->valueSize()), 0);  // (others => 0) / 0.0
  if (row.kind == DataReg) {
    // (0 to 35 => X"0000", 36 to 39 => X"FFFF", 40 to 63 => X"0000")
    unsigned char zeros[16], ones[16];
    // One element is one byte, so memset with the code of the literal (2 for '0', 3 for '1') fills
    // a whole register of 16 elements.
    std::memset(zeros, logicCode('0'), sizeof zeros);
    std::memset(ones, logicCode('1'), sizeof ones);
    unsigned char* p = aggregate.data();
    // Each call's result moves p to the next free byte. 36 registers take 576 bytes, the next 4
    // take 64 and the last 24 take 384, together the 1024 bytes of the type. The group of ones
    // must begin at register 36, because the status process keeps its minimum values from there on
    // and a lower first result has to replace them.
    p += ZELKMEMSETDATA(p, zeros, 16, 36);
    p += ZELKMEMSETDATA(p, ones, 16, 4);
    ZELKMEMSETDATA(p, zeros, 16, 24);
  }
  ZELKMEMARRAYCPY(s.value(), s.size(), aggregate.data(), int32_t(aggregate.size()));
  s.setDefaultExprFlag(true);
}

// Builds the signals and then registers each statement under its label. registerAssign gets the
// function to run, the target and the list of signals that wake it; registerProcess makes an
// object of a process class, which sets up its own wait and drivers.
void Pelkor_tavrin_tavrin_v::vhdlArchImplement() {
  // Must come first: the process constructors call methods of the signals and create drivers for
  // them, so the signals have to be built by then.
  constructObject();

  // The 104 concurrent statements in source order. A concurrent assignment is labelled with
  // its source line; its sensitivity items follow its target. One statement per line.
  // clang-format off
    registerAssign(":171153", &Pelkor_tavrin_tavrin_v_P1470Execute, BUSY, 'w', &busy_out, 'e');
    // In the sensitivity list 'w' is followed by a signal taken as a whole, 'r' by a signal with
    // its first and last element offset, and 'e' closes the list. A signal the function reads but
    // the list leaves out would not wake it.
    registerAssign(":171154", &Pelkor_tavrin_tavrin_v_P1473Execute, DRDY, 'w', &drdy_out, 'e');
    registerAssign(":171155", &Pelkor_tavrin_tavrin_v_P1476Execute, EOC, 'w', &eoc_out, 'e');
    registerAssign(":171156", &Pelkor_tavrin_tavrin_v_P1479Execute, EOS, 'w', &eos_out, 'e');
    registerAssign(":171157", &Pelkor_tavrin_tavrin_v_P1482Execute, OT, 'w', &ot_out, 'e');
    registerAssign(":171158", &Pelkor_tavrin_tavrin_v_P1485Execute, DO, 'w', &do_out, 'e');
    registerAssign(":171159", &Pelkor_tavrin_tavrin_v_P1488Execute, CHANNEL, 'w', &channel_out, 'e');
    registerAssign(":171160", &Pelkor_tavrin_tavrin_v_P1491Execute, ALM, 'w', &alarm_out, 'e');
    // From here to DADDR the input ports are taken over into internal signals. The status process
    // that counts DCLK, for instance, waits on dclk_in and not on the port.
    registerAssign(":171162", &Pelkor_tavrin_tavrin_v_P1493Execute, convst_raw_in, 'w', &CONVST, 'e');
    registerAssign(":171163", &Pelkor_tavrin_tavrin_v_P1495Execute, convstclk_in, 'w', &CONVSTCLK, 'e');
    registerAssign(":171164", &Pelkor_tavrin_tavrin_v_P1497Execute, dclk_in, 'w', &DCLK, 'e');
    registerAssign(":171165", &Pelkor_tavrin_tavrin_v_P1499Execute, den_in, 'w', &DEN, 'e');
    registerAssign(":171166", &Pelkor_tavrin_tavrin_v_P1501Execute, rst_input, 'w', &RESET, 'e');
    registerAssign(":171167", &Pelkor_tavrin_tavrin_v_P1503Execute, dwe_in, 'w', &DWE, 'e');
    registerAssign(":171168", &Pelkor_tavrin_tavrin_v_P1505Execute, di_in, 'w', &DI, 'e');
    registerAssign(":171169", &Pelkor_tavrin_tavrin_v_P1507Execute, daddr_in, 'w', &DADDR, 'e');
    // gsr belongs to the PelkorVcomponents package and not to this object, so its source is no
    // port of the model.
    registerAssign(":171171", &Pelkor_tavrin_tavrin_v_P1509Execute, gsr_in, 'w', &PelkorVcomponents->gsr, 'e');
    registerProcess<Pelkor_tavrin_tavrin_v_P1518>(":171172");
    // The three JTAG outputs list no signal before 'e', so no later event wakes these assignments.
    registerAssign(":171173", &Pelkor_tavrin_tavrin_v_P1520Execute, JTAGLOCKED, 'e');
    registerAssign(":171174", &Pelkor_tavrin_tavrin_v_P1522Execute, JTAGMODIFIED, 'e');
    registerAssign(":171175", &Pelkor_tavrin_tavrin_v_P1524Execute, JTAGBUSY, 'e');
    registerProcess<Pelkor_tavrin_tavrin_v_default_check>(":DEFAULT_CHECK");
    // The channel number becomes an integer index here; the data_reg process uses it to select the
    // register for a result.
    registerAssign(":171260", &Pelkor_tavrin_tavrin_v_P1749Execute, curr_chan_index, 'w', &curr_chan, 'e');
    registerAssign(":171261", &Pelkor_tavrin_tavrin_v_P1753Execute, curr_chan_index_lat, 'w', &curr_chan_lat, 'e');
    registerProcess<Pelkor_tavrin_tavrin_v_chek_comm_p>(":CHEK_COMM_P");
    registerProcess<Pelkor_tavrin_tavrin_v_busy_mkup_p>(":busy_mkup_p");
    registerProcess<Pelkor_tavrin_tavrin_v_busy_out_p>(":busy_out_p");
    registerProcess<Pelkor_tavrin_tavrin_v_busy_conv_p>(":busy_conv_p");
    registerProcess<Pelkor_tavrin_tavrin_v_busy_sync_p>(":busy_sync_p");
    registerProcess<Pelkor_tavrin_tavrin_v_P2004>(":171358");
    registerProcess<Pelkor_tavrin_tavrin_v_P2013>(":171359");
    registerProcess<Pelkor_tavrin_tavrin_v_busy_seq_rst_p>(":busy_seq_rst_p");
    registerProcess<Pelkor_tavrin_tavrin_v_chan_out_p>(":chan_out_p");
    registerProcess<Pelkor_tavrin_tavrin_v_int_rst_gen_p>(":INT_RST_GEN_P");
    registerAssign(":171411", &Pelkor_tavrin_tavrin_v_P2146Execute, rst_input_t, 'w', &rst_input, 'w', &int_rst, 'e');
    registerProcess<Pelkor_tavrin_tavrin_v_rst_de_sync_p>(":RST_DE_SYNC_P");
    // The reset is split three ways. rst_in_not_seq depends on rst_in2 alone, rst_in also on
    // seq_reset_dly, and rst_in_out also on seq_reset_busy_out. Which of them a process waits on
    // decides whether a sequencer reset reaches it: data_reg and data_written are outside its
    // reach, the EOC and EOS timing is not.
    registerAssign(":171424", &Pelkor_tavrin_tavrin_v_P2167Execute, rst_in_not_seq, 'w', &rst_in2, 'e');
    registerAssign(":171425", &Pelkor_tavrin_tavrin_v_P2172Execute, rst_in, 'w', &rst_in2, 'w', &seq_reset_dly, 'e');
    registerAssign(":171426", &Pelkor_tavrin_tavrin_v_P2177Execute, rst_in_out, 'w', &rst_in2, 'w', &seq_reset_busy_out, 'e');
    registerProcess<Pelkor_tavrin_tavrin_v_seq_reset_dly_p>(":seq_reset_dly_p");
    registerProcess<Pelkor_tavrin_tavrin_v_seq_reset_flag_p>(":seq_reset_flag_p");
    registerProcess<Pelkor_tavrin_tavrin_v_seq_reset_flag_dly_p>(":seq_reset_flag_dly_p");
    registerProcess<Pelkor_tavrin_tavrin_v_first_cal_chan_p>(":first_cal_chan_p");
    registerProcess<Pelkor_tavrin_tavrin_v_adc_sm>(":ADC_SM");
    registerProcess<Pelkor_tavrin_tavrin_v_next_state_p>(":next_state_p");
    registerProcess<Pelkor_tavrin_tavrin_v_seq_en_init_p>(":seq_en_init_p");
    registerAssign(":171534", &Pelkor_tavrin_tavrin_v_P2379Execute, seq_en, 'w', &seq_en_init, 'w', &seq_en_drp, 'e');
    registerProcess<Pelkor_tavrin_tavrin_v_drport_do_out_p>(":DRPORT_DO_OUT_P");
    registerProcess<Pelkor_tavrin_tavrin_v_P3266>(":171735");
    registerProcess<Pelkor_tavrin_tavrin_v_P3279>(":171738");
    registerProcess<Pelkor_tavrin_tavrin_v_do_out_rdtmp_p>(":do_out_rdtmp_p");
    // The offsets are bytes of dr_sram: register 40h + k lies at 16k to 16k + 15. cfg_reg0 is
    // therefore register 40h, cfg_reg1 is 41h and cfg_reg2 is 42h. Because only its own range is
    // listed, a change to another register does not wake the assignment.
    registerAssign(":171769", &Pelkor_tavrin_tavrin_v_P3342Execute, cfg_reg0, 'r', &dr_sram, 0, 15, 'e');
    registerAssign(":171770", &Pelkor_tavrin_tavrin_v_P3346Execute, cfg_reg1, 'r', &dr_sram, 16, 31, 'e');
    registerAssign(":171771", &Pelkor_tavrin_tavrin_v_P3350Execute, cfg_reg2, 'r', &dr_sram, 32, 47, 'e');
    // Offset 128 is 16 * 8, hence register 48h. The eight sequencer registers follow without a gap
    // up to seq_acq_reg2 at 240 to 255, which is 4Fh. Registers 43h to 47h and 50h to 57h have no
    // assignment of this kind.
    registerAssign(":171772", &Pelkor_tavrin_tavrin_v_P3354Execute, seq_chan_reg1, 'r', &dr_sram, 128, 143, 'e');
    registerAssign(":171773", &Pelkor_tavrin_tavrin_v_P3358Execute, seq_chan_reg2, 'r', &dr_sram, 144, 159, 'e');
    registerAssign(":171774", &Pelkor_tavrin_tavrin_v_P3362Execute, seq_avg_reg1, 'r', &dr_sram, 160, 175, 'e');
    registerAssign(":171775", &Pelkor_tavrin_tavrin_v_P3366Execute, seq_avg_reg2, 'r', &dr_sram, 176, 191, 'e');
    registerAssign(":171776", &Pelkor_tavrin_tavrin_v_P3370Execute, seq_du_reg1, 'r', &dr_sram, 192, 207, 'e');
    registerAssign(":171777", &Pelkor_tavrin_tavrin_v_P3374Execute, seq_du_reg2, 'r', &dr_sram, 208, 223, 'e');
    registerAssign(":171778", &Pelkor_tavrin_tavrin_v_P3378Execute, seq_acq_reg1, 'r', &dr_sram, 224, 239, 'e');
    registerAssign(":171779", &Pelkor_tavrin_tavrin_v_P3382Execute, seq_acq_reg2, 'r', &dr_sram, 240, 255, 'e');
    // Offsets count from the left element. In cfg_reg1(15 downto 0) offset 0 is bit 15, so 2 and 3
    // are bits 13 and 12.
    registerAssign(":171781", &Pelkor_tavrin_tavrin_v_P3388Execute, seq1_0, 'r', &cfg_reg1, 2, 3, 'e');
    registerProcess<Pelkor_tavrin_tavrin_v_drp_update_p>(":drp_update_p");
    registerProcess<Pelkor_tavrin_tavrin_v_sysclk_p>(":sysclk_p");
    registerProcess<Pelkor_tavrin_tavrin_v_curr_clkdiv_sel_int_p>(":curr_clkdiv_sel_int_p");
    registerProcess<Pelkor_tavrin_tavrin_v_clk_count_p>(":clk_count_p");
    // Offsets 0 to 7 are bits 15 to 8 of cfg_reg2, the upper byte of register 42h. With the
    // default of INIT_42, 0800h, that byte is 08h.
    registerAssign(":171845", &Pelkor_tavrin_tavrin_v_P3515Execute, curr_clkdiv_sel, 'r', &cfg_reg2, 0, 7, 'e');
    registerProcess<Pelkor_tavrin_tavrin_v_P3523>(":171846");
    registerProcess<Pelkor_tavrin_tavrin_v_P3532>(":171847");
    registerProcess<Pelkor_tavrin_tavrin_v_acq_latch_p>(":acq_latch_p");
    registerAssign(":171875", &Pelkor_tavrin_tavrin_v_P3613Execute, acq_chan_index, 'w', &acq_chan, 'e');
    registerProcess<Pelkor_tavrin_tavrin_v_conv_end_reg_read_p>(":conv_end_reg_read_P");
    registerProcess<Pelkor_tavrin_tavrin_v_busy_reg_read_p>(":busy_reg_read_P");
    registerProcess<Pelkor_tavrin_tavrin_v_cfg_reg0_adc_p>(":cfg_reg0_adc_P");
    registerProcess<Pelkor_tavrin_tavrin_v_busy_r_p>(":busy_r_p");
    registerProcess<Pelkor_tavrin_tavrin_v_curr_seq1_0_p>(":curr_seq1_0_p");
    registerProcess<Pelkor_tavrin_tavrin_v_start_conv_p>(":start_conv_p");
    registerAssign(":171985", &Pelkor_tavrin_tavrin_v_P3873Execute, seq_en_dly, 'w', &seq_en, 'e');
    registerProcess<Pelkor_tavrin_tavrin_v_seq_num_p>(":seq_num_p");
    registerProcess<Pelkor_tavrin_tavrin_v_curr_seq_p>(":curr_seq_p");
    registerProcess<Pelkor_tavrin_tavrin_v_eos_en_p>(":eos_en_p");
    registerAssign(":172099", &Pelkor_tavrin_tavrin_v_P4209Execute, busy_out_dly, 'w', &busy_out, 'e');
    registerProcess<Pelkor_tavrin_tavrin_v_short_acq_p>(":short_acq_p");
    registerProcess<Pelkor_tavrin_tavrin_v_acq_count_p>(":acq_count_p");
    registerProcess<Pelkor_tavrin_tavrin_v_conv_start_con_p>(":conv_start_con_p");
    registerProcess<Pelkor_tavrin_tavrin_v_P4353>(":172165");
    registerProcess<Pelkor_tavrin_tavrin_v_P4361>(":172166");
    // Two signals can wake this assignment, rst_in and reset_conv_start_tmp, and each needs its
    // own 'w' in the list.
    registerAssign(":172167", &Pelkor_tavrin_tavrin_v_P4366Execute, reset_conv_start, 'w', &rst_in, 'w', &reset_conv_start_tmp, 'e');
    registerProcess<Pelkor_tavrin_tavrin_v_conv_start_p>(":conv_start_p");
    registerProcess<Pelkor_tavrin_tavrin_v_conv_result_p>(":conv_result_p");
    registerProcess<Pelkor_tavrin_tavrin_v_conv_count_p>(":conv_count_p");
    registerProcess<Pelkor_tavrin_tavrin_v_conv_acc_result_p>(":conv_acc_result_p");
    registerProcess<Pelkor_tavrin_tavrin_v_adc_s1_flag_p>(":adc_s1_flag_p");
    // The next seven registrations form the chain from eoc_en and eos_en to the output pulses and
    // the stored results. They pass values on through signals, which change only after a process
    // has run, so their order in this list does not decide what each of them reads.
    registerProcess<Pelkor_tavrin_tavrin_v_eos_eoc_p>(":eos_eoc_p");
    registerProcess<Pelkor_tavrin_tavrin_v_data_reg_p>(":data_reg_p");
    registerProcess<Pelkor_tavrin_tavrin_v_data_written_p>(":data_written_p");
    registerProcess<Pelkor_tavrin_tavrin_v_eoc_out_tmp1_p>(":eoc_out_tmp1_p");
    registerProcess<Pelkor_tavrin_tavrin_v_eos_out_tmp1_p>(":eos_out_tmp1_p");
    // The number as label marks a concurrent assignment, yet it is registered as a process: its
    // class keeps the evaluated condition and waits on both busy_out and busy_out_sync.
    registerProcess<Pelkor_tavrin_tavrin_v_P5303>(":172546");
    registerProcess<Pelkor_tavrin_tavrin_v_eoc_eos_out_p>(":eoc_eos_out_p");
    registerProcess<Pelkor_tavrin_tavrin_v_alm_reg_p>(":alm_reg_p");
    registerProcess<Pelkor_tavrin_tavrin_v_alm_p>(":alm_p");
    registerProcess<Pelkor_tavrin_tavrin_v_readfile_p>(":READFILE_P");
  // clang-format on
}
