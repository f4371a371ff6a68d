// Regions: packages, architectures and the top region form a tree of instance labels.
// ZelkConfigDecl builds the tree through the design's callbacks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/base.h"

class Zelk__s1;
class Zelk__s4;
class Zelk__s6;
class Zelk__s7;
class ZelkType;
class ZelkConfigDecl;
class ZelkFileVar;

namespace ZelkSpecify {
enum EdgeType : int32_t { NoEdge = 0, PosEdge = 1, NegEdge = 2, AnyEdge = 3 };
enum PathDelayType : int32_t { NoPathDelay = 0 };
}  // namespace ZelkSpecify

class ZelkRegion : public ZelkDeclaration {
 public:
  ZelkRegion() = default;
  explicit ZelkRegion(const char* name) : ZelkDeclaration(name) {}
  ~ZelkRegion() override = default;
  virtual void addVariable(Zelk__s4* variable);
  virtual void disable(Zelk__s7*) {}
  const std::vector<Zelk__s4*>& variables() const { return m_variables; }

 private:
  std::vector<Zelk__s4*> m_variables;
};

using ZelkVlogDelayFn = const char* (Zelk__s6::*)(Zelk::VlogVarType&, int&, int);

// The region base of every package, architecture and the top region.
class Zelk__s6 : public ZelkRegion {
 public:
  Zelk__s6() = default;
  // (flag, instance name, unit name, architecture name, line table, kind, integer).
  Zelk__s6(bool, const char* name, const char* unit, const char* architecture, const Zelk::LineNumberTable* lines,
           Zelk::BlkType kind, int32_t);
  ~Zelk__s6() override;

  // Virtual slots in their order. The design overrides the destructor, reset,
  // architectureInstantiate, topModuleInstantiate, vhdlArchImplement and constructPorts.
  void addVariable(Zelk__s4* variable) override;
  void disable(Zelk__s7* p) override { ZelkRegion::disable(p); }
  virtual void reset() {}
  virtual void setStrength0(unsigned char) {}
  virtual void setStrength1(unsigned char) {}
  virtual void setRiseDelay(int) {}
  virtual void setRiseDelay(ZelkVlogParam*) {}
  virtual void setRiseDelay(Zelk__s6*, ZelkVlogDelayFn) {}
  virtual void setFallDelay(int) {}
  virtual void setFallDelay(ZelkVlogParam*) {}
  virtual void setFallDelay(Zelk__s6*, ZelkVlogDelayFn) {}
  virtual void moduleInstantiate(ZelkConfigDecl*) {}
  virtual void architectureInstantiate(ZelkConfigDecl*) {}
  virtual void paramAssign() {}
  virtual void setDefparam() {}
  virtual void paramValue() {}
  virtual void genModuleInstantiate(ZelkConfigDecl*) {}
  virtual void moduleArrayInstantiate(ZelkConfigDecl*) {}
  virtual void genParamAssign() {}
  virtual void genParamAssign(ZelkConfigDecl*) {}
  virtual void genSetDefparam() {}
  virtual void genParamValue(ZelkConfigDecl*) {}
  virtual void archImplement(ZelkConfigDecl*) {}
  virtual void toparchImplement(ZelkConfigDecl*) {}
  virtual ZelkConfigDecl* topModuleInstantiate() { return nullptr; }
  virtual void topModuleInstantiate(void*) {}
  virtual void archImplement() {}
  virtual void vhdlArchImplement() {}
  virtual void connectSigs() {}
  virtual void constructPorts() {}
  virtual void connectSigs(ZelkConfigDecl*) {}
  virtual void genericAssign(ZelkConfigDecl*) {}

