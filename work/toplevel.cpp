#include "work/toplevel.h"

#include <array>
#include <cstring>
#include <utility>

#include "ieee/std_logic_1164.h"
#include "pelkors/tavrin_v.h"

using T = Work_toplevel_behavioral;

namespace {

// Source lines of the three concurrent assignments, after their count.
constexpr int32_t kLines[] = {3, 39, 41, 43};
const Zelk::LineNumberTable kLineTable{T::filename, kLines};

constexpr unsigned char kLogic0 = 2;  // std_ulogic '0'

// The model's generics in declaration order: the value this design gives each, and the model's
// own default, which a generic takes when its pair is missing from the generic map.
struct InitGeneric {
  const char* name;
  uint16_t value;
  uint16_t fallback;
};
constexpr InitGeneric kInitGenerics[24] = {
    {"INIT_40", 0x0000, 0x0000},  // channel 0, no averaging, continuous mode, unipolar
    {"INIT_41", 0x20C7, 0x0000},  // sequence mode "10"; OT, temperature and VCCINT alarms off
    {"INIT_42", 0x0A00, 0x0800},  // ADC clock divider 10
    {"INIT_43", 0x0000, 0x0000},
    {"INIT_44", 0x0000, 0x0000},
    {"INIT_45", 0x0000, 0x0000},
    {"INIT_46", 0x0000, 0x0000},
    {"INIT_47", 0x0000, 0x0000},
    {"INIT_48", 0x0401, 0x0000},  // sequence: VCCAUX (bit 10) and calibration (bit 0)
    {"INIT_49", 0x0000, 0x0000},
    {"INIT_4A", 0x0000, 0x0000},
    {"INIT_4B", 0x0000, 0x0000},
    {"INIT_4C", 0x0000, 0x0000},
    {"INIT_4D", 0x0000, 0x0000},
    {"INIT_4E", 0x0000, 0x0000},
    {"INIT_4F", 0x0000, 0x0000},
    {"INIT_50", 0x0000, 0x0000},
    {"INIT_51", 0x0000, 0x0000},
    {"INIT_52", 0xE000, 0x0000},  // VCCAUX upper alarm threshold
    {"INIT_53", 0x0000, 0x0000},
    {"INIT_54", 0x0000, 0x0000},
    {"INIT_55", 0x0000, 0x0000},
    {"INIT_56", 0xCAAA, 0x0000},  // VCCAUX lower alarm threshold
    {"INIT_57", 0x0000, 0x0000},
};
constexpr const char* kMonitorFileGeneric = "SIM_MONITOR_FILE";
constexpr char kMonitorFile[] = "vccaux_alarm.txt";     // STRING(1 to 16)
constexpr char kMonitorFileDefault[] = "design.txt";   // STRING(1 to 10)
constexpr int32_t kGenericCount = 25;

// A BIT_VECTOR(0 to 15) value: one byte per bit, element 0 the most significant.
using Bits16 = std::array<unsigned char, 16>;
constexpr Bits16 bitsOf(uint16_t v) {
  Bits16 bits{};
  for (int i = 0; i < 16; ++i) bits[std::size_t(i)] = (v >> (15 - i)) & 1u;
  return bits;
}
template <uint16_t InitGeneric::*Field>
constexpr std::array<Bits16, 24> initColumn() {
  std::array<Bits16, 24> out{};
  for (std::size_t k = 0; k < 24; ++k) out[k] = bitsOf(kInitGenerics[k].*Field);
  return out;
}
constexpr std::array<Bits16, 24> kInitValues = initColumn<&InitGeneric::value>();
constexpr std::array<Bits16, 24> kInitDefaults = initColumn<&InitGeneric::fallback>();

// Sixteen '0': the value of the vector inputs tied to others => '0'.
constexpr std::array<unsigned char, 16> kZeros16 = [] {
  std::array<unsigned char, 16> z{};
  z.fill(kLogic0);
  return z;
}();

// The constant-driver signals, in the order they are made; each stands for an input of the
// model tied to '0' (a vector one for (others => '0'), bounds 0 to 16 - 1).
enum ConstDriver { cdVP, cdVN, cdVAUXP, cdVAUXN, cdRESET, cdDWE, cdDI, cdCONVSTCLK, cdCONVST, cdCount };
struct ConstDriverRow {
  const char* name;
  bool vector;
};
constexpr ConstDriverRow kConstDrivers[cdCount] = {
    {"constDriverFor_VP", false},        {"constDriverFor_VN", false},       {"constDriverFor_VAUXP", true},
    {"constDriverFor_VAUXN", true},      {"constDriverFor_RESET", false},    {"constDriverFor_DWE", false},
    {"constDriverFor_DI", true},         {"constDriverFor_CONVSTCLK", false}, {"constDriverFor_CONVST", false},
};

// The literal "00" of the DADDR concatenation, with its bounds (0 to 1).
constexpr unsigned char kZeroZero[2] = {kLogic0, kLogic0};
const ZelkConstraints kZeroZeroBounds(0, 1, Zelk::Ascending);

// Items of the kernel's variadic pair lists travel as void*.
void* vp(const void* p) { return const_cast<void*>(p); }

// Item j of the generic map of the INIT generics: the value of generic j / 2 for an even j,
// a new bounds record (0 to 15) for an odd one.
void* initPairItem(std::size_t j) {
  if (j % 2 == 0) return vp(kInitValues[j / 2].data());
  return MKConstrArr(1, 0, 15, Zelk::Ascending);
}

template <std::size_t... J>
void setModelGenerics(ZelkConfigDecl* configuration, Zelk__s6* parent, Zelk__s6* child, std::index_sequence<J...>) {
  configuration->setGeneric(parent, child, GM1, kGenericCount, initPairItem(J)...,
                            vp(kMonitorFile), vp(MKConstrArr(1, 1, 16, Zelk::Ascending)));
}

}  // namespace

