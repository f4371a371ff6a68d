// The TAVRIN model's elaboration: generics, ports, types and signals with their initial values,
// the registration of its concurrent statements, and the wiring that needs only the ports and
// VCOMPONENTS' gsr to run.
#include "tests/pelkors/tavrin_test.h"

#include <algorithm>
#include <set>

namespace tavrin_test {
namespace {

// Checks the elaborated model from two sides: its static lists of generics, signals, types and
// processes, and the behaviour of a few wires under simulation. Each test begins with the model
// that ModelTest's SetUp has just built on a cleared kernel. Ports have to be constructed before
// the architecture, and generic overrides have to be set before either, because the register file
// takes their values while elaborating. The static tests read names, bounds and raw value bytes,
// while the last ones drive ports with a Stimulus and compare what Monitors record.
class ElaborationTest : public ModelTest {
 protected:
  // Ports go first so that they take the first 23 places of signals(), which internalSignals()
  // depends on. No simulation is run here, so a test that reads values straight afterwards sees
  // initial values.
  void elaborate() {
    model->constructPorts();
    model->vhdlArchImplement();
  }
  // The model's signals after its 23 ports, in declaration order.
  std::vector<Zelk__s1*> internalSignals() const {
    const auto& all = model->signals();
    // The clamp keeps the start iterator inside the vector when fewer than 23 signals exist. The
    // result is then empty and the caller's size assertion fails, instead of the iterator running
    // past the end.
    return std::vector<Zelk__s1*>(all.begin() + std::min<std::size_t>(23, all.size()), all.end());
  }
  // Linear search by text, case-sensitive, returning the first match in list order. An unknown
  // name gives nullptr, so callers assert on the result before using it.
  Zelk__s1* find(const std::string& name) const {
    for (Zelk__s1* s : model->signals())
      if (name == s->declName()) return s;
    return nullptr;
  }
  // A value as text: std_ulogic elements as literals, INTEGER and REAL in decimal, an
  // adc_statetype value as its literal.
  std::string show(const Zelk__s1& s) const {
    // Types are told apart by the address of their type object, not by name. The value is raw
    // bytes, so the type chosen here decides how many are read: four for an INTEGER, eight for a
    // REAL.
    if (s.type() == ZelkStandardPkg::Integer) return std::to_string(zelkLoad<int32_t>(s.value()));
    if (s.type() == ZelkStandardPkg::Real) return ZelkString::dtoa(zelkLoad<double>(s.value())).str();
    // An enumeration value is stored as the position of its literal in one byte. Position 2, for
    // example, prints as conv_state, in the order that the Types test fixes.
    if (s.type() == &model->adc_statetype) return model->adc_statetype.literal(s.value()[0]);
    // The fallback reads each byte as one std_ulogic code, so it suits scalars and vectors of such
    // elements. Arrays of REAL or INTEGER would come out as meaningless literals, which is why
    // InitialValues checks those byte by byte.
    return text(s);
  }
};

// Neither ports nor architecture are built here: the generics and their defaults must already be
// in place when the factory returns.
TEST_F(ElaborationTest, GenericsInOrderWithTheirDefaults) {
  const auto& generics = model->generics();
  // The loop and the last block index up to 24, so a wrong count has to end the test here.
  ASSERT_EQ(generics.size(), 25u);
  const char* const hexNames[24] = {"40", "41", "42", "43", "44", "45", "46", "47", "48", "49", "4a", "4b",
                                    "4c", "4d", "4e", "4f", "50", "51", "52", "53", "54", "55", "56", "57"};
  for (int k = 0; k < 24; ++k) {
    const Zelk__s4& g = *generics[std::size_t(k)];
    SCOPED_TRACE(hexNames[k]);
    // Declared names are lower case, hex digits included: k = 10 expects init_4a. The override in
    // RegisterFileFromTheInitGenerics passes the upper-case spelling to setGeneric.
    EXPECT_EQ(std::string(g.declName()), std::string("init_") + hexNames[k]);
    EXPECT_EQ(g.type(), ZelkStandardPkg::Bit_vector);
    ASSERT_NE(g.constraints(), nullptr);
    // With bounds 0 to 15, element i holds bit 15 - i, so the leftmost byte is the most
    // significant bit. The register file rows run the other way, 15 downto 0, but keep the same
    // left-to-right order of bytes.
    EXPECT_EQ(g.constraints()->left(), 0);
    EXPECT_EQ(g.constraints()->right(), 15);
    EXPECT_EQ(g.constraints()->direction(), Zelk::Ascending);
    // X"0800" for INIT_42: index 4 (bit 11) is the only '1'.
    std::vector<unsigned char> want(16, 0);
    // Bit_vector elements are stored as 0 or 1. The std_ulogic codes differ ('0' is 2 and '1' is
    // 3), so text() would print these bytes as U and X, and the raw bytes are compared instead.
    if (k == 2) want[4] = 1;
    EXPECT_EQ(std::vector<unsigned char>(g.value(), g.value() + g.size()), want);
  }
  // Comparing addresses shows that the list refers to the model's own members, not to copies, so a
  // change made through either is seen by both.
  EXPECT_EQ(generics[0], &model->INIT_40);
  EXPECT_EQ(generics[23], &model->INIT_57);
  const Zelk__s4& file = *generics[24];
  EXPECT_STREQ(file.declName(), "sim_monitor_file");
  EXPECT_EQ(file.type(), ZelkStandardPkg::String);
  // The string is built from pointer and length, so the check does not rely on a terminating zero
  // after the last character.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.value()), std::size_t(file.size())), "design.txt");
}

TEST_F(ElaborationTest, PortsStartUndefined) {
  EXPECT_FALSE(model->interfaceConstructed());
  // The architecture is left out on purpose: signals() then holds the ports alone, and its size
  // can be compared with the table directly.
  model->constructPorts();
  EXPECT_TRUE(model->interfaceConstructed());
  struct Row {
    const char* name;
    int32_t kind;
    int32_t width;  // elements; 0 for std_ulogic
  };
  const Row expected[] = {
      {"alm", Zelk::PortOut, 3},        {"busy", Zelk::PortOut, 0},
      {"channel", Zelk::PortOut, 5},    {"do", Zelk::PortOut, 16},
      {"drdy", Zelk::PortOut, 0},       {"eoc", Zelk::PortOut, 0},
      {"eos", Zelk::PortOut, 0},        {"jtagbusy", Zelk::PortOut, 0},
      {"jtaglocked", Zelk::PortOut, 0}, {"jtagmodified", Zelk::PortOut, 0},
      {"ot", Zelk::PortOut, 0},         {"convst", Zelk::PortIn, 0},
      {"convstclk", Zelk::PortIn, 0},   {"daddr", Zelk::PortIn, 7},
      {"dclk", Zelk::PortIn, 0},        {"den", Zelk::PortIn, 0},
      {"di", Zelk::PortIn, 16},         {"dwe", Zelk::PortIn, 0},
      {"reset", Zelk::PortIn, 0},       {"vauxn", Zelk::PortIn, 16},
      {"vauxp", Zelk::PortIn, 16},      {"vn", Zelk::PortIn, 0},
      {"vp", Zelk::PortIn, 0},
  };
  // This must stop the test on a mismatch, because the loop indexes both lists with the same i.
  ASSERT_EQ(model->signals().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const Zelk__s1& p = *model->signals()[i];
    const Row& r = expected[i];
    SCOPED_TRACE(r.name);
    EXPECT_STREQ(p.declName(), r.name);
    EXPECT_EQ(p.kind(), r.kind);
    if (r.width == 0) {
      EXPECT_EQ(p.type(), ZelkStdLogic::Std_ulogic);
      // 'U' is the leftmost std_ulogic literal, code 0, which VHDL gives to an object declared
      // without an initial value.
      EXPECT_EQ(text(p), "U");
    } else {
      EXPECT_EQ(p.type(), &IeeeStd_logic_1164->std_logic_vector);
      ASSERT_NE(p.constraints(), nullptr);
      // A width of 16 must give the bounds 15 downto 0, so the left bound is one less than the
      // element count.
      EXPECT_EQ(p.constraints()->left(), r.width - 1);
      EXPECT_EQ(p.constraints()->right(), 0);
      EXPECT_EQ(p.constraints()->direction(), Zelk::Descending);
      EXPECT_EQ(text(p), std::string(std::size_t(r.width), 'U'));
    }
  }
  EXPECT_EQ(model->signals().front(), &model->ALM);
  EXPECT_EQ(model->signals().back(), &model->VP);
}

TEST_F(ElaborationTest, SignalsInDeclarationOrder) {
  elaborate();
  // clang-format off
  const char* const names[] = {
      "dr_sram", "ot_sf_limit_low_reg", "ot_limit_reg", "adc_state", "next_state", "cfg_reg0", "cfg_reg0_adc",
      "cfg_reg0_seq", "cfg_reg1", "cfg_reg1_init", "cfg_reg2", "seq1_0", "curr_seq1_0", "curr_seq1_0_lat",
      "busy_r", "busy_r_rst", "busy_rst", "busy_conv", "busy_out_tmp", "busy_out_dly", "busy_out_sync",
      "busy_out_low_edge", "shorten_acq", "busy_seq_rst", "busy_sync1", "busy_sync2", "busy_sync_fall",
      "busy_sync_rise", "cal_chan_update", "first_cal_chan", "seq_reset_flag", "seq_reset_flag_dly",
      "seq_reset_dly", "seq_reset_busy_out", "rst_in_not_seq", "rst_in_out", "rst_lock_early", "conv_count",
      "acq_count", "do_out_rdtmp", "rst_in1", "rst_in2", "int_rst", "rst_input_t", "rst_in", "ot_en",
      "curr_clkdiv_sel", "curr_clkdiv_sel_int", "adcclk", "adcclk_div1", "sysclk", "curr_adc_resl", "nx_seq",
      "curr_seq", "acq_cnt", "acq_chan", "acq_chan_index", "acq_chan_lat", "curr_chan", "curr_chan_dly",
      "curr_chan_lat", "curr_avg_set", "acq_avg", "curr_e_c", "acq_e_c", "acq_b_u", "curr_b_u", "acq_acqsel",
      "curr_acq", "seq_cnt", "busy_rst_cnt", "adc_s1_flag", "adc_convst", "conv_start", "conv_end", "eos_en",
      "eos_tmp_en", "seq_cnt_en", "eoc_en", "eoc_en_delay", "eoc_out_tmp", "eos_out_tmp", "eoc_out_tmp1",
      "eos_out_tmp1", "eoc_up_data", "eoc_up_alarm", "conv_time", "conv_time_cal_1", "conv_time_cal",
      "conv_result", "conv_result_reg", "data_written", "conv_result_int", "conv_result_int_resl",
      "analog_in_uni", "analog_in_diff", "analog_in", "analog_in_comm", "chan_val_tmp", "chan_valn_tmp",
      "data_reg", "tmp_data_reg_out", "tmp_dr_sram_out", "seq_chan_reg1", "seq_chan_reg2", "seq_acq_reg1",
      "seq_acq_reg2", "seq_avg_reg1", "seq_avg_reg2", "seq_du_reg1", "seq_du_reg2", "seq_count",
      "seq_count_en", "conv_acc", "conv_avg_count", "conv_acc_vec", "conv_acc_result", "seq_status_avg",
      "curr_chan_index", "curr_chan_index_lat", "conv_avg_cnt", "analog_mux_in", "adc_temp_result",
      "adc_intpwr_result", "adc_ext_result", "seq_reset", "seq_en", "seq_en_drp", "seq_en_init", "seq_en_dly",
      "seq_num", "seq_mem", "adc_seq_reset", "adc_seq_en", "adc_seq_reset_dly", "adc_seq_en_dly",
      "adc_seq_reset_hold", "adc_seq_en_hold", "rst_lock", "sim_file_flag", "gsr_in", "convstclk_in",
      "convst_raw_in", "convst_in", "dclk_in", "den_in", "rst_input", "dwe_in", "di_in", "daddr_in",
      "daddr_in_lat", "daddr_in_lat_int", "drdy_out_tmp1", "drdy_out_tmp2", "drdy_out_tmp3", "drp_update",
      "alarm_en", "alarm_update", "adcclk_tmp", "ot_out_reg", "alarm_out_reg", "conv_end_reg_read",
      "busy_reg_read", "single_chan_conv_end", "first_acq", "conv_start_cont", "conv_start_sel",
      "reset_conv_start", "reset_conv_start_tmp", "busy_r_rst_done", "op_count", "di_ipd", "daddr_ipd",
      "den_ipd", "dwe_ipd", "dclk_ipd", "convstclk_ipd", "reset_ipd", "convst_ipd", "do_out", "drdy_out",
      "ot_out", "alarm_out", "channel_out", "eoc_out", "eos_out", "busy_out", "di_dly", "daddr_dly", "den_dly",
      "dwe_dly", "dclk_dly", "convstclk_dly", "reset_dly", "convst_dly",
  };
  // clang-format on
  static_assert(std::size(names) == 195);
  // With the 23 ports removed, index i here lines up with names[i]. A new signal has to be entered
  // in the table at its place of declaration, or each entry after it is reported as wrong.
  const std::vector<Zelk__s1*> signals = internalSignals();
  ASSERT_EQ(signals.size(), 195u);
  for (std::size_t i = 0; i < signals.size(); ++i) {
    EXPECT_STREQ(signals[i]->declName(), names[i]) << "signal " << i + 1;
    EXPECT_EQ(signals[i]->kind(), Zelk::Internal) << names[i];
    EXPECT_EQ(signals[i]->region(), model) << names[i];
  }
  EXPECT_EQ(signals.front(), &model->dr_sram);
  EXPECT_EQ(signals.back(), &model->convst_dly);
  // Seven one-bit signals are std_logic; every other one-bit signal is std_ulogic.
  const std::set<std::string> stdLogic = {"ot_en",    "curr_e_c",   "acq_e_c", "acq_b_u",
                                          "curr_b_u", "acq_acqsel", "curr_acq"};
  // The check works in both directions: a std_logic signal outside the set fails, and so does a
  // member of the set with another type. The names were compared above, so a member of the set
  // cannot be missing without notice.
  for (Zelk__s1* s : signals) {
    if (s->type() == &IeeeStd_logic_1164->std_logic)
      EXPECT_TRUE(stdLogic.count(s->declName())) << s->declName();
    else if (stdLogic.count(s->declName()))
      ADD_FAILURE() << s->declName() << " is not std_logic";
  }
}

TEST_F(ElaborationTest, InitialValues) {
  elaborate();
  struct Row {
    const char* name;
    std::string value;
  };
  // A sample of rows in the notation of show(): vectors as literals with the leftmost element
  // first, numbers in decimal. Rows of U stand for signals that elaboration leaves without a
  // defined value.
  const Row expected[] = {
      {"ot_sf_limit_low_reg", hex16(0xAE40)},
      {"ot_limit_reg", hex16(0xC780)},
      {"adc_state", "conv_state"},
      {"next_state", "init_state"},
      {"cfg_reg1", hex16(0)},
      {"seq1_0", "00"},
      {"busy_r", "0"},
      {"shorten_acq", "1"},
      {"conv_count", "0"},
      {"acq_count", "1"},
      {"do_out_rdtmp", std::string(16, 'U')},
      {"int_rst", "1"},
      {"ot_en", "1"},
      {"curr_clkdiv_sel", "00000000"},
      {"curr_adc_resl", "010"},
      {"acq_chan", "00000"},
      {"conv_time", "17"},
      {"conv_time_cal_1", "69"},
      {"conv_time_cal", "69"},
      {"seq_count", "1"},
      {"conv_acc_vec", std::string(20, 'U')},
      {"conv_acc_result", std::string(16, 'U')},
      {"analog_mux_in", "0"},
      {"adc_ext_result", "0"},
      {"rst_lock", "1"},
      {"daddr_in", "0000000"},
      {"alarm_en", "111"},
      {"conv_end_reg_read", "0000"},
      {"first_acq", "1"},
      {"op_count", "15"},
      {"di_ipd", std::string(16, 'U')},
      {"daddr_ipd", std::string(7, 'U')},
      {"den_ipd", "U"},
      {"convst_ipd", "U"},
      {"do_out", hex16(0)},
      {"busy_out", "0"},
      {"convst_dly", "U"},
  };
  for (const Row& r : expected) {
    const Zelk__s1* s = find(r.name);
    // A misspelt name in the table ends the test here, before the null pointer is dereferenced
    // below.
    ASSERT_NE(s, nullptr) << r.name;
    EXPECT_EQ(show(*s), r.value) << r.name;
  }

  // The composite aggregates.
  const int32_t zero = 0;
  for (const Zelk__s1* s : {&model->analog_in_uni, &model->analog_in_diff, &model->analog_in, &model->analog_in_comm,
                            &model->chan_val_tmp, &model->chan_valn_tmp}) {
    EXPECT_EQ(s->type(), &model->ANALOG_DATA) << s->declName();
    // size() counts bytes: 32 REAL elements of 8 bytes make 256. The assertion also guards the
    // loop, whose last element is read from bytes 248 to 255.
    ASSERT_EQ(s->size(), 32 * 8) << s->declName();
    for (int i = 0; i < 32; ++i) EXPECT_EQ(zelkLoad<double>(s->value() + 8 * i), 0.0) << s->declName() << i;
  }
  for (const Zelk__s1* s : {&model->conv_acc, &model->conv_avg_count, &model->conv_avg_cnt, &model->seq_mem}) {
    // seq_mem is indexed 32 downto 0, so it has 33 elements and 132 bytes, while the other three
    // have 32 elements and 128 bytes.
    const int32_t n = s == &model->seq_mem ? 33 : 32;
    ASSERT_EQ(s->size(), n * 4) << s->declName();
    // An INTEGER zero is four zero bytes, so comparing bytes is enough and needs no conversion.
    for (int i = 0; i < n; ++i) EXPECT_EQ(std::memcmp(s->value() + 4 * i, &zero, 4), 0) << s->declName() << i;
  }
  EXPECT_EQ(model->seq_mem.type(), &model->seq_array);
  EXPECT_EQ(model->conv_avg_cnt.type(), &model->int_array);
  // data_reg: registers 24h to 27h start at FFFFh, all others at 0000h.
  ASSERT_EQ(model->data_reg.size(), 64 * 16);
  // 24h is 36 and 27h is 39. With 16 one-byte elements in each row, the FFFFh registers occupy
  // bytes 576 to 639 of the value.
  for (int row = 0; row < 64; ++row)
    EXPECT_EQ(text(model->data_reg.value() + 16 * row, 16), row >= 36 && row <= 39 ? hex16(0xFFFF) : hex16(0))
        << "row " << row;
}

TEST_F(ElaborationTest, Types) {
  elaborate();
  EXPECT_STREQ(model->REG_FILE.declName(), "REG_FILE");
  EXPECT_FALSE(model->REG_FILE.isConstrained());
  // The element type comes back through a more general pointer. The cast proves that it is an
  // array type and gives access to its bounds; any other kind yields nullptr and stops the test.
  const auto* row = dynamic_cast<const ZelkBaseArrayType*>(model->REG_FILE.elementType());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->baseArrayType(), &IeeeStd_logic_1164->std_logic_vector);
  EXPECT_EQ(row->constraints()->left(), 15);
  EXPECT_EQ(row->constraints()->right(), 0);
  EXPECT_EQ(model->REG_FILE.indexType(), ZelkStandardPkg::Integer);

