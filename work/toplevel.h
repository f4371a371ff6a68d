// Entity toplevel of library work, architecture Behavioral: the design under test of the test
// bench. It instantiates the TAVRIN model as "my_tavrin", gives it its 25 generics (the initial
// control registers 40h to 57h and the analog stimulus file), ties its unused inputs to
// constants and wires its register port so that every end-of-sequence pulse (EOS, fed to DEN)
// reads back the status register "00" & CHANNEL. Three concurrent assignments pass DO(15 downto 6)
// to the port vccaux, ALM(2) to the port alarm, and build DADDR from CHANNEL.
//
// Elaboration: the factory and constructor, constructPorts() (by the test bench, before its port
// map), vhdlArchImplement() (internal signals and the three concurrent assignments), then
// architectureInstantiate() through the configuration (the model instance).
#pragma once

#include <cstdint>

#include "kernel/zelk.h"

class Work_toplevel_behavioral : public Zelk__s6 {
 public:
  explicit Work_toplevel_behavioral(const char* name);
  ~Work_toplevel_behavioral() override;

  void reset() override;
  void architectureInstantiate(ZelkConfigDecl* configuration) override;
  void vhdlArchImplement() override;
  void constructPorts() override;
  // Builds the internal signals.
  void constructObject();

  // The unit's source path: the line table's path and the file name of its statements.
  static constexpr const char* filename = "vhdl/toplevel";

  // ---- Ports (declared first: destroyed after the internal signals) --------------------------
  Zelk__s1 clk{nullptr};     // in std_logic
  Zelk__s1 vccaux{nullptr};  // out std_logic_vector(9 downto 0)
  Zelk__s1 busy{nullptr};    // out std_logic
  Zelk__s1 alarm{nullptr};   // out std_logic

  // ---- Internal signals (no initial value: all 'U') ------------------------------------------
  Zelk__s1 dobus{nullptr};        // std_logic_vector(15 downto 0): the model's DO
  Zelk__s1 channel_int{nullptr};  // std_logic_vector(6 downto 0): the model's DADDR, "00" & channel
  Zelk__s1 channel{nullptr};      // std_logic_vector(4 downto 0): the model's CHANNEL
  Zelk__s1 alm{nullptr};          // std_logic_vector(2 downto 0): the model's ALM
  Zelk__s1 eos{nullptr};          // std_logic: the model's EOS, also its DEN
};

// The factory: a new architecture object for the instance `name`.
Work_toplevel_behavioral* createWork_toplevel_behavioral(const char* name);

// Instance function of "my_tavrin": the model's architecture, named "TAVRIN" when the kernel
// passes no name.
Zelk__s6* IF1(Zelk__s6* architecture, const char* name, int32_t, const char* text);
// Generic map of "my_tavrin": (value, bounds) pairs for INIT_40 .. INIT_57 and SIM_MONITOR_FILE,
// in that order; a generic whose pair is missing or whose value is null takes the model's
// default (0000h, 0800h for INIT_42, "design.txt").
void GM1(Zelk__s6* architecture, Zelk__s6* child, int32_t count, void** pairs);
// Port map of "my_tavrin": (port name, signal or null for open) pairs.
void PM1(Zelk__s6* architecture, Zelk__s6* child, int32_t count, void** pairs);

// vccaux <= dobus(15 downto 6);  (line 39)
void Work_toplevel_behavioral_P37Execute(Zelk__s6* region, Zelk__s2* driver);
// alarm <= alm(2);  (line 41)
void Work_toplevel_behavioral_P41Execute(Zelk__s6* region, Zelk__s2* driver);
// channel_int <= "00" & channel;  (line 43)
void Work_toplevel_behavioral_P48Execute(Zelk__s6* region, Zelk__s2* driver);
