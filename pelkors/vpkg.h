// Package VPKG of the primitive library pelkor: its record, enumeration and multi-dimensional
// std_logic array types, seven table symbol constants, the 49 state tables of the library's
// flip-flops, latches and memories, and its conversion, memory-check and message subprograms.
//
// Element codes are the std_ulogic positions ('U' 0, 'X' 1, '0' 2, '1' 3, 'Z' 4, 'W' 5, 'L' 6,
// 'H' 7, '-' 8), compared exactly: 'H' and 'L' never count as '1' and '0'. A table symbol is
// its VitalTableSymbolType position ('0' 17, '1' 18, '-' 19, 'S' 22). An array parameter is its
// element bytes from the left and its bounds; an array result is written into transient memory,
// its bounds into the record passed first. Every subprogram keeps automatic variables.
#pragma once

#include <cstdint>

#include "kernel/zelk.h"

class Pelkor_vpkg : public Zelk__s6 {
 public:
  explicit Pelkor_vpkg(const ZelkString& name);
  ~Pelkor_vpkg() override;

  // ---- Types, in declaration order ------------------------------------------------------------
  ZelkRecordType OtherGenericsType;     // (BooleanVal : BOOLEAN; IntegerVal : INTEGER)
  ZelkEnumType memory_collision_type;   // (read_a_write_b, read_b_write_a, write_a_write_b)
  ZelkArrayType std_logic_vector1;      // array (NATURAL range <>) of std_logic
  ZelkArrayType std_logic_vector2Sub1;
  ZelkArrayType std_logic_vector2;      // array (NATURAL range <>, NATURAL range <>) of std_logic
  ZelkArrayType std_logic_vector3Sub2;
  ZelkArrayType std_logic_vector3Sub1;
  ZelkArrayType std_logic_vector3;      // three dimensions of std_logic
  ZelkArrayType std_logic_vector4Sub3;
  ZelkArrayType std_logic_vector4Sub2;
  ZelkArrayType std_logic_vector4Sub1;
  ZelkArrayType std_logic_vector4;      // four dimensions of std_logic

  // ---- Table symbols (VitalTableSymbolType) ---------------------------------------------------
  Zelk__s4 l;  // '0'
  Zelk__s4 h;  // '1'
  Zelk__s4 x;  // '-'
  Zelk__s4 s;  // 'S'
  Zelk__s4 r;  // '/'
  Zelk__s4 u;  // 'X'
  Zelk__s4 v;  // 'B'

  // ---- State tables (VitalStateTableType), inputs, then Q, then Qnext -------------------------
  Zelk__s4 flipflop_q_tab;
  Zelk__s4 flipflop_clear_q_tab;
  Zelk__s4 flipflop_enable_clear_q_tab;
  Zelk__s4 flipflop_clear_preset_q_tab;
  Zelk__s4 flipflop_enable_clear_preset_q_tab;
  Zelk__s4 flipflop_enable_q_tab;
  Zelk__s4 flipflop_preset_q_tab;
  Zelk__s4 flipflop_enable_preset_q_tab;
  Zelk__s4 flipflop_sync_reset_q_tab;
  Zelk__s4 flipflop_enable_sync_reset_q_tab;
  Zelk__s4 flipflop_sync_reset_set_q_tab;
  Zelk__s4 flipflop_enable_sync_reset_set_q_tab;
  Zelk__s4 flipflop_sync_set_q_tab;
  Zelk__s4 flipflop_enable_sync_set_q_tab;
  Zelk__s4 flipflop_preset_over_clear_q_tab;
  Zelk__s4 toggle_flipflop_clear_q_tab;
  Zelk__s4 toggle_flipflop_preset_q_tab;
  Zelk__s4 toggle_flipflop_clear_preset_q_tab;
  Zelk__s4 input_flipflop_q_tab;
  Zelk__s4 input_flipflop_enable_q_tab;
  Zelk__s4 input_latch_q_tab;
  Zelk__s4 input_latch_inverted_gate_q_tab;
  Zelk__s4 input_flipflop_select_enable_q_tab;
  Zelk__s4 input_latch_select_gate_enable_q_tab;
  Zelk__s4 input_latch_select_inverted_gate_q_tab;
  Zelk__s4 input_flipflop_select_enable_alternate_q_tab;
  Zelk__s4 input_flipflop_inner_latch_tab;
  Zelk__s4 input_latch_select_inverted_gate_alternate_q_tab;
  Zelk__s4 input_latch_select_gate_enable_alternate_q_tab;
  Zelk__s4 latch_clear_q_tab;
  Zelk__s4 latch_gate_enable_clear_q_tab;
  Zelk__s4 latch_clear_preset_q_tab;
  Zelk__s4 latch_gate_enable_clear_preset_q_tab;
  Zelk__s4 latch_inverted_gate_clear_preset_q_tab;
  Zelk__s4 latch_inverted_gate_clear_q_tab;
  Zelk__s4 latch_gate_enable_q_tab;
  Zelk__s4 latch_preset_q_tab;
  Zelk__s4 latch_gate_enable_preset_q_tab;
  Zelk__s4 latch_inverted_gate_preset_q_tab;
  Zelk__s4 memory_latch_tab;
  Zelk__s4 memory_flipflop_tab;
  Zelk__s4 memory_flipflop_inverted_clock_tab;
  Zelk__s4 dual_edge_flipflop_q_tab;
  Zelk__s4 dual_edge_flipflop_clear_q_tab;
  Zelk__s4 dual_edge_flipflop_enable_clear_q_tab;
  Zelk__s4 dual_edge_flipflop_clear_preset_q_tab;
  Zelk__s4 dual_edge_flipflop_enable_clear_preset_q_tab;
  Zelk__s4 dual_edge_flipflop_preset_q_tab;
  Zelk__s4 dual_edge_flipflop_enable_preset_q_tab;