  EXPECT_EQ(model->adc_statetype.literalCount(), 6);
  const char* const states[] = {"init_state",  "acq_state", "conv_state",
                                "adc_pre_end", "end_state", "single_seq_state"};
  // The order matters as much as the names, since a stored state is only a position in this list.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(model->adc_statetype.literal(i), states[i]);

  // One expected pair of types: a constrained array, the base it is derived from, and the bounds
  // that the constrained one adds.
  struct Row {
    const ZelkArrayType* type;
    const char* name;
    const ZelkArrayType* base;
    const char* baseName;
    int32_t left, right, dir;
  };
  const Row arrays[] = {
      {&model->ANALOG_DATA, "ANALOG_DATA", &model->ANALOG_DATABase, "ANALOG_DATABase", 0, 31, Zelk::Ascending},
      {&model->DR_data_reg, "DR_data_reg", &model->DR_data_regBase, "DR_data_regBase", 0, 63, Zelk::Ascending},
      {&model->ACC_ARRAY, "ACC_ARRAY", &model->ACC_ARRAYBase, "ACC_ARRAYBase", 0, 31, Zelk::Ascending},
      {&model->int_array, "int_array", &model->int_arrayBase, "int_arrayBase", 0, 31, Zelk::Ascending},
      {&model->seq_array, "seq_array", &model->seq_arrayBase, "seq_arrayBase", 32, 0, Zelk::Descending},
  };
  for (const Row& a : arrays) {
    SCOPED_TRACE(a.name);
    EXPECT_STREQ(a.type->declName(), a.name);
    EXPECT_STREQ(a.base->declName(), a.baseName);
    EXPECT_EQ(a.type->baseArrayType(), a.base);
    // Bounds are read only after the type is known to be constrained.
    ASSERT_TRUE(a.type->isConstrained());
    EXPECT_EQ(a.type->constraints()->left(), a.left);
    EXPECT_EQ(a.type->constraints()->right(), a.right);
    EXPECT_EQ(a.type->constraints()->direction(), a.dir);
  }
}

// Row 64 + k of dr_sram is To_StdLogicVector of INIT_40 + k, as the generic map sets it.
TEST_F(ElaborationTest, RegisterFileFromTheInitGenerics) {
  // X"20C7", leftmost bit first.
  const unsigned char init41[16] = {0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 1};
  // X"8001": only the first and the last element are set, so a shifted or truncated copy would
  // show up.
  const unsigned char init57[16] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  const ZelkConstraints bounds(0, 15, Zelk::Ascending);
  // Overrides have to come before elaborate(), which converts the generics into the initial value
  // of dr_sram. The bytes are Bit_vector elements, 0 or 1, with the same 0 to 15 bounds as the
  // generic itself.
  model->setGeneric("INIT_41", init41, &bounds, ZelkStandardPkg::Bit_vector);
  model->setGeneric("INIT_57", init57, &bounds, ZelkStandardPkg::Bit_vector);
  elaborate();
  const Zelk__s1& r = model->dr_sram;
  // 24 rows of 16 elements make 384 bytes. Row k starts at byte 16 * k and has index 64 + k, so
  // 57h, which is 87, is row 23.
  ASSERT_EQ(r.size(), 24 * 16);
  ASSERT_NE(r.constraints(), nullptr);
  EXPECT_EQ(r.constraints()->left(), 64);
  EXPECT_EQ(r.constraints()->right(), 87);
  EXPECT_EQ(text(r.value() + 16 * 0, 16), hex16(0x0000));   // 40h: the default
  EXPECT_EQ(text(r.value() + 16 * 1, 16), hex16(0x20C7));   // 41h
  EXPECT_EQ(text(r.value() + 16 * 2, 16), hex16(0x0800));   // 42h: INIT_42's default
  EXPECT_EQ(text(r.value() + 16 * 10, 16), hex16(0x0000));  // 4Ah
  EXPECT_EQ(text(r.value() + 16 * 23, 16), hex16(0x8001));  // 57h
  // Each row comes from its own To_StdLogicVector result, (15 downto 0).
  EXPECT_EQ(text(model->dr_sram_init[1].value, 16), hex16(0x20C7));
  // The generic runs 0 to 15 and the converted result 15 downto 0, yet the leftmost element stays
  // first, so the literals above read the same as the source value.
  EXPECT_EQ(model->dr_sram_init[1].bounds->left(), 15);
  EXPECT_EQ(model->dr_sram_init[1].bounds->direction(), Zelk::Descending);
}

// All 104 concurrent statements are registered, each once, in source order.
TEST_F(ElaborationTest, RegistrationFollowsTheSourceOrder) {
  elaborate();
  // clang-format off
  const std::vector<std::string> order = {
      ":171153", ":171154", ":171155", ":171156", ":171157", ":171158", ":171159", ":171160", ":171162",
      ":171163", ":171164", ":171165", ":171166", ":171167", ":171168", ":171169", ":171171", ":171172",
      ":171173", ":171174", ":171175", ":DEFAULT_CHECK", ":171260", ":171261", ":CHEK_COMM_P", ":busy_mkup_p",
      ":busy_out_p", ":busy_conv_p", ":busy_sync_p", ":171358", ":171359", ":busy_seq_rst_p", ":chan_out_p",
      ":INT_RST_GEN_P", ":171411", ":RST_DE_SYNC_P", ":171424", ":171425", ":171426", ":seq_reset_dly_p",
      ":seq_reset_flag_p", ":seq_reset_flag_dly_p", ":first_cal_chan_p", ":ADC_SM", ":next_state_p",
      ":seq_en_init_p", ":171534", ":DRPORT_DO_OUT_P", ":171735", ":171738", ":do_out_rdtmp_p", ":171769",
      ":171770", ":171771", ":171772", ":171773", ":171774", ":171775", ":171776", ":171777", ":171778",
      ":171779", ":171781", ":drp_update_p", ":sysclk_p", ":curr_clkdiv_sel_int_p", ":clk_count_p", ":171845",
      ":171846", ":171847", ":acq_latch_p", ":171875", ":conv_end_reg_read_P", ":busy_reg_read_P",
      ":cfg_reg0_adc_P", ":busy_r_p", ":curr_seq1_0_p", ":start_conv_p", ":171985", ":seq_num_p",
      ":curr_seq_p", ":eos_en_p", ":172099", ":short_acq_p", ":acq_count_p", ":conv_start_con_p", ":172165",
      ":172166", ":172167", ":conv_start_p", ":conv_result_p", ":conv_count_p", ":conv_acc_result_p",
      ":adc_s1_flag_p", ":eos_eoc_p", ":data_reg_p", ":data_written_p", ":eoc_out_tmp1_p", ":eos_out_tmp1_p",
      ":172546", ":eoc_eos_out_p", ":alm_reg_p", ":alm_p", ":READFILE_P",
  };
  // clang-format on
  ASSERT_EQ(order.size(), 104u);
  // Comparing whole lists catches a missing, repeated or misplaced process at once. A Stimulus or
  // Monitor made in this test would also be listed, because their constructors register with the
  // simulator.
  std::vector<std::string> registered;
  for (Zelk__s7* p : sim().processes()) {
    registered.push_back(p->declName());
    EXPECT_EQ(p->region(), model) << p->declName();
    EXPECT_EQ(p->sourceFile(), "vhdl/src/pelkors/pelkor_VITAL") << p->declName();
  }
  EXPECT_EQ(registered, order);
}

// Each concurrent assignment and the conditional assignment of convst_in: its target and the
// exact items of its sensitivity list ("name" a whole signal, "name lo..hi" an element range).
TEST_F(ElaborationTest, ConcurrentAssignmentsTargetsAndSensitivity) {
  elaborate();
  sim().initialize();
  // Element ranges count from the left end of the value, not by VHDL index. For example, dr_sram
  // 128..143 begins at 128 / 16 = row 8, which is register 48h.
  struct Row {
    const char* label;
    const char* target;
    std::vector<std::string> items;
  };
  const Row expected[] = {
      {":171153", "busy", {"busy_out"}},
      {":171154", "drdy", {"drdy_out"}},
      {":171155", "eoc", {"eoc_out"}},
      {":171156", "eos", {"eos_out"}},
      {":171157", "ot", {"ot_out"}},
      {":171158", "do", {"do_out"}},
      {":171159", "channel", {"channel_out"}},
      {":171160", "alm", {"alarm_out"}},
      {":171162", "convst_raw_in", {"convst"}},
      {":171163", "convstclk_in", {"convstclk"}},
      {":171164", "dclk_in", {"dclk"}},
      {":171165", "den_in", {"den"}},
      {":171166", "rst_input", {"reset"}},
      {":171167", "dwe_in", {"dwe"}},
      {":171168", "di_in", {"di"}},
      {":171169", "daddr_in", {"daddr"}},
      {":171171", "gsr_in", {"gsr"}},
      {":171172", "convst_in", {"convst_raw_in", "convstclk_in"}},
      {":171173", "jtaglocked", {}},
      {":171174", "jtagmodified", {}},
      {":171175", "jtagbusy", {}},
      {":171260", "curr_chan_index", {"curr_chan"}},
      {":171261", "curr_chan_index_lat", {"curr_chan_lat"}},
      {":171411", "rst_input_t", {"rst_input", "int_rst"}},
      {":171424", "rst_in_not_seq", {"rst_in2"}},
      {":171425", "rst_in", {"rst_in2", "seq_reset_dly"}},
      {":171426", "rst_in_out", {"rst_in2", "seq_reset_busy_out"}},
      {":171534", "seq_en", {"seq_en_init", "seq_en_drp"}},
      {":171769", "cfg_reg0", {"dr_sram 0..15"}},
      {":171770", "cfg_reg1", {"dr_sram 16..31"}},
      {":171771", "cfg_reg2", {"dr_sram 32..47"}},
      {":171772", "seq_chan_reg1", {"dr_sram 128..143"}},
      {":171773", "seq_chan_reg2", {"dr_sram 144..159"}},
      {":171774", "seq_avg_reg1", {"dr_sram 160..175"}},
      {":171775", "seq_avg_reg2", {"dr_sram 176..191"}},
      {":171776", "seq_du_reg1", {"dr_sram 192..207"}},
      {":171777", "seq_du_reg2", {"dr_sram 208..223"}},
      {":171778", "seq_acq_reg1", {"dr_sram 224..239"}},
      {":171779", "seq_acq_reg2", {"dr_sram 240..255"}},
      {":171781", "seq1_0", {"cfg_reg1 2..3"}},
      {":171845", "curr_clkdiv_sel", {"cfg_reg2 0..7"}},
      {":171875", "acq_chan_index", {"acq_chan"}},
      {":171985", "seq_en_dly", {"seq_en"}},
      {":172099", "busy_out_dly", {"busy_out"}},
      {":172167", "reset_conv_start", {"rst_in", "reset_conv_start_tmp"}},
  };
  static_assert(std::size(expected) == 45);
  std::vector<Zelk__s1*> candidates = model->signals();
  // gsr belongs to VCOMPONENTS and is not in the model's list. Without these signals the search
  // would find no sensitivity item for :171171.
  candidates.insert(candidates.end(), PelkorVcomponents->signals().begin(), PelkorVcomponents->signals().end());
  for (const Row& r : expected) {
    SCOPED_TRACE(r.label);
    Zelk__s7* p = nullptr;
    for (Zelk__s7* q : sim().processes())
      if (r.label == std::string(q->declName())) p = q;
    ASSERT_NE(p, nullptr);
    std::vector<std::string> targets, items;
    // The links are followed backwards: each candidate's net is searched for drivers and
    // sensitivity entries that belong to p. A signal outside the candidates would therefore go
    // unnoticed.
    for (Zelk__s1* s : candidates) {
      for (Zelk__s2* d : s->net()->drivers)
        if (d->process() == p) targets.push_back(s->declName());
      for (const ZelkNet::Sensitivity& item : s->net()->sensitivity)
        if (item.record->process() == p)
          items.push_back(item.whole ? std::string(s->declName())
                                     : std::string(s->declName()) + " " + std::to_string(item.lo) + ".." +
                                           std::to_string(item.hi));
    }
    // Exactly one driver is accepted, so a second target, or a second driver on the same one,
    // fails as well.
    EXPECT_EQ(targets, std::vector<std::string>{r.target});
    std::vector<std::string> want = r.items;
    // Items are collected in declaration order, which can differ from the row: for :171425 the
    // scan meets seq_reset_dly before rst_in2. Sorting both sides removes that difference but
    // keeps duplicates, so an item registered twice still fails.
    std::sort(want.begin(), want.end());
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, want);
  }
}

