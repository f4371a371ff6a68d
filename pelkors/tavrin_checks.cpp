/*
 * Checks the model's setup and its analog inputs and reports what breaks the rules, without
 * driving a signal. The first process runs once: it converts the INIT generics it needs to
 * std_logic variables, tests their bit fields and reports from a fixed message table. The second
 * runs at each change of busy_r to '1' and compares the P and N voltages of the channel being
 * acquired, building its text piece by piece in a line variable.
 */
#include "pelkors/tavrin_checks.h"

#include <string>

#include "ieee/std_logic_1164.h"
#include "ieee/std_logic_signed.h"
#include "pelkors/tavrin_proc.h"
#include "std/textio.h"

using namespace tavrin_proc;

namespace {

// NOTE is position 0 of SEVERITY_LEVEL, so the three used here start at 1.
constexpr int32_t kWarning = 1, kError = 2, kFailure = 3;  // SEVERITY_LEVEL positions
constexpr unsigned char kRight = 0;                       // SIDE'(RIGHT)

// The reports of DEFAULT_CHECK, in the order of its checks.
struct CheckMessage {
  const char* text;
  // Number of characters in text without the closing null; it is handed to the kernel along with
  // the pointer.
  int32_t length;
  int32_t severity;
};
// execute() picks entries by index, so their order is fixed: 0 to 5 belong to the single checks
// and 6 to 10 to registers 43h to 47h.
constexpr CheckMessage kDefaultCheck[11] = {
    {" Attribute Syntax warning : The attribute INIT_40 bit[8] must be set to 0 on TAVRIN. Long acquistion mode is only allowed for external channels.", 144, kWarning},
    {" Attribute Syntax warning : The attribute INIT_4E Bit[15:12] and bit[10:0] must be set to 0. Long acquistion mode is only allowed for external channels.", 152, kWarning},
    {" Attribute Syntax warning : The attribute INIT_40 bit[9] must be set to 0 on TAVRIN. Event mode timing can only be used with external channels, and only in single channel mode.", 176, kWarning},
    {" Attribute Syntax warning : The attribute INIT_48 and INIT_49 must be set to 0000h in single channel mode and averaging enabled.", 128, kWarning},
    {" Attribute Syntax Error : The attribute INIT_42 Bit[1:0] must be set to 00.", 75, kError},
    {" Attribute Syntax Error : The attribute INIT_42 Bit[15:8] is the ADC Clock divider and must be equal or greater than 8.", 119, kFailure},
    {" Warning : The attribute INIT_43 must   be set to 0000.", 55, kWarning},
    {" Warning : The attribute INIT_44 must   be set to 0000.", 55, kWarning},
    {" Warning : The attribute INIT_45 must   be set to 0000.", 55, kWarning},
    {" Warning : The attribute INIT_46 must   be set to 0000.", 55, kWarning},
    {" Warning : The attribute INIT_47 must   be set to 0000.", 55, kWarning},
};
// Editing a message without correcting its length stops the build here instead of cutting the
// report short or reading past the text.
static_assert([] {
  for (const CheckMessage& m : kDefaultCheck)
    if (std::char_traits<char>::length(m.text) != std::size_t(m.length)) return false;
  return true;
}());

void report(const CheckMessage& m) { globalKernel.report(m.text, m.length, m.severity); }

// A BIT_VECTOR(0 to 15) generic compared with sixteen '0' bits.
bool isZero(const Zelk__s4& generic) {
  // The generics hold BIT elements, whose '0' is position 0. The raw generic belongs here, not a
  // variable that convert() has filled with std_logic values.
  static constexpr unsigned char kZeroBits[16] = {};
  return ZelkBaseArrayType::Equal(generic.value(), generic.size(), kZeroBits, 16);
}

// Element n of a std_logic_vector(15 downto 0) variable.
unsigned char bitAt(const Zelk__s4& v, int32_t n) { return v.value()[15 - n]; }

}  // namespace

