// Package VPKG of the primitive library pelkor: the package object with its types, its table
// symbol constants and its 49 state tables, built once at start-up in declaration order.
#include "pelkors/vpkg.h"

#include <iterator>
#include <new>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_primitives.h"
#include "ieee/vital_timing.h"

Pelkor_vpkg* PelkorVpkg = nullptr;

namespace {

// The package carries no source line table.
const Zelk::LineNumberTable kNoLines{nullptr, nullptr};

// A state table as the library writes it: rows separated by "; ", symbols by blanks, each
// symbol '0', '1', '-' (matches anything) or 'S' (the present state stays). The columns are
// the element's inputs, then its present state Q, then its next state Qnext.
struct StateTableImage {
  Zelk__s4 Pelkor_vpkg::*table;
  const char* name;
  int32_t rows;
  int32_t columns;
  const char* text;
};

constexpr bool isSymbol(char c) { return c == '0' || c == '1' || c == '-' || c == 'S'; }

// VitalTableSymbolType position of a table symbol.
constexpr unsigned char symbolPosition(char c) {
  return c == '0' ? 17 : c == '1' ? 18 : c == '-' ? 19 : 22;
}

// Whether the text holds rows x columns symbols in `rows` rows of `columns`.
constexpr bool wellFormed(const StateTableImage& t) {
  int32_t inRow = 0, rows = 0, symbols = 0;
  for (const char* p = t.text; *p; ++p) {
    if (isSymbol(*p)) {
      ++inRow;
      ++symbols;
    } else if (*p == ';') {
      if (inRow != t.columns) return false;
      inRow = 0;
      ++rows;
    } else if (*p != ' ') {
      return false;
    }
  }
  return inRow == t.columns && rows + 1 == t.rows && symbols == t.rows * t.columns;
}

// The 49 tables in declaration order.
constexpr StateTableImage kStateTables[] = {
    {&Pelkor_vpkg::flipflop_q_tab, "flipflop_q_tab", 4, 5,
     // CP D CN Q Qnext
     "0 0 1 - 0; "
     "0 1 1 - 1; "
     "1 - - - S; "
     "- - 0 - S"},
    {&Pelkor_vpkg::flipflop_clear_q_tab, "flipflop_clear_q_tab", 5, 6,
     // CP D CN CLR Q Qnext
     "0 0 1 - - 0; "
     "0 1 1 0 - 1; "
     "1 - - 0 - S; "
     "- - 0 0 - S; "
     "- - - 1 - 0"},
    {&Pelkor_vpkg::flipflop_enable_clear_q_tab, "flipflop_enable_clear_q_tab", 9, 8,
     // CP QI D CE CN CLR Q Qnext
     "0 0 0 - 1 - - 0; "
     "0 0 - 0 1 - - 0; "
     "0 1 1 - 1 0 - 1; "
     "0 1 - 0 1 0 - 1; "
     "0 - 0 1 1 - - 0; "
     "0 - 1 1 1 0 - 1; "
     "1 - - - - 0 - S; "
     "- - - - 0 0 - S; "
     "- - - - - 1 - 0"},
    {&Pelkor_vpkg::flipflop_clear_preset_q_tab, "flipflop_clear_preset_q_tab", 6, 7,
     // CP D PRE CN CLR Q Qnext
     "0 0 0 1 - - 0; "
     "0 1 - 1 0 - 1; "
     "1 - 0 - 0 - S; "
     "- - 0 0 0 - S; "
     "- - 1 - 0 - 1; "
     "- - - - 1 - 0"},
    {&Pelkor_vpkg::flipflop_enable_clear_preset_q_tab, "flipflop_enable_clear_preset_q_tab", 10, 9,
     // CP PRE QI D CE CN CLR Q Qnext
     "0 0 0 0 - 1 - - 0; "
     "0 0 0 - 0 1 - - 0; "
     "0 0 - 0 1 1 - - 0; "
     "0 - 1 1 - 1 0 - 1; "
     "0 - 1 - 0 1 0 - 1; "
     "0 - - 1 1 1 0 - 1; "
     "1 0 - - - - 0 - S; "
     "- 0 - - - 0 0 - S; "
     "- 1 - - - - 0 - 1; "
     "- - - - - - 1 - 0"},
    {&Pelkor_vpkg::flipflop_enable_q_tab, "flipflop_enable_q_tab", 8, 7,
     // CP QI D CE CN Q Qnext
     "0 0 0 - 1 - 0; "
     "0 0 - 0 1 - 0; "
     "0 1 1 - 1 - 1; "
     "0 1 - 0 1 - 1; "
     "0 - 0 1 1 - 0; "
     "0 - 1 1 1 - 1; "
     "1 - - - - - S; "
     "- - - - 0 - S"},
    {&Pelkor_vpkg::flipflop_preset_q_tab, "flipflop_preset_q_tab", 5, 6,
     // CP D PRE CN Q Qnext
     "0 0 0 1 - 0; "
     "0 1 - 1 - 1; "
     "1 - 0 - - S; "
     "- - 0 0 - S; "
     "- - 1 - - 1"},
    {&Pelkor_vpkg::flipflop_enable_preset_q_tab, "flipflop_enable_preset_q_tab", 9, 8,
     // CP PRE QI D CE CN Q Qnext
     "0 0 0 0 - 1 - 0; "
     "0 0 0 - 0 1 - 0; "
     "0 0 - 0 1 1 - 0; "
     "0 - 1 1 - 1 - 1; "
     "0 - 1 - 0 1 - 1; "
     "0 - - 1 1 1 - 1; "
     "1 0 - - - - - S; "
     "- 0 - - - 0 - S; "
     "- 1 - - - - - 1"},
    {&Pelkor_vpkg::flipflop_sync_reset_q_tab, "flipflop_sync_reset_q_tab", 5, 6,
     // CP D RST CN Q Qnext
     "0 0 - 1 - 0; "
     "0 1 0 1 - 1; "
     "0 - 1 1 - 0; "
     "1 - - - - S; "
     "- - - 0 - S"},
    {&Pelkor_vpkg::flipflop_enable_sync_reset_q_tab, "flipflop_enable_sync_reset_q_tab", 9, 8,
     // CP QI D CE RST CN Q Qnext
     "0 0 0 - - 1 - 0; "
     "0 0 - 0 - 1 - 0; "
     "0 1 1 - 0 1 - 1; "
     "0 1 - 0 0 1 - 1; "
     "0 - 0 1 - 1 - 0; "
     "0 - 1 1 0 1 - 1; "
     "0 - - - 1 1 - 0; "
     "1 - - - - - - S; "
     "- - - - - 0 - S"},
    {&Pelkor_vpkg::flipflop_sync_reset_set_q_tab, "flipflop_sync_reset_set_q_tab", 6, 7,
     // CP DS DS RST CN Q Qnext
     "0 0 0 - 1 - 0; "
     "0 1 - 0 1 - 1; "
     "0 - 1 0 1 - 1; "
     "0 - - 1 1 - 0; "
     "1 - - - - - S; "
     "- - - - 0 - S"},
    {&Pelkor_vpkg::flipflop_enable_sync_reset_set_q_tab, "flipflop_enable_sync_reset_set_q_tab", 10, 9,
     // CP SET QI D CE RST CN Q Qnext
     "0 0 0 0 - - 1 - 0; "
     "0 0 0 - 0 - 1 - 0; "
     "0 0 - 0 1 - 1 - 0; "
     "0 1 - - - 0 1 - 1; "
     "0 - 1 1 - 0 1 - 1; "
     "0 - 1 - 0 0 1 - 1; "
     "0 - - 1 1 0 1 - 1; "
     "0 - - - - 1 1 - 0; "
     "1 - - - - - - - S; "
     "- - - - - - 0 - S"},
    {&Pelkor_vpkg::flipflop_sync_set_q_tab, "flipflop_sync_set_q_tab", 5, 6,
     // CP DS DS CN Q Qnext
     "0 0 0 1 - 0; "
     "0 1 - 1 - 1; "
     "0 - 1 1 - 1; "
     "1 - - - - S; "
     "- - - 0 - S"},
    {&Pelkor_vpkg::flipflop_enable_sync_set_q_tab, "flipflop_enable_sync_set_q_tab", 9, 8,
     // CP SET QI D CE CN Q Qnext
     "0 0 0 0 - 1 - 0; "
     "0 0 0 - 0 1 - 0; "
     "0 0 - 0 1 1 - 0; "
     "0 1 - - - 1 - 1; "
     "0 - 1 1 - 1 - 1; "
     "0 - 1 - 0 1 - 1; "
     "0 - - 1 1 1 - 1; "
     "1 - - - - - - S; "
     "- - - - - 0 - S"},
    {&Pelkor_vpkg::flipflop_preset_over_clear_q_tab, "flipflop_preset_over_clear_q_tab", 6, 7,
     // PRE CP D CN CLR Q Qnext
     "0 0 0 1 - - 0; "
     "0 1 - - 0 - S; "
     "0 - - 0 0 - S; "
     "0 - - - 1 - 0; "
     "1 - - - - - 1; "
     "- 0 1 1 0 - 1"},
    {&Pelkor_vpkg::toggle_flipflop_clear_q_tab, "toggle_flipflop_clear_q_tab", 7, 7,
     // CP TQ TQ CN CLR Q Qnext
     "0 0 0 1 - - 0; "
     "0 0 1 1 0 - 1; "
     "0 1 0 1 0 - 1; "
     "0 1 1 1 - - 0; "
     "1 - - - 0 - S; "
     "- - - 0 0 - S; "
     "- - - - 1 - 0"},
    {&Pelkor_vpkg::toggle_flipflop_preset_q_tab, "toggle_flipflop_preset_q_tab", 7, 7,
     // CP PRE TQ TQ CN Q Qnext
     "0 0 0 0 1 - 0; "
     "0 0 1 1 1 - 0; "
     "0 - 0 1 1 - 1; "
     "0 - 1 0 1 - 1; "
     "1 0 - - - - S; "
     "- 0 - - 0 - S; "
     "- 1 - - - - 1"},
    {&Pelkor_vpkg::toggle_flipflop_clear_preset_q_tab, "toggle_flipflop_clear_preset_q_tab", 8, 8,
     // CP PRE TQ TQ CN CLR Q Qnext
     "0 0 0 0 1 - - 0; "
     "0 0 1 1 1 - - 0; "
     "0 - 0 1 1 0 - 1; "
     "0 - 1 0 1 0 - 1; "
     "1 0 - - - 0 - S; "
     "- 0 - - 0 0 - S; "
     "- 1 - - - 0 - 1; "
     "- - - - - 1 - 0"},
    {&Pelkor_vpkg::input_flipflop_q_tab, "input_flipflop_q_tab", 4, 5,
     // CP D CN Q Qnext
     "0 0 1 - 0; "
     "0 1 1 - 1; "
     "1 - - - S; "
     "- - 0 - S"},
    {&Pelkor_vpkg::input_flipflop_enable_q_tab, "input_flipflop_enable_q_tab", 8, 7,
     // CP QI D CE CN Q Qnext
     "0 0 0 - 1 - 0; "
     "0 0 - 0 1 - 0; "
     "0 1 1 - 1 - 1; "
     "0 1 - 0 1 - 1; "
     "0 - 0 1 1 - 0; "
     "0 - 1 1 1 - 1; "
     "1 - - - - - S; "
     "- - - - 0 - S"},
    {&Pelkor_vpkg::input_latch_q_tab, "input_latch_q_tab", 3, 4,
     // D G Q Qnext
     "0 1 - 0; "
     "1 1 - 1; "
     "- 0 - S"},
    {&Pelkor_vpkg::input_latch_inverted_gate_q_tab, "input_latch_inverted_gate_q_tab", 3, 4,
     // GN D Q Qnext
     "0 0 - 0; "
     "0 1 - 1; "
     "1 - - S"},
    {&Pelkor_vpkg::input_flipflop_select_enable_q_tab, "input_flipflop_select_enable_q_tab", 9, 8,
     // CP A B SEL CN EN Q Qnext
     "0 0 0 - 1 1 - 0; "
     "0 0 - 1 1 1 - 0; "
     "0 1 1 - 1 1 - 1; "
     "0 1 - 1 1 1 - 1; "
     "0 - 0 0 1 1 - 0; "
     "0 - 1 0 1 1 - 1; "
     "1 - - - - - - S; "
     "- - - - 0 - - S; "
     "- - - - - 0 - S"},
    {&Pelkor_vpkg::input_latch_select_gate_enable_q_tab, "input_latch_select_gate_enable_q_tab", 8, 7,
     // A B SEL G GE Q Qnext
     "0 0 - 1 1 - 0; "
     "0 - 1 1 1 - 0; "
     "1 1 - 1 1 - 1; "
     "1 - 1 1 1 - 1; "
     "- 0 0 1 1 - 0; "
     "- 1 0 1 1 - 1; "
     "- - - 0 - - S; "
     "- - - - 0 - S"},
    {&Pelkor_vpkg::input_latch_select_inverted_gate_q_tab, "input_latch_select_inverted_gate_q_tab", 8, 7,
     // GN A B SEL GE Q Qnext
     "0 0 0 - 1 - 0; "
     "0 0 - 1 1 - 0; "
     "0 1 1 - 1 - 1; "
     "0 1 - 1 1 - 1; "
     "0 - 0 0 1 - 0; "
     "0 - 1 0 1 - 1; "
     "1 - - - - - S; "
     "- - - - 0 - S"},
    {&Pelkor_vpkg::input_flipflop_select_enable_alternate_q_tab, "input_flipflop_select_enable_alternate_q_tab", 9, 8,
     // CP A B SEL CN EN Q Qnext
     "0 0 0 - 1 1 - 0; "
     "0 0 - 1 1 1 - 0; "
     "0 1 1 - 1 1 - 1; "
     "0 1 - 1 1 1 - 1; "
     "0 - 0 0 1 1 - 0; "
     "0 - 1 0 1 1 - 1; "
     "1 - - - - - - S; "
     "- - - - 0 - - S; "
     "- - - - - 0 - S"},
    {&Pelkor_vpkg::input_flipflop_inner_latch_tab, "input_flipflop_inner_latch_tab", 3, 4,
     // GN D Q Qnext
     "0 0 - 0; "
     "0 1 - 1; "
     "1 - - S"},
    {&Pelkor_vpkg::input_latch_select_inverted_gate_alternate_q_tab, "input_latch_select_inverted_gate_alternate_q_tab", 8, 7,
     // GN A B SEL GE Q Qnext
     "0 0 0 - 1 - 0; "
     "0 0 - 1 1 - 0; "
     "0 1 1 - 1 - 1; "
     "0 1 - 1 1 - 1; "
     "0 - 0 0 1 - 0; "
     "0 - 1 0 1 - 1; "
     "1 - - - - - S; "
     "- - - - 0 - S"},
    {&Pelkor_vpkg::input_latch_select_gate_enable_alternate_q_tab, "input_latch_select_gate_enable_alternate_q_tab", 8, 7,
     // A B SEL G GE Q Qnext
     "0 0 - 1 1 - 0; "
     "0 - 1 1 1 - 0; "
     "1 1 - 1 1 - 1; "
     "1 - 1 1 1 - 1; "
     "- 0 0 1 1 - 0; "
     "- 1 0 1 1 - 1; "
     "- - - 0 - - S; "
     "- - - - 0 - S"},
    {&Pelkor_vpkg::latch_clear_q_tab, "latch_clear_q_tab", 4, 5,
     // D G CLR Q Qnext
     "0 1 - - 0; "
     "1 1 0 - 1; "
     "- 0 0 - S; "
     "- - 1 - 0"},
    {&Pelkor_vpkg::latch_gate_enable_clear_q_tab, "latch_gate_enable_clear_q_tab", 5, 6,
     // D G GE CLR Q Qnext
     "0 1 1 - - 0; "
     "1 1 1 0 - 1; "
     "- 0 - 0 - S; "
     "- - 0 0 - S; "
     "- - - 1 - 0"},
    {&Pelkor_vpkg::latch_clear_preset_q_tab, "latch_clear_preset_q_tab", 5, 6,
     // D PRE G CLR Q Qnext
     "0 0 1 - - 0; "
     "1 - 1 0 - 1; "
     "- 0 0 0 - S; "
     "- 1 - 0 - 1; "
     "- - - 1 - 0"},
    {&Pelkor_vpkg::latch_gate_enable_clear_preset_q_tab, "latch_gate_enable_clear_preset_q_tab", 6, 7,
     // D PRE G GE CLR Q Qnext
     "0 0 1 1 - - 0; "
     "1 - 1 1 0 - 1; "
     "- 0 0 - 0 - S; "
     "- 0 - 0 0 - S; "
     "- 1 - - 0 - 1; "
     "- - - - 1 - 0"},
    {&Pelkor_vpkg::latch_inverted_gate_clear_preset_q_tab, "latch_inverted_gate_clear_preset_q_tab", 5, 6,
     // GN D PRE CLR Q Qnext
     "0 0 0 - - 0; "
     "0 1 - 0 - 1; "
     "1 - 0 0 - S; "
     "- - 1 0 - 1; "
     "- - - 1 - 0"},
    {&Pelkor_vpkg::latch_inverted_gate_clear_q_tab, "latch_inverted_gate_clear_q_tab", 4, 5,
     // GN D CLR Q Qnext
     "0 0 - - 0; "
     "0 1 0 - 1; "
     "1 - 0 - S; "
     "- - 1 - 0"},
    {&Pelkor_vpkg::latch_gate_enable_q_tab, "latch_gate_enable_q_tab", 4, 5,
     // D G GE Q Qnext
     "0 1 1 - 0; "
     "1 1 1 - 1; "
     "- 0 - - S; "
     "- - 0 - S"},
    {&Pelkor_vpkg::latch_preset_q_tab, "latch_preset_q_tab", 4, 5,
     // D PRE G Q Qnext
     "0 0 1 - 0; "
     "1 - 1 - 1; "
     "- 0 0 - S; "
     "- 1 - - 1"},
    {&Pelkor_vpkg::latch_gate_enable_preset_q_tab, "latch_gate_enable_preset_q_tab", 5, 6,
     // D PRE G GE Q Qnext
     "0 0 1 1 - 0; "
     "1 - 1 1 - 1; "
     "- 0 0 - - S; "
     "- 0 - 0 - S; "
     "- 1 - - - 1"},
    {&Pelkor_vpkg::latch_inverted_gate_preset_q_tab, "latch_inverted_gate_preset_q_tab", 4, 5,
     // GN D PRE Q Qnext
     "0 0 0 - 0; "
     "0 1 - - 1; "
     "1 - 0 - S; "
     "- - 1 - 1"},
    {&Pelkor_vpkg::memory_latch_tab, "memory_latch_tab", 3, 4,
     // D G Q Qnext
     "0 1 - 0; "
     "1 1 - 1; "
     "- 0 - S"},
    {&Pelkor_vpkg::memory_flipflop_tab, "memory_flipflop_tab", 8, 7,
     // CP QI D CE CN Q Qnext
     "0 0 0 - 1 - 0; "
     "0 0 - 0 1 - 0; "
     "0 1 1 - 1 - 1; "
     "0 1 - 0 1 - 1; "
     "0 - 0 1 1 - 0; "
     "0 - 1 1 1 - 1; "
     "1 - - - - - S; "
     "- - - - 0 - S"},
    {&Pelkor_vpkg::memory_flipflop_inverted_clock_tab, "memory_flipflop_inverted_clock_tab", 8, 7,
     // CP QI D CE CN Q Qnext
     "1 0 0 - 0 - 0; "
     "1 0 - 0 0 - 0; "
     "1 1 1 - 0 - 1; "
     "1 1 - 0 0 - 1; "
     "1 - 0 1 0 - 0; "
     "1 - 1 1 0 - 1; "
     "0 - - - - - S; "
     "- - - - 1 - S"},
    {&Pelkor_vpkg::dual_edge_flipflop_q_tab, "dual_edge_flipflop_q_tab", 6, 5,
     // CP D CN Q Qnext
     "0 0 1 - 0; "
     "0 1 1 - 1; "
     "1 0 0 - 0; "
     "1 1 0 - 1; "
     "1 - - - S; "
     "- - 0 - S"},
    {&Pelkor_vpkg::dual_edge_flipflop_clear_q_tab, "dual_edge_flipflop_clear_q_tab", 7, 6,
     // CP D CN CLR Q Qnext
     "0 0 1 - - 0; "
     "0 1 1 0 - 1; "
     "1 0 0 - - 0; "
     "1 1 0 0 - 1; "
     "1 - - 0 - S; "
     "- - 0 0 - S; "
     "- - - 1 - 0"},
    {&Pelkor_vpkg::dual_edge_flipflop_enable_clear_q_tab, "dual_edge_flipflop_enable_clear_q_tab", 11, 8,
     // CP QI D CE CN CLR Q Qnext
     "0 0 0 - 1 - - 0; "
     "0 0 - 0 1 - - 0; "
     "0 1 1 - 1 0 - 1; "
     "0 1 - 0 1 0 - 1; "
     "0 - 0 1 1 - - 0; "
     "0 - 1 1 1 0 - 1; "
     "1 - 0 1 0 - - 0; "
     "1 - 1 1 0 0 - 1; "
     "1 - - - - 0 - S; "
     "- - - - 0 0 - S; "
     "- - - - - 1 - 0"},
    {&Pelkor_vpkg::dual_edge_flipflop_clear_preset_q_tab, "dual_edge_flipflop_clear_preset_q_tab", 8, 7,
     // CP D PRE CN CLR Q Qnext
     "0 0 0 1 - - 0; "
     "0 1 - 1 0 - 1; "
     "1 0 0 0 - - 0; "
     "1 1 - 0 0 - 1; "
     "1 - 0 - 0 - S; "
     "- - 0 0 0 - S; "
     "- - 1 - 0 - 1; "
     "- - - - 1 - 0"},
    {&Pelkor_vpkg::dual_edge_flipflop_enable_clear_preset_q_tab, "dual_edge_flipflop_enable_clear_preset_q_tab", 12, 9,
     // CP PRE QI D CE CN CLR Q Qnext
     "0 0 0 0 - 1 - - 0; "
     "0 0 0 - 0 1 - - 0; "
     "0 0 - 0 1 1 - - 0; "
     "1 0 - 0 1 0 - - 0; "
     "0 - 1 1 - 1 0 - 1; "
     "0 - 1 - 0 1 0 - 1; "
     "0 - - 1 1 1 0 - 1; "
     "1 - - 1 1 0 0 - 1; "
     "1 0 - - - - 0 - S; "
     "- 0 - - - 0 0 - S; "
     "- 1 - - - - 0 - 1; "
     "- - - - - - 1 - 0"},
    {&Pelkor_vpkg::dual_edge_flipflop_preset_q_tab, "dual_edge_flipflop_preset_q_tab", 7, 6,
     // CP D PRE CN Q Qnext
     "0 0 0 1 - 0; "
     "0 1 - 1 - 1; "
     "1 0 0 0 - 0; "
     "1 1 - 0 - 1; "
     "1 - 0 - - S; "
     "- - 0 0 - S; "
     "- - 1 - - 1"},
    {&Pelkor_vpkg::dual_edge_flipflop_enable_preset_q_tab, "dual_edge_flipflop_enable_preset_q_tab", 11, 8,
     // CP PRE QI D CE CN Q Qnext
     "0 0 0 0 - 1 - 0; "
     "0 0 0 - 0 1 - 0; "
     "0 0 - 0 1 1 - 0; "
     "1 0 - 0 1 0 - 0; "
     "0 - 1 1 - 1 - 1; "
     "0 - 1 - 0 1 - 1; "
     "0 - - 1 1 1 - 1; "
     "1 - - 1 1 0 - 1; "
     "1 0 - - - - - S; "
     "- 0 - - - 0 - S; "
     "- 1 - - - - - 1"},
};

constexpr bool allWellFormed() {
  int32_t bytes = 0;
  for (const StateTableImage& t : kStateTables) {
    if (!wellFormed(t)) return false;
    bytes += t.rows * t.columns;
  }
  return bytes == 2272;
}
static_assert(std::size(kStateTables) == 49 && allWellFormed());

}  // namespace

