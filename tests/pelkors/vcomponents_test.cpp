// Package VCOMPONENTS: its twenty global signals, their order, type and initial values.
#include "pelkors/vcomponents.h"

#include <gtest/gtest.h>

#include <string>

#include "ieee/std_logic_1164.h"
#include "kernel/simulator.h"

namespace {

// Builds the VCOMPONENTS package afresh for each test and checks what its constructor leaves
// behind, both in the package and in the simulator. One test walks the signals in declaration
// order against a table of names and initial values. The other checks the region's names and its
// single entry in the simulator's package list.
class VcomponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The constructed signals refer to the type inside this package, so it must exist first; it
    // stays alive for later tests.
    if (!IeeeStd_logic_1164) IeeeStd_logic_1164 = new Ieee_std_logic_1164(ZelkString("std_logic_1164"));
    ZelkSimulator::instance().clearForTests();
    PelkorVcomponents = new Pelkor_vcomponents(ZelkString("VCOMPONENTS"));
  }
  void TearDown() override {
    // The simulator's list holds the package's address, so it is emptied before the object is
    // deleted.
    ZelkSimulator::instance().clearForTests();
    delete PelkorVcomponents;
    PelkorVcomponents = nullptr;
  }
};

TEST_F(VcomponentsTest, SignalsInOrderWithTheirInitialValues) {
  struct Row {
    const char* name;
    char value;
  };
  const Row expected[] = {
      {"gsr", '0'},
      {"gts", '0'},
      {"prld", '0'},
      {"jtag_tdo_glbl", 'U'},
      {"jtag_tdi_glbl", '0'},
      {"jtag_tms_glbl", '0'},
      {"jtag_tck_glbl", '0'},
      {"jtag_trst_glbl", '0'},
      {"jtag_capture_glbl", '0'},
      {"jtag_reset_glbl", '1'},
      {"jtag_shift_glbl", '1'},
      {"jtag_update_glbl", '0'},
      {"jtag_sel1_glbl", '0'},
      {"jtag_sel2_glbl", '0'},
      {"jtag_sel3_glbl", '0'},
      {"jtag_sel4_glbl", '0'},
      {"jtag_user_tdo1_glbl", 'Z'},
      {"jtag_user_tdo2_glbl", 'Z'},
      {"jtag_user_tdo3_glbl", 'Z'},
      {"jtag_user_tdo4_glbl", 'Z'},
  };
  const Pelkor_vcomponents& P = *PelkorVcomponents;
  ASSERT_EQ(P.signals().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const Zelk__s1& s = *P.signals()[i];
    SCOPED_TRACE(expected[i].name);
    EXPECT_STREQ(s.declName(), expected[i].name);
    EXPECT_EQ(s.type(), &IeeeStd_logic_1164->std_logic);
    EXPECT_EQ(s.kind(), Zelk::Internal);
    EXPECT_EQ(s.region(), &P);
    ASSERT_EQ(s.size(), 1);
    // A stored value is a position in the nine std_logic literals: 2 reads back as '0', 3 as '1'.
    // A position past the end makes at() throw.
    EXPECT_EQ(std::string("UX01ZWLH-").at(s.value()[0]), expected[i].value);
  }
  EXPECT_EQ(P.signals().front(), &P.gsr);
  EXPECT_EQ(P.signals().back(), &P.jtag_user_tdo4_glbl);
}

TEST_F(VcomponentsTest, IsAPackageRegionNamedByTheStartUp) {
  const Pelkor_vcomponents& P = *PelkorVcomponents;
  EXPECT_STREQ(P.declName(), "VCOMPONENTS");
  EXPECT_EQ(P.unitName(), "VCOMPONENTS");
  EXPECT_EQ(P.architectureName(), "");
  EXPECT_TRUE(P.isPackage());
  ASSERT_EQ(ZelkSimulator::instance().packages().size(), 1u);
  EXPECT_EQ(ZelkSimulator::instance().packages()[0], &P);
}

}  // namespace
