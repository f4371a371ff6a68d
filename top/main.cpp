// The start-up of the simulation: the package objects in their order, the top region `_top`
// with the elaboration of the test bench, and the hand-over to the kernel's run and console.
#include "kernel/zelk.h"

// A package joins the start-up once its unit is part of the build.
#ifdef TAVRIN_HAVE_IEEE_STD_LOGIC_1164
#include "ieee/std_logic_1164.h"
#endif
#ifdef TAVRIN_HAVE_STD_TEXTIO
#include "std/textio.h"
#endif
#ifdef TAVRIN_HAVE_IEEE_STD_LOGIC_ARITH
#include "ieee/std_logic_arith.h"
#endif
#ifdef TAVRIN_HAVE_IEEE_STD_LOGIC_SIGNED
#include "ieee/std_logic_signed.h"
#endif
#ifdef TAVRIN_HAVE_IEEE_NUMERIC_STD
#include "ieee/numeric_std.h"
#endif
#ifdef TAVRIN_HAVE_IEEE_STD_LOGIC_UNSIGNED
#include "ieee/std_logic_unsigned.h"
#endif
#ifdef TAVRIN_HAVE_PELKORS_VCOMPONENTS
#include "pelkors/vcomponents.h"
#endif
#ifdef TAVRIN_HAVE_IEEE_STD_LOGIC_TEXTIO
#include "ieee/std_logic_textio.h"
#endif
#ifdef TAVRIN_HAVE_WORK_TESTBENCH
#include "work/testbench.h"
#endif

// The top region: the root of the design's hierarchy, above the test bench.
class _top : public Zelk__s6 {
 public:
  _top() : Zelk__s6(false, "_top", "_top", nullptr, nullptr, Zelk::ArchitectureBlock, 0) {}
  ~_top() override {}
  ZelkConfigDecl* topModuleInstantiate() override;
};

// Elaborates the design below the top region and returns its configuration.
ZelkConfigDecl* _top::topModuleInstantiate() {
  auto* configuration = new ZelkConfigDecl("default");
  configuration->registerBrolLibList("pelkors_ver");
#ifdef TAVRIN_HAVE_WORK_TESTBENCH
  Zelk__s6* testbench = createWork_tavrin_test_testbench_arch("tavrin_test");
  testbench->constructPorts();
  testbench->checkTopLevelPortsConstrainted();
  testbench->vhdlArchImplement();
  testbench->architectureInstantiate(configuration);
  addChild(testbench);
#endif
  return configuration;
}

namespace {
// Builds a package object on its region name. The global pointer is written by the caller,
// after the constructor has returned; a constructor that throws frees the object.
template <class Package>
[[maybe_unused]] Package* buildPackage(const char* regionName) {
  ZelkString name(regionName);
  return new Package(name);
}
}  // namespace

int main(int argc, char** argv) {
  ZelkDesign::initDesign();
  globalKernel.getOptions(argc, argv);
  try {
    // The packages in the order that lets each constructor read the ones above it.
#ifdef TAVRIN_HAVE_IEEE_STD_LOGIC_1164
    IeeeStd_logic_1164 = buildPackage<Ieee_std_logic_1164>("std_logic_1164");
#endif
#ifdef TAVRIN_HAVE_STD_TEXTIO
    StdTextio = buildPackage<Std_textio>("TEXTIO");
#endif
    // 3: VITAL_Timing is not part of this build.
#ifdef TAVRIN_HAVE_IEEE_STD_LOGIC_ARITH
    IeeeStd_logic_arith = buildPackage<Ieee_std_logic_arith>("std_logic_arith");
#endif
    // 5: VITAL_Primitives is not part of this build.
#ifdef TAVRIN_HAVE_IEEE_STD_LOGIC_SIGNED
    IeeeStd_logic_signed = buildPackage<Ieee_std_logic_signed>("STD_LOGIC_SIGNED");
#endif
#ifdef TAVRIN_HAVE_IEEE_NUMERIC_STD
    IeeeNumeric_std = buildPackage<Ieee_numeric_std>("NUMERIC_STD");
#endif
    // 8: VPKG is not part of this build.
#ifdef TAVRIN_HAVE_IEEE_STD_LOGIC_UNSIGNED
    IeeeStd_logic_unsigned = buildPackage<Ieee_std_logic_unsigned>("STD_LOGIC_UNSIGNED");
#endif
#ifdef TAVRIN_HAVE_PELKORS_VCOMPONENTS
    PelkorVcomponents = buildPackage<Pelkor_vcomponents>("VCOMPONENTS");
#endif
#ifdef TAVRIN_HAVE_IEEE_STD_LOGIC_TEXTIO
    IeeeStd_logic_textio = buildPackage<Ieee_std_logic_textio>("STD_LOGIC_TEXTIO");
#endif

    Zelk__s6* top = new _top();
    ZelkConfigDecl* configuration = top->topModuleInstantiate();
    return globalKernel.runTcl(configuration, top, "_top", argc, argv);
  } catch (ZelkError& e) {
    try {
      globalKernel.error(e, "", "", "");
    } catch (...) {
    }
    return 1;
  } catch (...) {
    globalKernel.fatalError();
    return 1;
  }
}
