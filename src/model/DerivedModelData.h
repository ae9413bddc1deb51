// Data computed from the text model (element records, node records, result
// snapshots, scheme markers, ...): its owner attaches it to the ModelStore so
// that every reset of the model drops it.
#pragma once

class DerivedModelData
{
public:
    virtual ~DerivedModelData();

    // all = false: the text model stays, only what was built from it goes
    // (element records, section history, node records, result snapshots).
    // all = true: the project is emptied; also drop what belongs to the
    // project's view (joint display points, scheme markers, list check states).
    virtual void ResetDerivedData(bool all) = 0;
};
