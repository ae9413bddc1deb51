// The damping dialog: the six damping values of the selected section, or the
// four of an elastic foundation. The table editor fills it from the record
// and takes the values back after OK.
#pragma once

#include "LinkedDialog.h"
#include "ModalCall.h"
#include "SupportRecordEdits.h"

#include <array>
#include <optional>

class TWiderstand : public LinkedDialog
{
    Q_OBJECT

public:
    explicit TWiderstand(DialogContext &context, QWidget *parent = nullptr);

    // The section's damping (fields 13 .. 18 of its geometry record) through
    // the modal call; the six texts after OK, none after Cancel.
    std::optional<DampingTexts> Edit(const DampingTexts &texts, const ModalCall &modal);
    // A foundation's four dampings (fields 15 .. 18): b_Un and b_Ub read "0"
    // and are greyed while the dialog is up, and enabled again afterwards.
    std::optional<FoundationDampingTexts> EditFoundation(const FoundationDampingTexts &texts,
                                                         const ModalCall &modal);

    // OK: every enabled edit must hold a number; the dialog then closes with 1.
    void b1Click();
    void FormShow() override;
    // The caption the main window gives the dialog when the language is
    // switched; showing it sets its own texts.
    void ApplyLanguage(int lang);

    TDEingabe *b_Ck, *b_Cn, *b_Cb, *b_Uk, *b_Un, *b_Ub;
    QPushButton *b1, *b2;
    // b_Ck .. b_Ub and their labels "b_Wk" .. "b_Vb".
    std::array<TDEingabe *, 6> DampingEdits{};
    std::array<QLabel *, 6> Names{};

private:
    DampingTexts Texts() const;
};
