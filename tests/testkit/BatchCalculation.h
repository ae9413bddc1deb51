// A project opened and calculated in process as the batch mode does it: the
// benchmarks of the whole calculation and the golden result test run the
// program's own path without its windows.
#pragma once

#include <QString>

class Model;

// Reads the whole project with its frequency and calculates it in run mode
// batch (a frame from its master copy, a single beam after its build); the
// result file is written beside the project. True when it was written.
// Errors the program reports (std::exception) end the run: false.
bool CalculateAsBatch(Model &model, const QString &projectFile);
