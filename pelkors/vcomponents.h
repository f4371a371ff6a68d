// Package VCOMPONENTS of the primitive library pelkor: the library's twenty global signals.
// Its component declarations generate no code. Of its signals the design reads only `gsr`,
// which the TAVRIN model copies into its internal signal gsr_in.
#pragma once

#include "kernel/zelk.h"

class Pelkor_vcomponents : public Zelk__s6 {
 public:
  explicit Pelkor_vcomponents(const ZelkString& name);
  ~Pelkor_vcomponents() override;

  // Global signals, std_logic each; nothing in the design drives them.
  Zelk__s1 gsr{nullptr};                  // '0': global set/reset
  Zelk__s1 gts{nullptr};                  // '0': global tristate
  Zelk__s1 prld{nullptr};                 // '0'
  Zelk__s1 jtag_tdo_glbl{nullptr};        // 'U' (no initial value)
  Zelk__s1 jtag_tdi_glbl{nullptr};        // '0'
  Zelk__s1 jtag_tms_glbl{nullptr};        // '0'
  Zelk__s1 jtag_tck_glbl{nullptr};        // '0'
  Zelk__s1 jtag_trst_glbl{nullptr};       // '0'
  Zelk__s1 jtag_capture_glbl{nullptr};    // '0'
  Zelk__s1 jtag_reset_glbl{nullptr};      // '1'
  Zelk__s1 jtag_shift_glbl{nullptr};      // '1'
  Zelk__s1 jtag_update_glbl{nullptr};     // '0'
  Zelk__s1 jtag_sel1_glbl{nullptr};       // '0'
  Zelk__s1 jtag_sel2_glbl{nullptr};       // '0'
  Zelk__s1 jtag_sel3_glbl{nullptr};       // '0'
  Zelk__s1 jtag_sel4_glbl{nullptr};       // '0'
  Zelk__s1 jtag_user_tdo1_glbl{nullptr};  // 'Z'
  Zelk__s1 jtag_user_tdo2_glbl{nullptr};  // 'Z'
  Zelk__s1 jtag_user_tdo3_glbl{nullptr};  // 'Z'
  Zelk__s1 jtag_user_tdo4_glbl{nullptr};  // 'Z'
};

extern Pelkor_vcomponents* PelkorVcomponents;
