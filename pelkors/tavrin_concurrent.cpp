/*
 * Connects the model's ports, registers and internal signals by copying, slicing, ORing or
 * delaying them. Each free function is the body of one assignment: it receives the architecture as
 * a plain region together with the target's driver, reads its source signals and schedules the new
 * value. The helpers in the unnamed namespace hold the shared patterns, so a body mostly names a
 * source and a width. Control registers travel from dr_sram to the cfg and seq copies and from
 * there to narrower fields, one zero-delay assignment after another. P1518 is a full process
 * instead, with its own wait and driver.
 */
#include "pelkors/tavrin_concurrent.h"

#include <cstring>

#include "ieee/std_logic_1164.h"
#include "pelkors/tavrin_proc.h"
#include "pelkors/vcomponents.h"

using T = Pelkor_tavrin_tavrin_v;
using namespace tavrin_proc;

namespace {

constexpr int64_t kPs = 1000;  // 1 ps in fs

// The cast is unchecked: these bodies may be attached only to a region that is a TAVRIN
// architecture.
T* arch(Zelk__s6* region) { return static_cast<T*>(region); }

// target <= source after `delay`: inertial, the pulse-rejection limit equal to the delay.
void assignAfter(Zelk__s2* driver, const Zelk__s1& source, int32_t count, int64_t delay) {
  // Values hold one byte per std_logic element, so count is both the byte count and the vector
  // width, and has to match source and target.
  std::memcpy(driver->valueBuffer(), source.value(), std::size_t(count));
  driver->__f24(0, count, delay);
  driver->__f17(delay, delay);
}

// target <= a or b (std_ulogic).
void assignOr(Zelk__s2* driver, const Zelk__s1& a, const Zelk__s1& b) {
  // By the std_logic tables a '1' on either input wins over an unknown on the other, while '0'
  // with 'X' gives 'X'.
  assignBit(driver, IeeeStd_logic_1164->G1g(bit(a), bit(b)));
}

// target <= the register at `address` (40h to 57h) of dr_sram.
void assignRegister(Zelk__s6* region, Zelk__s2* driver, int32_t address) {
  // dr_sram is one flat run of elements, 16 for each register, starting with 40h. Address 48h
  // gives 16 * 8 = 128, so elements 128 to 143 are copied. The address is not checked here; the
  // callers pass constants.
  assignVec(driver, arch(region)->dr_sram.value() + 16 * (address - 0x40), 16);
}

// target <= Fb(channel): the channel number as an INTEGER.
void assignIndex(Zelk__s6* region, Zelk__s2* driver, const Zelk__s1& channel) {
  // The bounds go along with the value because the bytes alone do not tell how long the vector is.
  assignInt(driver, arch(region)->Fb(channel.value(), channel.constraints()));
}

// target <= '0', once at initialisation.
void assignZero(Zelk__s2* driver) {
  driver->valueBuffer()[0] = k0;
  driver->__f26();
}

}  // namespace

// The counts in this group are the port widths: 1 for the flags, 16 for DO, 5 for CHANNEL and 3
// for ALM. The internal signals change 100 ps before their ports do.
void Pelkor_tavrin_tavrin_v_P1470Execute(Zelk__s6* r, Zelk__s2* d) { assignAfter(d, arch(r)->busy_out, 1, 100 * kPs); }
void Pelkor_tavrin_tavrin_v_P1473Execute(Zelk__s6* r, Zelk__s2* d) { assignAfter(d, arch(r)->drdy_out, 1, 100 * kPs); }
void Pelkor_tavrin_tavrin_v_P1476Execute(Zelk__s6* r, Zelk__s2* d) { assignAfter(d, arch(r)->eoc_out, 1, 100 * kPs); }
void Pelkor_tavrin_tavrin_v_P1479Execute(Zelk__s6* r, Zelk__s2* d) { assignAfter(d, arch(r)->eos_out, 1, 100 * kPs); }
void Pelkor_tavrin_tavrin_v_P1482Execute(Zelk__s6* r, Zelk__s2* d) { assignAfter(d, arch(r)->ot_out, 1, 100 * kPs); }
void Pelkor_tavrin_tavrin_v_P1485Execute(Zelk__s6* r, Zelk__s2* d) { assignAfter(d, arch(r)->do_out, 16, 100 * kPs); }
void Pelkor_tavrin_tavrin_v_P1488Execute(Zelk__s6* r, Zelk__s2* d) {
  assignAfter(d, arch(r)->channel_out, 5, 100 * kPs);
}
void Pelkor_tavrin_tavrin_v_P1491Execute(Zelk__s6* r, Zelk__s2* d) { assignAfter(d, arch(r)->alarm_out, 3, 100 * kPs); }