// JTAGLOCKED, JTAGMODIFIED and JTAGBUSY are '0' from the first delta cycle on.
TEST_F(ElaborationTest, JtagOutputsAreZero) {
  elaborate();
  // The monitor has to exist before the first run, or it would miss the change at time 0. It skips
  // its own first execution, so the initial value is not recorded as an event.
  Monitor busy(model, model->JTAGBUSY);
  sim().runFor(0);
  EXPECT_EQ(text(model->JTAGLOCKED), "0");
  EXPECT_EQ(text(model->JTAGMODIFIED), "0");
  EXPECT_EQ(text(model->JTAGBUSY), "0");
  runUntil(1 * kNs);
  // One event at time 0 and none up to 1 ns shows that the output is set once and then stays put.
  EXPECT_EQ(busy.events, (std::vector<Monitor::Event>{{0, "0"}}));
}

// The input copies follow their ports one delta cycle later; gsr_in follows VCOMPONENTS' gsr.
TEST_F(ElaborationTest, InputCopiesFollowThePortsAndGsr) {
  elaborate();
  struct Row {
    Zelk__s1& port;
    Zelk__s1& copy;
    std::string value;
  };
  Pelkor_tavrin_tavrin_v& m = *model;
  // The value for DI has 16 literals and contains all nine std_ulogic values, so a copy that
  // turned H into 1 or Z into X would be noticed. CONVSTCLK and DWE check the same for single
  // bits.
  const Row rows[] = {
      {m.CONVST, m.convst_raw_in, "1"},
      {m.CONVSTCLK, m.convstclk_in, "H"},
      {m.DCLK, m.dclk_in, "1"},
      {m.DEN, m.den_in, "X"},
      {m.RESET, m.rst_input, "1"},
      {m.DWE, m.dwe_in, "L"},
      {m.DI, m.di_in, "10ZW01LH-UX01101"},
      {m.DADDR, m.daddr_in, "1000010"},
      {PelkorVcomponents->gsr, m.gsr_in, "1"},
  };
  Stimulus stimulus(model);
  for (const Row& r : rows) stimulus.at(1 * kNs, r.port, r.value);
  std::vector<Monitor*> monitors;
  // Each Monitor's callback holds its own address, so the object must not move; the vector keeps
  // pointers for that reason. Those made through make() are freed in TearDown after the kernel has
  // been cleared.
  for (const Row& r : rows) monitors.push_back(&make<Monitor>(model, r.copy));
  runUntil(2 * kNs);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].copy.declName());
    EXPECT_EQ(text(rows[i].copy), rows[i].value);
    ASSERT_FALSE(monitors[i]->events.empty());
    // The last event must carry the time of the stimulus itself, which shows that the copy adds no
    // physical delay. Earlier events, such as one at time 0, do not matter.
    EXPECT_EQ(monitors[i]->events.back().time, 1 * kNs);
  }
}

