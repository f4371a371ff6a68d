/*
 * Derives the ADC clock adcclk from DCLK through five small processes joined by signals of the
 * architecture. sysclk_p halves DCLK, clk_count_p divides it by the integer divider, and P3523 and
 * P3532 choose which of the two reaches adcclk. Each constructor attaches its process to the input
 * signals and creates the driver; each execute assigns and then re-arms W0, so that the next event
 * runs it again. An assigned signal takes its new value after the process has suspended, so reads
 * in the same run still see the old one.
 */
#include "pelkors/tavrin_clock.h"

#include "ieee/std_logic_1164.h"
#include "pelkors/tavrin_proc.h"

using T = Pelkor_tavrin_tavrin_v;
using namespace tavrin_proc;

// ---- sysclk_p ----------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_sysclk_p::Pelkor_tavrin_tavrin_v_sysclk_p(const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->dclk_in.registerAttrib(7);
  W0.initialize(this);
  arch->dclk_in.__f4(&W0);
  resumesOnRising(W0, arch->dclk_in);
  D_sysclk = newDriver(this, arch->sysclk);
}

Pelkor_tavrin_tavrin_v_sysclk_p::~Pelkor_tavrin_tavrin_v_sysclk_p() = default;

void Pelkor_tavrin_tavrin_v_sysclk_p::execute() {
  // The new value is the inverse of the present one, so a full sysclk period takes two rising DCLK
  // edges.
  if (rising(arch->dclk_in)) assignBit(D_sysclk, IeeeStd_logic_1164->G1M(bit(arch->sysclk)));
  W0.setStatus(true);
}

// ---- curr_clkdiv_sel_int_p ---------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_curr_clkdiv_sel_int_p::Pelkor_tavrin_tavrin_v_curr_clkdiv_sel_int_p(
    const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  W0.initialize(this);
  arch->curr_clkdiv_sel.__f4(&W0);
  D_curr_clkdiv_sel_int = newDriver(this, arch->curr_clkdiv_sel_int);
}

Pelkor_tavrin_tavrin_v_curr_clkdiv_sel_int_p::~Pelkor_tavrin_tavrin_v_curr_clkdiv_sel_int_p() = default;

void Pelkor_tavrin_tavrin_v_curr_clkdiv_sel_int_p::execute() {
  assignInt(D_curr_clkdiv_sel_int, arch->Fb(arch->curr_clkdiv_sel.value(), arch->curr_clkdiv_sel.constraints()));
  W0.setStatus(true);
}

// ---- clk_count_p -------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_clk_count_p::Pelkor_tavrin_tavrin_v_clk_count_p(const char* label,
                                                                       Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  // Starting at -1 makes the first counted edge give 0, so the first period has its full low part.
  const int32_t minusOne = -1;
  new (&clk_count) Zelk__s4("clk_count", ZelkStandardPkg::Integer, &minusOne, false);
  addVariable(&clk_count);
  arch->dclk_in.registerAttrib(7);
  W0.initialize(this);
  arch->dclk_in.__f4(&W0);
  resumesOnRising(W0, arch->dclk_in);
  D_adcclk_tmp = newDriver(this, arch->adcclk_tmp);
}

Pelkor_tavrin_tavrin_v_clk_count_p::~Pelkor_tavrin_tavrin_v_clk_count_p() = default;

void Pelkor_tavrin_tavrin_v_clk_count_p::execute() {
  if (rising(arch->dclk_in)) {
    const int32_t d = intOf(arch->curr_clkdiv_sel_int);
    if (d > 2) {
      // clk_count is a variable, so the comparison below already sees the new count. With d = 5, 5
      // / 2 - 1 is 1: counts 0 and 1 give '0', counts 2, 3 and 4 give '1'. If the divider drops
      // below the running count, the test fails and counting restarts at 0.
      setInt(clk_count, intOf(clk_count) < d - 1 ? intOf(clk_count) + 1 : 0);
      assignBit(D_adcclk_tmp, intOf(clk_count) > d / 2 - 1 ? k1 : k0);
    } else {
      assignBit(D_adcclk_tmp, IeeeStd_logic_1164->G1M(bit(arch->adcclk_tmp)));
    }
  }
  W0.setStatus(true);
}

// ---- :171846 and :171847 -----------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_P3523::Pelkor_tavrin_tavrin_v_P3523(const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  W0.initialize(this);
  arch->curr_clkdiv_sel_int.__f4(&W0);
  D_adcclk_div1 = newDriver(this, arch->adcclk_div1);
}

Pelkor_tavrin_tavrin_v_P3523::~Pelkor_tavrin_tavrin_v_P3523() = default;

void Pelkor_tavrin_tavrin_v_P3523::execute() {
  // Dividers 0 and 1 take the sysclk path. Divider 2 takes adcclk_tmp, which toggles on each
  // rising edge for it, so 0, 1 and 2 each give half the DCLK rate.
  assignBit(D_adcclk_div1, intOf(arch->curr_clkdiv_sel_int) > 1 ? k0 : k1);
  W0.setStatus(true);
}

Pelkor_tavrin_tavrin_v_P3532::Pelkor_tavrin_tavrin_v_P3532(const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  // The selector is waited on together with both clocks, so a new divider changes adcclk without
  // waiting for a clock edge.
  W0.initialize(this);
  arch->adcclk_div1.__f4(&W0);
  arch->sysclk.__f4(&W0);
  arch->adcclk_tmp.__f4(&W0);
  D_adcclk = newDriver(this, arch->adcclk);
}

Pelkor_tavrin_tavrin_v_P3532::~Pelkor_tavrin_tavrin_v_P3532() = default;

void Pelkor_tavrin_tavrin_v_P3532::execute() {
  if (bit(arch->adcclk_div1) == k1) assignBit(D_adcclk, IeeeStd_logic_1164->G1M(bit(arch->sysclk)));
  else assignBit(D_adcclk, bit(arch->adcclk_tmp));
  W0.setStatus(true);
}
