/*
 * Sets up a package object whose global signals are all described by one constant table. The
 * constructor walks the table in order, resolves each row's member pointer against the new object,
 * and initializes that signal with its name, type and starting value. The type comes from the
 * IeeeStd_logic_1164 package object, so that pointer must be set before construction.
 */
#include "pelkors/vcomponents.h"

#include "ieee/std_logic_1164.h"

// Null until assigned from outside the constructor, which does not set it.
Pelkor_vcomponents* PelkorVcomponents = nullptr;

namespace {

// The package's line table: the library units carry no source positions.
const Zelk::LineNumberTable kLineTable{nullptr, nullptr};

// std_ulogic positions of the initial values; -1: no initial value (the type's default).
constexpr int kNone = -1, k0 = 2, k1 = 3, kZ = 4;

// A signal added to the class also needs a row here, or the constructor's loop skips it and it
// keeps only its nullptr construction.
struct GlobalSignal {
  // A member pointer names no particular object, which lets the table be constexpr and shared by
  // every instance.
  Zelk__s1 Pelkor_vcomponents::*signal;
  const char* name;
  // Index into the order 'U', 'X', '0', '1', 'Z', so 2 gives '0' and 4 gives 'Z'.
  int init;
};

// The signals in declaration order.
constexpr GlobalSignal kSignals[] = {
    {&Pelkor_vcomponents::gsr, "gsr", k0},
    {&Pelkor_vcomponents::gts, "gts", k0},
    {&Pelkor_vcomponents::prld, "prld", k0},
    {&Pelkor_vcomponents::jtag_tdo_glbl, "jtag_tdo_glbl", kNone},
    {&Pelkor_vcomponents::jtag_tdi_glbl, "jtag_tdi_glbl", k0},
    {&Pelkor_vcomponents::jtag_tms_glbl, "jtag_tms_glbl", k0},
    {&Pelkor_vcomponents::jtag_tck_glbl, "jtag_tck_glbl", k0},
    {&Pelkor_vcomponents::jtag_trst_glbl, "jtag_trst_glbl", k0},
    {&Pelkor_vcomponents::jtag_capture_glbl, "jtag_capture_glbl", k0},
    {&Pelkor_vcomponents::jtag_reset_glbl, "jtag_reset_glbl", k1},
    {&Pelkor_vcomponents::jtag_shift_glbl, "jtag_shift_glbl", k1},
    {&Pelkor_vcomponents::jtag_update_glbl, "jtag_update_glbl", k0},
    {&Pelkor_vcomponents::jtag_sel1_glbl, "jtag_sel1_glbl", k0},
    {&Pelkor_vcomponents::jtag_sel2_glbl, "jtag_sel2_glbl", k0},
    {&Pelkor_vcomponents::jtag_sel3_glbl, "jtag_sel3_glbl", k0},
    {&Pelkor_vcomponents::jtag_sel4_glbl, "jtag_sel4_glbl", k0},
    {&Pelkor_vcomponents::jtag_user_tdo1_glbl, "jtag_user_tdo1_glbl", kZ},
    {&Pelkor_vcomponents::jtag_user_tdo2_glbl, "jtag_user_tdo2_glbl", kZ},
    {&Pelkor_vcomponents::jtag_user_tdo3_glbl, "jtag_user_tdo3_glbl", kZ},
    {&Pelkor_vcomponents::jtag_user_tdo4_glbl, "jtag_user_tdo4_glbl", kZ},
};

}  // namespace

Pelkor_vcomponents::Pelkor_vcomponents(const ZelkString& name)
    : Zelk__s6(false, name, "VCOMPONENTS", nullptr, &kLineTable, Zelk::PackageBlock, 0) {
  ZelkType* std_logic = &IeeeStd_logic_1164->std_logic;
  for (const GlobalSignal& g : kSignals) {
    Zelk__s1& s = this->*g.signal;
    // kNone is a marker, not a position, so it must not reach charToMem: jtag_tdo_glbl (-1) passes
    // null, while jtag_reset_glbl (3) passes '1'.
    if (g.init == kNone) {
      s.initialize(g.name, std_logic, this, Zelk::Internal, nullptr);
      s.setDefaultValue(nullptr);
    } else {
      s.initialize(g.name, std_logic, this, Zelk::Internal, ZelkSA::charToMem(g.init));
    }
    // The signal may be passed to rising_edge and falling_edge.
    s.registerAttrib(7);
  }
}

Pelkor_vcomponents::~Pelkor_vcomponents() = default;