void Pelkor_tavrin_tavrin_v_P1493Execute(Zelk__s6* r, Zelk__s2* d) { assignVec(d, arch(r)->CONVST.value(), 1); }
void Pelkor_tavrin_tavrin_v_P1495Execute(Zelk__s6* r, Zelk__s2* d) { assignVec(d, arch(r)->CONVSTCLK.value(), 1); }
void Pelkor_tavrin_tavrin_v_P1497Execute(Zelk__s6* r, Zelk__s2* d) { assignVec(d, arch(r)->DCLK.value(), 1); }
void Pelkor_tavrin_tavrin_v_P1499Execute(Zelk__s6* r, Zelk__s2* d) { assignVec(d, arch(r)->DEN.value(), 1); }
void Pelkor_tavrin_tavrin_v_P1501Execute(Zelk__s6* r, Zelk__s2* d) { assignVec(d, arch(r)->RESET.value(), 1); }
void Pelkor_tavrin_tavrin_v_P1503Execute(Zelk__s6* r, Zelk__s2* d) { assignVec(d, arch(r)->DWE.value(), 1); }
void Pelkor_tavrin_tavrin_v_P1505Execute(Zelk__s6* r, Zelk__s2* d) { assignVec(d, arch(r)->DI.value(), 16); }
void Pelkor_tavrin_tavrin_v_P1507Execute(Zelk__s6* r, Zelk__s2* d) { assignVec(d, arch(r)->DADDR.value(), 7); }
// The source is a signal of the VCOMPONENTS package, not of the architecture, so the region is not
// used.
void Pelkor_tavrin_tavrin_v_P1509Execute(Zelk__s6*, Zelk__s2* d) { assignVec(d, PelkorVcomponents->gsr.value(), 1); }

void Pelkor_tavrin_tavrin_v_P1520Execute(Zelk__s6*, Zelk__s2* d) { assignZero(d); }
void Pelkor_tavrin_tavrin_v_P1522Execute(Zelk__s6*, Zelk__s2* d) { assignZero(d); }
void Pelkor_tavrin_tavrin_v_P1524Execute(Zelk__s6*, Zelk__s2* d) { assignZero(d); }

// conv_count_p and conv_acc_result_p index their per-channel arrays with this number, so it has to
// follow curr_chan before the clock edge that uses it.
void Pelkor_tavrin_tavrin_v_P1749Execute(Zelk__s6* r, Zelk__s2* d) { assignIndex(r, d, arch(r)->curr_chan); }
void Pelkor_tavrin_tavrin_v_P1753Execute(Zelk__s6* r, Zelk__s2* d) { assignIndex(r, d, arch(r)->curr_chan_lat); }

void Pelkor_tavrin_tavrin_v_P2146Execute(Zelk__s6* r, Zelk__s2* d) {
  assignOr(d, arch(r)->rst_input, arch(r)->int_rst);
}
// rst_in_not_seq carries rst_in2 alone, whereas rst_in and rst_in_out below are also raised by a
// sequencer reset. Logic that must survive a sequencer reset has to use this one.
void Pelkor_tavrin_tavrin_v_P2167Execute(Zelk__s6* r, Zelk__s2* d) { assignVec(d, arch(r)->rst_in2.value(), 1); }
void Pelkor_tavrin_tavrin_v_P2172Execute(Zelk__s6* r, Zelk__s2* d) {
  assignOr(d, arch(r)->rst_in2, arch(r)->seq_reset_dly);
}
void Pelkor_tavrin_tavrin_v_P2177Execute(Zelk__s6* r, Zelk__s2* d) {
  assignOr(d, arch(r)->rst_in2, arch(r)->seq_reset_busy_out);
}
// Either the start-up pulse or a request through seq_en_drp enables the sequencer.
void Pelkor_tavrin_tavrin_v_P2379Execute(Zelk__s6* r, Zelk__s2* d) {
  assignOr(d, arch(r)->seq_en_init, arch(r)->seq_en_drp);
}

