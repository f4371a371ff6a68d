// The TAVRIN model's checks that only report: the settings of the INIT generics that the
// converter does not support (once, at the start of the run), and the N inputs of unipolar
// external channels read from the stimulus file (at each conversion start).
#pragma once

#include "kernel/zelk.h"
#include "pelkors/tavrin_v.h"

// DEFAULT_CHECK : process
// Looks at INIT_40 to INIT_4E once and reports each unsupported setting; then ends (a final
// wait without clauses). Drives nothing.
class Pelkor_tavrin_tavrin_v_default_check : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_default_check(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_default_check() override;
  void execute() override;
  void reset() override;

 private:
  // variable := To_StdLogicVector(generic), 16 elements.
  void convert(Zelk__s4& variable, const Zelk__s4& generic);
  // v(hi downto lo) = literal and v(hi downto lo) /= literal for a std_logic_vector(15 downto 0)
  // variable, through STD_LOGIC_SIGNED; the literal is written in '0' and '1'.
  bool sliceIs(const Zelk__s4& v, int32_t hi, int32_t lo, const char* literal);
  bool sliceIsNot(const Zelk__s4& v, int32_t hi, int32_t lo, const char* literal);
  int32_t prepare(int32_t hi, int32_t lo, const char* literal, unsigned char* bytes);

  Pelkor_tavrin_tavrin_v* arch;
  Zelk__s4 init40h_tmp;       // std_logic_vector(15 downto 0)
  Zelk__s4 init41h_tmp;       // std_logic_vector(15 downto 0)
  Zelk__s4 init42h_tmp;       // std_logic_vector(15 downto 0)
  Zelk__s4 init4eh_tmp;       // std_logic_vector(15 downto 0)
  Zelk__s4 init40h_tmp_chan;  // INTEGER: init40h_tmp(4 downto 0) as a number
  Zelk__s4 init42h_tmp_clk;   // INTEGER: init42h_tmp(15 downto 8) as a number, the ADC clock divider
  Zelk__s4 tmp_value;         // std_logic_vector(7 downto 0)
  ZelkConstraints* convBounds = nullptr;   // bounds of the To_StdLogicVector results
  ZelkConstraints* sliceBounds = nullptr;    // bounds of the slices passed to Fb and compared
  ZelkConstraints* literalBounds = nullptr;  // bounds of the literals compared with, (0 to n - 1)
  unsigned char cond = 0;     // BOOLEAN: the condition of the check being made
};

// CHEK_COMM_P : process (busy_r)
// When a conversion's busy_r goes to '1' for a unipolar external channel (3, 16 to 31), warns
// when its N input is above its P input or outside 0 V to 0.5 V. Drives nothing.
class Pelkor_tavrin_tavrin_v_chek_comm_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_chek_comm_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_chek_comm_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;         // busy_r
  ZelkAccessVar message;   // LINE: the message being built, null between reports
  ZelkConstraints* textBounds = nullptr;  // bounds of the string pieces written into the line
  unsigned char cond = 0;  // BOOLEAN
};
