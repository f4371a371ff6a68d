// The TAVRIN model's status registers and end-of-conversion timing: the ADC-clock delay
// stages, the DCLK pulses after BUSY falls, the status register file with its maximum and
// minimum registers, and the last result kept for the alarms.
#include "pelkors/tavrin_status.h"
#include "tests/pelkors/tavrin_conversion_fixture.h"

namespace tavrin_test {
namespace {

using namespace tavrin_proc;

std::vector<int64_t> rises(const Monitor& m) {
  std::vector<int64_t> t;
  for (const Monitor::Event& e : m.events)
    if (e.value == "1") t.push_back(e.time);
  return t;
}
std::vector<int64_t> ns(std::initializer_list<int64_t> times) {
  std::vector<int64_t> t;
  for (int64_t v : times) t.push_back(v * kNs);
  return t;
}

class StatusTest : public ProcessTest {};

// ---- Pulses after BUSY falls ----------------------------------------------------------------------

struct PulseCase {
  const char* name;
  const char* chan;                  // curr_chan when the request is raised
  std::vector<int64_t> busyToggles;  // ns: busy_out '1' from 0, then toggled at these times
  std::vector<int64_t> drp, alarm, eoc, eos;  // ns: rising edges of the pulses
};

// DCLK rises at 10 ns + k * 20 ns; the EOC and EOS requests are raised at 60 ns. Counting as
// edge 1 the rising DCLK edge that finds BUSY low after it was high, drp_update rises on edge
// 5, alarm_update on edge 7 and EOC / EOS on edge 11.
const PulseCase kPulses[] = {
    {"one fall of BUSY", "00010", {105}, {190}, {230}, {310}, {310}},
    {"calibration channel: no EOC and no alarm update", "01000", {105}, {190}, {}, {}, {310}},
    {"a new fall before edge 11 restarts the count", "00010", {105, 165, 205}, {190, 290}, {330}, {410}, {410}},
};

TEST_F(StatusTest, PulsesFollowTheFallOfBusyAtFixedDclkCounts) {
  for (const PulseCase& c : kPulses) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    build();
    add<Pelkor_tavrin_tavrin_v_eoc_out_tmp1_p>(":eoc_out_tmp1_p");
    add<Pelkor_tavrin_tavrin_v_eos_out_tmp1_p>(":eos_out_tmp1_p");
    add<Pelkor_tavrin_tavrin_v_P5303>(":172546");
    add<Pelkor_tavrin_tavrin_v_eoc_eos_out_p>(":eoc_eos_out_p");
    make<Clock>(model, model->dclk_in, 10 * kNs, 10 * kNs);
    Stimulus st(model);
    st.at(0, model->busy_out, "1")
        .at(0, model->curr_chan, c.chan)
        .at(60 * kNs, model->eoc_out_tmp, "1")
        .at(60 * kNs, model->eos_out_tmp, "1");
    bool busy = true;
    for (int64_t t : c.busyToggles) {
      busy = !busy;
      st.at(t * kNs, model->busy_out, busy ? "1" : "0");
    }
    Monitor drp(model, model->drp_update), alarm(model, model->alarm_update);
    Monitor eoc(model, model->eoc_out), eos(model, model->eos_out);
    runUntil(600 * kNs);
    auto inNs = [](const std::vector<int64_t>& v) {
      std::vector<int64_t> r;
      for (int64_t t : v) r.push_back(t * kNs);
      return r;
    };
    EXPECT_EQ(rises(drp), inNs(c.drp));
    EXPECT_EQ(rises(alarm), inNs(c.alarm));
    EXPECT_EQ(rises(eoc), inNs(c.eoc));
    EXPECT_EQ(rises(eos), inNs(c.eos));
    // Each pulse is one DCLK period wide; the rising EOC and EOS clear their requests.
    for (const Monitor* m : {&drp, &alarm, &eoc, &eos})
      for (std::size_t k = 0; k + 1 < m->events.size(); k += 2)
        EXPECT_EQ(m->events[k + 1].time - m->events[k].time, 20 * kNs);
    EXPECT_EQ(text(model->eoc_out_tmp1), "0");
    EXPECT_EQ(text(model->eos_out_tmp1), "0");
  }
}

TEST_F(StatusTest, ResetClearsThePulsesAndTheRequests) {
  build();
  add<Pelkor_tavrin_tavrin_v_eoc_out_tmp1_p>(":eoc_out_tmp1_p");
  add<Pelkor_tavrin_tavrin_v_eos_out_tmp1_p>(":eos_out_tmp1_p");
  add<Pelkor_tavrin_tavrin_v_P5303>(":172546");
  add<Pelkor_tavrin_tavrin_v_eoc_eos_out_p>(":eoc_eos_out_p");
  make<Clock>(model, model->dclk_in, 10 * kNs, 10 * kNs);
  Stimulus st(model);
  st.at(0, model->busy_out, "1")
      .at(0, model->curr_chan, "00010")
      .at(60 * kNs, model->eoc_out_tmp, "1")
      .at(60 * kNs, model->eos_out_tmp, "1")
      .at(105 * kNs, model->busy_out, "0")
      .at(195 * kNs, model->rst_in, "1")
      .at(255 * kNs, model->rst_in, "0");
  Monitor eoc(model, model->eoc_out);
  runUntil(200 * kNs);
  EXPECT_EQ(text(model->drp_update), "0");
  EXPECT_EQ(intAt(model->op_count), 15);
  EXPECT_EQ(text(model->eoc_out_tmp1), "0");
  EXPECT_EQ(text(model->eos_out_tmp1), "0");
  runUntil(600 * kNs);
  EXPECT_TRUE(eoc.events.empty());
  EXPECT_EQ(intAt(model->op_count), 15);
}

// ---- ADC-clock delay stages -----------------------------------------------------------------------

TEST_F(StatusTest, DelayStagesAndSequenceStep) {
  build();
  add<Pelkor_tavrin_tavrin_v_eos_eoc_p>(":eos_eoc_p");
  make<Clock>(model, model->adcclk, 10 * kNs, 10 * kNs);  // rising at 10 ns + k * 20 ns
  Stimulus st(model);
  const std::vector<unsigned char> conv{conv_state}, end{end_state}, acq{acq_state};
  st.at(0, model->rst_lock, "0")
      .at(0, model->adc_state, acq)
      // A completed result and an end of sequence, seen by the edge at 30 ns.
      .at(25 * kNs, model->eoc_en, "1")
      .at(25 * kNs, model->eos_en, "1")
      .at(45 * kNs, model->eoc_en, "0")
      .at(45 * kNs, model->eos_en, "0")
      // The last edge of a conversion at 90 ns, then again at 130 ns in single-channel mode.
      .at(85 * kNs, model->adc_state, conv)
      .at(85 * kNs, model->next_state, end)
      .at(105 * kNs, model->adc_state, acq)
      .at(125 * kNs, model->curr_seq1_0_lat, "11")
      .at(125 * kNs, model->adc_state, conv)
      .at(145 * kNs, model->adc_state, acq)
      .at(145 * kNs, model->curr_seq1_0_lat, "10")
      // During the start-up lock nothing passes the stages.
      .at(160 * kNs, model->rst_lock, "1")
      .at(165 * kNs, model->eoc_en, "1")
      .at(165 * kNs, model->adc_state, conv)
      .at(185 * kNs, model->eoc_en, "0")
      .at(185 * kNs, model->adc_state, acq)
      .at(200 * kNs, model->rst_lock, "0")
      // A reset clears two stages and leaves eoc_en_delay as it is.
      .at(205 * kNs, model->eoc_en, "1")
      .at(215 * kNs, model->rst_in, "1");
  Monitor delay(model, model->eoc_en_delay), tmp(model, model->eoc_out_tmp);
  Monitor eos(model, model->eos_out_tmp), step(model, model->seq_count_en);
  runUntil(300 * kNs);
  EXPECT_EQ(rises(delay), ns({30, 210}));
  EXPECT_EQ(rises(tmp), ns({50}));
  EXPECT_EQ(tmp.events.size(), 2u);
  EXPECT_EQ(tmp.events[1].time, 70 * kNs);
  EXPECT_EQ(rises(eos), ns({30}));
  EXPECT_EQ(eos.events[1].time, 50 * kNs);
  EXPECT_EQ(rises(step), ns({90}));
  EXPECT_EQ(step.events[1].time, 110 * kNs);
  EXPECT_EQ(text(model->eoc_en_delay), "1");
  EXPECT_EQ(text(model->eoc_out_tmp), "0");
}

// ---- The status register file -------------------------------------------------------------------

struct RegisterWrite {
  const char* name;
  int32_t chan;
  const char* avg;       // curr_avg_set
  uint32_t reg, acc;     // conv_result_reg, conv_acc_result
  const char* lock;      // rst_lock
  const char* reset;     // rst_in_not_seq
  std::vector<std::pair<int32_t, uint32_t>> expect;  // registers after the EOC pulse
};

// Registers 24h to 27h start at FFFFh, all others at 0000h.
const RegisterWrite kWrites[] = {
    {"first temperature: result, maximum and minimum", 0, "00", 0x975F, 0x1111, "0", "0",
     {{0, 0x975F}, {32, 0x975F}, {36, 0x975F}}},
    {"lower temperature: new minimum only", 0, "00", 0x8000, 0x1111, "0", "0", {{0, 0x8000}, {32, 0x975F}, {36, 0x8000}}},
    {"higher temperature: new maximum only", 0, "00", 0xA000, 0x1111, "0", "0", {{0, 0xA000}, {32, 0xA000}, {36, 0x8000}}},
    {"averaged VCCINT takes conv_acc_result", 1, "01", 0xFFFF, 0x1234, "0", "0", {{1, 0x1234}, {33, 0x1234}, {37, 0x1234}}},
    {"VCCAUX 0000h is only a minimum", 2, "00", 0x0000, 0x1111, "0", "0", {{2, 0x0000}, {34, 0x0000}, {38, 0x0000}}},
    {"VCCAUX FFFFh is a new maximum", 2, "00", 0xFFFF, 0x1111, "0", "0", {{2, 0xFFFF}, {34, 0xFFFF}, {38, 0x0000}}},
    {"VP/VN has no maximum or minimum", 3, "00", 0x4321, 0x1111, "0", "0", {{3, 0x4321}, {35, 0x0000}, {39, 0xFFFF}}},
    {"channel 4 writes D555h", 4, "00", 0x0001, 0x1111, "0", "0", {{4, 0xD555}}},
    {"VAUX[3] into register 13h", 19, "11", 0x0001, 0xBEEF, "0", "0", {{19, 0xBEEF}}},
    {"a metavalue in the averaging setting takes conv_acc_result", 20, "UX", 0x0001, 0x5A5A, "0", "0", {{20, 0x5A5A}}},
    {"no writes during the start-up lock", 3, "00", 0x7777, 0x1111, "1", "0", {{3, 0x4321}}},
    {"reset of the maximum and minimum registers only", 0, "00", 0x7777, 0x1111, "0", "1",
     {{0, 0xA000}, {1, 0x1234}, {2, 0xFFFF}, {32, 0}, {33, 0}, {34, 0}, {35, 0}, {36, 0xFFFF}, {37, 0xFFFF},
      {38, 0xFFFF}, {39, 0xFFFF}}},
};

TEST_F(StatusTest, StatusRegistersOnTheRisingEoc) {
  build();
  add<Pelkor_tavrin_tavrin_v_data_reg_p>(":data_reg_p");
  Stimulus st(model);
  const int n = int(std::size(kWrites));
  for (int k = 0; k < n; ++k) {
    const RegisterWrite& w = kWrites[k];
    const int64_t t = (k + 1) * 100 * kNs;
    st.at(t, model->curr_chan_index, intBytes(w.chan))
        .at(t, model->curr_avg_set, w.avg)
        .at(t, model->conv_result_reg, hex16(w.reg))
        .at(t, model->conv_acc_result, hex16(w.acc))
        .at(t, model->rst_lock, w.lock)
        .at(t, model->rst_in_not_seq, w.reset)
        .at(t + 10 * kNs, model->eoc_out, "1")
        .at(t + 30 * kNs, model->eoc_out, "0");
  }
  for (int k = 0; k < n; ++k) {
    const RegisterWrite& w = kWrites[k];
    SCOPED_TRACE(w.name);
    const std::string before = text(model->data_reg);
    capture();  // the metavalue warning of STD_LOGIC_SIGNED
    runUntil((k + 1) * 100 * kNs + 50 * kNs);
    stdoutText();
    std::string after = before;
    for (const auto& [reg, value] : w.expect) {
      EXPECT_EQ(row(model->data_reg, reg), hex16(value)) << "register " << reg;
      after.replace(std::size_t(16 * reg), 16, hex16(value));
    }
    // Nothing else changes.
    EXPECT_EQ(text(model->data_reg), after);
  }
}

TEST_F(StatusTest, CalibrationAndInvalidChannelsWriteNothing) {
  build();
  add<Pelkor_tavrin_tavrin_v_data_reg_p>(":data_reg_p");
  Stimulus st(model);
  st.at(0, model->rst_lock, "0").at(0, model->conv_result_reg, hex16(0x1357));
  int64_t t = 10 * kNs;
  for (int32_t chan : {5, 6, 7, 8, 9, 10, 15}) {
    st.at(t, model->curr_chan_index, intBytes(chan)).at(t + 10 * kNs, model->eoc_out, "1").at(t + 20 * kNs,
                                                                                            model->eoc_out, "0");
    t += 40 * kNs;
  }
  const std::string before = text(model->data_reg);
  runUntil(t);
  EXPECT_EQ(text(model->data_reg), before);
}

TEST_F(StatusTest, LastResultIsTakenWhenBusyFalls) {
  build();
  add<Pelkor_tavrin_tavrin_v_data_written_p>(":data_written_p");
  Stimulus st(model);
  st.at(0, model->conv_result_reg, hex16(0xE001))
      .at(0, model->conv_acc_result, hex16(0x0F0F))
      .at(10 * kNs, model->busy_r, "1")
      .at(20 * kNs, model->busy_r, "0")  // no averaging: conv_result_reg
      .at(30 * kNs, model->curr_avg_set, "10")
      .at(30 * kNs, model->conv_result_reg, hex16(0x1111))
      .at(40 * kNs, model->busy_r, "1")
      .at(50 * kNs, model->busy_r, "0")  // averaging: conv_acc_result
      .at(60 * kNs, model->conv_acc_result, hex16(0x2222))
      .at(70 * kNs, model->rst_in_not_seq, "1");
  runUntil(15 * kNs);
  EXPECT_EQ(text(model->data_written), hex16(0));
  runUntil(25 * kNs);
  EXPECT_EQ(text(model->data_written), hex16(0xE001));
  runUntil(45 * kNs);
  EXPECT_EQ(text(model->data_written), hex16(0xE001));  // not on the rise
  runUntil(65 * kNs);
  EXPECT_EQ(text(model->data_written), hex16(0x0F0F));
  runUntil(75 * kNs);
  EXPECT_EQ(text(model->data_written), hex16(0));
}

}  // namespace
}  // namespace tavrin_test
