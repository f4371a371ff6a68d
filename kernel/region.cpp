/*
 * Links regions into a tree and applies generic and port maps to them. instantiate() has a design
 * callback build the child, hands it to the simulator and then links it to its parent, while the
 * two map functions of ZelkConfigDecl pack their variable arguments into an array for another
 * callback. Regions hold plain pointers to their children, signals and generics and delete none of
 * them.
 */
#include "kernel/region.h"

#include <cstdarg>
#include <string>
#include <vector>

#include "kernel/files.h"
#include "kernel/kernel.h"
#include "kernel/signal.h"
#include "kernel/simulator.h"
#include "kernel/variables.h"

void ZelkRegion::addVariable(Zelk__s4* variable) { m_variables.push_back(variable); }

Zelk__s6::Zelk__s6(bool, const char* name, const char* unit, const char* architecture,
                   const Zelk::LineNumberTable* lines, Zelk::BlkType kind, int32_t)
    : ZelkRegion(name),
      m_unit(unit ? unit : ""),
      m_arch(architecture ? architecture : ""),
      m_lines(lines),
      m_kind(kind) {
  if (kind == Zelk::PackageBlock) ZelkSimulator::instance().addPackage(this);
  // Reports outside any process name the region being built, while the design is built.
  if (!ZelkSimulator::instance().elaborated()) globalKernel.setScope(name);
}

Zelk__s6::~Zelk__s6() = default;

void Zelk__s6::addVariable(Zelk__s4* variable) { ZelkRegion::addVariable(variable); }

// The generic goes into two lists: setGeneric() searches m_generics alone, while variables() shows
// it among the rest.
void Zelk__s6::addVar(Zelk__s4* generic) {
  m_generics.push_back(generic);
  addVariable(generic);
}

// The parent is set before the duplicate check, so adding a child again leaves one entry in the
// list.
void Zelk__s6::addChild(Zelk__s6* child) {
  if (!child) return;
  child->m_parent = this;
  for (Zelk__s6* c : m_children)
    if (c == child) return;
  m_children.push_back(child);
}

void Zelk__s6::setGeneric(const char* name, const void* value, const ZelkConstraints* bounds, ZelkType*) {
  for (Zelk__s4* g : m_generics) {
    if (ZelkUtils::strcasecmp(g->declName(), name ? name : "") != 0) continue;
    // Bounds go in before the value, and only for a generic that already has constraints. A null
    // value leaves the old one in place.
    if (bounds && g->constraints()) g->resetConstr(bounds);
    if (value) g->resetValue(value);
    return;
  }
  std::string text = std::string("no generic named \"") + (name ? name : "") + "\" in " + path();
  zelkReport(ZelkSeverity::Error, text);
}

// The port is looked up before `actual` is tested, so an open port with a wrong name is still
// reported. Internal signals never match, even under the same name.
void Zelk__s6::connectSig(const char* port, Zelk__s1* actual, void*, void*) {
  Zelk__s1* formal = nullptr;
  for (Zelk__s1* s : m_signals) {
    bool isPort = s->kind() == Zelk::PortIn || s->kind() == Zelk::PortOut || s->kind() == Zelk::PortInOut ||
                  s->kind() == Zelk::PortBuffer;
    if (isPort && ZelkUtils::strcasecmp(s->declName(), port ? port : "") == 0) {
      formal = s;
      break;
    }
  }
  if (!formal) {
    std::string text = std::string("no port named \"") + (port ? port : "") + "\" in " + path();
    zelkReport(ZelkSeverity::Error, text);
    return;
  }
  if (actual) ZelkSimulator::instance().collapse(formal, actual);
}

void Zelk__s6::checkTopLevelPortsConstrainted() {
  for (Zelk__s1* s : m_signals) {
    if (s->kind() == Zelk::Internal || s->kind() == Zelk::ConstDriver) continue;
    const auto* a = dynamic_cast<const ZelkBaseArrayType*>(s->type());
    if (a && !a->isConstrained() && !s->constraints()) {
      std::string text = std::string("port \"") + s->declName() + "\" of the top-level unit " + path() +
                         " is not constrained";
      zelkReport(ZelkSeverity::Error, text);
    }
  }
}

// Recursion stops at the region without a parent. With "_top" there giving "", its child
// "tavrin_test" gives "/tavrin_test" and UUT below that "/tavrin_test/UUT".
std::string Zelk__s6::path() const {
  std::string own = declName();
  if (!m_parent) return own == "_top" ? std::string() : "/" + own;
  return m_parent->path() + "/" + own;
}

Zelk__s1* Zelk__s6::findSignal(const char* name) const {
  for (Zelk__s1* s : m_signals)
    if (ZelkUtils::strcasecmp(s->declName(), name ? name : "") == 0) return s;
  return nullptr;
}

ZelkConfigDecl::ZelkConfigDecl(const char* name) : m_name(name ? name : "") {}

void ZelkConfigDecl::registerBrolLibList(const char* libraries) { m_libraries.emplace_back(libraries ? libraries : ""); }

Zelk__s6* ZelkConfigDecl::instantiate(Zelk__s6* parent, const char* label, const char* entity, ZelkInstanceFn fn,
                                      int32_t) {
  if (!fn) return nullptr;
  // The region constructor sets no parent, so unless `fn` links the child itself, path() lacks the
  // parent's part until addChild() below.
  Zelk__s6* child = fn(parent, label, 0, entity);
  if (!child) return nullptr;
  ZelkSimulator::instance().adoptRegion(child);  // lives as long as the design
  if (parent) parent->addChild(child);
  return child;
}

namespace {
// A count of 2 reads four pointers and returns five entries, the last null; a count of 0 returns
// just the null. The arguments must really be pointers: a plain integer 0 is no valid null here.
std::vector<void*> collectPairs(int32_t count, va_list ap) {
  std::vector<void*> pairs;
  for (int32_t i = 0; i < 2 * count; ++i) pairs.push_back(va_arg(ap, void*));
  pairs.push_back(nullptr);
  return pairs;
}
}  // namespace

void ZelkConfigDecl::setGeneric(Zelk__s6* parent, Zelk__s6* child, ZelkMapFn fn, int32_t count, ...) {
  va_list ap;
  va_start(ap, count);
  std::vector<void*> pairs = collectPairs(count, ap);
  // After collectPairs() has read from `ap`, its value here is indeterminate; va_end is all that
  // may follow.
  va_end(ap);
  // The array dies when this function returns, so `fn` must not keep the pointer to it.
  if (fn) fn(parent, child, count, pairs.data());
}

void ZelkConfigDecl::connectSig(Zelk__s6* parent, Zelk__s6* child, ZelkMapFn fn, int32_t count, ...) {
  va_list ap;
  va_start(ap, count);
  std::vector<void*> pairs = collectPairs(count, ap);
  va_end(ap);
  if (fn) fn(parent, child, count, pairs.data());
}

void ZelkConfigDecl::architectureInstantiate(Zelk__s6* child) {
  if (child) child->architectureInstantiate(this);
}
