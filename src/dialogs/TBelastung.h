// The load dialog: a point force, a point moment or a distributed load of the
// section being entered, with its position or its start and end values.
#pragma once

#include "PositionDialog.h"

#include <QIcon>
#include <array>

class QCheckBox;

class TBelastung : public PositionDialog
{
    Q_OBJECT

public:
    explicit TBelastung(DialogContext &context, QWidget *parent = nullptr);

    static constexpr int WideWidth = 470;

    // Prepares the dialog for a load of this button: every value "0", the
    // names and units of the kind, only the values the kind has free; a
    // distributed load shows its end values and has no position.
    void Preset(LoadButton button, const PositionLimits &section, const QIcon &picture);
    LoadButton Button() const { return button_; }

    // The load record of the values in the dialog.
    QString RecordLine() const;

    // cb_2 ticked: the end values can be typed.
    void cb_2Click();
    // Leaving a start value: its end value takes the same text.
    void eL_01Exit(int component);
    // OK: every value to be written is a number, the position within the
    // section; a distributed load that does not vary gets its start values
    // as end values. The dialog then closes with 1.
    void b1Click();
    void FormShow() override;
    // The texts the main window switches with the language.
    void ApplyLanguage(int lang);

    TDEingabe *eL_0;
    TDEingabe *eL_01, *eL_02, *eL_03, *eL_04, *eL_05, *eL_06;
    QFrame *p_L;
    TDEingabe *eL_11, *eL_12, *eL_13, *eL_14, *eL_15, *eL_16;
    QCheckBox *cb_2;
    QLabel *a_01, *a_03, *a_05, *a_07, *a_09, *a_011;
    QLabel *a_02, *a_04, *a_06, *a_08, *a_010, *a_012;

    std::array<TDEingabe *, 6> StartValues{};
    std::array<TDEingabe *, 6> EndValues{};
    std::array<QLabel *, 6> Names{};
    std::array<QLabel *, 6> Units{};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Widen(bool wide);

    LoadButton button_ = LoadButton::PointForce;
};
