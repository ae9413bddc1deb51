// The open project with everything that works on it: the text model, the
// shared flags, the controls' values, the screen the runs talk to, the solver,
// and the concerns that build, calculate and keep results (the member built
// last is the beam run's). The application creates one; every test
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
#include "StandardShapeSections.h"
#include "ViewState.h"

#include <memory>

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

    // The standard-shape formulas of the "z" sections; the window, the batch
    // mode and every test calculate with the same ones.
    const SectionPropertiesProvider &SectionProperties() const { return *sectionProperties_; }
    // Replaces them (tests); nullptr restores the model's own.
    void SetSectionProperties(std::unique_ptr<SectionPropertiesProvider> provider);

    ModelBuilder Builder{*this};
    JointModel Joints{*this};
    ResultSnapshots Results{*this};
    BeamRun Beam{*this};
    FrameRun Frame{*this};
    ResultTextFile ResultFile{*this};
    ProjectFile Files{*this};

    // The project differs from what was last read or saved.
    void MarkModified() { State.Modified = true; }
    // An empty new project, a single beam or a frame: no members, no file
    // name, nothing built or calculated; modified and new until saved.
    void NewProject(bool frame);

    ModelHost &Host() { return *host_; }
    // The host must outlive its use; nullptr restores the silent one.
    void SetHost(ModelHost *host) { host_ = host ? host : &silentHost_; }

private:
    void ResetDerivedData(bool all) override;

    std::unique_ptr<SectionPropertiesProvider> sectionProperties_ =
        std::make_unique<StandardShapeSections>();
    SilentModelHost silentHost_;
    ModelHost *host_ = &silentHost_;
};
