// The TAVRIN model's register port: the port state machine (address latch, DRDY pipeline, DO
// register, register writes with their checks, sequence-mode pulses) and the read multiplexer
// that follows the latched address.
//
// The namespace tavrin_proc holds the small operations that every process area of the model
// shares: drivers, whole-signal assignments, edge tests, comparisons of vector slices with
// literals through STD_LOGIC_SIGNED, and the pieces of a LINE message.
#pragma once

#include <cstdint>

#include "kernel/zelk.h"
#include "pelkors/tavrin_v.h"

namespace tavrin_proc {

// std_ulogic codes.
inline constexpr unsigned char kU = 0, kX = 1, k0 = 2, k1 = 3;

// A driver of the whole signal, owned by `process` (never freed).
Zelk__s2* newDriver(Zelk__s7* process, Zelk__s1& signal);

// signal <= value, zero delay, for the whole signal.
void assignBit(Zelk__s2* driver, unsigned char value);
void assignInt(Zelk__s2* driver, int32_t value);
void assignReal(Zelk__s2* driver, double value);
void assignVec(Zelk__s2* driver, const unsigned char* value, int32_t count);

// Element `index` of a vector signal or variable of any direction.
inline unsigned char elem(const Zelk__s1& s, int32_t index) {
  return s.value()[s.constraints()->offsetOf(index)];
}
// The first element byte: a std_ulogic or an enumeration.
inline unsigned char bit(const Zelk__s1& s) { return s.value()[0]; }
inline int32_t intOf(const Zelk__s1& s) { return zelkLoad<int32_t>(s.value()); }
inline int32_t intOf(const Zelk__s4& v) { return zelkLoad<int32_t>(v.value()); }
inline void setInt(Zelk__s4& v, int32_t x) { zelkStore<int32_t>(v.value(), x); }

// rising_edge(s) and falling_edge(s) of a std_ulogic signal.
bool rising(Zelk__s1& s);
bool falling(Zelk__s1& s);

// The slice s(hi downto lo) of a descending vector (elements at `data`, left bound `left`)
// compared with a literal of '0' and '1' characters, which has the bounds (0 to n - 1):
// STD_LOGIC_SIGNED "=" and "/=". A metavalue in the slice makes "=" FALSE and "/=" TRUE.
bool sliceEquals(const unsigned char* data, int32_t left, int32_t hi, int32_t lo, const char* literal);
bool sliceDiffers(const unsigned char* data, int32_t left, int32_t hi, int32_t lo, const char* literal);
inline bool sliceEquals(const Zelk__s1& s, int32_t hi, int32_t lo, const char* literal) {
  return sliceEquals(s.value(), s.constraints()->left(), hi, lo, literal);
}
inline bool sliceDiffers(const Zelk__s1& s, int32_t hi, int32_t lo, const char* literal) {
  return sliceDiffers(s.value(), s.constraints()->left(), hi, lo, literal);
}
// A whole vector signal against a literal of its length.
inline bool equals(const Zelk__s1& s, const char* literal) {
  return sliceEquals(s, s.constraints()->left(), s.constraints()->right(), literal);
}
inline bool differs(const Zelk__s1& s, const char* literal) {
  return sliceDiffers(s, s.constraints()->left(), s.constraints()->right(), literal);
}

// Pieces of a message built in a LINE: WRITE of a STRING (RIGHT, field 0); WRITE of the
// BIT_VECTOR To_bitvector(s(hi downto lo)) (metavalues shown as '0'); then the report of the
// line's characters with `severity`, after which the line is deallocated.
void writeText(Zelk__s7* process, ZelkAccessVar& line, const char* text);
void writeBits(Zelk__s7* process, ZelkAccessVar& line, const Zelk__s1& s, int32_t hi, int32_t lo);
inline void writeBits(Zelk__s7* process, ZelkAccessVar& line, const Zelk__s1& s) {
  writeBits(process, line, s, s.constraints()->left(), s.constraints()->right());
}
void reportLine(ZelkAccessVar& line, int32_t severity);

}  // namespace tavrin_proc

// DRPORT_DO_OUT_P : process (dclk_in, gsr_in)
// The port's state machine on the rising DCLK edge: DEN latches the address and starts a
// transfer; DRDY and DO follow three edges later; DWE with DEN writes DI into the control
// register and runs the write checks; a write to 41h emits the sequence-mode pulses.
class Pelkor_tavrin_tavrin_v_drport_do_out_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_drport_do_out_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_drport_do_out_p() override;
  void execute() override;
  void reset() override;

 private:
  // The checks of a register write, in their order; each only reports.
  void writeChecks();

  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // dclk_in, gsr_in
  Zelk__s2* D_drdy_out = nullptr;
  Zelk__s2* D_daddr_in_lat = nullptr;
  Zelk__s2* D_do_out = nullptr;
  Zelk__s2* D_drdy_out_tmp1 = nullptr;
  Zelk__s2* D_drdy_out_tmp2 = nullptr;
  Zelk__s2* D_drdy_out_tmp3 = nullptr;
  Zelk__s2* D_dr_sram = nullptr;  // one register at a time
  Zelk__s2* D_seq_reset = nullptr;
  Zelk__s2* D_seq_en_drp = nullptr;
  ZelkAccessVar message;   // LINE: the message being built, null between messages
  Zelk__s4 valid_daddr;    // BOOLEAN := FALSE: DADDR held only '0' and '1' at the last DEN
  Zelk__s4 address;        // INTEGER: the address of the last DEN with a valid DADDR
  Zelk__s4 tmp_value;      // INTEGER := 0
  Zelk__s4 tmp_value1;     // std_logic_vector(7 downto 0)
};

// tmp_dr_sram_out <= dr_sram(daddr_in_lat_int) when 64 <= daddr_in_lat_int <= 87 else X"0000";
class Pelkor_tavrin_tavrin_v_P3266 : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_P3266(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_P3266() override;
  void execute() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // daddr_in_lat_int, dr_sram
  Zelk__s2* D_tmp_dr_sram_out = nullptr;
};

// tmp_data_reg_out <= data_reg(daddr_in_lat_int) when 0 <= daddr_in_lat_int <= 38 else X"0000";
class Pelkor_tavrin_tavrin_v_P3279 : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_P3279(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_P3279() override;
  void execute() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // daddr_in_lat_int, data_reg
  Zelk__s2* D_tmp_data_reg_out = nullptr;
};

// do_out_rdtmp_p : process (daddr_in_lat, tmp_data_reg_out, tmp_dr_sram_out)
// The read multiplexer: the latched address as an integer, and the value DO takes at the
// next DRDY (undefined addresses read sixteen 'X').
class Pelkor_tavrin_tavrin_v_do_out_rdtmp_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_do_out_rdtmp_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_do_out_rdtmp_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // daddr_in_lat, tmp_data_reg_out, tmp_dr_sram_out
  Zelk__s2* D_daddr_in_lat_int = nullptr;
  Zelk__s2* D_do_out_rdtmp = nullptr;
  ZelkAccessVar message;  // LINE, null; nothing writes it
  Zelk__s4 valid_daddr;   // BOOLEAN := FALSE
};
