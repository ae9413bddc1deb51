/*
 * Turns a phase step into an angle and draws the scheme and results at that angle. PlayTick moves
 * a step held by the caller through one period and resets it to 0 at the end.
 */
#include "OscillationPhase.h"

#include "ModelHost.h"

#include <cmath>
#include <numbers>

double PhaseAngle(int step)
{
    // In extended precision, so that the cosine at 90 degrees is 0 within
    // the last bit of a double.
    return static_cast<double>(static_cast<long double>(step) * std::numbers::pi_v<long double> /
                               12.0L);
}

int SteppedPhase(int step, int direction)
{
    const int stepped = step + direction;
    // Example: back from 0 gives -1, which wraps to 23; forward from 24 gives 25, which wraps to
    // 1, because 24 and 0 are the same phase.
    if (stepped < 0) return PhaseStepsPerPeriod - 1;
    if (stepped > PhaseStepsPerPeriod) return 1;
    return stepped;
}

void DrawPhase(ModelHost &host, int step)
{
    const double angle = PhaseAngle(step);
    host.drawBeamScheme(std::cos(angle));
    host.drawResults(true, angle);
    host.repaintMainWindow();
}

bool PlayTick(ModelHost &host, int &phaseStep)
{
    if (phaseStep >= PhaseStepsPerPeriod) {
        phaseStep = 0;
        return false;
    }
    const int next = phaseStep + 1;
    DrawPhase(host, next);
    phaseStep = next;
    return true;
}
