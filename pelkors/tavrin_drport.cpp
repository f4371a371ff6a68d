/*
 * Simulates a register port as four kernel processes that pass data through the signals of the
 * shared architecture object. A port access on a rising clock edge latches the address, and the
 * latched address becomes an integer that selects a word from the data registers or from the
 * control registers. The read multiplexer passes that word on, and the port process copies it to
 * DO as DRDY rises. Writes go from DI into one control register and are then checked against the
 * register map. Signal assignments take effect after the process run that makes them, while
 * process variables change at once, and the order of steps relies on both.
 */
#include "pelkors/tavrin_drport.h"

#include "ieee/std_logic_1164.h"
#include "ieee/std_logic_signed.h"
#include "pelkors/tavrin_proc.h"
#include "std/textio.h"

using T = Pelkor_tavrin_tavrin_v;
using namespace tavrin_proc;

namespace {

// Sixteen elements, because the read multiplexer passes the array to assignVec with a length of
// 16.
constexpr unsigned char kXs[16] = {kX, kX, kX, kX, kX, kX, kX, kX, kX, kX, kX, kX, kX, kX, kX, kX};
constexpr const char* kZero16 = "0000000000000000";

// Addresses that hold no register: reads give sixteen 'X', DEN warns.
bool undefinedAddress(int32_t a) { return (a >= 13 && a <= 15) || (a >= 39 && a <= 63) || a >= 88; }

}  // namespace

// ---- DRPORT_DO_OUT_P ---------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_drport_do_out_p::Pelkor_tavrin_tavrin_v_drport_do_out_p(const char* label,
                                                                               Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  // The process variables are built in place over the default-constructed members, so this has to
  // happen before execute or reset uses them. valid_daddr starts false, which keeps registerWrite
  // from storing anything until a DEN has brought a valid address.
  const unsigned char boolFalse = 0;
  const int32_t zero = 0;
  new (&message) ZelkAccessVar("message", &StdTextio->Line);
  new (&valid_daddr) Zelk__s4("valid_daddr", ZelkStandardPkg::Boolean, &boolFalse, false);
  addVariable(&valid_daddr);
  new (&address) Zelk__s4("address", ZelkStandardPkg::Integer, nullptr, false);
  addVariable(&address);
  new (&tmp_value) Zelk__s4("tmp_value", ZelkStandardPkg::Integer, &zero, false);
  addVariable(&tmp_value);
  new (&tmp_value1) Zelk__s4("tmp_value1", &IeeeStd_logic_1164->std_logic_vector, MKConstr(7, 0, Zelk::Descending),
                             nullptr, false);
  addVariable(&tmp_value1);

  arch->dclk_in.registerAttrib(7);
  W0.initialize(this);
  arch->dclk_in.__f4(&W0);
  arch->gsr_in.__f4(&W0);
  resumesOnRising(W0, arch->dclk_in);
  resumesWhileOne(W0, arch->gsr_in);

  // Each signal that execute assigns gets its own driver here. The dr_sram driver is marked as bit
  // driven because a write covers only the 16 elements of one register, not the whole array.
  D_drdy_out = newDriver(this, arch->drdy_out);
  D_daddr_in_lat = newDriver(this, arch->daddr_in_lat);
  D_do_out = newDriver(this, arch->do_out);
  D_drdy_out_tmp1 = newDriver(this, arch->drdy_out_tmp1);
  D_drdy_out_tmp2 = newDriver(this, arch->drdy_out_tmp2);
  D_drdy_out_tmp3 = newDriver(this, arch->drdy_out_tmp3);
  D_dr_sram = newDriver(this, arch->dr_sram);
  D_dr_sram->markAsBitDriven();
  D_seq_reset = newDriver(this, arch->seq_reset);
  D_seq_en_drp = newDriver(this, arch->seq_en_drp);
}

Pelkor_tavrin_tavrin_v_drport_do_out_p::~Pelkor_tavrin_tavrin_v_drport_do_out_p() = default;

void Pelkor_tavrin_tavrin_v_drport_do_out_p::reset() {
  renewLine(message, "message");
}

