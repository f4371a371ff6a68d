// The TAVRIN model's conversion and averaging: the conversion timer and averaging bookkeeping
// (":conv_count_p"), the code of a finished conversion (":conv_result_p"), the running sums
// and averaged codes (":conv_acc_result_p") and the single-sequence flag (":adc_s1_flag_p").
//
// The namespace tavrin_v_ops holds the few operations that the processes of the conversion,
// status-register, alarm and stimulus-file areas share: reading signals, comparing a vector
// with a literal, assigning with zero delay, and process variables of a scalar type.
#pragma once

#include <cstdint>
#include <cstring>

#include "ieee/std_logic_1164.h"
#include "ieee/std_logic_signed.h"
#include "kernel/zelk.h"
#include "pelkors/tavrin_v.h"

namespace tavrin_v_ops {

// std_ulogic positions.
constexpr unsigned char kU = 0, kX = 1, k0 = 2, k1 = 3;

// Positions of adc_statetype.
enum AdcState : unsigned char { init_state, acq_state, conv_state, adc_pre_end, end_state, single_seq_state };

// rising_edge(s) and falling_edge(s) of a one-bit signal.
inline bool risingEdge(Zelk__s1& s) { return IeeeStd_logic_1164->G6w(&s, 0, 0); }
inline bool fallingEdge(Zelk__s1& s) { return IeeeStd_logic_1164->G6C(&s, 0, 0); }

// The value of a scalar signal.
inline unsigned char bitOf(const Zelk__s1& s) { return s.value()[0]; }
inline int32_t intOf(const Zelk__s1& s) { return zelkLoad<int32_t>(s.value()); }
inline double realOf(const Zelk__s1& s) { return zelkLoad<double>(s.value()); }

// The bytes of a '0'/'1' literal of at most 16 elements, with bounds (0 to n - 1).
struct Literal {
  explicit Literal(const char* text) {
    const auto n = int32_t(std::strlen(text));
    for (int32_t i = 0; i < n && i < 16; ++i) bytes[i] = text[i] == '1' ? k1 : k0;
    bounds.setConstraints(0, n - 1, Zelk::Ascending);
  }
  unsigned char bytes[16] = {};
  ZelkConstraints bounds;
};

// s = literal and s /= literal, through STD_LOGIC_SIGNED: a metavalue in s makes "=" FALSE and
// "/=" TRUE.
inline bool equals(const Zelk__s1& s, const char* literal) {
  const Literal lit(literal);
  return IeeeStd_logic_signed->Equal221(s.value(), s.constraints(), lit.bytes, &lit.bounds);
}
inline bool differs(const Zelk__s1& s, const char* literal) {
  const Literal lit(literal);
  return IeeeStd_logic_signed->notEqual245(s.value(), s.constraints(), lit.bytes, &lit.bounds);
}
// A case choice on a vector: its bytes equal those of the literal.
inline bool caseIs(const Zelk__s1& s, const char* literal) {
  const Literal lit(literal);
  return lit.bounds.length() == s.size() && ZELKMEMCMP(s.value(), lit.bytes, lit.bounds.length());
}

// Zero-delay assignments of the whole signal.
inline void assignBit(Zelk__s2* d, unsigned char v) {
  d->valueBuffer()[0] = v;
  d->__f25();
}
inline void assignInt(Zelk__s2* d, int32_t v) {
  zelkStore<int32_t>(d->valueBuffer(), v);
  d->__f25();
}
inline void assignReal(Zelk__s2* d, double v) {
  zelkStore<double>(d->valueBuffer(), v);
  d->__f25();
}
inline void assignVector(Zelk__s2* d, const unsigned char* v, int32_t length) {
  std::memcpy(d->valueBuffer(), v, std::size_t(length));
  d->__f25();
}
// Zero-delay assignment of `count` scalar elements from the element offset `offset` (counted
// from the left): the new value goes to the front of the driver's buffer.
inline void assignElements(Zelk__s2* d, int32_t offset, const void* bytes, std::size_t size, int32_t count) {
  std::memcpy(d->valueBuffer(), bytes, size);
  d->__f24(offset, count, 0);
}
template <typename T>
inline void assignElement(Zelk__s2* d, int32_t offset, T v) {
  assignElements(d, offset, &v, sizeof v, 1);
}

// A process variable of a scalar type (INTEGER, REAL, TIME, BOOLEAN, an enumeration): a
// kernel variable whose value bytes hold one T.
template <typename T>
class ScalarVar : public Zelk__s4 {
 public:
  ScalarVar(const char* name, ZelkType* type, T init) : Zelk__s4(name, type, &init, false) {}
  // The type's default value (T'LEFT).
  ScalarVar(const char* name, ZelkType* type) : Zelk__s4(name, type, nullptr, false) {}
  T get() const { return zelkLoad<T>(value()); }
  void set(T v) { zelkStore<T>(value(), v); }
};

// A new driver of the whole signal.
inline Zelk__s2* newDriver(Zelk__s7* process, Zelk__s1& signal) {
  auto* d = new Zelk__s2(process, &signal, nullptr);
  d->__f5();
  return d;
}

}  // namespace tavrin_v_ops

