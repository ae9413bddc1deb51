// The open project with everything that works on it: the text model, the
// shared flags, the controls' values, the screen the runs talk to, the element
// records of the member built last with the solver, and the concerns that
// build, calculate and keep results. The application creates one; every test
// creates its own.
#pragma once

#include "Balken_KZT.h"
#include "BeamRun.h"
#include "DerivedModelData.h"
#include "FrameRun.h"
#include "JointModel.h"
#include "ModelBuilder.h"
#include "ModelHost.h"
#include "ModelState.h"
#include "ModelStore.h"
#include "NumberLocale.h"
#include "ProjectFile.h"
#include "ResultSnapshots.h"
#include "ResultTextFile.h"
#include "SectionPropertiesProvider.h"
#include "ViewState.h"

// Answers every question with its default and draws nothing.
class SilentModelHost : public ModelHost
{
public:
    PromptResult ask(const QString &, const QString &, PromptButtons buttons) override
    {
        return DefaultAnswer(buttons);
    }
};

class Model : private DerivedModelData
{
public:
    Model() { Store.AttachDerivedData(*this); }
    ~Model() override { Store.DetachDerivedData(*this); }
    Model(const Model &) = delete;
    Model &operator=(const Model &) = delete;

    ModelStore Store;
    ModelState State;
    ViewState View;
    NumberLocale Locale;

    BeamSolver Solver;
    // The member (or joint sub-model) built last; LastElement is the index of
    // its last record, 0 when nothing is built.
    ElementRecords Records;
    int LastElement = 0;

    // The standard-shape formulas of the "z" sections; the window, the batch
    // mode and every test calculate with the same ones unless a test attaches
    // others. Without any a "z" section is refused.
    StandardShapeSections StandardShapes;
    SectionPropertiesProvider *SectionProperties = &StandardShapes;

    ModelBuilder Builder{*this};
    JointModel Joints{*this};
    ResultSnapshots Results{*this};
    BeamRun Beam{*this};
    FrameRun Frame{*this};
    ResultTextFile ResultFile{*this};
    ProjectFile Files{*this};

    ModelHost &Host() { return *host_; }
    // The host must outlive its use; nullptr restores the silent one.
    void SetHost(ModelHost *host) { host_ = host ? host : &silentHost_; }

private:
    void ResetDerivedData(bool all) override;

    SilentModelHost silentHost_;
    ModelHost *host_ = &silentHost_;
};