  // Positions of memory_collision_type.
  enum MemoryCollision : unsigned char { read_a_write_b = 0, read_b_write_a = 1, write_a_write_b = 2 };

  // ---- Conversions ----------------------------------------------------------------------------
  // SLV_TO_INT (SLV : std_logic_vector) RETURN INTEGER: the higher index most significant.
  int32_t G1Lc(const unsigned char* SLV, const ZelkConstraints* SLVBounds);
  // HEX_TO_SLV (INIT : STRING(4 downto 1)) RETURN std_logic_vector(15 downto 0)
  unsigned char* G1KA(ZelkConstraints* result, const char* INIT);
  // HEX_TO_SLV (INIT : STRING(8 downto 1)) RETURN std_logic_vector(31 downto 0)
  unsigned char* G1KK(ZelkConstraints* result, const char* INIT);
  // std_logic_vector(3 downto 0) to 0 .. 15, or 16 when it is no binary number.
  int32_t G1KV(const unsigned char* SLV);
  // std_logic_vector(4 downto 0) to 0 .. 31, or 32 when it is no binary number.
  int32_t G1L5(const unsigned char* SLV);
  // TRUE when every element is '0' or '1'.
  bool G1Li(const unsigned char* SLV, const ZelkConstraints* SLVBounds);
  // The elements as '0', '1', 'U' and 'X', the higher index first: STRING(L downto 1).
  char* G1Lq(ZelkConstraints* result, const unsigned char* SLV, const ZelkConstraints* SLVBounds);
  // The vector as lower-case hexadecimal digits, the least significant last: STRING(N downto 1).
  char* G1Ly(ZelkConstraints* result, const unsigned char* SLV, const ZelkConstraints* SLVBounds, int32_t N);

  // ---- Memory address and collision checks ------------------------------------------------------
  // Invalid address: a WARNING naming it; every element of Memory becomes 'X'.
  void G1LF(Zelk__s7* process, const unsigned char* Address, const ZelkConstraints* AddressBounds,
            unsigned char* Memory, const ZelkConstraints* MemoryBounds);
  // The overlap of the bit ranges two ports address (Address × Width .. + Width - 1): absolute
  // and within each port's word; the six bit numbers are written only on an overlap.
  void G1M5(Zelk__s7* process, int32_t AddressA, int32_t AddressB, int32_t WidthA, int32_t WidthB, bool& Overlap,
            int32_t& Lsb, int32_t& Msb, int32_t& LsbA, int32_t& MsbA, int32_t& LsbB, int32_t& MsbB);
  // A "write" or "read" collision on one word: a WARNING; a write also sets
  // Data(Highest downto Lowest) to 'X'.
  void G1Mr(Zelk__s7* process, const unsigned char* Address, const ZelkConstraints* AddressBounds, int32_t Lowest,
            int32_t Highest, const char* Kind, const ZelkConstraints* KindBounds, const char* WritePort,
            const ZelkConstraints* WritePortBounds, const char* ReadPort, const ZelkConstraints* ReadPortBounds,
            const char* Instance, const ZelkConstraints* InstanceBounds, unsigned char* Data,
            const ZelkConstraints* DataBounds);
  // The dual-port collision report: the three texts, the time, the addresses in hexadecimal.
  void G1Qm(Zelk__s7* process, const char* Text1, const ZelkConstraints* Text1Bounds, const char* Text2,
            const ZelkConstraints* Text2Bounds, const char* Text3, const ZelkConstraints* Text3Bounds,
            unsigned char Kind, const unsigned char* AddressA, const ZelkConstraints* AddressABounds,
            const unsigned char* AddressB, const ZelkConstraints* AddressBBounds, unsigned char Severity);