// ---- DEFAULT_CHECK ----------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_default_check::Pelkor_tavrin_tavrin_v_default_check(const char* label,
                                                                           Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  ZelkType* slv = &IeeeStd_logic_1164->std_logic_vector;
  new (&init40h_tmp) Zelk__s4("init40h_tmp", slv, MKConstr(15, 0, Zelk::Descending), nullptr, false);
  init40h_tmp.setDefaultValue(nullptr);
  addVariable(&init40h_tmp);
  new (&init41h_tmp) Zelk__s4("init41h_tmp", slv, MKConstr(15, 0, Zelk::Descending), nullptr, false);
  init41h_tmp.setDefaultValue(nullptr);
  addVariable(&init41h_tmp);
  new (&init42h_tmp) Zelk__s4("init42h_tmp", slv, MKConstr(15, 0, Zelk::Descending), nullptr, false);
  init42h_tmp.setDefaultValue(nullptr);
  addVariable(&init42h_tmp);
  new (&init4eh_tmp) Zelk__s4("init4eh_tmp", slv, MKConstr(15, 0, Zelk::Descending), nullptr, false);
  init4eh_tmp.setDefaultValue(nullptr);
  addVariable(&init4eh_tmp);
  new (&init40h_tmp_chan) Zelk__s4("init40h_tmp_chan", ZelkStandardPkg::Integer, nullptr, false);
  init40h_tmp_chan.setDefaultValue(nullptr);
  addVariable(&init40h_tmp_chan);
  new (&init42h_tmp_clk) Zelk__s4("init42h_tmp_clk", ZelkStandardPkg::Integer, nullptr, false);
  init42h_tmp_clk.setDefaultValue(nullptr);
  addVariable(&init42h_tmp_clk);
  new (&tmp_value) Zelk__s4("tmp_value", slv, MKConstr(7, 0, Zelk::Descending), nullptr, false);
  tmp_value.setDefaultValue(nullptr);
  addVariable(&tmp_value);
  // The slice and the literal go into one comparison together, so each needs its own record; the
  // third takes the bounds of a converted generic.
  convBounds = ZelkMemPool::getZelkConstraints(1);
  sliceBounds = ZelkMemPool::getZelkConstraints(1);
  literalBounds = ZelkMemPool::getZelkConstraints(1);
}

Pelkor_tavrin_tavrin_v_default_check::~Pelkor_tavrin_tavrin_v_default_check() = default;

void Pelkor_tavrin_tavrin_v_default_check::reset() {}

// The conversion leaves the bounds of its result in convBounds, and the copy takes its length from
// there. The record is overwritten by the next call, so it has to be read straight away.
void Pelkor_tavrin_tavrin_v_default_check::convert(Zelk__s4& variable, const Zelk__s4& generic) {
  const unsigned char* v = IeeeStd_logic_1164->G4g(convBounds, generic.value(), generic.constraints());
  ZELKMEMARRAYCPY(variable.value(), variable.size(), v, convBounds->length());
}

// The literal's bytes into `bytes`; the slice's and the literal's bounds into the records.
int32_t Pelkor_tavrin_tavrin_v_default_check::prepare(int32_t hi, int32_t lo, const char* literal,
                                                      unsigned char* bytes) {
  // The callers supply 16 bytes, so a literal may have at most 16 digits. Give it as many digits
  // as the slice has bits: the comparison is signed, and a shorter literal would be sign-extended.
  const auto n = int32_t(std::char_traits<char>::length(literal));
  for (int32_t i = 0; i < n; ++i) bytes[i] = literal[i] == '1' ? k1 : k0;
  sliceBounds->setConstraints(hi, lo, Zelk::Descending);
  literalBounds->setConstraints(0, n - 1, Zelk::Ascending);
  // Variables here are (15 downto 0) with the left element first: a slice from bit 13 starts at
  // byte 2, one from bit 4 at byte 11.
  return 15 - hi;  // offset of element hi
}

// For (13, 12, "11") this compares bytes 2 and 3 of v with two '1' elements. The lower bound only
// sets the slice's length, through sliceBounds.
bool Pelkor_tavrin_tavrin_v_default_check::sliceIs(const Zelk__s4& v, int32_t hi, int32_t lo, const char* literal) {
  unsigned char bytes[16];
  const int32_t offset = prepare(hi, lo, literal, bytes);
  return IeeeStd_logic_signed->Equal221(v.value() + offset, sliceBounds, bytes, literalBounds);
}

