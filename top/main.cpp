// The start-up of the simulation: the package objects in their order, the top region `_top`
// with the elaboration of the test bench, and the hand-over to the kernel's run and console.
#include <exception>
#include <memory>
#include <string>

#include "kernel/simulator.h"
#include "kernel/zelk.h"

#include "ieee/std_logic_1164.h"
#include "std/textio.h"
#include "ieee/vital_timing.h"
#include "ieee/std_logic_arith.h"
#include "ieee/vital_primitives.h"
#include "ieee/std_logic_signed.h"
#include "ieee/numeric_std.h"
#include "pelkors/vpkg.h"
#include "ieee/std_logic_unsigned.h"
#include "pelkors/vcomponents.h"
#include "ieee/std_logic_textio.h"
#include "work/testbench.h"

// The top region: the root of the design's hierarchy, above the test bench.
class _top : public Zelk__s6 {
 public:
  _top() : Zelk__s6(false, "_top", "_top", nullptr, nullptr, Zelk::ArchitectureBlock, 0) {}
  ~_top() override {}
  ZelkConfigDecl* topModuleInstantiate() override;
};

// Elaborates the design below the top region and returns its configuration. When the
// elaboration fails, the configuration is freed before the error continues.
ZelkConfigDecl* _top::topModuleInstantiate() {
  auto configuration = std::make_unique<ZelkConfigDecl>("default");
  configuration->registerBrolLibList("pelkors_ver");
  Zelk__s6* testbench = createWork_tavrin_test_testbench_arch("tavrin_test");
  testbench->constructPorts();
  testbench->checkTopLevelPortsConstrainted();
  testbench->vhdlArchImplement();
  testbench->architectureInstantiate(configuration.get());
  addChild(testbench);
  return configuration.release();
}

namespace {
// Builds a package object on its region name. The global pointer is written by the caller,
// after the constructor has returned; a constructor that throws frees the object.
template <class Package>
Package* buildPackage(const char* regionName) {
  ZelkString name(regionName);
  return new Package(name);
}
}  // namespace

int main(int argc, char** argv) {
  ZelkDesign::initDesign();
  globalKernel.getOptions(argc, argv);
  try {
    // The packages in the order that lets each constructor read the ones above it, one line
    // each.
    IeeeStd_logic_1164 = buildPackage<Ieee_std_logic_1164>("std_logic_1164");
    StdTextio = buildPackage<Std_textio>("TEXTIO");
    IeeeVital_timing = buildPackage<Ieee_vital_timing>("VITAL_Timing");
    IeeeStd_logic_arith = buildPackage<Ieee_std_logic_arith>("std_logic_arith");
    IeeeVital_primitives = buildPackage<Ieee_vital_primitives>("VITAL_Primitives");
    IeeeStd_logic_signed = buildPackage<Ieee_std_logic_signed>("STD_LOGIC_SIGNED");
    IeeeNumeric_std = buildPackage<Ieee_numeric_std>("NUMERIC_STD");
    PelkorVpkg = buildPackage<Pelkor_vpkg>("VPKG");
    IeeeStd_logic_unsigned = buildPackage<Ieee_std_logic_unsigned>("STD_LOGIC_UNSIGNED");
    PelkorVcomponents = buildPackage<Pelkor_vcomponents>("VCOMPONENTS");
    IeeeStd_logic_textio = buildPackage<Ieee_std_logic_textio>("STD_LOGIC_TEXTIO");

    // The top region lives to the end of the program, given to the kernel with the design
    // below it; freed only when the elaboration fails.
    auto top = std::unique_ptr<Zelk__s6>(new _top());
    ZelkConfigDecl* configuration = top->topModuleInstantiate();
    return globalKernel.runTcl(configuration, top.release(), "_top", argc, argv);
  } catch (ZelkError& e) {
    // The kernel reports a fatal error where it raises it; any other is reported here.
    if (!ZelkSimulator::instance().fatalHappened()) {
      try {
        globalKernel.error(e, "", "", "");
      } catch (...) {
      }
    }
    return 1;
  } catch (std::exception& e) {
    globalKernel.fatalError(("unexpected failure: " + std::string(e.what())).c_str());
    return 1;
  } catch (...) {
    globalKernel.fatalError();
    return 1;
  }
}
