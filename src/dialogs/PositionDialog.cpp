/*
 * The base of the position dialogs builds the picture frame, the position row, and OK and Cancel.
 * SetSection stores the section's limits. Leaving the position edit is caught by the event filter
 * and clamped to those limits. Confirm checks the fields, clamps the position and closes with 1,
 * while Cancel closes with 2. When the dialog is shown, the guarded FormShow switches the captions
 * to the UI language.
 */
#include "PositionDialog.h"
#include "NamedLabel.h"

#include "LanguageTexts.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "TDEingabe.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 26;
constexpr int UnitLeft = 176;

} // namespace

PositionDialog::PositionDialog(DialogContext &context, QWidget *parent, TDEingabe *&positionEdit,
                               const QString &positionName)
    : QDialog(parent), pZ(new QFrame(this)), sG(new QToolButton(pZ)), links_(context, *this)
{
    setFixedSize(NarrowWidth, DialogHeight);

    pZ->setObjectName(QStringLiteral("pZ"));
    pZ->setGeometry(8, 8, 44, 44);
    pZ->setFrameShape(QFrame::StyledPanel);
    // Disabling the frame also disables its child sG, so the picture shows but cannot be pressed.
    pZ->setEnabled(false);
    sG->setObjectName(QStringLiteral("sG"));
    sG->setGeometry(2, 2, 40, 40);
    sG->setIconSize(QSize(32, 32));
    sG->setAutoRaise(true);

    a_1 = NamedLabel(QStringLiteral("a_1"), QStringLiteral("Entfernung von Bestandteilsanfang"),
                     this);
    a_1->setGeometry(EditLeft, 4, NarrowWidth - EditLeft - 6, 32);
    a_1->setWordWrap(true);
    // The caller's pointer is filled here, so the derived dialog's member and position_ name the
    // same edit.
    positionEdit = ValueEdit(positionName, this);
    positionEdit->setGeometry(EditLeft, 38, EditWidth, 22);
    position_ = positionEdit;
    // The filter lets eventFilter run PositionExit whenever focus leaves this edit.
    position_->installEventFilter(this);
    a_2 = NamedLabel(QStringLiteral("a_2"), QStringLiteral("m"), this);
    a_2->setGeometry(UnitLeft, 40, 90, 18);

    b1 = new QPushButton(QStringLiteral("OK"), this);
    b1->setObjectName(QStringLiteral("b1"));
    b1->setDefault(true);
    b2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    b2->setObjectName(QStringLiteral("b2"));
    b2->setAutoDefault(false);
    PlaceButtons(NarrowWidth);
    // Only Cancel is connected in this constructor; b1 gets no handler here.
    connect(b2, &QPushButton::clicked, this, [this] { done(2); });
}

TDEingabe *PositionDialog::ValueEdit(const QString &name, QWidget *parent) const
{
    auto *edit = new TDEingabe(e_Real, links_.Context().Separators, parent);
    edit->setObjectName(name);
    edit->setText(QStringLiteral("0"));
    return edit;
}

void PositionDialog::PlaceRow(int row, QLabel &name, TDEingabe &edit, QLabel &unit)
{
    // Example: row 2 starts at 76 + 2 × 28 = 132, and its labels sit 2 pixels lower, at 134.
    const int top = RowTop + row * RowStep;
    name.setGeometry(8, top + 2, EditLeft - 12, 18);
    edit.setGeometry(EditLeft, top, EditWidth, 22);
    unit.setGeometry(UnitLeft, top + 2, NarrowWidth - UnitLeft - 4, 18);
}

void PositionDialog::PlaceButtons(int dialogWidth)
{
    // Cancel 84 pixels left of OK, OK 89 pixels from the right edge.
    const int top = DialogHeight - ButtonHeight - 10;
    // Example: with width 278 and height 292, OK is at x 189 and Cancel at x 105, both at y 292 −
    // 26 − 10 = 256.
    b1->setGeometry(dialogWidth - 89, top, ButtonWidth, ButtonHeight);
    b2->setGeometry(dialogWidth - 173, top, ButtonWidth, ButtonHeight);
}

void PositionDialog::SetSection(const PositionLimits &limits)
{
    Kind = limits.Kind;
    // A straight section keeps only L, and an arc keeps only R and A; the other values are zeroed
    // so Limits() never mixes kinds.
    L = limits.Kind == StraightSection ? limits.L : 0.0;
    R = limits.Kind == StraightSection ? 0.0 : limits.R;
    A = limits.Kind == StraightSection ? 0.0 : limits.A;
    a_2->setText(Kind == StraightSection ? QStringLiteral("m") : QStringLiteral("Grad"));
    position_->setText(QStringLiteral("0"));
    // Only a caller's caption is dropped here; a_1 then returns to the language text, or to the
    // German default for a language without UI texts.
    if (positionCaption_.isEmpty()) return;
    positionCaption_.clear();
    const int language = links_.Language();
    a_1->setText(IsUiLanguage(language) ? LanguageText(language, TextId::PositionDistance)
                                        : QStringLiteral("Entfernung von Bestandteilsanfang"));
}

void PositionDialog::SetPositionCaption(const QString &caption)
{
    positionCaption_ = caption;
    a_1->setText(caption);
}

bool PositionDialog::ApplyPositionLimit()
{
    // A text that is not a number makes this return false with the edit untouched; Confirm's
    // CheckNumbers refuses it instead.
    double value = 0.0;
    try {
        value = ParseNumber(position_->text(), links_.Locale());
    } catch (const NumberFormatError &) {
        return false;
    }
    const std::optional<QString> corrected = ClampedPosition(value, Limits(), links_.Locale());
    // When ClampedPosition gives no text, the edit stays as typed and false is returned, so
    // PositionExit does not refocus.
    if (!corrected) return false;
    position_->setText(*corrected);
    return true;
}

void PositionDialog::PositionExit()
{
    // Focus is pulled back only when the text was rewritten and the dialog is still visible.
    if (ApplyPositionLimit() && isVisible()) position_->setFocus();
}

void PositionDialog::Confirm(const std::vector<DialogLinks::NamedField> &fields)
{
    // On any field that does not hold a number, the dialog stays open.
    if (!links_.CheckNumbers(fields, windowTitle())) return;
    // Enter in the position edit confirms without leaving it.
    ApplyPositionLimit();
    done(1);
}

void PositionDialog::FormShow()
{
    const int language = links_.Language();
    // For a language without UI texts, the German texts set in the constructor remain.
    if (!IsUiLanguage(language)) return;
    b2->setText(LanguageText(language, TextId::Cancel));
    a_1->setText(positionCaption_.isEmpty() ? LanguageText(language, TextId::PositionDistance)
                                            : positionCaption_);
}

void PositionDialog::keyPressEvent(QKeyEvent *event)
{
    // F1 is answered by the links. Every other key, including Escape and Enter, gets QDialog's
    // default handling.
    if (!links_.AnswerHelpKey(*event)) QDialog::keyPressEvent(event);
}

void PositionDialog::showEvent(QShowEvent *event)
{
    // FormShow is virtual, so a derived dialog's own texts are set before Qt's show handling.
    Guarded([this] { FormShow(); });
    QDialog::showEvent(event);
}

bool PositionDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The filter only observes: the event is always passed on, never consumed.
    if (watched == position_ && IsExit(*event)) Guarded([this] { PositionExit(); });
    return QDialog::eventFilter(watched, event);
}
