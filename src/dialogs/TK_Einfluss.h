// The kinematic-excitation dialog: prescribed displacements and rotations of
// one support of the section, chosen by its position. The table editor
// offers the positions of the section's point supports and appends the "w"
// and "v" records after OK.
#pragma once

#include "LinkedDialog.h"
#include "ModalCall.h"
#include "SupportRecordEdits.h"

#include <array>
#include <optional>

class QComboBox;
class QToolButton;

class TK_Einfluss : public LinkedDialog
{
    Q_OBJECT

public:
    explicit TK_Einfluss(DialogContext &context, QWidget *parent = nullptr);

    // Offers the positions (none chosen, six "0") and shows the dialog
    // through the modal call; the chosen position and the six texts after
    // OK with a choice, none after Cancel or without one.
    std::optional<KinematicInput> Edit(const QStringList &positions, const ModalCall &modal);

    // OK: every edit must hold a number; the dialog then closes with 1.
    void b1Click();
    void sbClick() { done(2); }
    void FormShow() override;
    // The caption the main window gives the dialog when the language is
    // switched; showing it sets its own texts.
    void ApplyLanguage(int lang);

    QComboBox *cb_K;
    QLabel *a_1;
    TDEingabe *eL_01, *eL_02, *eL_03, *eL_04, *eL_05, *eL_06;
    QToolButton *sG;
    QPushButton *b1, *sb;
    // Wk, Wn, Wb, Vk, Vn, Vb and their labels.
    std::array<TDEingabe *, 6> MotionEdits{};
    std::array<QLabel *, 6> Names{};
};