  // A generic of the region (also recorded as one of its variables).
  void addVar(Zelk__s4* generic);
  // Makes `child` a child region of this one.
  void addChild(Zelk__s6* child);
  // Gives the generic `name` (matched without regard to case) a new value. An array value
  // takes the bounds passed: a STRING generic takes the length of the value it receives.
  // An unknown name is reported as an error.
  void setGeneric(const char* name, const void* value, const ZelkConstraints* bounds, ZelkType* type);
  // Connects the port `port` (matched without regard to case) to `actual`: both then share
  // one net. A null actual leaves the port open. An unknown port is reported as an error.
  void connectSig(const char* port, Zelk__s1* actual, void*, void*);
  // Checks that every port of a top-level unit has constrained bounds.
  void checkTopLevelPortsConstrainted();
  // Marks the region's ports as built.
  void setInterfaceConstructed() { m_flags |= 0x1000000u; }
  bool interfaceConstructed() const { return (m_flags & 0x1000000u) != 0; }

  // Kernel side.
  void addSignal(Zelk__s1* s) { m_signals.push_back(s); }
  void addProcessChild(Zelk__s7* p) { m_processes.push_back(p); }
  void addFile(ZelkFileVar* f) { m_files.push_back(f); }
  Zelk__s6* parent() const { return m_parent; }
  const std::vector<Zelk__s6*>& children() const { return m_children; }
  const std::vector<Zelk__s1*>& signals() const { return m_signals; }
  const std::vector<Zelk__s4*>& generics() const { return m_generics; }
  const std::vector<Zelk__s7*>& processes() const { return m_processes; }
  const std::string& unitName() const { return m_unit; }
  const std::string& architectureName() const { return m_arch; }
  Zelk::BlkType blockKind() const { return m_kind; }
  bool isPackage() const { return m_kind == Zelk::PackageBlock; }
  const Zelk::LineNumberTable* lineTable() const { return m_lines; }
  // "/tavrin_test/UUT/my_tavrin": instance labels from the top (the top region "_top" itself
  // is not part of paths; a package is "/<its name>").
  std::string path() const;
  // The signal or port called `name` (without regard to case), or null.
  Zelk__s1* findSignal(const char* name) const;

 private:
  Zelk__s6* m_parent = nullptr;
  std::vector<Zelk__s6*> m_children;
  std::vector<Zelk__s1*> m_signals;
  std::vector<Zelk__s4*> m_generics;
  std::vector<Zelk__s7*> m_processes;
  std::vector<ZelkFileVar*> m_files;
  std::string m_unit;
  std::string m_arch;
  const Zelk::LineNumberTable* m_lines = nullptr;
  Zelk::BlkType m_kind = Zelk::ArchitectureBlock;
  uint32_t m_flags = 0;
};

// Callbacks of component instantiation: the instance function builds the child region; the
// generic-map and port-map functions receive the pairs given to setGeneric and connectSig:
// for generics (value, bounds) per generic, for ports (port name, signal or null) per port.
using ZelkInstanceFn = Zelk__s6* (*)(Zelk__s6* parent, const char* name, int32_t, const char* text);
using ZelkMapFn = void (*)(Zelk__s6* parent, Zelk__s6* child, int32_t count, void** pairs);

class ZelkConfigDecl {
 public:
  explicit ZelkConfigDecl(const char* name);
  ~ZelkConfigDecl() = default;

  void registerBrolLibList(const char* libraries);
  const std::vector<std::string>& libraries() const { return m_libraries; }
  const std::string& name() const { return m_name; }

  // Asks for the child `label` of entity `entity`: calls `fn` with the label and makes its
  // result a child of `parent`. Returns the child, or null when none is built.
  Zelk__s6* instantiate(Zelk__s6* parent, const char* label, const char* entity, ZelkInstanceFn fn, int32_t);
  // The generic map: `count` pairs (const void* value, const ZelkConstraints* bounds) follow;
  // the kernel calls `fn` back with them.
  void setGeneric(Zelk__s6* parent, Zelk__s6* child, ZelkMapFn fn, int32_t count, ...);
  // The port map: `count` pairs (const char* port, Zelk__s1* actual or null) follow; the kernel
  // calls `fn` back with them.
  void connectSig(Zelk__s6* parent, Zelk__s6* child, ZelkMapFn fn, int32_t count, ...);
  // Makes `child` instantiate its own components through this configuration.
  void architectureInstantiate(Zelk__s6* child);

 private:
  std::string m_name;
  std::vector<std::string> m_libraries;
};