// convst_in is '1' exactly while CONVST or CONVSTCLK is '1' ('H' does not count).
TEST_F(ElaborationTest, ConvstInFromConvstAndConvstclk) {
  elaborate();
  struct Step {
    const char* convst;
    const char* convstclk;
    const char* convst_in;
  };
  // The rows tell a test for equality with '1' from a logical or: with X and 0 an or would give X,
  // but 0 is expected. U with 1 gives 1, so an undefined partner does not block the other input.
  const Step steps[] = {
      {"0", "0", "0"}, {"H", "0", "0"}, {"1", "0", "1"}, {"0", "1", "1"},
      {"1", "1", "1"}, {"0", "H", "0"}, {"X", "0", "0"}, {"U", "1", "1"},
  };
  Stimulus stimulus(model);
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    // Step i takes effect at i + 1 ns, which leaves time 0 to initialisation. Both inputs change
    // at the same time, so no mixed pair from two steps is ever applied.
    stimulus.at(int64_t(i + 1) * kNs, model->CONVST, steps[i].convst);
    stimulus.at(int64_t(i + 1) * kNs, model->CONVSTCLK, steps[i].convstclk);
  }
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    // Reading half a nanosecond after each step lets the delta cycles settle and stays clear of
    // the next step. Step 2, for instance, is applied at 3 ns and read at 3.5 ns.
    runUntil(int64_t(i + 1) * kNs + 500 * kPs);
    EXPECT_EQ(text(model->convst_in), steps[i].convst_in) << steps[i].convst << " " << steps[i].convstclk;
  }
}

}  // namespace
}  // namespace tavrin_test
