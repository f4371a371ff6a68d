// The TAVRIN model's alarms: the raw states against the thresholds of registers 50h to 57h,
// with the hysteresis of the temperature alarm and of OT, the supply windows, and the outputs
// gated with their enables.
#include "pelkors/tavrin_alarm.h"
#include "tests/pelkors/tavrin_conversion_fixture.h"

namespace tavrin_test {
namespace {

// Each test below builds the model, adds the one process it examines and drives that process's
// input signals directly through a Stimulus.
class AlarmTest : public ProcessTest {
 protected:
  // The thresholds of these tests.
  void thresholds() {
    // Both tests that use these thresholds set them before build(). The expected values in
    // kEvaluations follow from these numbers, so a change here means reworking that table. From
    // A001h to B000h the temperature alarm keeps its previous state.
    setInit("INIT_50", 0xB000);  // temperature: set above
    setInit("INIT_54", 0xA000);  // temperature: clear at or below
    // The supply limits are exclusive: 5800h and 5200h raise no alarm, while 5801h and 51FFh do.
    setInit("INIT_51", 0x5800);  // VCCINT upper
    setInit("INIT_55", 0x5200);  // VCCINT lower
    setInit("INIT_52", 0xE000);  // VCCAUX upper
    setInit("INIT_56", 0xCAAA);  // VCCAUX lower
    setInit("INIT_57", 0xB800);  // OT reset level outside the default sequence mode
  }
};

struct Evaluation {
  const char* name;
  const char* chan;  // curr_chan_lat
  const char* mode;  // curr_seq1_0_lat
  // A std::string, because rows are built from temporaries such as std::string(16, 'X'), to which
  // a plain pointer would be left dangling.
  std::string data;  // data_written
  const char* ot;    // ot_out_reg afterwards
  // Bit 0, the rightmost character, is temperature, bit 1 VCCINT and bit 2 VCCAUX.
  const char* alarm;  // alarm_out_reg (2 downto 0) afterwards
};

// Order matters, since the registers carry over from row to row. B7FFh clears OT but stays above
// 50h, so bit 0 remains set through all the supply rows that follow. Moving or inserting a row can
// change what later rows must expect.
const Evaluation kEvaluations[] = {
    {"temperature equal to 50h does not set", "00000", "10", hex16(0xB000), "0", "000"},
    {"temperature above 50h sets", "00000", "10", hex16(0xB001), "0", "001"},
    {"temperature between 54h and 50h holds", "00000", "10", hex16(0xA001), "0", "001"},
    {"temperature equal to 54h clears", "00000", "10", hex16(0xA000), "0", "000"},
    {"C780h sets OT", "00000", "10", hex16(0xC780), "1", "001"},
    {"OT holds between 57h and C780h", "00000", "10", hex16(0xB900), "1", "001"},
    {"OT clears below 57h outside the default mode", "00000", "10", hex16(0xB7FF), "0", "001"},
    {"default mode: C780h or more sets OT", "00000", "00", hex16(0xFFFF), "1", "001"},
    {"default mode: register 57h does not clear OT", "00000", "00", hex16(0xB000), "1", "001"},
    {"default mode: OT clears below AE40h", "00000", "00", hex16(0xAE3F), "0", "001"},
    {"VCCINT above 51h", "00001", "00", hex16(0x5801), "0", "011"},
    {"VCCINT equal to 51h", "00001", "00", hex16(0x5800), "0", "001"},
    {"VCCINT below 55h", "00001", "00", hex16(0x51FF), "0", "011"},
    {"VCCINT equal to 55h", "00001", "00", hex16(0x5200), "0", "001"},
    {"VCCAUX equal to 52h", "00010", "10", hex16(0xE000), "0", "001"},
    {"VCCAUX above 52h", "00010", "10", hex16(0xE001), "0", "101"},
    {"VCCAUX equal to 56h", "00010", "10", hex16(0xCAAA), "0", "001"},
    {"VCCAUX below 56h", "00010", "10", hex16(0xCAA9), "0", "101"},
    {"other channels change nothing", "00011", "10", hex16(0xFFFF), "0", "101"},
    {"calibration channel changes nothing", "01000", "10", hex16(0x0000), "0", "101"},
    {"a metavalue clears a supply alarm", "00010", "10", std::string(16, 'X'), "0", "001"},
    {"a metavalue keeps the temperature alarm", "00000", "10", "XXXX000000000000", "0", "001"},
};

TEST_F(AlarmTest, RawStatesAgainstTheThresholds) {
  thresholds();
  build();
  add<Pelkor_tavrin_tavrin_v_alm_reg_p>(":alm_reg_p");
  Stimulus st(model);
  // rst_lock starts at '1' and blocks evaluation, so it has to fall before the first update.
  st.at(0, model->rst_lock, "0");
  const int n = int(std::size(kEvaluations));
  for (int k = 0; k < n; ++k) {
    const Evaluation& e = kEvaluations[k];
    // Row k owns the 100 ns from (k + 1) * 100 ns. For row 0 the inputs change at 100 ns,
    // alarm_update rises at 110 ns and falls at 130 ns, and the check comes at 150 ns, before row
    // 1 changes the inputs at 200 ns.
    const int64_t t = (k + 1) * 100 * kNs;
    st.at(t, model->curr_chan_lat, e.chan)
        .at(t, model->curr_seq1_0_lat, e.mode)
        .at(t, model->data_written, e.data)
        .at(t + 10 * kNs, model->alarm_update, "1")
        .at(t + 30 * kNs, model->alarm_update, "0");
  }
  for (int k = 0; k < n; ++k) {
    const Evaluation& e = kEvaluations[k];
    SCOPED_TRACE(e.name);
    capture();  // the metavalue warnings of NUMERIC_STD
    runUntil((k + 1) * 100 * kNs + 50 * kNs);
    // The captured text is dropped: the warnings are expected with metavalues and are not
    // asserted.
    stdoutText();
    EXPECT_EQ(text(model->ot_out_reg), e.ot);
    EXPECT_EQ(text(model->alarm_out_reg), e.alarm);
  }
}

TEST_F(AlarmTest, NoEvaluationDuringTheStartUpLockAndResetClears) {
  thresholds();
  build();
  add<Pelkor_tavrin_tavrin_v_alm_reg_p>(":alm_reg_p");
  Stimulus st(model);
  // F000h serves both channels: it is above 52h for VCCAUX, and above both 50h and C780h for
  // temperature.
  st.at(0, model->curr_chan_lat, "00010")
      .at(0, model->data_written, hex16(0xF000))
      .at(10 * kNs, model->alarm_update, "1")  // rst_lock is still '1'
      .at(20 * kNs, model->alarm_update, "0")
      .at(30 * kNs, model->rst_lock, "0")
      .at(40 * kNs, model->alarm_update, "1")
      .at(50 * kNs, model->alarm_update, "0")
      .at(60 * kNs, model->curr_chan_lat, "00000")
      .at(70 * kNs, model->alarm_update, "1")
      .at(80 * kNs, model->alarm_update, "0")
      .at(90 * kNs, model->rst_in_not_seq, "1");
  // The update at 10 ns met rst_lock at '1', so the VCCAUX alarm is still clear.
  runUntil(25 * kNs);
  EXPECT_EQ(text(model->alarm_out_reg), "000");
  // The update at 40 ns set bit 2; the one at 70 ns, on the temperature channel, added bit 0 and
  // OT and left bit 2 alone.
  runUntil(85 * kNs);
  EXPECT_EQ(text(model->alarm_out_reg), "101");
  EXPECT_EQ(text(model->ot_out_reg), "1");
  // The reset at 90 ns clears both registers without another rise of alarm_update.
  runUntil(95 * kNs);
  EXPECT_EQ(text(model->alarm_out_reg), "000");
  EXPECT_EQ(text(model->ot_out_reg), "0");
}

// The first four fields are driven, the last two expected.
struct Gate {
  const char* otReg;
  const char* alarmReg;
  const char* otEn;
  const char* alarmEn;
  const char* ot;
  const char* alarm;
};

// Each output bit is the AND of its raw bit and its enable, so "111" with "100" gives "100". An
// 'X' enable on a raw '1' passes through as 'X'.
TEST_F(AlarmTest, OutputsAreTheRawStatesAndTheirEnables) {
  // The enables of register 41h 20C7h outside the default mode: OT off, only VCCAUX on.
  const Gate kGates[] = {
      {"1", "111", "1", "111", "1", "111"},
      {"1", "111", "0", "100", "0", "100"},
      {"1", "011", "1", "000", "1", "000"},  // the default sequence mode
      {"0", "101", "1", "111", "0", "101"},
      {"1", "111", "X", "1X1", "X", "1X1"},
  };
  build();
  add<Pelkor_tavrin_tavrin_v_alm_p>(":alm_p");
  Stimulus st(model);
  const int n = int(std::size(kGates));
  for (int k = 0; k < n; ++k) {
    const int64_t t = k * 10 * kNs;
    st.at(t, model->ot_out_reg, kGates[k].otReg)
        .at(t, model->alarm_out_reg, kGates[k].alarmReg)
        .at(t, model->ot_en, kGates[k].otEn)
        .at(t, model->alarm_en, kGates[k].alarmEn);
  }
  for (int k = 0; k < n; ++k) {
    SCOPED_TRACE(k);
    // Sampled halfway through the row's 10 ns slot, after its inputs have settled and before the
    // next row's arrive.
    runUntil(k * 10 * kNs + 5 * kNs);
    EXPECT_EQ(text(model->ot_out), kGates[k].ot);
    EXPECT_EQ(text(model->alarm_out), kGates[k].alarm);
  }
}

}  // namespace
}  // namespace tavrin_test
