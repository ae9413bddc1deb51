// The main window at its smallest and back: every control of the bar and the
// panels stays visible, none lies on another, the layout comes back when the
// window grows again, and every caption is readable on its background.
#include "../mainwindow/support/StartupFixture.h"
#include "LanguageTexts.h"
#include "ProgramForms.h"
#include "TDEingabe.h"
#include "TRadioGroup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

QString NameOf(const QWidget *widget)
{
    QString name = widget->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(widget->metaObject()->className());
    if (const auto *label = qobject_cast<const QLabel *>(widget)) name += u' ' + label->text();
    return name;
}

QRect InWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

bool IsControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLabel *>(widget) ||
           qobject_cast<const TDEingabe *>(widget) || qobject_cast<const QListWidget *>(widget);
}

// The controls of the bottom bar (a radio group counts as one) and of the
// member list, and the member list and the results box as wholes: the
// scheme image is what they lie on.
std::vector<QWidget *> BarAndPanels(TF_1 &form)
{
    std::vector<QWidget *> controls{form.gB_1, form.gb_E};
    for (QWidget *panel : {static_cast<QWidget *>(form.p_1), static_cast<QWidget *>(form.gB_1)}) {
        for (QWidget *widget : panel->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(&form)) continue;
            if (qobject_cast<QRadioButton *>(widget)) continue;
            if (IsControl(widget) || qobject_cast<TRadioGroup *>(widget))
                controls.push_back(widget);
        }
    }
    return controls;
}

bool Encloses(const QWidget *outer, const QWidget *inner)
{
    return outer->isAncestorOf(inner);
}

void ExpectEveryControlShownApart(TF_1 &form, const char *where)
{
    SCOPED_TRACE(where);
    const QRect window = form.rect();
    const std::vector<QWidget *> controls = BarAndPanels(form);
    for (const QWidget *control : controls) {
        const QRect area = InWindow(control);
        EXPECT_TRUE(window.contains(area)) << NameOf(control).toStdString() << " lies outside";
        // The panels' own sizes are set; what they hold is checked.
        if (control == form.gB_1 || control == form.gb_E) continue;
        // Squeezed below its smallest size a control cuts its text; a size
        // set for the control is its smallest.
        const QSize hint = control->minimumSizeHint();
        const QSize smallest(control->minimumWidth() > 0 ? control->minimumWidth() : hint.width(),
                             control->minimumHeight() > 0 ? control->minimumHeight()
                                                          : hint.height());
        EXPECT_GE(control->width(), smallest.width()) << NameOf(control).toStdString();
        EXPECT_GE(control->height(), smallest.height()) << NameOf(control).toStdString();
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const QWidget *a = controls[i];
            const QWidget *b = controls[j];
            if (Encloses(a, b) || Encloses(b, a)) continue;
            EXPECT_FALSE(InWindow(a).intersects(InWindow(b)))
                << NameOf(a).toStdString() << " on " << NameOf(b).toStdString();
        }
    }
}

std::map<const QWidget *, QRect> Geometries(const TF_1 &form)
{
    std::map<const QWidget *, QRect> geometries;
    for (const QWidget *widget : form.findChildren<QWidget *>())
        if (widget->isVisibleTo(&form)) geometries[widget] = widget->geometry();
    return geometries;
}

void Settle(TF_1 &form, QSize size)
{
    form.resize(size);
    QCoreApplication::processEvents();
}

class MainWindowFit : public ::testing::Test
{
protected:
    // The example frame, opened from the command line, with its member 1
    // chosen: the start-point edits and the ring box are shown too.
    void OpenFrameMember(int language)
    {
        const QString project = folder.CopyExample(QStringLiteral("TwoStoreyFrame.kztr"));
        forms = std::make_unique<ProgramForms>(language, folder.Options({project}));
        forms->F_1.FormShow();
        forms->F_1.BT_List->setCurrentRow(2);
        forms->F_1.BT_ListClick();
        ASSERT_TRUE(forms->F_1.p_XYZ->isVisible());
        ASSERT_TRUE(forms->F_1.cbR->isVisible());
        ASSERT_TRUE(forms->F_1.gB_1->isVisible());
    }

    TempSettings settings;
    TempProgramFolder folder;
    std::unique_ptr<ProgramForms> forms;
};

TEST_F(MainWindowFit, EveryControlStaysShownApartAtEverySize)
{
    for (const int language : {LanguageGerman, LanguageEnglish, LanguageRussian}) {
        SCOPED_TRACE(language);
        OpenFrameMember(language);
        TF_1 &form = forms->F_1;
        const QSize opened = form.size();
        EXPECT_EQ(form.BottomBarRows(), 1);
        ExpectEveryControlShownApart(form, "as opened");
        const auto before = Geometries(form);

        Settle(form, QSize(1, 1));
        EXPECT_EQ(form.size(), form.minimumSize());
        EXPECT_EQ(form.minimumSize(), form.SmallestLayout());
        EXPECT_EQ(form.BottomBarRows(), 2);
        ExpectEveryControlShownApart(form, "at the smallest size");
        for (const QSize between : {QSize(900, 520), QSize(1200, 600)}) {
            Settle(form, between);
            ExpectEveryControlShownApart(form, "between");
        }

        Settle(form, opened);
        ExpectEveryControlShownApart(form, "grown again");
        EXPECT_EQ(Geometries(form), before) << "the layout as it was";
        forms.reset();
    }
}

// The smallest size of the window fits the screen of a laptop at double
// scale (800 x 500 logical pixels) also with the Russian captions.
TEST_F(MainWindowFit, TheSmallestSizeFitsAHalfSizedScreen)
{
    OpenFrameMember(LanguageRussian);
    const QSize smallest = forms->F_1.SmallestLayout();
    EXPECT_LE(smallest.width(), 800);
    EXPECT_LE(smallest.height(), 500);
}

// The relative luminance of a colour and the contrast of two (1 to 21).
double Luminance(const QColor &colour)
{
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a widget's text lies on: its own or the nearest enclosing
// widget that paints its background, else the window's.
QColor BackgroundOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow()) return w->palette().color(QPalette::Window);
    return Qt::white;
}

QString CaptionOf(const QWidget *widget)
{
    if (qobject_cast<const QPushButton *>(widget)) return {}; // on its own face
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget)) return label->text();
    if (const auto *box = qobject_cast<const QGroupBox *>(widget)) return box->title();
    return {};
}

TEST_F(MainWindowFit, EveryCaptionIsReadableOnItsBackground)
{
    OpenFrameMember(LanguageGerman);
    TF_1 &form = forms->F_1;
    form.BT_List->setCurrentRow(0);
    form.BT_ListClick();
    int captions = 0;
    for (const QWidget *widget : form.findChildren<QWidget *>()) {
        if (!widget->isVisible() || !widget->isEnabled()) continue;
        if (CaptionOf(widget).trimmed().isEmpty()) continue;
        ++captions;
        const QColor text = widget->palette().color(QPalette::WindowText);
        EXPECT_GE(Contrast(text, BackgroundOf(widget)), 3.0)
            << NameOf(widget).toStdString() << " \"" << CaptionOf(widget).toStdString() << "\"";
    }
    EXPECT_GT(captions, 20);
}

} // namespace