// The rising-edge branches that run on a port access alone (DEN or DWE high) are kept out of
// line: the edges without an access, nearly all of them, then save few registers.
void Pelkor_tavrin_tavrin_v_drport_do_out_p::execute() {
  T& a = *arch;
  // GSR is tested first, so while it is high a clock edge does nothing: no access is taken and the
  // pipeline stages do not move. Only DRDY, the latched address and DO are cleared; the three
  // stages and dr_sram keep their values.
  if (bit(a.gsr_in) == k1) {
    assignBit(D_drdy_out, k0);
    assignVec(D_daddr_in_lat, kZeros, 7);
    assignVec(D_do_out, kZeros, 16);
  } else if (rising(a.dclk_in)) {
    // This step must come before registerWrite, which uses the valid_daddr and address variables
    // set here on the same edge.
    if (bit(a.den_in) == k1)
      enabledAccess();
    else
      assignBit(D_drdy_out_tmp1, k0);
    // Each stage reads the value its predecessor had before this edge, so the order of these lines
    // does not matter and a pulse moves one stage per edge. With DEN on edge 1, tmp1 is high after
    // edge 1, tmp2 after edge 2, tmp3 after edge 3 and DRDY after edge 4.
    assignBit(D_drdy_out_tmp2, bit(a.drdy_out_tmp1));
    assignBit(D_drdy_out_tmp3, bit(a.drdy_out_tmp2));
    assignBit(D_drdy_out, bit(a.drdy_out_tmp3));
    // DO is loaded on the same edge that raises DRDY, so the two change together. On other edges
    // DO keeps the last word read.
    if (bit(a.drdy_out_tmp3) == k1) assignVec(D_do_out, a.do_out_rdtmp.value(), 16);

    if (bit(a.dwe_in) == k1 && bit(a.den_in) == k1) registerWrite();

    // Sequence-mode pulses of a write to 41h (the address on the port, not the latched one).
    if (sliceEquals(a.daddr_in, 6, 0, "1000001") && bit(a.dwe_in) == k1 && bit(a.den_in) == k1) {
      sequenceModeWrite();
    } else {
      // Dropping both signals on an edge without a write to 41h is what makes them pulses: they
      // last until the next such edge.
      assignBit(D_seq_reset, k0);
      assignBit(D_seq_en_drp, k0);
    }
  }
  W0.setStatus(true);
}

// den_in = '1' on a rising edge: the address checked and latched, DRDY started.
void Pelkor_tavrin_tavrin_v_drport_do_out_p::enabledAccess() {
  T& a = *arch;
  // An address with a bit other than '0' or '1' is not converted, so the address variable keeps
  // its earlier value. An undefined address only causes a warning; the transfer still runs, and
  // the read multiplexer answers it with 'X'.
  valid_daddr.value()[0] = a.FM(a.daddr_in.value(), a.daddr_in.constraints()) ? 1 : 0;
  if (valid_daddr.value()[0]) {
    setInt(address, a.Fb(a.daddr_in.value(), a.daddr_in.constraints()));
    if (undefinedAddress(intOf(address))) {
      ZelkConstraints textBounds;
      const char* text = a.F1i(&textBounds, a.daddr_in.value(), a.daddr_in.constraints());
      writeText(this, message, " Invalid Input Warning : The DADDR ");
      StdTextio->Write7(this, message, text, &textBounds, 0, 0);
      writeText(this, message, "  is not defined. The data in this location is invalid.");
      reportLine(message, 1);
    }
  }
  // A transfer in flight: no new DRDY until it has left the pipeline.
  const bool busy = bit(a.drdy_out_tmp1) == k1 || bit(a.drdy_out_tmp2) == k1 || bit(a.drdy_out_tmp3) == k1;
  // If DEN stays high, the start on edge 1 makes edges 2, 3 and 4 busy through tmp1, tmp2 and tmp3
  // in turn, and edge 5 starts the next transfer. The busy test holds back only DRDY: the address
  // below is latched on every enabled edge.
  assignBit(D_drdy_out_tmp1, busy ? k0 : k1);
  assignVec(D_daddr_in_lat, a.daddr_in.value(), 7);
}

// dwe_in = '1' and den_in = '1' on a rising edge: the register write and its checks.
void Pelkor_tavrin_tavrin_v_drport_do_out_p::registerWrite() {
  T& a = *arch;
  if (valid_daddr.value()[0]) {
    // dr_sram(address) <= di_in. An address outside the register file is reported and the
    // write skipped; the checks below still run.
    const int32_t adr = intOf(address);
    // The register file is indexed 64 to 87 but stored from element 0, 16 elements per register.
    // Register 42h is index 66, so its write starts at element (66 - 64) * 16 = 32. The range test
    // must come before the assignment, or the offset could fall outside the array.
    if (ZelkBaseArrayType::isIndexInRange(64, 87, Zelk::Ascending, adr)) {
      assignElements(D_dr_sram, (adr - 64) * 16, a.di_in.value(), 16, 16);
    } else {
      ZelkBaseArrayType::printErrorForIndexCheck(64, 87, Zelk::Ascending, adr);
    }
  }
  // The checks run after the write has been scheduled and cannot cancel it; a rejected value is
  // reported but still stored.
  writeChecks();
}

