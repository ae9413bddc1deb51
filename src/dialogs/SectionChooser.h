// The cross-section dialog as the new-section dialog and the table editor
// reach it: they hand in what it is to show and get back what the user
// accepted. The cross-section dialog implements it; tests use a fake.
#pragma once

#include "SectionRecordLines.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The shape code of a section given by its values (typed, or taken from a
// drawn profile); 1 .. 24, 72 and 92 are standard shapes.
inline constexpr int DirectEntryMode = 0;

// What the caller fills the cross-section dialog with before it is shown.
struct SectionChoicePreset
{
    // DirectEntryMode puts the dialog into its free-hand state with the
    // seven values; a standard shape shows its dimensions.
    int SectionMode = DirectEntryMode;
    DimensionTexts StartDimensions{};
    DimensionTexts EndDimensions{};
    bool Variable = false; // cb_2
    bool Turned = false;   // cb_D (shapes 7 and 9)
    // Direct entry: S, Iu, Iv, Ip, a, n_CK, b_CK.
    SectionValueTexts Values{};
    // The value labels of a standard shape, start and end, in the same order.
    SectionValueTexts StartValues{};
    SectionValueTexts EndValues{};
    // k_Jk: e_Jk of a standard shape, eS_K of direct entry.
    QString TorsionFactor = QStringLiteral("1");
    QImage StartPicture;
    QImage EndPicture;
    // Direct entry: the text of the profile the values were taken from,
    // placement line first; empty when they were typed.
    QStringList ProfileText;
};

// What the cross-section dialog hands back when the user confirmed it.
struct SectionChoice
{
    int SectionMode = DirectEntryMode;
    // In record order (each row's size, then its wall thickness), with the
    // enabled state of the edit each text came from.
    DimensionTexts StartDimensions{};
    DimensionTexts EndDimensions{};
    std::array<bool, 10> StartDimensionsEnabled{};
    std::array<bool, 10> EndDimensionsEnabled{};
    bool Variable = false;
    // e_Jk for a standard shape, eS_K for direct entry or a drawn profile.
    QString TorsionFactor = QStringLiteral("1");
    // Direct entry or a drawn profile: the seven edits and whether each can
    // still be typed in (a drawn profile gives its values).
    SectionValueTexts Values{};
    std::array<bool, 7> ValuesEnabled{true, true, true, true, true, true, true};
    // The value labels at the start and the end of the section.
    SectionValueTexts StartValues{};
    SectionValueTexts EndValues{};
    // "Ip  =" or "Ik  =".
    QString TorsionCaption;
    QImage StartPicture;
    QImage EndPicture;
    // A drawn profile: its text, placement line first; empty otherwise.
    QStringList ProfileText;
};

class SectionChooser
{
public:
    virtual ~SectionChooser() = default;
    // Shows the dialog modally; the choice on OK, nothing on Cancel.
    virtual std::optional<SectionChoice> ChooseSection(const SectionChoicePreset &preset) = 0;
};
