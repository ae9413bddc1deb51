// Chief header of the beam solver: value types, the element record and the
// solver object that the beam and frame runs drive.
#pragma once

#include "BeamSolver.h"
#include "ElementRecord.h"
#include "SolverError.h"
#include "SolverTypes.h"
