// The support dialog: the position and the six stiffnesses of one support of
// the section being entered, or the six moduli of an elastic foundation.
#pragma once

#include "PositionDialog.h"

#include <QIcon>
#include <array>

class TStutze : public PositionDialog
{
    Q_OBJECT

public:
    explicit TStutze(DialogContext &context, QWidget *parent = nullptr);

    // Prepares the dialog for a support of this button: a rigid support
    // starts with six times "1e99", the others with "0"; a prop gives only Cn
    // and Cb, a foundation no position. Units, the section's inputs and the
    // button's picture follow.
    void Preset(SupportButton button, const PositionLimits &section, const QIcon &picture);
    SupportButton Button() const { return button_; }

    // The support record of the values in the dialog.
    QString RecordLine() const;

    // OK: every value to be written is a number, the position within the
    // section; the dialog then closes with 1.
    void b1Click();
    void FormShow() override;

    TDEingabe *eS_0;
    TDEingabe *eS_1, *eS_2, *eS_3, *eS_4, *eS_5, *eS_6;
    QLabel *a_01, *a_03, *a_05, *a_07, *a_09, *a_11;
    QLabel *a_02, *a_04, *a_06, *a_08, *a_10, *a_12;

    // eS_1 .. eS_6, their names and their units.
    std::array<TDEingabe *, 6> Stiffnesses{};
    std::array<QLabel *, 6> Names{};
    std::array<QLabel *, 6> Units{};

private:
    SupportButton button_ = SupportButton::Rigid;
};
