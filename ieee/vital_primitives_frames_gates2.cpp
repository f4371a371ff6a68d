// VITAL_Primitives frames: the two-input gates, one line each: the procedure, its functional
// primitive and the logic and schedule operators of its timed loop.
#include "ieee/vital_primitives_frames_gates.h"

using P = Ieee_vital_primitives;
using L = Ieee_std_logic_1164;

int32_t P::G6A::execute() { return run("VitalAND2", &P::G2Q, &L::G10, &L::G10, &P::F14y, &P::F14y); }
int32_t P::G6Q::execute() { return run("VitalOR2", &P::G30, &L::G1g, &L::G1g, &P::F15m, &P::F15m); }
int32_t P::G7k::execute() { return run("VitalNAND2", &P::G3k, &L::G18, &L::G18, &P::F16a, &P::F16a); }
int32_t P::G7B::execute() { return run("VitalNOR2", &P::G3w, &L::G1q, &L::G1q, &P::F16Z, &P::F16Z); }
int32_t P::G75::execute() { return run("VitalXOR2", &P::G3a, &P::F17S); }
int32_t P::G7R::execute() { return run("VitalXNOR2", &P::G3G, &P::F19r); }
