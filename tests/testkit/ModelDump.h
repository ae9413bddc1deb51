// The open model as text, for tests that compare what an operation left
// behind.
#pragma once

#include <QStringList>

class Model;

// Everything a project read or a member operation may change, as text: the
// text model (both copies), the controls and the project's flags and names.
// Two dumps are equal exactly when the same state was left behind.
QStringList DumpModel(const Model &model);
