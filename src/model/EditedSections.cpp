/*
 * Writes a member's edited section records and profiles back into the model store, and judges how
 * the edit changed the member's geometry. A member's first geometry record is parsed for its
 * length, turn, arc and element count. The parse from before the edit, compared with the one
 * after, gives a frame's GeometryChangeCode. ApplyEditedSections replaces the sections, recomputes
 * the static point load flag, commits a frame's model and rebuilds the member.
 */
#include "EditedSections.h"

#include "Model.h"
#include "NumberHelpers.h"
#include "RecordValueAt.h"
#include "Rounding.h"
#include "TextRecords.h"

#include <QStringList>
#include <algorithm>
#include <exception>

namespace {

// Fields of a geometry record, counted with the section index as field 0.
constexpr int LengthField = 2;
constexpr int TurnField = 3;
constexpr int ArcField = 6;
constexpr int ElementCountField = 7;

// A field missing from a short record reads as 0.
double FieldValue(const QStringList &fields, int index, const NumberLocale &locale)
{
    if (index >= fields.size()) return 0.0;
    // A load option here would say nothing about the geometry.
    bool staticLoads = false;
    return ParseFieldValue(fields[index], locale, staticLoads);
}

} // namespace

FirstElementRecord ParseFirstElementRecord(const QString &record, const NumberLocale &locale)
{
    const QStringList fields = RecordFields(record);
    FirstElementRecord first;
    first.Length = FieldValue(fields, LengthField, locale);
    first.Turn = FieldValue(fields, TurnField, locale);
    first.Arc = FieldValue(fields, ArcField, locale);
    // As the builder counts the elements of a section.
    const double count = RoundHalfEven(FieldValue(fields, ElementCountField, locale) + 0.01);
    // The clamp keeps the conversion to int in range for huge or very negative counts.
    first.ElementCount = RoundToInt(std::clamp(count, -2147483648.0, 2147483647.0));
    return first;
}

std::optional<FirstElementRecord> MemberFirstElementRecord(const Model &model, int member)
{
    const ModelStore &store = model.Store;
    if (member < 0 || member >= store.MemberCount()) return std::nullopt;
    const std::vector<QStringList> &sections = store.SectionRecords(member);
    // The result is nullopt for a member out of range, a member without sections, or an empty
    // first section.
    if (sections.empty() || sections.front().isEmpty()) return std::nullopt;
    return ParseFirstElementRecord(sections.front().front(), model.Locale);
}

GeometryChange CompareGeometry(const FirstElementRecord &before, const FirstElementRecord &after)
{
    // Doubles are compared exactly, so any change in a parsed value counts as a geometry change.
    if (before.Length != after.Length || before.Turn != after.Turn || before.Arc != after.Arc)
        return GeometryChange::Changed;
    if (before.ElementCount != after.ElementCount) return GeometryChange::ElementCountOnly;
    return GeometryChange::None;
}

namespace {

// The current member's geometry after the edit against the one before.
GeometryChange EditedGeometryChange(const Model &model, const FirstElementRecord &before)
{
    try {
        const std::optional<FirstElementRecord> after =
            MemberFirstElementRecord(model, model.Store.CurrentMember);
        // Without a section nothing is left for the member's joints to sit on.
        return after ? CompareGeometry(before, *after) : GeometryChange::Changed;
    } catch (const std::exception &) {
        // The build names the field; the user decides about the joints.
        return GeometryChange::ElementCountOnly;
    }
}

} // namespace

bool IsStaticPointLoadRecord(const QString &record)
{
    // A record starting with 'p' is never counted.
    if (record.startsWith(u'p')) return false;
    const qsizetype separator = record.indexOf(u';');
    // The first ';' must have a character after it, and that character gives the load kind.
    if (separator < 0 || separator + 1 >= record.size()) return false;
    const QChar kind = record[separator + 1];
    if (kind != KindPointForce && kind != KindPointMoment) return false;
    if (!record.endsWith(u';')) return false;
    // The option is the character just before the closing ';'.
    const QChar option = record[record.size() - 2];
    return option == u'S' || option == u'/';
}

void ApplyEditedSections(Model &model, const EditedSections &edited,
                         const FirstElementRecord &before)
{
    ModelStore &store = model.Store;
    ModelState &state = model.State;
    const int member = store.CurrentMember;
    // A frame's model is reverted before the edit and committed with every part after it.
    if (store.FrameMode) store.RevertModel();
    // For an invalid member nothing is changed beyond that revert.
    if (member < 0 || member >= store.MemberCount()) return;

    model.Builder.Ez.clear();
    std::vector<QStringList> &sections = store.SectionRecords(member);
    sections.clear();
    // These flags are cleared and rebuilt from the new records, so loads that were removed no
    // longer count.
    state.StaticLoadsPresent = false;
    state.KinematicLoads = false;
    state.Calculated = false;

    for (const QStringList &records : edited.EditedSectionRecords) {
        sections.push_back(records);
        for (const QString &record : records)
            if (IsStaticPointLoadRecord(record)) state.StaticLoadsPresent = true;
    }

    std::vector<SectionProfile> &profiles = store.SectionProfiles(member);
    // Only profiles that are set overwrite stored ones. The list grows to the highest set index,
    // and entries beyond the edited list stay as they were.
    for (size_t section = 0; section < edited.EditedSectionProfiles.size(); ++section) {
        const SectionProfile &profile = edited.EditedSectionProfiles[section];
        if (!profile) continue;
        if (profiles.size() <= section) profiles.resize(section + 1);
        profiles[section] = *profile;
    }

    model.MarkModified();
    // The member's pieces moved: its candidates are searched anew.
    model.Joints.CandidateSearchRan = false;
    state.RecalculationBlocked = true;
    // The view record is stored again only when one was stored already, and the store's result
    // decides whether it stays stored.
    if (store.ViewRecordStored)
        store.ViewRecordStored = model.Files.StoreCurrentViewRecord(store.FrameMode);

    if (store.FrameMode) {
        store.CommitModel(ModelPart::All);
        state.GeometryChangeMember = member;
        // The geometry is compared after the commit, against the first record taken before the
        // edit.
        state.GeometryChangeCode = static_cast<int>(EditedGeometryChange(model, before));
    }

    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::DrawScheme);
}