// conv_count_p: process (adcclk, rst_in)
class Pelkor_tavrin_tavrin_v_conv_count_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_conv_count_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_conv_count_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;         // adcclk, rst_in
  Zelk__s2* D0 = nullptr;  // conv_count
  Zelk__s2* D1 = nullptr;  // conv_end
  Zelk__s2* D2 = nullptr;  // seq_status_avg
  Zelk__s2* D3 = nullptr;  // busy_r_rst
  Zelk__s2* D4 = nullptr;  // busy_r_rst_done
  Zelk__s2* D5 = nullptr;  // conv_avg_count, element by element
  Zelk__s2* D6 = nullptr;  // single_chan_conv_end
  Zelk__s2* D7 = nullptr;  // eoc_en
  Zelk__s2* D8 = nullptr;  // conv_result_reg
};

// conv_result_p: process (adc_state, next_state, curr_chan, curr_chan_index, analog_mux_in, curr_b_u)
class Pelkor_tavrin_tavrin_v_conv_result_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_conv_result_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_conv_result_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;
  Zelk__s2* D0 = nullptr;  // adc_temp_result
  Zelk__s2* D1 = nullptr;  // conv_result_int
  Zelk__s2* D2 = nullptr;  // conv_result
  Zelk__s2* D3 = nullptr;  // adc_intpwr_result
  Zelk__s2* D4 = nullptr;  // adc_ext_result
  tavrin_v_ops::ScalarVar<int32_t> conv_result_int_i;
  tavrin_v_ops::ScalarVar<int32_t> conv_result_int_tmp;
  tavrin_v_ops::ScalarVar<double> conv_result_int_tmp_rl;
  tavrin_v_ops::ScalarVar<double> adc_analog_tmp;
};

// conv_acc_result_p: process (adcclk, rst_in)
class Pelkor_tavrin_tavrin_v_conv_acc_result_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_conv_acc_result_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_conv_acc_result_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;         // adcclk, rst_in
  Zelk__s2* D0 = nullptr;  // conv_acc, element by element
  Zelk__s2* D1 = nullptr;  // conv_acc_result
  Zelk__s4 conv_acc_vec;   // std_logic_vector(23 downto 0)
  tavrin_v_ops::ScalarVar<int32_t> conv_acc_vec_int;
};

// adc_s1_flag_p: process (adcclk, rst_in)
class Pelkor_tavrin_tavrin_v_adc_s1_flag_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_adc_s1_flag_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_adc_s1_flag_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;         // adcclk, rst_in
  Zelk__s2* D0 = nullptr;  // adc_s1_flag
};