Work_toplevel_behavioral* createWork_toplevel_behavioral(const char* name) {
  // ZelkDeclaration's operator new; a throwing constructor frees the memory through
  // ZelkDeclaration::operator delete before the exception continues.
  return new Work_toplevel_behavioral(name);
}

Work_toplevel_behavioral::Work_toplevel_behavioral(const char* name)
    : Zelk__s6(false, name, "toplevel", "Behavioral", &kLineTable, Zelk::ArchitectureBlock, 21) {}

Work_toplevel_behavioral::~Work_toplevel_behavioral() = default;

void Work_toplevel_behavioral::reset() {}

void Work_toplevel_behavioral::constructPorts() {
  Ieee_std_logic_1164& P = *IeeeStd_logic_1164;
  clk.initialize("clk", &P.std_logic, this, Zelk::PortIn, nullptr);
  clk.setDefaultValue(nullptr);
  vccaux.initialize("vccaux", &P.std_logic_vector, MKConstr(9, 0, Zelk::Descending), this, Zelk::PortOut, nullptr);
  vccaux.setDefaultValue(nullptr);
  busy.initialize("busy", &P.std_logic, this, Zelk::PortOut, nullptr);
  busy.setDefaultValue(nullptr);
  alarm.initialize("alarm", &P.std_logic, this, Zelk::PortOut, nullptr);
  alarm.setDefaultValue(nullptr);
  setInterfaceConstructed();
}

void Work_toplevel_behavioral::constructObject() {
  Ieee_std_logic_1164& P = *IeeeStd_logic_1164;
  dobus.initialize("dobus", &P.std_logic_vector, MKConstr(15, 0, Zelk::Descending), this, Zelk::Internal, nullptr);
  channel_int.initialize("channel_int", &P.std_logic_vector, MKConstr(6, 0, Zelk::Descending), this, Zelk::Internal,
                         nullptr);
  channel.initialize("channel", &P.std_logic_vector, MKConstr(4, 0, Zelk::Descending), this, Zelk::Internal, nullptr);
  alm.initialize("alm", &P.std_logic_vector, MKConstr(2, 0, Zelk::Descending), this, Zelk::Internal, nullptr);
  eos.initialize("eos", &P.std_logic, this, Zelk::Internal, nullptr);
}

void Work_toplevel_behavioral::vhdlArchImplement() {
  constructObject();
  globalDesign.addProcess(ZelkConcSigAssign::createConcSigAssign(":39", this, 39, filename,
                                                                 Work_toplevel_behavioral_P37Execute, &vccaux, 'r',
                                                                 &dobus, 0, 9, 'e'),
                          255);
  globalDesign.addProcess(ZelkConcSigAssign::createConcSigAssign(":41", this, 41, filename,
                                                                 Work_toplevel_behavioral_P41Execute, &alarm, 'r',
                                                                 &alm, 0, 0, 'e'),
                          255);
  globalDesign.addProcess(ZelkConcSigAssign::createConcSigAssign(":43", this, 43, filename,
                                                                 Work_toplevel_behavioral_P48Execute, &channel_int,
                                                                 'w', &channel, 'e'),
                          255);
}