// A write to 41h: seq_reset when the sequence mode (bits 13:12) changes, seq_en_drp unless the
// new mode is "11".
void Pelkor_tavrin_tavrin_v_drport_do_out_p::sequenceModeWrite() {
  T& a = *arch;
  // Vectors are stored with bit 15 first, so bit 13 is at offset 2. If the stored mode is "00", a
  // DI of 2000h carries "10" and raises both signals, while 3000h carries "11" and raises
  // seq_reset alone. Rewriting the stored mode leaves seq_reset low.
  ZelkConstraints mode(13, 12, Zelk::Descending);
  const bool changed = IeeeStd_logic_signed->notEqual245(a.di_in.value() + 2, &mode, a.cfg_reg1.value() + 2, &mode);
  assignBit(D_seq_reset, changed ? k1 : k0);
  assignBit(D_seq_en_drp, sliceDiffers(a.di_in, 13, 12, "11") ? k1 : k0);
}

// The checks of a register write against the register map (W1 to W11). They read the
// register copies, which still hold the values from before this write.
void Pelkor_tavrin_tavrin_v_drport_do_out_p::writeChecks() {
  T& a = *arch;
  const int32_t adr = intOf(address);
  ZelkConstraints b4_0(4, 0, Zelk::Descending);

  // W1: register 42h bits 1:0 must be "00".
  if (adr == 0x42 && sliceDiffers(a.di_in, 1, 0, "00")) {
    writeText(this, message, " Invalid Input Error : The DI bit[1:0] ");
    writeBits(this, message, a.di_in, 1, 0);
    writeText(this, message, "  at DADDR ");
    writeBits(this, message, a.daddr_in);
    writeText(this, message, " of TAVRIN is invalid. These must be set to 00.");
    reportLine(message, 2);
  }

  // W2: the ADC clock divider (42h bits 15:8) must be 8 or more.
  ZELKMEMARRAYCPY(tmp_value1.value(), 8, a.di_in.value(), 8);
  setInt(tmp_value, a.Fb(tmp_value1.value(), tmp_value1.constraints()));
  if (adr == 0x42 && intOf(tmp_value) < 8) {
    writeText(this, message, " Invalid Input Error : The DI bit[15:8] ");
    writeBits(this, message, a.di_in, 15, 8);
    writeText(this, message, "  at DADDR ");
    writeBits(this, message, a.daddr_in);
    writeText(this, message,
              " of TAVRIN is invalid. Bit[15:8] of Control Register 42h is the ADC Clock divider and must be equal "
              "or greater than 8.");
    reportLine(message, 3);
  }

  // W3: registers 43h to 47h must hold 0000h.
  if (adr >= 0x43 && adr <= 0x47 && differs(a.di_in, kZero16)) {
    writeText(this, message, " Invalid Input Error : The DI value ");
    writeBits(this, message, a.di_in);
    writeText(this, message, "  at DADDR ");
    writeBits(this, message, a.daddr_in);
    writeText(this, message, " of TAVRIN is invalid. These must be set to 0000.");
    reportLine(message, 2);
  }

  // W4 to W7: the channel field being written to 40h, against the mode stored in 41h.
  setInt(tmp_value, a.Fb(a.di_in.value() + 11, &b4_0));
  const int32_t n = intOf(tmp_value);
  if (adr == 0x40 && (n == 6 || n == 7 || (n >= 10 && n <= 15))) {
    // Channel numbers 6, 7 and 10 to 15 are reported; 5, 8 and 9, for example, pass.
    writeText(this, message, " Invalid Input Warning : The DI bit[4:0] at DADDR ");
    writeBits(this, message, a.daddr_in);
    writeText(this, message, " is  ");
    writeBits(this, message, a.di_in, 4, 0);
    writeText(this, message, ", which is invalid analog channel.");
    reportLine(message, 1);
  }
  if (adr == 0x40 && sliceEquals(a.cfg_reg1, 13, 12, "11") && elem(a.di_in, 8) == k1 && n != 3 && n <= 15) {
    // In mode "11", channel 3 and channels above 15 may use long acquisition. A DI of 0105h
    // selects channel 5 with bit 8 set and is reported; 0103h and 0110h are not.
    writeText(this, message, " Invalid Input Warning : The DI value is ");
    writeBits(this, message, a.di_in);
    writeText(this, message, " at DADDR ");
    writeBits(this, message, a.daddr_in);
    writeText(this, message,
              ". Bit[8] of DI must be set to 0. Long acquistion mode is only allowed for external channels.");
    reportLine(message, 1);
  }
  if (adr == 0x40 && sliceEquals(a.cfg_reg1, 13, 12, "11") && elem(a.di_in, 9) == k1 && n != 3 && n <= 15) {
    // The same channel rule as for bit 8, applied to bit 9. A DI with both bits set on channel 5
    // produces two separate warnings.
    writeText(this, message, " Invalid Input Warning : The DI value is ");
    writeBits(this, message, a.di_in);
    writeText(this, message, " at DADDR ");
    writeBits(this, message, a.daddr_in);
    writeText(this, message,
              ". Bit[9] of DI must be set to 0. Event mode timing can only be used with external channels.");
    reportLine(message, 1);
  }
  // Shared by W7 and W11, which find the same conflict from opposite sides: W7 when 40h is
  // written, W11 when 41h is. The caller does the testing, and it calls this only if both sequence
  // registers are nonzero.
  auto sequenceRegistersWarning = [&]() {
    writeText(this, message, " Invalid Input Warning : The Control Regiter 48h and 49h are ");
    writeBits(this, message, a.seq_chan_reg1);
    writeText(this, message, " and  ");
    writeBits(this, message, a.seq_chan_reg2);
    writeText(this, message,
              ". Those registers should be set to 0000h in single channel mode and averaging enabled.");
    reportLine(message, 1);
  };
  if (adr == 0x40 && sliceEquals(a.cfg_reg1, 13, 12, "11") && sliceDiffers(a.di_in, 13, 12, "00") &&
      differs(a.seq_chan_reg1, kZero16) && differs(a.seq_chan_reg2, kZero16))
    sequenceRegistersWarning();

  // W8 to W11: the mode being written to 41h, against the channel and flags stored in 40h.
  setInt(tmp_value, a.Fb(a.cfg_reg0.value() + 11, &b4_0));
  const int32_t m = intOf(tmp_value);
  if (adr == 0x41 && sliceEquals(a.di_in, 13, 12, "11") && elem(a.cfg_reg0, 8) == k1 && m != 3 && m <= 15) {
    // Mirrors W5, with the same exemption for channel 3 and channels above 15.
    writeText(this, message, " Invalid Input Warning : The Control Regiter 40h value is ");
    writeBits(this, message, a.cfg_reg0);
    writeText(this, message,
              ". Bit[8] of Control Regiter 40h must be set to 0. Long acquistion mode is only allowed for external "
              "channels.");
    reportLine(message, 1);
  }
  if (adr == 0x41 && sliceEquals(a.di_in, 13, 12, "11") && elem(a.cfg_reg0, 9) == k1 && m != 3 && m <= 15) {
    writeText(this, message, " Invalid Input Warning : The Control Regiter 40h value is ");
    writeBits(this, message, a.cfg_reg0);
    writeText(this, message,
              ". Bit[9] of Control Regiter 40h must be set to 0. Event mode timing can only be used with external "
              "channels.");
    reportLine(message, 1);
  }
  if (adr == 0x41 && sliceDiffers(a.di_in, 13, 12, "11") && sliceDiffers(a.seq_acq_reg1, 10, 0, "00000000000") &&
      sliceDiffers(a.seq_acq_reg1, 15, 12, "0000")) {
    // Applies to modes other than "11", and only when both parts of the 4Eh copy, bits 15:12 and
    // bits 10:0, hold something other than zero. Bit 11 is not looked at.
    writeText(this, message, " Invalid Input Warning : The Control Regiter 4Eh is ");
    writeBits(this, message, a.seq_acq_reg1);
    writeText(this, message,
              ". Bit[15:12] and bit[10:0] of this register must be set to 0. Long acquistion mode is only allowed "
              "for external channels.");
    reportLine(message, 1);
  }
  if (adr == 0x41 && sliceEquals(a.di_in, 13, 12, "11") && sliceDiffers(a.cfg_reg0, 13, 12, "00") &&
      differs(a.seq_chan_reg1, kZero16) && differs(a.seq_chan_reg2, kZero16))
    sequenceRegistersWarning();
}

