#include "SolverTypes.h"
