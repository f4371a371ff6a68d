// Writes the input as the TAVRIN model's analog stimulus file and runs the stimulus file reader
// (":READFILE_P") on its own for a few simulated microseconds.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ieee/numeric_std.h"
#include "ieee/std_logic_1164.h"
#include "ieee/std_logic_arith.h"
#include "ieee/std_logic_signed.h"
#include "kernel/simulator.h"
#include "kernel/zelk.h"
#include "pelkors/tavrin_readfile.h"
#include "pelkors/tavrin_v.h"
#include "pelkors/vcomponents.h"
#include "std/textio.h"

namespace {

constexpr int64_t kUs = 1000000000;  // femtoseconds

std::string g_dir;
std::string g_file;
ZelkArena::Mark g_packagesBuilt;  // the kernel's elaboration memory once the packages exist

void removeDir() {
  std::error_code ec;
  std::filesystem::remove_all(g_dir, ec);
}

void setUp() {
  // Reports and the reader's help text go to standard output: drop them.
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
  char dirTemplate[] = "/tmp/tavrin_stimulus_fuzz_XXXXXX";
  if (!mkdtemp(dirTemplate)) std::abort();
  g_dir = dirTemplate;
  g_file = g_dir + "/stimulus.txt";
  std::atexit(removeDir);
  // The packages below VCOMPONENTS, in start-up order; they hold no signals, so they outlive
  // the kernel's reset between inputs.
  IeeeStd_logic_1164 = new Ieee_std_logic_1164(ZelkString("std_logic_1164"));
  StdTextio = new Std_textio(ZelkString("TEXTIO"));
  IeeeStd_logic_arith = new Ieee_std_logic_arith(ZelkString("std_logic_arith"));
  IeeeStd_logic_signed = new Ieee_std_logic_signed(ZelkString("STD_LOGIC_SIGNED"));
  IeeeNumeric_std = new Ieee_numeric_std(ZelkString("NUMERIC_STD"));
  g_packagesBuilt = ZelkMemPool::permanentMark();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (setUp(), true);
  (void)ready;
  std::ofstream(g_file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 std::streamsize(size));
  ZelkSimulator& sim = ZelkSimulator::instance();
  sim.clearForTests();
  sim.setStopLevel(-1);  // the reader goes on after its FAILURE reports
  PelkorVcomponents = new Pelkor_vcomponents(ZelkString("VCOMPONENTS"));
  Pelkor_tavrin_tavrin_v* model = createPelkor_tavrin_tavrin_v("my_tavrin");
  ZelkConstraints b(1, int32_t(g_file.size()), Zelk::Ascending);
  model->setGeneric("SIM_MONITOR_FILE", g_file.data(), &b, ZelkStandardPkg::String);
  model->constructPorts();
  model->constructObject();
  auto* reader = new Pelkor_tavrin_tavrin_v_readfile_p(":READFILE_P", model);
  globalDesign.addProcess(reader, 255);
  try {
    sim.runFor(5 * kUs);
  } catch (const ZelkError&) {
    // a failed run-time check ends the run: that is a report, not a fault
  }
  sim.clearForTests();  // frees the nets, the drivers and the reader
  delete model;
  delete PelkorVcomponents;
  PelkorVcomponents = nullptr;
  ZelkMemPool::releasePermanent(g_packagesBuilt);  // what this input's elaboration kept
  return 0;
}
