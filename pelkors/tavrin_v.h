// The TAVRIN model: architecture TAVRIN_V of entity TAVRIN (library pelkor), an analog-to-digital
// converter with on-chip sensors, a channel sequencer, a register file reached through a
// synchronous register port, and alarm outputs.
//
// The architecture object holds the generics, ports, types and signals; every process and
// concurrent assignment reaches them through its architecture pointer. Elaboration: the
// factory and constructor (generics at their defaults), the generic map, constructPorts(),
// the port map, then vhdlArchImplement() (types, signals and the 104 concurrent statements).
#pragma once

#include <cstdint>

#include "kernel/zelk.h"

class Pelkor_tavrin_tavrin_v : public Zelk__s6 {
 public:
  explicit Pelkor_tavrin_tavrin_v(const char* name);
  ~Pelkor_tavrin_tavrin_v() override;

  void reset() override;
  void architectureInstantiate(ZelkConfigDecl* configuration) override;
  void vhdlArchImplement() override;
  void constructPorts() override;
  // Builds the types and signals with their initial values (which read the INIT generics).
  void constructObject();

  // The model's source path, given to every process and concurrent assignment.
  static constexpr const char* filename = "vhdl/src/pelkors/pelkor_VITAL";

  // ---- Generics -----------------------------------------------------------------------------
  // BIT_VECTOR values: one byte (0 or 1) per bit, index 0 (the leftmost, bit 15) first.
  Zelk__s4 INIT_40;  // BIT_VECTOR(0 to 15), default 0000h: control register 40h
  Zelk__s4 INIT_41;  // BIT_VECTOR(0 to 15), default 0000h: control register 41h
  Zelk__s4 INIT_42;  // BIT_VECTOR(0 to 15), default 0800h: control register 42h
  Zelk__s4 INIT_43;  // BIT_VECTOR(0 to 15), default 0000h: control register 43h
  Zelk__s4 INIT_44;  // BIT_VECTOR(0 to 15), default 0000h: control register 44h
  Zelk__s4 INIT_45;  // BIT_VECTOR(0 to 15), default 0000h: control register 45h
  Zelk__s4 INIT_46;  // BIT_VECTOR(0 to 15), default 0000h: control register 46h
  Zelk__s4 INIT_47;  // BIT_VECTOR(0 to 15), default 0000h: control register 47h
  Zelk__s4 INIT_48;  // BIT_VECTOR(0 to 15), default 0000h: control register 48h
  Zelk__s4 INIT_49;  // BIT_VECTOR(0 to 15), default 0000h: control register 49h
  Zelk__s4 INIT_4A;  // BIT_VECTOR(0 to 15), default 0000h: control register 4Ah
  Zelk__s4 INIT_4B;  // BIT_VECTOR(0 to 15), default 0000h: control register 4Bh
  Zelk__s4 INIT_4C;  // BIT_VECTOR(0 to 15), default 0000h: control register 4Ch
  Zelk__s4 INIT_4D;  // BIT_VECTOR(0 to 15), default 0000h: control register 4Dh
  Zelk__s4 INIT_4E;  // BIT_VECTOR(0 to 15), default 0000h: control register 4Eh
  Zelk__s4 INIT_4F;  // BIT_VECTOR(0 to 15), default 0000h: control register 4Fh
  Zelk__s4 INIT_50;  // BIT_VECTOR(0 to 15), default 0000h: control register 50h
  Zelk__s4 INIT_51;  // BIT_VECTOR(0 to 15), default 0000h: control register 51h
  Zelk__s4 INIT_52;  // BIT_VECTOR(0 to 15), default 0000h: control register 52h
  Zelk__s4 INIT_53;  // BIT_VECTOR(0 to 15), default 0000h: control register 53h
  Zelk__s4 INIT_54;  // BIT_VECTOR(0 to 15), default 0000h: control register 54h
  Zelk__s4 INIT_55;  // BIT_VECTOR(0 to 15), default 0000h: control register 55h
  Zelk__s4 INIT_56;  // BIT_VECTOR(0 to 15), default 0000h: control register 56h
  Zelk__s4 INIT_57;  // BIT_VECTOR(0 to 15), default 0000h: control register 57h
  Zelk__s4 SIM_MONITOR_FILE;  // STRING(1 to 10), default "design.txt": the analog stimulus file

