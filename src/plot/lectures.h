#pragma once

#include "plot/controls.h"

// Object i's two readout boxes, for the vector that modeValors chooses.
void escriuValors(Context &x, int i);

// The time readout.
void escriuTemps(Context &x);