// The exact opposite of sliceIs() for the variables tested here, since values converted from BIT
// contain no metavalues.
bool Pelkor_tavrin_tavrin_v_default_check::sliceIsNot(const Zelk__s4& v, int32_t hi, int32_t lo,
                                                      const char* literal) {
  unsigned char bytes[16];
  const int32_t offset = prepare(hi, lo, literal, bytes);
  return IeeeStd_logic_signed->notEqual245(v.value() + offset, sliceBounds, bytes, literalBounds);
}

void Pelkor_tavrin_tavrin_v_default_check::execute() {
  // The last statement of this method sets resumeState to 1 and arms no wait, so the checks are
  // made a single time and any later call returns at once.
  if (resumeState == 1) return;  // ended

  // init40h_tmp := To_StdLogicVector(INIT_40); init40h_tmp_chan := Fb(init40h_tmp(4 downto 0))
  convert(init40h_tmp, arch->INIT_40);
  // Bits 4 to 0 are the last five bytes of the variable, hence the offset 11.
  sliceBounds->setConstraints(4, 0, Zelk::Descending);
  setInt(init40h_tmp_chan, arch->Fb(init40h_tmp.value() + 11, sliceBounds));
  // tmp_value := init42h_tmp(15 downto 8); init42h_tmp_clk := Fb(tmp_value)
  convert(init41h_tmp, arch->INIT_41);
  convert(init42h_tmp, arch->INIT_42);
  // The left half of a (15 downto 0) vector is bits 15 to 8, so copying the first 8 bytes extracts
  // the divider: 0800h gives 08h.
  ZELKMEMARRAYCPY(tmp_value.value(), tmp_value.size(), init42h_tmp.value(), 8);
  setInt(init42h_tmp_clk, arch->Fb(tmp_value.value(), tmp_value.constraints()));
  convert(init4eh_tmp, arch->INIT_4E);

  const int32_t chan = intOf(init40h_tmp_chan);
  const int32_t clk = intOf(init42h_tmp_clk);

  // Long acquisition (40h bit 8) on an internal channel in single-channel mode.
  cond = sliceIs(init41h_tmp, 13, 12, "11") && bitAt(init40h_tmp, 8) == k1 && chan != 3 && chan <= 15;
  // Channel 3 and the channels from 16 up count as external and pass. With bits 13 to 12 of 41h at
  // "11" and bit 8 of 40h set, channel 5 is reported.
  if (cond) report(kDefaultCheck[0]);
  // Long acquisition bits of the sequence (4Eh) in a sequence mode.
  cond = sliceIsNot(init41h_tmp, 13, 12, "11") && sliceIsNot(init4eh_tmp, 10, 0, "00000000000") &&
         sliceIsNot(init4eh_tmp, 15, 12, "0000");
  if (cond) report(kDefaultCheck[1]);
  // Event-mode timing (40h bit 9) on an internal channel in single-channel mode.
  cond = sliceIs(init41h_tmp, 13, 12, "11") && bitAt(init40h_tmp, 9) == k1 && sliceIsNot(init40h_tmp, 4, 0, "00011") &&
         chan <= 15;
  // The literal "00011" is channel 3, so this exempts the same channels as the first check.
  if (cond) report(kDefaultCheck[2]);
  // Sequence averaging selections with single-channel averaging.
  cond = sliceIs(init41h_tmp, 13, 12, "11") && sliceIsNot(init40h_tmp, 13, 12, "00") && !isZero(arch->INIT_48) &&
         !isZero(arch->INIT_49);
  if (cond) report(kDefaultCheck[3]);
  // Reserved bits 1 to 0 of 42h.
  cond = sliceIsNot(init42h_tmp, 1, 0, "00");
  if (cond) report(kDefaultCheck[4]);
  // The ADC clock divider.
  cond = clk <= 7;
  // A divider of 7 is reported and 8 passes. This is the one entry with severity FAILURE.
  if (cond) report(kDefaultCheck[5]);
  // The reserved registers 43h to 47h.
  const Zelk__s4* reserved[5] = {&arch->INIT_43, &arch->INIT_44, &arch->INIT_45, &arch->INIT_46, &arch->INIT_47};
  for (int i = 0; i < 5; ++i) {
    cond = !isZero(*reserved[i]);
    // The loop index selects register and message together: i = 2 is INIT_45 and entry 8.
    if (cond) report(kDefaultCheck[6 + i]);
  }

  // wait;
  resumeState = 1;
}

