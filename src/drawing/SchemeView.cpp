/*
 * Sets up the scheme view's captions and shown set, switches its member colours, clears its
 * derived point lists, and registers a view with a model's store for the lifetime of an attachment
 * object.
 */
#include "SchemeView.h"

#include "Model.h"
#include "ResultQuantities.h"

SchemeView::SchemeView()
{
    for (int q = 1; q <= ResultQuantityCount; ++q) {
        QuantityHints[static_cast<size_t>(q - 1)] = DefaultQuantityHint(q);
        Captions[static_cast<size_t>(q - 1)] = DefaultQuantityHint(q);
    }
    ShownQuantities.fill(true);
}

void SchemeView::SetMemberColours(bool Highlight)
{
    if (Highlight) {
        SupportColour = HighlightedSupportColour;
        SupportAccentColour = HighlightedAccentColour;
        MemberColour = HighlightedMemberColour;
        return;
    }
    SupportColour = DimmedColour;
    SupportAccentColour = DimmedColour;
    MemberColour = NormalMemberColour;
}

void SchemeView::ResetDerivedData(bool all)
{
    // A partial reset leaves the markers and joint points untouched.
    if (!all) return;
    Markers.clear();
    JointDisplayPoints.clear();
}

// The store refers to the view only between this constructor and the destructor. Both references
// must outlive the attachment.
SchemeViewAttachment::SchemeViewAttachment(Model &model, SchemeView &view)
    : model_(model), view_(view)
{
    model_.Store.AttachDerivedData(view_);
}

SchemeViewAttachment::~SchemeViewAttachment()
{
    model_.Store.DetachDerivedData(view_);
}
