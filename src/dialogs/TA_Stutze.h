// The offset-support dialog: the sixteen values of a point support, its
// three stiffnesses with the lever offsets and dampings of their springs and
// its three rotational stiffnesses with their dampings. The table editor
// fills it from the support's record and takes the values back after OK.
#pragma once

#include "LinkedDialog.h"
#include "ModalCall.h"
#include "SupportRecordEdits.h"

#include <array>
#include <optional>

class QFrame;
class QGroupBox;

class TA_Stutze : public LinkedDialog
{
    Q_OBJECT

public:
    explicit TA_Stutze(DialogContext &context, QWidget *parent = nullptr);

    // Shows the record's fields 3 .. 18 through the modal call; the sixteen
    // texts after OK, none after Cancel.
    std::optional<OffsetSupportTexts> Edit(const OffsetSupportTexts &texts, const ModalCall &modal);
    // The edits in the order of fields 3 .. 18.
    OffsetSupportTexts Texts() const;

    // OK: every edit must hold a number; the dialog then closes with 1.
    void b1Click();
    void FormShow() override;
    // The caption the main window gives the dialog when the language is
    // switched; showing it sets its own texts.
    void ApplyLanguage(int lang);

    QGroupBox *gb_2;
    QLabel *Im_02;
    TDEingabe *e_Ck, *e_Cn, *e_Cb, *e_Uk, *e_Un, *e_Ub;
    TDEingabe *e_Cnk, *e_Cbk, *e_Cbn, *e_Cnb;
    TDEingabe *b_Ck, *b_Cn, *b_Cb, *b_Uk, *b_Un, *b_Ub;
    QPushButton *b1, *b2;

    // e_Ck, e_Cn, e_Cb, e_Uk, e_Un, e_Ub, e_Cnk, e_Cbk, b_Ck, e_Cbn, b_Cn,
    // e_Cnb, b_Cb, b_Uk, b_Un, b_Ub: fields 3 .. 18 in order.
    std::array<TDEingabe *, 16> OffsetSupportEdits{};
    // Each edit's label, in the same order.
    std::array<QLabel *, 16> Names{};
    // The k, n, b springs, then the three rotations.
    std::array<QFrame *, 6> Panels{};
};
