// The view records of a project: how a member or the whole frame is shown
// (origin, scale, frequency, ticked result boxes), kept with the project and
// written to its file.
//
// Member view record (23 fields): "E" + plane; X0; Y0; W0; Ox; Oy; m; q; eW;
// ring; KN; Wn; Vb; Mb; Nn; Wb; Vn; Mn; Nb; Vk; Mk; Wk; Nk;
// Frame view record (19 fields): "R"; Ox; Oy; m; q; eW; KN; the 12 result flags;
// Beam header of a single-beam file (19 fields): "E" + Ox; Oy; m; q; eW; ring;
// KN; the 12 result flags.
#pragma once

#include "ModelStore.h"
#include "NumberLocale.h"
#include "ViewState.h"

#include <QString>
#include <array>
#include <optional>

// A new member: plane 1, start (0, 0, 0), view 300/300/100/90, frequency 0,
// open, nothing ticked.
inline const QString DefaultMemberViewRecord =
    QStringLiteral("E1;0;0;0;300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;");
// A new frame; one field more than the writer writes, which readers ignore.
inline const QString DefaultFrameViewRecord =
    QStringLiteral("R;50;340;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;");

inline constexpr int MemberViewRecordFields = 23;
inline constexpr int FrameViewRecordFields = 19;

// "1;" or "0;" for each of the thirteen boxes, cb_KN first.
QString ResultBoxFlags(const ViewState &view);

// "R;" + e_01..e_04 + eW + the box flags, from the controls.
QString FrameViewRecordFromControls(const ViewState &view);
// "E" + e_01..e_04 + eW + cbR + the box flags, from the controls.
QString BeamHeaderFromControls(const ViewState &view);

// The member view record from the stored one and the controls. ownView (a
// single beam, or a member opened for editing): plane and start point as
// stored, the view, frequency and boxes from the controls, the ring field
// from ringFlag. Otherwise (frame overview): the start point from e_0x,
// e_0y, e_0z and everything else as stored.
QString MemberViewRecordFromControls(const QString &stored, const ViewState &view, int ringFlag,
                                     bool ownView);

// Why the record cannot be applied: too few fields, a plane other than 1 to
// 3, an origin, scale or ring field that is not an integer, or a start
// point, diagram scale or frequency that is neither empty nor a number; in
// the language with that index. nullopt for a sound record.
std::optional<QString> CheckMemberViewRecord(const QString &record, const NumberLocale &locale,
                                             int language);
std::optional<QString> CheckFrameViewRecord(const QString &record, const NumberLocale &locale,
                                            int language);

// The record into the controls. Every box (and for a frame record also cbR)
// is unticked first; eW is set only with applyFrequency. A record that
// fails its check changes nothing and gives false.
bool ApplyMemberViewRecord(ViewState &view, const QString &record, bool applyFrequency,
                           const NumberLocale &locale);
bool ApplyFrameViewRecord(ViewState &view, const QString &record, bool applyFrequency,
                          const NumberLocale &locale);

// X0, Y0 and W0 of a member view record (its fields 1 to 3); missing or
// empty fields read 0. A field that is not a number raises NumberFormatError.
std::array<double, 3> ParseBeamOrigin(const QString &Rec, const NumberLocale &locale);

// Field 10 of a sound member view record: the ring flag.
int MemberViewRecordRingFlag(const QString &record);

// The view record of the model into the controls. index < 0: the frame view
// record (SavedFrameViewRecord while it is not empty, else FrameViewRecord;
// nothing when FrameViewRecord is empty); otherwise the view record of member
// index (nothing when the member does not exist). False when the record
// fails its check; the controls are then unchanged.
bool ApplyStoredViewRecord(ViewState &view, const ModelStore &store, int index, bool applyFrequency,
                           const NumberLocale &locale);