// ---- :171735 and :171738 -----------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_P3266::Pelkor_tavrin_tavrin_v_P3266(const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  // Waiting on dr_sram as well as on the index means that a write to the selected register
  // refreshes the output even if the address stays the same.
  W0.initialize(this);
  arch->daddr_in_lat_int.__f4(&W0);
  arch->dr_sram.__f4(&W0);
  D_tmp_dr_sram_out = newDriver(this, arch->tmp_dr_sram_out);
}

Pelkor_tavrin_tavrin_v_P3266::~Pelkor_tavrin_tavrin_v_P3266() = default;

void Pelkor_tavrin_tavrin_v_P3266::execute() {
  // The range guard keeps the read inside the array: index 87 reads the 16 elements from offset 16
  // * 23 = 368, the last register. Other indexes give zeros instead of an index error.
  const int32_t index = intOf(arch->daddr_in_lat_int);
  if (index >= 64 && index <= 87) {
    ZelkBaseArrayType::checkRangeOfIndexOp(64, 87, Zelk::Ascending, index);
    assignVec(D_tmp_dr_sram_out, arch->dr_sram.value() + 16 * (index - 64), 16);
  } else {
    assignVec(D_tmp_dr_sram_out, kZeros, 16);
  }
  W0.setStatus(true);
}

