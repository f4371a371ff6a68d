// Elaboration through the configuration's callbacks, generics and port collapsing.
#include <cstring>

#include "tests/kernel/design_fixture.h"

using namespace testdesign;

namespace {

// leaf: in port `a`, out port `y`, a STRING generic `name`; y <= a after 1 ns.
class Leaf : public Zelk__s6 {
 public:
  explicit Leaf(const char* n) : Zelk__s6(false, n, "leaf", "rtl", nullptr, Zelk::ArchitectureBlock, 0) {
    new (&name) Zelk__s4("name", ZelkStandardPkg::String, MKConstr(1, 4, 1), "none", false);
    addVar(&name);
  }
  void constructPorts() override {
    a.initialize("a", ZelkStdLogic::Std_ulogic, this, Zelk::PortIn, nullptr);
    y.initialize("y", ZelkStdLogic::Std_ulogic, this, Zelk::PortOut, nullptr);
    setInterfaceConstructed();
  }
  static void body(Zelk__s6* region, Zelk__s2* d) {
    auto* self = static_cast<Leaf*>(region);
    d->valueBuffer()[0] = self->a.value()[0];
    d->__f24(0, 1, 1 * ns);
    d->__f17(1 * ns, 1 * ns);
  }
  void vhdlArchImplement() override {
    globalDesign.addProcess(ZelkConcSigAssign::createConcSigAssign(":1", this, 1, "leaf.vhd", &Leaf::body, &y, 'w', &a, 'e'), 255);
  }
  Zelk__s4 name;
  Zelk__s1 a{nullptr}, y{nullptr};
};

std::vector<std::string> calls;

Zelk__s6* leafInstance(Zelk__s6*, const char* name, int32_t, const char*) {
  calls.push_back(std::string("instance ") + (name ? name : "?"));
  return new Leaf(name ? name : "leaf");
}

void leafGenerics(Zelk__s6*, Zelk__s6* child, int32_t count, void** pairs) {
  calls.push_back("generics " + std::to_string(count));
  for (int32_t i = 0; i < count; ++i)
    child->setGeneric("NAME", pairs[2 * i], static_cast<const ZelkConstraints*>(pairs[2 * i + 1]), ZelkStandardPkg::String);
}

void leafPorts(Zelk__s6*, Zelk__s6* child, int32_t count, void** pairs) {
  calls.push_back("ports " + std::to_string(count));
  for (int32_t i = 0; i < count; ++i) {
    calls.push_back(static_cast<const char*>(pairs[2 * i]));
    child->connectSig(static_cast<const char*>(pairs[2 * i]), static_cast<Zelk__s1*>(pairs[2 * i + 1]), nullptr, nullptr);
  }
}

// mid: ports `i` and `o` passed straight to a leaf; no logic of its own.
class Mid : public Zelk__s6 {
 public:
  explicit Mid(const char* n) : Zelk__s6(false, n, "mid", "rtl", nullptr, Zelk::ArchitectureBlock, 0) {}
  void constructPorts() override {
    i.initialize("i", ZelkStdLogic::Std_ulogic, this, Zelk::PortIn, nullptr);
    o.initialize("o", ZelkStdLogic::Std_ulogic, this, Zelk::PortOut, nullptr);
    setInterfaceConstructed();
  }
  void architectureInstantiate(ZelkConfigDecl* config) override {
    Zelk__s6* child = config->instantiate(this, "LEAF", "leaf", &leafInstance, 0);
    if (!child) return;
    config->setGeneric(this, child, &leafGenerics, 1, "leaf-one", MKConstrArr(1, 1, 8, 1));
    child->constructPorts();
    config->connectSig(this, child, &leafPorts, 2, "A", &i, "Y", &o);
    child->vhdlArchImplement();
    config->architectureInstantiate(child);
  }
  Zelk__s1 i{nullptr}, o{nullptr};
};

Zelk__s6* midInstance(Zelk__s6*, const char* name, int32_t, const char*) { return new Mid(name); }

void midPorts(Zelk__s6*, Zelk__s6* child, int32_t count, void** pairs) {
  for (int32_t k = 0; k < count; ++k)
    child->connectSig(static_cast<const char*>(pairs[2 * k]), static_cast<Zelk__s1*>(pairs[2 * k + 1]), nullptr, nullptr);
}

class Hierarchy : public Fixture {};

TEST_F(Hierarchy, TwoLevelsBuiltThroughTheCallbacksCollapsePorts) {
  calls.clear();
  ZelkConfigDecl config("default");
  config.registerBrolLibList("pelkors_ver");
  Zelk__s1 in("in", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 out("out", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, nullptr);
  Zelk__s6* mid = config.instantiate(&top, "UUT", "mid", &midInstance, 0);
  ASSERT_NE(mid, nullptr);
  mid->constructPorts();
  config.connectSig(&top, mid, &midPorts, 2, "I", &in, "O", &out);
  mid->vhdlArchImplement();
  config.architectureInstantiate(mid);

  EXPECT_EQ(calls, (std::vector<std::string>{"instance LEAF", "generics 1", "ports 2", "A", "Y"}));
  ASSERT_EQ(mid->children().size(), 1u);
  auto* leaf = static_cast<Leaf*>(mid->children()[0]);
  EXPECT_EQ(leaf->path(), "/top/UUT/LEAF");
  // A STRING generic takes the length of the value it receives.
  ASSERT_NE(leaf->name.constraints(), nullptr);
  EXPECT_EQ(leaf->name.constraints()->length(), 8);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(leaf->name.value()), 8), "leaf-one");
  // The ports read the nets of the top-level signals, through two levels.
  EXPECT_EQ(leaf->a.net(), in.net());
  EXPECT_EQ(leaf->y.net(), out.net());
  EXPECT_EQ(static_cast<Mid*>(mid)->o.net(), out.net());

