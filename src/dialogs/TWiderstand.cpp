/*
 * Builds the damping dialog from six fixed rows of label and edit, with OK and Cancel. OK closes
 * the dialog with 1 once its check passes, and Cancel closes it with 2. Edit loads the texts, runs
 * the dialog through the given modal call and returns the edits' texts only for result 1.
 * EditFoundation pads its four values to six with "0" for b_Un and b_Ub, greys those two for the
 * call and returns the first four texts.
 */
#include "TWiderstand.h"
#include "NamedLabel.h"

#include "LanguageTexts.h"
#include "TDEingabe.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int DialogWidth = 250;
constexpr int DialogHeight = 234;
constexpr int RowTop = 12;
constexpr int RowStep = 28;

constexpr std::array<const char *, 6> EditNames{"b_Ck", "b_Cn", "b_Cb", "b_Uk", "b_Un", "b_Ub"};
constexpr std::array<const char *, 6> Captions{"b_Wk", "b_Wn", "b_Wb", "b_Vk", "b_Vn", "b_Vb"};

} // namespace

TWiderstand::TWiderstand(DialogContext &context, QWidget *parent) : LinkedDialog(context, parent)
{
    setObjectName(QStringLiteral("TWiderstand"));
    setWindowTitle(QStringLiteral("Widerstand"));
    setFixedSize(DialogWidth, DialogHeight);

    for (size_t i = 0; i < DampingEdits.size(); ++i) {
        // Row i starts 12 + 28 i pixels down, so row 5 sits at 152; each label sits 2 pixels lower
        // to line up with its edit.
        const int top = RowTop + static_cast<int>(i) * RowStep;
        Names[i] =
            NamedLabel(QStringLiteral("a_%1").arg(i + 1), QString::fromLatin1(Captions[i]), this);
        Names[i]->setGeometry(24, top + 2, 60, 18);
        DampingEdits[i] = ValueEdit(QString::fromLatin1(EditNames[i]), this);
        DampingEdits[i]->setGeometry(90, top, 130, 22);
    }
    b_Ck = DampingEdits[0], b_Cn = DampingEdits[1], b_Cb = DampingEdits[2];
    b_Uk = DampingEdits[3], b_Un = DampingEdits[4], b_Ub = DampingEdits[5];

    b1 = Button(QStringLiteral("b1"), QStringLiteral("OK"), this);
    b1->setDefault(true);
    b2 = Button(QStringLiteral("b2"), QStringLiteral("Abbrechen"), this);
    // Both buttons sit 38 pixels above the bottom, OK at x 156 and Cancel at x 66.
    b1->setGeometry(DialogWidth - 94, DialogHeight - 38, 84, 28);
    b2->setGeometry(DialogWidth - 184, DialogHeight - 38, 84, 28);
    connect(b1, &QPushButton::clicked, this, [this] { Guarded([this] { b1Click(); }); });
    connect(b2, &QPushButton::clicked, this, [this] { done(2); });
}

DampingTexts TWiderstand::Texts() const
{
    DampingTexts texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = DampingEdits[i]->text();
    return texts;
}

std::optional<DampingTexts> TWiderstand::Edit(const DampingTexts &texts, const ModalCall &modal)
{
    for (size_t i = 0; i < texts.size(); ++i)
        DampingEdits[i]->setText(texts[i]);
    // Any result other than 1 returns nothing, and the edits keep the loaded texts.
    if (modal(*this) != 1) return std::nullopt;
    return Texts();
}

std::optional<FoundationDampingTexts>
TWiderstand::EditFoundation(const FoundationDampingTexts &texts, const ModalCall &modal)
{
    DampingTexts all{texts[0],           texts[1], texts[2], texts[3], QStringLiteral("0"),
                     QStringLiteral("0")};
    // A foundation has no damping of its rotations about n and b.
    b_Un->setEnabled(false);
    b_Ub->setEnabled(false);
    // The destructor of Enable re-enables b_Un and b_Ub whether Edit returns or throws, so the
    // dialog is never left with them greyed for a later section.
    const std::optional<DampingTexts> edited = [&] {
        struct Enable
        {
            TWiderstand &dialog;
            ~Enable()
            {
                dialog.b_Un->setEnabled(true);
                dialog.b_Ub->setEnabled(true);
            }
        } enable{*this};
        return Edit(all, modal);
    }();
    if (!edited) return std::nullopt;
    // Whatever b_Un and b_Ub hold is dropped.
    return FoundationDampingTexts{(*edited)[0], (*edited)[1], (*edited)[2], (*edited)[3]};
}

void TWiderstand::b1Click()
{
    std::vector<DialogLinks::NamedField> fields;
    for (size_t i = 0; i < DampingEdits.size(); ++i)
        if (DampingEdits[i]->isEnabled()) fields.push_back({DampingEdits[i], Names[i]->text()});
    if (Links().CheckNumbers(fields, windowTitle())) done(1);
}

void TWiderstand::FormShow()
{
    const int language = Links().Language();
    // Otherwise the texts set in the constructor stay.
    if (!IsUiLanguage(language)) return;
    b2->setText(LanguageText(language, TextId::Cancel));
    setWindowTitle(LanguageText(language, TextId::DampingCaption));
}

void TWiderstand::ApplyLanguage(int lang)
{
    setWindowTitle(LanguageText(lang, TextId::Supports));
}