Pelkor_tavrin_tavrin_v_P3279::Pelkor_tavrin_tavrin_v_P3279(const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  W0.initialize(this);
  arch->daddr_in_lat_int.__f4(&W0);
  arch->data_reg.__f4(&W0);
  D_tmp_data_reg_out = newDriver(this, arch->tmp_data_reg_out);
}

Pelkor_tavrin_tavrin_v_P3279::~Pelkor_tavrin_tavrin_v_P3279() = default;

void Pelkor_tavrin_tavrin_v_P3279::execute() {
  const int32_t index = intOf(arch->daddr_in_lat_int);
  // The array is indexed from 0, so no base is subtracted: index 38 starts at element 608. The
  // range check allows up to 63, the bound of the array, but words above 38 are not read and give
  // zeros.
  if (index >= 0 && index <= 38) {
    ZelkBaseArrayType::checkRangeOfIndexOp(0, 63, Zelk::Ascending, index);
    assignVec(D_tmp_data_reg_out, arch->data_reg.value() + 16 * index, 16);
  } else {
    assignVec(D_tmp_data_reg_out, kZeros, 16);
  }
  W0.setStatus(true);
}

// ---- do_out_rdtmp_p ----------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_do_out_rdtmp_p::Pelkor_tavrin_tavrin_v_do_out_rdtmp_p(const char* label,
                                                                             Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  const unsigned char boolFalse = 0;
  new (&message) ZelkAccessVar("message", &StdTextio->Line);
  new (&valid_daddr) Zelk__s4("valid_daddr", ZelkStandardPkg::Boolean, &boolFalse, false);
  addVariable(&valid_daddr);

  // The process also waits on the two selected words, because they change only after it has
  // assigned the integer address. An event on either one runs it again, and by then it sees the
  // new integer.
  W0.initialize(this);
  arch->daddr_in_lat.__f4(&W0);
  arch->tmp_data_reg_out.__f4(&W0);
  arch->tmp_dr_sram_out.__f4(&W0);

  D_daddr_in_lat_int = newDriver(this, arch->daddr_in_lat_int);
  D_do_out_rdtmp = newDriver(this, arch->do_out_rdtmp);
}

Pelkor_tavrin_tavrin_v_do_out_rdtmp_p::~Pelkor_tavrin_tavrin_v_do_out_rdtmp_p() = default;

void Pelkor_tavrin_tavrin_v_do_out_rdtmp_p::reset() {
  renewLine(message, "message");
}

void Pelkor_tavrin_tavrin_v_do_out_rdtmp_p::execute() {
  T& a = *arch;
  // The integer address is assigned whether or not the latched address is valid, but an invalid
  // one leaves do_out_rdtmp at its previous value.
  valid_daddr.value()[0] = a.FM(a.daddr_in_lat.value(), a.daddr_in_lat.constraints()) ? 1 : 0;
  assignInt(D_daddr_in_lat_int, a.Fb(a.daddr_in_lat.value(), a.daddr_in_lat.constraints()));
  if (valid_daddr.value()[0]) {
    // The address as it was before this run's assignment takes effect.
    const int32_t adr = intOf(a.daddr_in_lat_int);
    // The undefined ranges and the two register ranges do not overlap, and together they cover
    // every address from 0 up, so one assignment at most is made per run. Address 12 reads a data
    // register, 13 gives 'X', 64 reads the first control register and 88 gives 'X' again. A
    // negative value matches no range and leaves the output unchanged.
    if (undefinedAddress(adr)) assignVec(D_do_out_rdtmp, kXs, 16);
    if ((adr >= 0 && adr <= 12) || (adr >= 16 && adr <= 38))
      assignVec(D_do_out_rdtmp, a.tmp_data_reg_out.value(), 16);
    else if (adr >= 64 && adr <= 87)
      assignVec(D_do_out_rdtmp, a.tmp_dr_sram_out.value(), 16);
  }
  W0.setStatus(true);
}