// my_tavrin : TAVRIN generic map (...) port map (...)
void Work_toplevel_behavioral::architectureInstantiate(ZelkConfigDecl* configuration) {
  Zelk__s6* child = configuration->instantiate(this, "my_tavrin", "TAVRIN", IF1, 0);
  if (!child) return;

  setModelGenerics(configuration, this, child, std::make_index_sequence<2 * 24>{});

  child->constructPorts();

  // The inputs tied to constants, signals the kernel keeps with the design.
  Zelk__s1* tied[cdCount];
  ZelkType* logicVector = &IeeeStd_logic_1164->std_logic_vector;
  for (int32_t k = 0; k < cdCount; ++k) {
    const ConstDriverRow& row = kConstDrivers[k];
    if (row.vector)
      tied[k] = new Zelk__s1(row.name, logicVector, MKConstr(0, 15, Zelk::Ascending), this, Zelk::ConstDriver,
                             kZeros16.data(), true);
    else
      tied[k] = new Zelk__s1(row.name, ZelkStdLogic::Std_ulogic, this, Zelk::ConstDriver, ZelkSA::charToMem(kLogic0));
    ZelkSimulator::instance().adoptSignal(tied[k]);
  }

  void* open = nullptr;
  configuration->connectSig(this, child, PM1, 23,
                            vp("ALM"), vp(&alm),
                            vp("BUSY"), vp(&busy),
                            vp("CHANNEL"), vp(&channel),
                            vp("DO"), vp(&dobus),
                            vp("DRDY"), open,
                            vp("EOC"), open,
                            vp("EOS"), vp(&eos),
                            vp("JTAGBUSY"), open,
                            vp("JTAGLOCKED"), open,
                            vp("JTAGMODIFIED"), open,
                            vp("OT"), open,
                            vp("CONVST"), vp(tied[cdCONVST]),
                            vp("CONVSTCLK"), vp(tied[cdCONVSTCLK]),
                            vp("DADDR"), vp(&channel_int),
                            vp("DCLK"), vp(&clk),
                            vp("DEN"), vp(&eos),
                            vp("DI"), vp(tied[cdDI]),
                            vp("DWE"), vp(tied[cdDWE]),
                            vp("RESET"), vp(tied[cdRESET]),
                            vp("VAUXN"), vp(tied[cdVAUXN]),
                            vp("VAUXP"), vp(tied[cdVAUXP]),
                            vp("VN"), vp(tied[cdVN]),
                            vp("VP"), vp(tied[cdVP]));

  child->vhdlArchImplement();
  configuration->architectureInstantiate(child);
}

Zelk__s6* IF1(Zelk__s6*, const char* name, int32_t, const char*) {
  return createPelkor_tavrin_tavrin_v(name ? name : "TAVRIN");
}

void GM1(Zelk__s6*, Zelk__s6* child, int32_t count, void** pairs) {
  if (!child) return;
  const void* value[kGenericCount];
  const ZelkConstraints* bounds[kGenericCount];
  for (int32_t k = 0; k < kGenericCount; ++k) {
    value[k] = nullptr;
    bounds[k] = nullptr;
    if (pairs && k < count) {
      value[k] = pairs[2 * k];
      bounds[k] = static_cast<const ZelkConstraints*>(pairs[2 * k + 1]);
    }
    if (!value[k]) {
      // The model's own default.
      if (k < 24) {
        value[k] = kInitDefaults[std::size_t(k)].data();
        bounds[k] = MKConstrArr(1, 0, 15, Zelk::Ascending);
      } else {
        value[k] = kMonitorFileDefault;
        bounds[k] = MKConstrArr(1, 1, 10, Zelk::Ascending);
      }
    }
  }
  for (int32_t k = 0; k < 24; ++k)
    child->setGeneric(kInitGenerics[k].name, value[k], bounds[k], ZelkStandardPkg::Bit_vector);
  child->setGeneric(kMonitorFileGeneric, value[24], bounds[24], ZelkStandardPkg::String);
}

void PM1(Zelk__s6*, Zelk__s6* child, int32_t count, void** pairs) {
  if (!child || !pairs) return;
  for (int32_t k = 0; k < count; ++k)
    child->connectSig(static_cast<const char*>(pairs[2 * k]), static_cast<Zelk__s1*>(pairs[2 * k + 1]), nullptr,
                      nullptr);
}

// vccaux <= dobus(15 downto 6): the ten leftmost elements of dobus.
void Work_toplevel_behavioral_P37Execute(Zelk__s6* region, Zelk__s2* driver) {
  auto* arch = static_cast<T*>(region);
  globalKernel.lineHook(39, T::filename);
  std::memcpy(driver->valueBuffer(), arch->dobus.value(), 10);
  driver->__f26();
}

// alarm <= alm(2): the leftmost element of alm.
void Work_toplevel_behavioral_P41Execute(Zelk__s6* region, Zelk__s2* driver) {
  auto* arch = static_cast<T*>(region);
  globalKernel.lineHook(41, T::filename);
  driver->valueBuffer()[0] = arch->alm.value()[0];
  driver->__f26();
}

// channel_int <= "00" & channel.
void Work_toplevel_behavioral_P48Execute(Zelk__s6* region, Zelk__s2* driver) {
  auto* arch = static_cast<T*>(region);
  globalKernel.lineHook(43, T::filename);
  ZelkConstraints result;
  const void* value = ZelkBaseArrayType::conCat(
      nullptr, &result, &IeeeStd_logic_1164->std_logic_vector, 'a', static_cast<const void*>(kZeroZero),
      &kZeroZeroBounds, 'a', static_cast<const void*>(arch->channel.value()), arch->channel.constraints(), 'e');
  ZELKMEMARRAYCPY(driver->valueBuffer(), 7, value, result.length());
  driver->__f25();
}