Pelkor_vpkg::Pelkor_vpkg(const ZelkString& name)
    : Zelk__s6(false, name, "VPKG", nullptr, &kNoLines, Zelk::PackageBlock, 0) {
  ZelkType* const std_logic = &IeeeStd_logic_1164->std_logic;
  ZelkType* const natural = ZelkStandardPkg::Natural;
  ZelkType* const boolean = ZelkStandardPkg::Boolean;
  ZelkType* const integer = ZelkStandardPkg::Integer;
  ZelkType* const symbol = &IeeeVital_timing->VitalTableSymbolType;
  ZelkType* const stateTable = &IeeeVital_primitives->VitalStateTableType;

  new (&OtherGenericsType) ZelkRecordType("OtherGenericsType", "", 2, "BooleanVal", boolean, "IntegerVal", integer);
  new (&memory_collision_type)
      ZelkEnumType("memory_collision_type", "", "read_a_write_b read_b_write_a write_a_write_b");
  new (&std_logic_vector1) ZelkArrayType("std_logic_vector1", "", std_logic, natural);
  new (&std_logic_vector2Sub1) ZelkArrayType("std_logic_vector2Sub1", "", std_logic, natural);
  new (&std_logic_vector2) ZelkArrayType("std_logic_vector2", "", std_logic, 2, false, natural, natural);
  new (&std_logic_vector3Sub2) ZelkArrayType("std_logic_vector3Sub2", "", std_logic, natural);
  new (&std_logic_vector3Sub1) ZelkArrayType("std_logic_vector3Sub1", "", &std_logic_vector3Sub2, natural);
  new (&std_logic_vector3) ZelkArrayType("std_logic_vector3", "", std_logic, 3, false, natural, natural, natural);
  new (&std_logic_vector4Sub3) ZelkArrayType("std_logic_vector4Sub3", "", std_logic, natural);
  new (&std_logic_vector4Sub2) ZelkArrayType("std_logic_vector4Sub2", "", &std_logic_vector4Sub3, natural);
  new (&std_logic_vector4Sub1) ZelkArrayType("std_logic_vector4Sub1", "", &std_logic_vector4Sub2, natural);
  new (&std_logic_vector4)
      ZelkArrayType("std_logic_vector4", "", std_logic, 4, false, natural, natural, natural, natural);

  // The symbols '0', '1', '-', 'S', '/', 'X' and 'B'.
  new (&l) Zelk__s4("l", symbol, ZelkSA::charToMem(17), false);
  new (&h) Zelk__s4("h", symbol, ZelkSA::charToMem(18), false);
  new (&x) Zelk__s4("x", symbol, ZelkSA::charToMem(19), false);
  new (&s) Zelk__s4("s", symbol, ZelkSA::charToMem(22), false);
  new (&r) Zelk__s4("r", symbol, ZelkSA::charToMem(0), false);
  new (&u) Zelk__s4("u", symbol, ZelkSA::charToMem(16), false);
  new (&v) Zelk__s4("v", symbol, ZelkSA::charToMem(20), false);

  // Each table: (0 to rows - 1, 0 to columns - 1), then every symbol, row after row.
  for (const StateTableImage& t : kStateTables) {
    Zelk__s4& table = this->*t.table;
    new (&table) Zelk__s4(t.name, stateTable, MKConstrArr(2, 0, t.rows - 1, 1, 0, t.columns - 1, 1), nullptr, false);
    unsigned char* value = table.value();
    int32_t at = 0;
    for (const char* p = t.text; *p; ++p)
      if (isSymbol(*p) && at < table.size()) value[at++] = symbolPosition(*p);
  }
}

Pelkor_vpkg::~Pelkor_vpkg() = default;
