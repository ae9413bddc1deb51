// The phase steps of the oscillation player, without its window: one period
// in 24 steps of 15 degrees, each drawn on the main window's scheme.
#pragma once

class ModelHost;

// Steps 0 and 24 are the same phase, the start and the end of a period.
inline constexpr int PhaseStepsPerPeriod = 24;

// step × π/12.
double PhaseAngle(int step);

// The step one forward (+1) or back (-1): back from 0 is 23, forward from 24
// is 1.
int SteppedPhase(int step, int direction);

// The scheme with its load symbols scaled by the cosine of the phase, the
// result diagrams at that instant, and the main window repainted.
void DrawPhase(ModelHost &host, int step);

// One step of the play: the step after phaseStep drawn and taken. False, and
// nothing drawn, once the period is complete: phaseStep was 24 (or beyond)
// and is back at 0.
bool PlayTick(ModelHost &host, int &phaseStep);
