/*
 * Builds the offset-support dialog: a group with the support's glyph, six framed panels in two
 * rows of three, and sixteen labelled value edits with units placed from the Places table, plus OK
 * and Cancel. Edit fills the edits, runs the modal call and returns the texts only when the dialog
 * ended with 1. OK checks every edit through the links, using the label texts as field names, and
 * closes with 1 only when all hold numbers; Cancel closes with 2. The position of an entry in
 * Places is its index in OffsetSupportTexts, which ties each edit to its record field.
 */
#include "TA_Stutze.h"
#include "NamedLabel.h"

#include "DialogGlyphs.h"
#include "LanguageTexts.h"
#include "TDEingabe.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int DialogWidth = 666;
constexpr int DialogHeight = 266;
constexpr int PanelLeft = 72;
constexpr int PanelWidth = 188;
constexpr int PanelStep = 194;
constexpr int RowStep = 26;
constexpr int ButtonTop = 226;

// Panel indexes Panels (0 .. 5), and Row counts down inside the panel: the edit's top is 5 + Row ×
// 26.
struct EditPlace
{
    const char *Name;    // the edit's name
    const char *Caption; // its label
    const char *Unit;
    int Panel;
    int Row;
};

// In the order of fields 3 .. 18.
constexpr std::array<EditPlace, 16> Places{{
    {"e_Ck", "Ck", "N / m", 0, 0},
    {"e_Cn", "Cn", "N / m", 1, 0},
    {"e_Cb", "Cb", "N / m", 2, 0},
    {"e_Uk", "Uk", "Nm/rsd", 3, 0},
    {"e_Un", "Un", "Nm/rsd", 4, 0},
    {"e_Ub", "Ub", "Nm/rsd", 5, 0},
    {"e_Cnk", "nk", "m", 0, 1},
    {"e_Cbk", "bk", "m", 0, 2},
    {"b_Ck", "b_Ck", "", 0, 3},
    {"e_Cbn", "bn", "m", 1, 1},
    {"b_Cn", "b_Cn", "", 1, 2},
    {"e_Cnb", "nb", "m", 2, 1},
    {"b_Cb", "b_Cb", "", 2, 2},
    {"b_Uk", "b_Uk", "", 3, 1},
    {"b_Un", "b_Un", "", 4, 1},
    {"b_Ub", "b_Ub", "", 5, 1},
}};

// Rows of each panel: the k spring has two offsets, n and b one each.
constexpr std::array<int, 6> PanelRows{4, 3, 3, 2, 2, 2};

} // namespace