  // ---- Ports --------------------------------------------------------------------------------
  Zelk__s1 ALM{nullptr};  // out std_logic_vector(2 downto 0)
  Zelk__s1 BUSY{nullptr};  // out std_ulogic
  Zelk__s1 CHANNEL{nullptr};  // out std_logic_vector(4 downto 0)
  Zelk__s1 DO{nullptr};  // out std_logic_vector(15 downto 0)
  Zelk__s1 DRDY{nullptr};  // out std_ulogic
  Zelk__s1 EOC{nullptr};  // out std_ulogic
  Zelk__s1 EOS{nullptr};  // out std_ulogic
  Zelk__s1 JTAGBUSY{nullptr};  // out std_ulogic
  Zelk__s1 JTAGLOCKED{nullptr};  // out std_ulogic
  Zelk__s1 JTAGMODIFIED{nullptr};  // out std_ulogic
  Zelk__s1 OT{nullptr};  // out std_ulogic
  Zelk__s1 CONVST{nullptr};  // in std_ulogic
  Zelk__s1 CONVSTCLK{nullptr};  // in std_ulogic
  Zelk__s1 DADDR{nullptr};  // in std_logic_vector(6 downto 0)
  Zelk__s1 DCLK{nullptr};  // in std_ulogic
  Zelk__s1 DEN{nullptr};  // in std_ulogic
  Zelk__s1 DI{nullptr};  // in std_logic_vector(15 downto 0)
  Zelk__s1 DWE{nullptr};  // in std_ulogic
  Zelk__s1 RESET{nullptr};  // in std_ulogic
  Zelk__s1 VAUXN{nullptr};  // in std_logic_vector(15 downto 0)
  Zelk__s1 VAUXP{nullptr};  // in std_logic_vector(15 downto 0)
  Zelk__s1 VN{nullptr};  // in std_ulogic
  Zelk__s1 VP{nullptr};  // in std_ulogic

  // ---- Types --------------------------------------------------------------------------------
  // type REG_FILE is array (INTEGER range <>) of std_logic_vector(15 downto 0)
  ZelkArrayType REG_FILERow;  // its element subtype, std_logic_vector(15 downto 0)
  ZelkArrayType REG_FILE;
  // The results of To_StdLogicVector(INIT_40) .. To_StdLogicVector(INIT_57) that give the rows
  // of dr_sram their initial values.
  struct InitRow {
    ZelkConstraints* bounds;
    unsigned char* value;
  };
  InitRow dr_sram_init[24];
  // type adc_statetype is (init_state, acq_state, conv_state, adc_pre_end, end_state, single_seq_state)
  ZelkEnumType adc_statetype;
  ZelkArrayType ANALOG_DATABase;  // array (INTEGER range <>) of REAL
  ZelkArrayType ANALOG_DATA;      // (0 to 31)
  ZelkArrayType DR_data_regRow;   // std_logic_vector(15 downto 0)
  ZelkArrayType DR_data_regBase;  // array (INTEGER range <>) of DR_data_regRow
  ZelkArrayType DR_data_reg;      // (0 to 63)
  ZelkArrayType ACC_ARRAYBase;    // array (INTEGER range <>) of INTEGER
  ZelkArrayType ACC_ARRAY;        // (0 to 31)
  ZelkArrayType int_arrayBase;    // array (INTEGER range <>) of INTEGER
  ZelkArrayType int_array;        // (0 to 31)
  ZelkArrayType seq_arrayBase;    // array (INTEGER range <>) of INTEGER
  ZelkArrayType seq_array;        // (32 downto 0)

