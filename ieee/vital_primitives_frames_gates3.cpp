// VITAL_Primitives frames: the three-input gates, one line each: the procedure, its functional
// primitive and the logic and schedule operators of its timed loop.
#include "ieee/vital_primitives_frames_gates.h"

using P = Ieee_vital_primitives;
using L = Ieee_std_logic_1164;

int32_t P::G8a::execute() { return run("VitalAND3", &P::G3T, &L::G10, &L::G10, &P::F14y, &P::F14y); }
int32_t P::G8v::execute() { return run("VitalOR3", &P::G45, &L::G1g, &L::G1g, &P::F15m, &P::F15m); }
int32_t P::G98::execute() { return run("VitalNAND3", &P::G4v, &L::G10, &L::G18, &P::F14y, &P::F16a); }
int32_t P::G9t::execute() { return run("VitalNOR3", &P::G4H, &L::G1g, &L::G1q, &P::F15m, &P::F16Z); }
int32_t P::G8P::execute() { return run("VitalXOR3", &P::G4h, &P::F1b3); }
int32_t P::G9M::execute() { return run("VitalXNOR3", &P::G4U, &P::F1bD); }