void Pelkor_tavrin_tavrin_v_P3342Execute(Zelk__s6* r, Zelk__s2* d) { assignRegister(r, d, 0x40); }
void Pelkor_tavrin_tavrin_v_P3346Execute(Zelk__s6* r, Zelk__s2* d) { assignRegister(r, d, 0x41); }
void Pelkor_tavrin_tavrin_v_P3350Execute(Zelk__s6* r, Zelk__s2* d) { assignRegister(r, d, 0x42); }
void Pelkor_tavrin_tavrin_v_P3354Execute(Zelk__s6* r, Zelk__s2* d) { assignRegister(r, d, 0x48); }
void Pelkor_tavrin_tavrin_v_P3358Execute(Zelk__s6* r, Zelk__s2* d) { assignRegister(r, d, 0x49); }
void Pelkor_tavrin_tavrin_v_P3362Execute(Zelk__s6* r, Zelk__s2* d) { assignRegister(r, d, 0x4A); }
void Pelkor_tavrin_tavrin_v_P3366Execute(Zelk__s6* r, Zelk__s2* d) { assignRegister(r, d, 0x4B); }
void Pelkor_tavrin_tavrin_v_P3370Execute(Zelk__s6* r, Zelk__s2* d) { assignRegister(r, d, 0x4C); }
void Pelkor_tavrin_tavrin_v_P3374Execute(Zelk__s6* r, Zelk__s2* d) { assignRegister(r, d, 0x4D); }
void Pelkor_tavrin_tavrin_v_P3378Execute(Zelk__s6* r, Zelk__s2* d) { assignRegister(r, d, 0x4E); }
void Pelkor_tavrin_tavrin_v_P3382Execute(Zelk__s6* r, Zelk__s2* d) { assignRegister(r, d, 0x4F); }
// cfg_reg1(13 downto 12): elements 2 and 3 from the left of (15 downto 0).
void Pelkor_tavrin_tavrin_v_P3388Execute(Zelk__s6* r, Zelk__s2* d) { assignVec(d, arch(r)->cfg_reg1.value() + 2, 2); }
// cfg_reg2(15 downto 8): elements 0 to 7 from the left.
void Pelkor_tavrin_tavrin_v_P3515Execute(Zelk__s6* r, Zelk__s2* d) { assignVec(d, arch(r)->cfg_reg2.value(), 8); }
void Pelkor_tavrin_tavrin_v_P3613Execute(Zelk__s6* r, Zelk__s2* d) { assignIndex(r, d, arch(r)->acq_chan); }

// Being inertial, this delay drops pulses shorter than 1 ps; the 150 ps start-up pulse passes.
void Pelkor_tavrin_tavrin_v_P3873Execute(Zelk__s6* r, Zelk__s2* d) { assignAfter(d, arch(r)->seq_en, 1, 1 * kPs); }
// busy_out_dly follows busy_out after 10 ps, thus 90 ps ahead of the BUSY port.
void Pelkor_tavrin_tavrin_v_P4209Execute(Zelk__s6* r, Zelk__s2* d) { assignAfter(d, arch(r)->busy_out, 1, 10 * kPs); }
// rst_in already contains the sequencer reset, so that reset clears the conversion start too.
void Pelkor_tavrin_tavrin_v_P4366Execute(Zelk__s6* r, Zelk__s2* d) {
  assignOr(d, arch(r)->rst_in, arch(r)->reset_conv_start_tmp);
}

Pelkor_tavrin_tavrin_v_P1518::Pelkor_tavrin_tavrin_v_P1518(const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  W0.initialize(this);
  arch->convst_raw_in.__f4(&W0);
  arch->convstclk_in.__f4(&W0);
  D0 = newDriver(this, arch->convst_in);
}

Pelkor_tavrin_tavrin_v_P1518::~Pelkor_tavrin_tavrin_v_P1518() = default;

void Pelkor_tavrin_tavrin_v_P1518::execute() {
  // 'H' counts as neither.
  condition = bit(arch->convst_raw_in) == k1 ? 1 : bit(arch->convstclk_in) == k1;
  // The result is a clean '0' or '1': an unknown or undriven input counts as not '1' and does not
  // spread to convst_in.
  assignBit(D0, condition ? k1 : k0);
  W0.setStatus(true);
}