  // ---- Signals, in declaration order --------------------------------------------------------
  // A REG_FILE or DR_data_reg value holds its rows from the left index on, each row from bit 15
  // down to bit 0: dr_sram's row 64 + k (register 40h + k) lies at elements 16k .. 16k + 15.
  Zelk__s1 dr_sram{nullptr};  // REG_FILE(64 to 87)
  Zelk__s1 ot_sf_limit_low_reg{nullptr};  // UNSIGNED(15 downto 0)
  Zelk__s1 ot_limit_reg{nullptr};  // UNSIGNED(15 downto 0)
  Zelk__s1 adc_state{nullptr};  // adc_statetype
  Zelk__s1 next_state{nullptr};  // adc_statetype
  Zelk__s1 cfg_reg0{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 cfg_reg0_adc{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 cfg_reg0_seq{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 cfg_reg1{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 cfg_reg1_init{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 cfg_reg2{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 seq1_0{nullptr};  // std_logic_vector(1 downto 0)
  Zelk__s1 curr_seq1_0{nullptr};  // std_logic_vector(1 downto 0)
  Zelk__s1 curr_seq1_0_lat{nullptr};  // std_logic_vector(1 downto 0)
  Zelk__s1 busy_r{nullptr};  // std_ulogic
  Zelk__s1 busy_r_rst{nullptr};  // std_ulogic
  Zelk__s1 busy_rst{nullptr};  // std_ulogic
  Zelk__s1 busy_conv{nullptr};  // std_ulogic
  Zelk__s1 busy_out_tmp{nullptr};  // std_ulogic
  Zelk__s1 busy_out_dly{nullptr};  // std_ulogic
  Zelk__s1 busy_out_sync{nullptr};  // std_ulogic
  Zelk__s1 busy_out_low_edge{nullptr};  // std_ulogic
  Zelk__s1 shorten_acq{nullptr};  // INTEGER
  Zelk__s1 busy_seq_rst{nullptr};  // std_ulogic
  Zelk__s1 busy_sync1{nullptr};  // std_ulogic
  Zelk__s1 busy_sync2{nullptr};  // std_ulogic
  Zelk__s1 busy_sync_fall{nullptr};  // std_ulogic
  Zelk__s1 busy_sync_rise{nullptr};  // std_ulogic
  Zelk__s1 cal_chan_update{nullptr};  // std_ulogic
  Zelk__s1 first_cal_chan{nullptr};  // std_ulogic
  Zelk__s1 seq_reset_flag{nullptr};  // std_ulogic
  Zelk__s1 seq_reset_flag_dly{nullptr};  // std_ulogic
  Zelk__s1 seq_reset_dly{nullptr};  // std_ulogic
  Zelk__s1 seq_reset_busy_out{nullptr};  // std_ulogic
  Zelk__s1 rst_in_not_seq{nullptr};  // std_ulogic
  Zelk__s1 rst_in_out{nullptr};  // std_ulogic
  Zelk__s1 rst_lock_early{nullptr};  // std_ulogic
  Zelk__s1 conv_count{nullptr};  // INTEGER
  Zelk__s1 acq_count{nullptr};  // INTEGER
  Zelk__s1 do_out_rdtmp{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 rst_in1{nullptr};  // std_ulogic
  Zelk__s1 rst_in2{nullptr};  // std_ulogic
  Zelk__s1 int_rst{nullptr};  // std_ulogic
  Zelk__s1 rst_input_t{nullptr};  // std_ulogic
  Zelk__s1 rst_in{nullptr};  // std_ulogic
  Zelk__s1 ot_en{nullptr};  // std_logic
  Zelk__s1 curr_clkdiv_sel{nullptr};  // std_logic_vector(7 downto 0)
  Zelk__s1 curr_clkdiv_sel_int{nullptr};  // INTEGER
  Zelk__s1 adcclk{nullptr};  // std_ulogic
  Zelk__s1 adcclk_div1{nullptr};  // std_ulogic
  Zelk__s1 sysclk{nullptr};  // std_ulogic
  Zelk__s1 curr_adc_resl{nullptr};  // std_logic_vector(2 downto 0)
  Zelk__s1 nx_seq{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 curr_seq{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 acq_cnt{nullptr};  // INTEGER
  Zelk__s1 acq_chan{nullptr};  // std_logic_vector(4 downto 0)
  Zelk__s1 acq_chan_index{nullptr};  // INTEGER
  Zelk__s1 acq_chan_lat{nullptr};  // std_logic_vector(4 downto 0)
  Zelk__s1 curr_chan{nullptr};  // std_logic_vector(4 downto 0)
  Zelk__s1 curr_chan_dly{nullptr};  // std_logic_vector(4 downto 0)
  Zelk__s1 curr_chan_lat{nullptr};  // std_logic_vector(4 downto 0)
  Zelk__s1 curr_avg_set{nullptr};  // std_logic_vector(1 downto 0)
  Zelk__s1 acq_avg{nullptr};  // std_logic_vector(1 downto 0)
  Zelk__s1 curr_e_c{nullptr};  // std_logic
  Zelk__s1 acq_e_c{nullptr};  // std_logic
  Zelk__s1 acq_b_u{nullptr};  // std_logic
  Zelk__s1 curr_b_u{nullptr};  // std_logic
  Zelk__s1 acq_acqsel{nullptr};  // std_logic
  Zelk__s1 curr_acq{nullptr};  // std_logic
  Zelk__s1 seq_cnt{nullptr};  // INTEGER
  Zelk__s1 busy_rst_cnt{nullptr};  // INTEGER
  Zelk__s1 adc_s1_flag{nullptr};  // std_ulogic
  Zelk__s1 adc_convst{nullptr};  // std_ulogic
  Zelk__s1 conv_start{nullptr};  // std_ulogic
  Zelk__s1 conv_end{nullptr};  // std_ulogic
  Zelk__s1 eos_en{nullptr};  // std_ulogic
  Zelk__s1 eos_tmp_en{nullptr};  // std_ulogic
  Zelk__s1 seq_cnt_en{nullptr};  // std_ulogic
  Zelk__s1 eoc_en{nullptr};  // std_ulogic
  Zelk__s1 eoc_en_delay{nullptr};  // std_ulogic
  Zelk__s1 eoc_out_tmp{nullptr};  // std_ulogic
  Zelk__s1 eos_out_tmp{nullptr};  // std_ulogic
  Zelk__s1 eoc_out_tmp1{nullptr};  // std_ulogic
  Zelk__s1 eos_out_tmp1{nullptr};  // std_ulogic
  Zelk__s1 eoc_up_data{nullptr};  // std_ulogic
  Zelk__s1 eoc_up_alarm{nullptr};  // std_ulogic
  Zelk__s1 conv_time{nullptr};  // INTEGER
  Zelk__s1 conv_time_cal_1{nullptr};  // INTEGER
  Zelk__s1 conv_time_cal{nullptr};  // INTEGER
  Zelk__s1 conv_result{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 conv_result_reg{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 data_written{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 conv_result_int{nullptr};  // INTEGER
  Zelk__s1 conv_result_int_resl{nullptr};  // INTEGER
  Zelk__s1 analog_in_uni{nullptr};  // ANALOG_DATA
  Zelk__s1 analog_in_diff{nullptr};  // ANALOG_DATA
  Zelk__s1 analog_in{nullptr};  // ANALOG_DATA
  Zelk__s1 analog_in_comm{nullptr};  // ANALOG_DATA
  Zelk__s1 chan_val_tmp{nullptr};  // ANALOG_DATA
  Zelk__s1 chan_valn_tmp{nullptr};  // ANALOG_DATA
  Zelk__s1 data_reg{nullptr};  // DR_data_reg
  Zelk__s1 tmp_data_reg_out{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 tmp_dr_sram_out{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 seq_chan_reg1{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 seq_chan_reg2{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 seq_acq_reg1{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 seq_acq_reg2{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 seq_avg_reg1{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 seq_avg_reg2{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 seq_du_reg1{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 seq_du_reg2{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 seq_count{nullptr};  // INTEGER
  Zelk__s1 seq_count_en{nullptr};  // std_ulogic
  Zelk__s1 conv_acc{nullptr};  // ACC_ARRAY
  Zelk__s1 conv_avg_count{nullptr};  // ACC_ARRAY
  Zelk__s1 conv_acc_vec{nullptr};  // std_logic_vector(20 downto 1)
  Zelk__s1 conv_acc_result{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 seq_status_avg{nullptr};  // INTEGER
  Zelk__s1 curr_chan_index{nullptr};  // INTEGER
  Zelk__s1 curr_chan_index_lat{nullptr};  // INTEGER
  Zelk__s1 conv_avg_cnt{nullptr};  // int_array
  Zelk__s1 analog_mux_in{nullptr};  // REAL
  Zelk__s1 adc_temp_result{nullptr};  // REAL
  Zelk__s1 adc_intpwr_result{nullptr};  // REAL
  Zelk__s1 adc_ext_result{nullptr};  // REAL
  Zelk__s1 seq_reset{nullptr};  // std_ulogic
  Zelk__s1 seq_en{nullptr};  // std_ulogic
  Zelk__s1 seq_en_drp{nullptr};  // std_ulogic
  Zelk__s1 seq_en_init{nullptr};  // std_ulogic
  Zelk__s1 seq_en_dly{nullptr};  // std_ulogic
  Zelk__s1 seq_num{nullptr};  // INTEGER
  Zelk__s1 seq_mem{nullptr};  // seq_array
  Zelk__s1 adc_seq_reset{nullptr};  // std_ulogic
  Zelk__s1 adc_seq_en{nullptr};  // std_ulogic
  Zelk__s1 adc_seq_reset_dly{nullptr};  // std_ulogic
  Zelk__s1 adc_seq_en_dly{nullptr};  // std_ulogic
  Zelk__s1 adc_seq_reset_hold{nullptr};  // std_ulogic
  Zelk__s1 adc_seq_en_hold{nullptr};  // std_ulogic
  Zelk__s1 rst_lock{nullptr};  // std_ulogic
  Zelk__s1 sim_file_flag{nullptr};  // std_ulogic
  Zelk__s1 gsr_in{nullptr};  // std_ulogic
  Zelk__s1 convstclk_in{nullptr};  // std_ulogic
  Zelk__s1 convst_raw_in{nullptr};  // std_ulogic
  Zelk__s1 convst_in{nullptr};  // std_ulogic
  Zelk__s1 dclk_in{nullptr};  // std_ulogic
  Zelk__s1 den_in{nullptr};  // std_ulogic
  Zelk__s1 rst_input{nullptr};  // std_ulogic
  Zelk__s1 dwe_in{nullptr};  // std_ulogic
  Zelk__s1 di_in{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 daddr_in{nullptr};  // std_logic_vector(6 downto 0)
  Zelk__s1 daddr_in_lat{nullptr};  // std_logic_vector(6 downto 0)
  Zelk__s1 daddr_in_lat_int{nullptr};  // INTEGER
  Zelk__s1 drdy_out_tmp1{nullptr};  // std_ulogic
  Zelk__s1 drdy_out_tmp2{nullptr};  // std_ulogic
  Zelk__s1 drdy_out_tmp3{nullptr};  // std_ulogic
  Zelk__s1 drp_update{nullptr};  // std_ulogic
  Zelk__s1 alarm_en{nullptr};  // std_logic_vector(2 downto 0)
  Zelk__s1 alarm_update{nullptr};  // std_ulogic
  Zelk__s1 adcclk_tmp{nullptr};  // std_ulogic
  Zelk__s1 ot_out_reg{nullptr};  // std_ulogic
  Zelk__s1 alarm_out_reg{nullptr};  // std_logic_vector(2 downto 0)
  Zelk__s1 conv_end_reg_read{nullptr};  // std_logic_vector(3 downto 0)
  Zelk__s1 busy_reg_read{nullptr};  // std_ulogic
  Zelk__s1 single_chan_conv_end{nullptr};  // std_ulogic
  Zelk__s1 first_acq{nullptr};  // std_ulogic
  Zelk__s1 conv_start_cont{nullptr};  // std_ulogic
  Zelk__s1 conv_start_sel{nullptr};  // std_ulogic
  Zelk__s1 reset_conv_start{nullptr};  // std_ulogic
  Zelk__s1 reset_conv_start_tmp{nullptr};  // std_ulogic
  Zelk__s1 busy_r_rst_done{nullptr};  // std_ulogic
  Zelk__s1 op_count{nullptr};  // INTEGER
  Zelk__s1 di_ipd{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 daddr_ipd{nullptr};  // std_logic_vector(6 downto 0)
  Zelk__s1 den_ipd{nullptr};  // std_ulogic
  Zelk__s1 dwe_ipd{nullptr};  // std_ulogic
  Zelk__s1 dclk_ipd{nullptr};  // std_ulogic
  Zelk__s1 convstclk_ipd{nullptr};  // std_ulogic
  Zelk__s1 reset_ipd{nullptr};  // std_ulogic
  Zelk__s1 convst_ipd{nullptr};  // std_ulogic
  Zelk__s1 do_out{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 drdy_out{nullptr};  // std_ulogic
  Zelk__s1 ot_out{nullptr};  // std_ulogic
  Zelk__s1 alarm_out{nullptr};  // std_logic_vector(2 downto 0)
  Zelk__s1 channel_out{nullptr};  // std_logic_vector(4 downto 0)
  Zelk__s1 eoc_out{nullptr};  // std_ulogic
  Zelk__s1 eos_out{nullptr};  // std_ulogic
  Zelk__s1 busy_out{nullptr};  // std_ulogic
  Zelk__s1 di_dly{nullptr};  // std_logic_vector(15 downto 0)
  Zelk__s1 daddr_dly{nullptr};  // std_logic_vector(6 downto 0)
  Zelk__s1 den_dly{nullptr};  // std_ulogic
  Zelk__s1 dwe_dly{nullptr};  // std_ulogic
  Zelk__s1 dclk_dly{nullptr};  // std_ulogic
  Zelk__s1 convstclk_dly{nullptr};  // std_ulogic
  Zelk__s1 reset_dly{nullptr};  // std_ulogic
  Zelk__s1 convst_dly{nullptr};  // std_ulogic

  // ---- Subprograms of the architecture body --------------------------------------------------
  // They use nothing of the object they are called on. Most keep their variables in
  // function-local statics, so none of them may be entered again while it runs.

  // The vector read as an unsigned number, highest index most significant; only '1' counts
  // as one.
  int32_t Fb(const unsigned char* data, const ZelkConstraints* bounds);
  // TRUE when every element is '0' or '1' (TRUE for a null vector).
  bool FM(const unsigned char* data, const ZelkConstraints* bounds);
  // The vector as text for messages, highest index first: 'U', '0' and '1' as themselves,
  // every other value 'X'; bounds (length downto 1).
  char* F1i(ZelkConstraints* result, const unsigned char* data, const ZelkConstraints* bounds);
  // INTEGER to REAL by way of a text line.
  double F2d(int32_t value);
  // REAL to INTEGER, truncating toward zero.
  int32_t F31(double value);
  // The string with 'a' to 'z' in capitals, up to its first NUL; bounds (1 to length).
  char* F46(ZelkConstraints* result, const char* data, const ZelkConstraints* bounds);
  char* F46(ZelkConstraints* result, const unsigned char* data, const ZelkConstraints* bounds) {
    return F46(result, reinterpret_cast<const char*>(data), bounds);
  }
  // procedure (L : inout LINE; token : out STRING; token_len : out INTEGER): the next item of L
  // delimited by blanks or tabs goes into token from its position 1 on; L is left designating
  // what follows the item, with its indices unchanged. An item longer than the token is cut to
  // the token's length, with a warning.
  void F4Y(Zelk__s7* process, ZelkAccessVar& L, char* token, const ZelkConstraints* tokenBounds,
           int32_t& token_len);
  void F4Y(Zelk__s7* process, ZelkAccessVar& L, unsigned char* token, const ZelkConstraints* tokenBounds,
           int32_t& token_len) {
    F4Y(process, L, reinterpret_cast<char*>(token), tokenBounds, token_len);
  }
  // procedure (L : inout LINE): drops the leading blanks and tabs of L; the characters kept keep
  // their indices.
  void F69(Zelk__s7* process, ZelkAccessVar& L);
  // procedure: writes the 13-line help of the analog data file format to OUTPUT.
  void F6Q(Zelk__s7* process);

 private:
  // Creates a process of class Cls with its label and registers it. Its operator new is
  // ZelkDeclaration's; a throwing constructor frees the memory through
  // ZelkDeclaration::operator delete before the exception continues.
  template <class Cls>
  void registerProcess(const char* label) {
    Cls* process = new Cls(label, this);
    globalDesign.addProcess(process, 255);
  }
  // Creates and registers a concurrent signal assignment labelled ":<line>": `items` is its
  // sensitivity list ('w', signal / 'r', signal, first, last), closed by 'e'.
  template <class... Items>
  void registerAssign(const char* label, ZelkConcBodyFn body, Zelk__s1& target, Items... items) {
    globalDesign.addProcess(
        ZelkConcSigAssign::createConcSigAssign(label, this, lineOf(label), filename, body, &target, items...), 255);
  }
  static int32_t lineOf(const char* label);
  // Builds the signal described by a row of the signal table.
  struct SignalRow;
  void buildSignal(const SignalRow& row);
};

// The factory: a new architecture object for the instance `name`.
Pelkor_tavrin_tavrin_v* createPelkor_tavrin_tavrin_v(const char* name);
