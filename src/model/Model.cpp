/*
 * Clears what builds and runs derived, starts an empty project, and swaps the section-property
 * formulas, falling back to the standard-shape ones when given nullptr.
 */
#include "Model.h"

void Model::ResetDerivedData(bool all)
{
    (void)all;
    Beam.KeepBuilt(BuiltBeam{});
    Builder.ResetDerivedData();
    Results.Clear();
}

void Model::NewProject(bool frame)
{
    Store.ResetModel(true);
    Store.CurrentMember = 0;
    Store.FrameMode = frame;
    State.CurrentFileName.clear();
    State.Calculated = false;
    MarkModified();
    State.NewProject = true;
}

void Model::SetSectionProperties(std::unique_ptr<SectionPropertiesProvider> provider)
{
    sectionProperties_ = provider ? std::move(provider) : std::make_unique<StandardShapeSections>();
}