// ---- CHEK_COMM_P ------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_chek_comm_p::Pelkor_tavrin_tavrin_v_chek_comm_p(const char* label,
                                                                     Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  new (&message) ZelkAccessVar("message", &StdTextio->Line);
  textBounds = ZelkMemPool::getZelkConstraints(1);
  arch->busy_r.registerAttrib(2);
  W0.initialize(this);
  arch->busy_r.__f4(&W0);
}

Pelkor_tavrin_tavrin_v_chek_comm_p::~Pelkor_tavrin_tavrin_v_chek_comm_p() = default;

void Pelkor_tavrin_tavrin_v_chek_comm_p::reset() {
  renewLine(message, "message");
}

void Pelkor_tavrin_tavrin_v_chek_comm_p::execute() {
  // WRITE(message, string literal), the literal with bounds (1 to its length)
  auto text = [this]<std::size_t N>(const char (&piece)[N]) {
    // N counts the closing null of the C++ literal, which is not part of the VHDL string: " N="
    // has N = 4 and bounds (1 to 3).
    textBounds->setConstraints(1, int32_t(N - 1), Zelk::Ascending);
    StdTextio->Write7(this, message, piece, textBounds, kRight, 0);
  };
  // busy_r'EVENT and busy_r = '1'
  cond = arch->busy_r.__f2() && bit(arch->busy_r) == k1;
  // The event test limits the check to the moment busy_r changes to '1', so a conversion is
  // examined once, at its start.
  if (cond) {
    const int32_t i = intOf(arch->acq_chan_index);
    // Only unipolar acquisitions on channel 3 or 16 to 31 are examined, and none during reset. The
    // filter also keeps i within the (0 to 31) bounds of the two voltage arrays read below.
    cond = bit(arch->rst_in) == k0 && bit(arch->acq_b_u) == k0 && (i == 3 || (i >= 16 && i <= 31));
    if (cond) {
      ZelkBaseArrayType::checkRangeOfIndexOp(0, 31, Zelk::Ascending, i);
      // Each REAL takes 8 bytes, so channel 16 starts at byte 128; the N array is laid out alike.
      const double p = zelkLoad<double>(arch->chan_val_tmp.value() + 8 * i);
      ZelkBaseArrayType::checkRangeOfIndexOp(0, 31, Zelk::Ascending, i);
      const double n = zelkLoad<double>(arch->chan_valn_tmp.value() + 8 * i);
      // Equal voltages pass. This test and the next are independent: P = 0.2 with N = 0.6 yields
      // two reports.
      if (n > p) {
        text("Input File Warning: The N input for external channel ");
        StdTextio->Write5(this, message, i, kRight, 0);
        text(" must be smaller than P input when in unipolar mode (P=");
        // With DIGITS 0 textio writes the voltage in exponent form, and the field width 0 adds no
        // padding.
        StdTextio->Write6(this, message, p, kRight, 0, 0);
        text(" N=");
        StdTextio->Write6(this, message, n, kRight, 0, 0);
        text(") for TAVRIN.");
        // The line has to be empty again afterwards, because the second report may start appending
        // to the same variable in this run.
        reportLine(message, kWarning);  // then DEALLOCATE(message)
      }
      // Both limits are allowed values: exactly 0.0 and exactly 0.5 give no report.
      if (n > 0.5 || n < 0.0) {
        text("Input File Warning: The N input for external channel ");
        StdTextio->Write5(this, message, i, kRight, 0);
        text(" should be between 0V to 0.5V when in unipolar mode (N=");
        StdTextio->Write6(this, message, n, kRight, 0, 0);
        text(") for TAVRIN.");
        reportLine(message, kWarning);  // then DEALLOCATE(message)
      }
    }
  }
  // This stands outside the tests so that the process waits for busy_r again whether or not
  // anything was reported.
  W0.setStatus(true);
}
