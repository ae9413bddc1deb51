/*
 * Builds the support dialog on PositionDialog from six rows, each a stiffness edit, a name label
 * and a unit label, with eS_0 as the position edit. Preset prepares it for one button kind: it
 * stores the button, resets values and units, greys the edits that kind does not use and applies
 * the section. b1Click hands every enabled edit with its label to Confirm. RecordLine turns the
 * current texts into a support record.
 */
#include "TStutze.h"
#include "NamedLabel.h"

#include "LanguageTexts.h"
#include "TDEingabe.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

TStutze::TStutze(DialogContext &context, QWidget *parent)
    : PositionDialog(context, parent, eS_0, QStringLiteral("eS_0"))
{
    setObjectName(QStringLiteral("TStutze"));
    setWindowTitle(QStringLiteral("Stütze"));

    const std::array<const char *, 6> names{"Ck", "Cn", "Cb", "Uk", "Un", "Ub"};
    for (int row = 0; row < 6; ++row) {
        Stiffnesses[row] = ValueEdit(QStringLiteral("eS_%1").arg(row + 1), this);
        // Labels are numbered with two digits, names odd and units even: row 0 gets a_01 and a_02,
        // and row 5 gets a_11 and a_12.
        Names[row] = NamedLabel(QStringLiteral("a_%1").arg(2 * row + 1, 2, 10, QChar(u'0')),
                                QString::fromLatin1(names[row]), this);
        Units[row] =
            NamedLabel(QStringLiteral("a_%1").arg(2 * row + 2, 2, 10, QChar(u'0')),
                       row < 3 ? QStringLiteral("N / m") : QStringLiteral("Nm / rad"), this);
        PlaceRow(row, *Names[row], *Stiffnesses[row], *Units[row]);
    }
    // The named members and the arrays point to the same widgets, so a change through either is
    // seen by both.
    eS_1 = Stiffnesses[0], eS_2 = Stiffnesses[1], eS_3 = Stiffnesses[2];
    eS_4 = Stiffnesses[3], eS_5 = Stiffnesses[4], eS_6 = Stiffnesses[5];
    a_01 = Names[0], a_03 = Names[1], a_05 = Names[2];
    a_07 = Names[3], a_09 = Names[4], a_11 = Names[5];
    a_02 = Units[0], a_04 = Units[1], a_06 = Units[2];
    a_08 = Units[3], a_10 = Units[4], a_12 = Units[5];

    connect(b1, &QPushButton::clicked, this, [this] { Guarded([this] { b1Click(); }); });
}

void TStutze::Preset(SupportButton button, const PositionLimits &section, const QIcon &picture)
{
    button_ = button;
    const QString start =
        button == SupportButton::Rigid ? QStringLiteral("1e99") : QStringLiteral("0");
    // Everything is re-enabled and the units are reset first, since an earlier prop or foundation
    // Preset may have greyed edits or switched units.
    eS_0->setEnabled(true);
    for (int row = 0; row < 6; ++row) {
        Stiffnesses[row]->setText(start);
        Stiffnesses[row]->setEnabled(true);
        Units[row]->setText(row < 3 ? QStringLiteral("N / m") : QStringLiteral("Nm / rad"));
    }
    sG->setIcon(picture);

    if (button == SupportButton::Prop) {
        // A pendulum holds only across its axis: Cn and Cb.
        for (TDEingabe *edit : {eS_1, eS_4, eS_5, eS_6})
            edit->setEnabled(false);
    } else if (button == SupportButton::Foundation) {
        // The foundation covers the whole section.
        eS_0->setEnabled(false);
        for (int row = 0; row < 6; ++row)
            Units[row]->setText(row < 3 ? QStringLiteral("(N/m)/m") : QStringLiteral("(Nm/rad)/m"));
    }
    SetSection(section);
}

QString TStutze::RecordLine() const
{
    SixValueTexts values;
    for (int row = 0; row < 6; ++row)
        values[row] = Stiffnesses[row]->text();
    return SupportRecordLine(button_, eS_0->text(), values);
}

void TStutze::b1Click()
{
    std::vector<DialogLinks::NamedField> fields;
    // Disabled edits are skipped, so a prop checks only eS_0, Cn and Cb, and a foundation only its
    // six moduli.
    if (eS_0->isEnabled()) fields.push_back({eS_0, FieldName(a_1->text())});
    for (int row = 0; row < 6; ++row) {
        if (Stiffnesses[row]->isEnabled())
            fields.push_back({Stiffnesses[row], FieldName(Names[row]->text())});
    }
    Confirm(fields);
}

void TStutze::FormShow()
{
    PositionDialog::FormShow();
    const int language = Links().Language();
    // In any other language the caption stays "Stütze".
    if (IsUiLanguage(language))
        setWindowTitle(LanguageText(language, TextId::SupportDialogCaption));
}
