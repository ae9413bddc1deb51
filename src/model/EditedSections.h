// The model table editor's result taken over into the model: the current
// member's sections replaced by the records the editor hands back on OK, and
// in a frame the code that tells the member list whether the member's joints
// still fit its geometry.
#pragma once

#include "MemberRecords.h"
#include "NumberLocale.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Model;

// What the editor hands back: per section its records, each starting with
// the section index as the model stores them (profile-reference lines "p>..."
// without one), and per section its profile text where it holds one.
struct EditedSections
{
    std::vector<QStringList> EditedSectionRecords;
    std::vector<SectionProfile> EditedSectionProfiles;
};

// The values of a member's first geometry record that its joints depend on.
struct FirstElementRecord
{
    double Length = 0.0; // length, or radius of an arc (m)
    double Turn = 0.0;   // turn angle W (degrees)
    double Arc = 0.0;    // arc angle (degrees; 0 for a straight section)
    int ElementCount = 0;
};

// Whether the edit changed the member's geometry: 0 no, 1 the length or
// radius, turn or arc angle changed (the member's joints no longer fit), 2
// only the element count changed (the user is asked).
enum class GeometryChange : int { None = 0, Changed = 1, ElementCountOnly = 2 };

// Reads a geometry record with its section index ("0;0;L;W;0;0;arc;n;..."):
// fields 2, 3 and 6 as numbers and field 7 as the element count, each by the
// record rules (a missing, empty or blank field reads 0; the count is rounded
// as the model builder rounds it). A field that is not a number raises
// NumberFormatError naming its text.
FirstElementRecord ParseFirstElementRecord(const QString &record, const NumberLocale &locale);

// The first record of the member's first section, parsed; nullopt when the
// member does not exist or has no record. Raises as ParseFirstElementRecord.
std::optional<FirstElementRecord> MemberFirstElementRecord(const Model &model, int member);

GeometryChange CompareGeometry(const FirstElementRecord &before, const FirstElementRecord &after);

// True for a harmonic point force or moment ("q", "m") whose option is static
// ("S" or "/"): the kind after the section index and the character before the
// record's final ";" decide.
bool IsStaticPointLoadRecord(const QString &record);

// The editor's OK in the model, for Store.CurrentMember, with the controls in
// model.View: a frame goes back to its master copy first; the member's
// section history and records are replaced by the edited ones
// (StaticLoadsPresent set by a static point load among them), its profiles by
// the edited ones where the editor holds one; the project is modified, the
// joint candidates to be searched anew, the recalculation blocked until the next frame view
// refresh, the current view record stored; a frame commits the whole model and gets its
// geometry-change code and member (before: the first record when the editor opened). Then the
// member is built and drawn. Raises as the model builder when the edited
// records cannot be built; the records are in the model by then.
void ApplyEditedSections(Model &model, const EditedSections &edited,
                         const FirstElementRecord &before);