  Zelk__s2* d = nullptr;
  auto* stim = process(":stim", [&](Proc& self) {
    if (self.resumeState++ == 1) {
      d->valueBuffer()[0] = L1;
      d->__f25();
    }
    if (self.resumeState < 2) self.waitFor(5 * ns);
  });
  d = stim->drive(in);
  sim().runFor(5 * ns);
  EXPECT_EQ(at(out), L0);  // the leaf's initial run passed '0' after 1 ns
  sim().runFor(1 * ns);
  EXPECT_EQ(at(out), L1);  // 1 ns after `in` rose at 5 ns, with no extra delta for the ports
}

TEST_F(Hierarchy, UnknownPortAndGenericAreReported) {
  Leaf leaf("x");
  leaf.constructPorts();
  Zelk__s1 s("s", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, nullptr);
  testing::internal::CaptureStdout();
  leaf.connectSig("nope", &s, nullptr, nullptr);
  leaf.setGeneric("missing", "abcd", MKConstr(1, 4, 1), ZelkStandardPkg::String);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("no port named \"nope\" in /x"), std::string::npos) << out;
  EXPECT_NE(out.find("no generic named \"missing\" in /x"), std::string::npos) << out;
  // connectSig with a null actual leaves the port open, on its own net.
  leaf.connectSig("A", nullptr, nullptr, nullptr);
  EXPECT_NE(leaf.a.net(), s.net());
}

}  // namespace