TA_Stutze::TA_Stutze(DialogContext &context, QWidget *parent) : LinkedDialog(context, parent)
{
    setObjectName(QStringLiteral("TA_Stutze"));
    setWindowTitle(QStringLiteral("A_Stutze"));
    setFixedSize(DialogWidth, DialogHeight);

    gb_2 = new QGroupBox(QStringLiteral("  Stütze   "), this);
    gb_2->setObjectName(QStringLiteral("gb_2"));
    // The group is ButtonTop − 14 = 212 high, so it ends at 218, above the buttons at 226.
    gb_2->setGeometry(8, 6, DialogWidth - 16, ButtonTop - 14);
    Im_02 = NamedLabel(QStringLiteral("Im_02"), QString(), gb_2);
    Im_02->setGeometry(14, 26, 48, 48);
    Im_02->setAlignment(Qt::AlignCenter);
    Im_02->setPixmap(SupportGlyph(SupportButton::MultiPurpose).pixmap(GlyphSize, GlyphSize));

    for (int p = 0; p < 6; ++p) {
        auto *panel = new QFrame(gb_2);
        panel->setObjectName(QStringLiteral("Panel%1").arg(p + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        // Panels 0 .. 2 sit at top 22, and panels 3 .. 5 at 22 + 104 + 16 = 142. Their lefts are
        // 72, 266 and 460. Panel 0, with four rows, is 4 × 26 + 8 = 112 high and ends at 134,
        // clear of the lower row.
        const int top = p < 3 ? 22 : 22 + 4 * RowStep + 16;
        panel->setGeometry(PanelLeft + (p % 3) * PanelStep, top, PanelWidth,
                           PanelRows[static_cast<size_t>(p)] * RowStep + 8);
        Panels[static_cast<size_t>(p)] = panel;
    }
    // Each place gets a label "a_" + name carrying the caption, the edit named after the place,
    // and a unit label "u_" + name. The caption later names the field in b1Click's messages.
    for (size_t i = 0; i < Places.size(); ++i) {
        const EditPlace &place = Places[i];
        QFrame *panel = Panels[static_cast<size_t>(place.Panel)];
        const int top = 5 + place.Row * RowStep;
        const QString name = QString::fromLatin1(place.Name);
        Names[i] =
            NamedLabel(QStringLiteral("a_") + name, QString::fromLatin1(place.Caption), panel);
        Names[i]->setGeometry(6, top + 2, 40, 18);
        OffsetSupportEdits[i] = ValueEdit(name, panel);
        OffsetSupportEdits[i]->setGeometry(48, top, 88, 22);
        QLabel *unit =
            NamedLabel(QStringLiteral("u_") + name, QString::fromLatin1(place.Unit), panel);
        unit->setGeometry(140, top + 2, PanelWidth - 142, 18);
    }
    // These pointers follow Places by index, so reordering Places means changing these assignments
    // too.
    e_Ck = OffsetSupportEdits[0], e_Cn = OffsetSupportEdits[1], e_Cb = OffsetSupportEdits[2];
    e_Uk = OffsetSupportEdits[3], e_Un = OffsetSupportEdits[4], e_Ub = OffsetSupportEdits[5];
    e_Cnk = OffsetSupportEdits[6], e_Cbk = OffsetSupportEdits[7], b_Ck = OffsetSupportEdits[8];
    e_Cbn = OffsetSupportEdits[9], b_Cn = OffsetSupportEdits[10];
    e_Cnb = OffsetSupportEdits[11], b_Cb = OffsetSupportEdits[12];
    b_Uk = OffsetSupportEdits[13], b_Un = OffsetSupportEdits[14], b_Ub = OffsetSupportEdits[15];

    b1 = Button(QStringLiteral("b1"), QStringLiteral("OK"), this);
    // Enter in an edit presses OK.
    b1->setDefault(true);
    b2 = Button(QStringLiteral("b2"), QStringLiteral("Abbrechen"), this);
    b1->setGeometry(DialogWidth - 96, ButtonTop, 86, 28);
    b2->setGeometry(DialogWidth - 188, ButtonTop, 86, 28);
    // Cancel closes with 2 directly, without checking anything.
    connect(b1, &QPushButton::clicked, this, [this] { Guarded([this] { b1Click(); }); });
    connect(b2, &QPushButton::clicked, this, [this] { done(2); });
}

// The texts are put into the edits before the modal call. Any result other than 1, such as
// Cancel's 2 or closing the window, gives no texts.
std::optional<OffsetSupportTexts> TA_Stutze::Edit(const OffsetSupportTexts &texts,
                                                  const ModalCall &modal)
{
    for (size_t i = 0; i < texts.size(); ++i)
        OffsetSupportEdits[i]->setText(texts[i]);
    if (modal(*this) != 1) return std::nullopt;
    return Texts();
}

// The texts are returned as typed, in Places order.
OffsetSupportTexts TA_Stutze::Texts() const
{
    OffsetSupportTexts texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = OffsetSupportEdits[i]->text();
    return texts;
}

void TA_Stutze::b1Click()
{
    std::vector<DialogLinks::NamedField> fields;
    for (size_t i = 0; i < OffsetSupportEdits.size(); ++i)
        fields.push_back({OffsetSupportEdits[i], Names[i]->text()});
    if (Links().CheckNumbers(fields, windowTitle())) done(1);
}

// Outside the UI languages, the German texts set by the constructor stay; OK is never translated.
void TA_Stutze::FormShow()
{
    const int language = Links().Language();
    if (!IsUiLanguage(language)) return;
    b2->setText(LanguageText(language, TextId::Cancel));
    gb_2->setTitle(LanguageText(language, TextId::OffsetSupportGroup));
    setWindowTitle(LanguageText(language, TextId::OffsetSupportCaption));
}

// This title holds only until the dialog is shown in a UI language, when FormShow replaces it with
// the offset-support caption.
void TA_Stutze::ApplyLanguage(int lang)
{
    setWindowTitle(LanguageText(lang, TextId::Supports));
}
