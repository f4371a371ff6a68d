// VITAL_Primitives frames: the four-input gates, one line each: the procedure, its functional
// primitive and the logic and schedule operators of its timed loop.
#include "ieee/vital_primitives_frames_gates.h"

using P = Ieee_vital_primitives;
using L = Ieee_std_logic_1164;

int32_t P::Gaa::execute() { return run("VitalAND4", &P::G58, &L::G10, &L::G10, &P::F14y, &P::F14y); }
int32_t P::Gaz::execute() { return run("VitalOR4", &P::G5n, &L::G1g, &L::G1g, &P::F15m, &P::F15m); }
int32_t P::Gbk::execute() { return run("VitalNAND4", &P::G5R, &L::G10, &L::G18, &P::F14y, &P::F16a); }
int32_t P::GbJ::execute() { return run("VitalNOR4", &P::G65, &L::G1g, &L::G1q, &P::F15m, &P::F16Z); }
int32_t P::GaX::execute() { return run("VitalXOR4", &P::G5C, &P::F1cg); }
int32_t P::Gc7::execute() { return run("VitalXNOR4", &P::G6j, &P::F1d5); }