namespace {

// At time 0 a driver holds the initial value of the signal it is declared on: a driver of an
// out port starts with the port's default, not with its actual's initial value. A net that
// nothing drives keeps its declared initial value.
class InitialValues : public Fixture {
 protected:
  // The child's out port `y` (default `portDefault`) joined to the actual `a` (initial
  // `actualInit`); `childDriver` and `parentDriver` say who drives the net. Returns the net's
  // value after the start-up and whether any event was seen at time 0.
  std::pair<unsigned char, bool> start(unsigned char portDefault, unsigned char actualInit, bool childDriver,
                                       bool parentDriver) {
    sim().clearForTests();
    LogicPackage pkg;
    Zelk__s6 child{false, "child", "leaf", "a", nullptr, Zelk::ArchitectureBlock, 0};
    top.addChild(&child);
    Zelk__s1 a("a", &pkg.logic, &top, Zelk::Internal, ZelkSA::charToMem(actualInit));
    Zelk__s1 y("y", &pkg.logic, &child, Zelk::PortOut, ZelkSA::charToMem(portDefault));
    child.connectSig("Y", &a, nullptr, nullptr);
    // Processes that only wait: their drivers keep their initial values.
    if (childDriver) process(":inner", [](Proc& self) { self.arm(); })->drive(y);
    if (parentDriver) process(":outer", [](Proc& self) { self.arm(); })->drive(a);
    bool event = false;
    auto* watch = process(":watch", [&](Proc& self) {
      if (self.resumeState++ > 0) event = true;
      self.arm();
    });
    a.__f4(&watch->waits[0]);
    sim().runFor(1 * ns);
    return {at(a), event || a.getLastEvent() != ZelkStandardPkg::MaxLongLong};
  }
};

TEST_F(InitialValues, DriversStartWithTheValueOfTheSignalTheyAreDeclaredOn) {
  struct Case {
    const char* what;
    unsigned char portDefault, actualInit;
    bool childDriver, parentDriver;
    unsigned char expected;
  } cases[] = {
      {"out port driven inside", U, L0, true, false, U},
      {"out port left undriven", U, L0, false, false, L0},
      {"actual driven outside only", U, L0, false, true, L0},
      {"two drivers resolved", H, L, true, true, W},
      {"two drivers, one strong", L, L1, true, true, L1},
  };
  for (const Case& c : cases) {
    auto [value, event] = start(c.portDefault, c.actualInit, c.childDriver, c.parentDriver);
    EXPECT_EQ(value, c.expected) << c.what;
    EXPECT_FALSE(event) << c.what;
  }
}

// Per element: the elements a driver drives start with the port's default, the others keep
// the actual's initial value.
TEST_F(InitialValues, ElementsWithoutADriverKeepTheDeclaredValue) {
  ZelkArrayType vec("v", "", ZelkStdLogic::Std_ulogic, ZelkStandardPkg::Natural);
  ZelkConstraints b(3, 0, Zelk::Descending);
  Zelk__s6 child{false, "child", "leaf", "a", nullptr, Zelk::ArchitectureBlock, 0};
  top.addChild(&child);
  const unsigned char zeros[4] = {L0, L0, L0, L0};
  Zelk__s1 a("a", &vec, &b, &top, Zelk::Internal, zeros, true);
  Zelk__s1 y("y", &vec, &b, &child, Zelk::PortOut, nullptr, true);  // default "UUUU"
  child.connectSig("y", &a, nullptr, nullptr);
  process(":inner", [](Proc& self) { self.arm(); })->drive(y)->__f5(0, 1);
  sim().initialize();
  EXPECT_EQ(std::vector<unsigned char>(a.value(), a.value() + 4), (std::vector<unsigned char>{U, U, L0, L0}));
  EXPECT_EQ(std::vector<unsigned char>(a.__f3(), a.__f3() + 4), (std::vector<unsigned char>{U, U, L0, L0}));
}

class Ownership : public Fixture {};

// A process the design hands to the kernel twice is registered once and freed once, at the
// reset; one the test keeps, registered before the design hands it over, stays with the test.
TEST_F(Ownership, EachProcessHasOneOwner) {
  auto* owned = new Proc(":owned", &top, [](Proc& self) { ++self.runs; });
  globalDesign.addProcess(owned, 255);
  globalDesign.addProcess(owned, 255);
  Proc* kept = process(":kept", [](Proc& self) { ++self.runs; });
  globalDesign.addProcess(kept, 255);
  ASSERT_EQ(sim().processes().size(), 2u);
  sim().runFor(0);
  EXPECT_EQ(owned->runs, 1);
  EXPECT_EQ(kept->runs, 1);
}

}  // namespace
