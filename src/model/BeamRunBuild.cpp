// The member built last: built, kept and handed over.
#include "BeamRun.h"

#include "Model.h"
#include "StiffenedSprings.h"

#include <utility>

void BeamRun::BuildMember(const ViewState &view, LoadPass pass, AfterBuild after)
{
    Model &m = m_;
    // A failed build leaves no member to draw or solve; a new one takes the
    // room of the one before.
    ElementRecords room = std::move(built_.Records);
    built_ = BuiltBeam{};
    built_ = m.Builder.BuildBeamModel(m.Store.CurrentMember, view, pass, std::move(room));
    if (StiffSprings) StiffenSprings(built_.Records);
    if (m.Store.MemberCount() == 0) return;

    m.Host().layoutResultsBox();
    if (built_.Records.size() > 1) {
        if (after == AfterBuild::DrawScheme) m.Host().drawBeamScheme(1.0);
    } else if (!m.Store.FrameMode || m.State.MemberEditMode) {
        if (m.State.RedrawingAllMembers) m.Host().clearScheme();
        m.Host().drawBeamScheme(1.0);
    }
}

BuiltBeam BeamRun::TakeBuilt()
{
    return std::exchange(built_, BuiltBeam{});
}

void BeamRun::KeepBuilt(BuiltBeam beam)
{
    built_ = std::move(beam);
}

bool BeamRun::RemoveLastSection()
{
    return m_.Builder.RemoveLastSectionHistory(built_);
}