  // ---- Attribute messages and the resolution check ----------------------------------------------
  // "<header> The attribute <name> on <element> instance <instance> is set to  <value><suffix>."
  // and a second line "<text><second value><suffix><closing>", at the given severity. Every
  // STRING is its characters and bounds.
  void G1MY(Zelk__s7* process, const char* Header, const ZelkConstraints* HeaderBounds, const char* Attribute,
            const ZelkConstraints* AttributeBounds, const char* Element, const ZelkConstraints* ElementBounds,
            const char* Instance, const ZelkConstraints* InstanceBounds, const char* Value,
            const ZelkConstraints* ValueBounds, const char* Suffix, const ZelkConstraints* SuffixBounds,
            const char* Line2, const ZelkConstraints* Line2Bounds, const char* Second,
            const ZelkConstraints* SecondBounds, const char* Closing, const ZelkConstraints* ClosingBounds,
            unsigned char Severity);
  // The value and the second value INTEGER.
  void G1Nt(Zelk__s7* process, const char* Header, const ZelkConstraints* HeaderBounds, const char* Attribute,
            const ZelkConstraints* AttributeBounds, const char* Element, const ZelkConstraints* ElementBounds,
            const char* Instance, const ZelkConstraints* InstanceBounds, int32_t Value, const char* Suffix,
            const ZelkConstraints* SuffixBounds, const char* Line2, const ZelkConstraints* Line2Bounds,
            int32_t Second, const char* Closing, const ZelkConstraints* ClosingBounds, unsigned char Severity);
  // The value BOOLEAN.
  void G1NY(Zelk__s7* process, const char* Header, const ZelkConstraints* HeaderBounds, const char* Attribute,
            const ZelkConstraints* AttributeBounds, const char* Element, const ZelkConstraints* ElementBounds,
            const char* Instance, const ZelkConstraints* InstanceBounds, unsigned char Value, const char* Suffix,
            const ZelkConstraints* SuffixBounds, const char* Line2, const ZelkConstraints* Line2Bounds,
            const char* Second, const ZelkConstraints* SecondBounds, const char* Closing,
            const ZelkConstraints* ClosingBounds, unsigned char Severity);
  // The value INTEGER.
  void G1Pu(Zelk__s7* process, const char* Header, const ZelkConstraints* HeaderBounds, const char* Attribute,
            const ZelkConstraints* AttributeBounds, const char* Element, const ZelkConstraints* ElementBounds,
            const char* Instance, const ZelkConstraints* InstanceBounds, int32_t Value, const char* Suffix,
            const ZelkConstraints* SuffixBounds, const char* Line2, const ZelkConstraints* Line2Bounds,
            const char* Second, const ZelkConstraints* SecondBounds, const char* Closing,
            const ZelkConstraints* ClosingBounds, unsigned char Severity);
  // The value REAL.
  void G1Q0(Zelk__s7* process, const char* Header, const ZelkConstraints* HeaderBounds, const char* Attribute,
            const ZelkConstraints* AttributeBounds, const char* Element, const ZelkConstraints* ElementBounds,
            const char* Instance, const ZelkConstraints* InstanceBounds, double Value, const char* Suffix,
            const ZelkConstraints* SuffixBounds, const char* Line2, const ZelkConstraints* Line2Bounds,
            const char* Second, const ZelkConstraints* SecondBounds, const char* Closing,
            const ZelkConstraints* ClosingBounds, unsigned char Severity);
  // The check that TIME resolves 1 ps: it holds in femtoseconds, so nothing is ever reported.
  void G1Qs(Zelk__s7* process, const char* Name, const ZelkConstraints* NameBounds);
};

extern Pelkor_vpkg* PelkorVpkg;
