// In German and in English no form shows a Cyrillic letter: captions, hints,
// titles, list items and menu entries of every form, whether they come from
// the text table or are written inline. The language question's own name of
// Russian is the one Russian text every language shows; the profile editor
// keeps the Russian captions of its form until the language switching sets
// them.
#include "../mainwindow/support/StartupFixture.h"
#include "LanguageTexts.h"
#include "ProgramForms.h"
#include "QtPrinters.h"
#include "TRadioGroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool HasCyrillic(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}

// Within a form, its menus included.
bool BelongsTo(const QWidget *widget, const QWidget &form)
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (w == &form) return true;
    return false;
}

QStringList TextsOf(const QWidget &widget)
{
    QStringList texts{widget.windowTitle(), widget.toolTip(), widget.statusTip()};
    if (const auto *label = qobject_cast<const QLabel *>(&widget)) texts.append(label->text());
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
        texts.append(button->text());
    if (const auto *box = qobject_cast<const QGroupBox *>(&widget)) texts.append(box->title());
    if (const auto *edit = qobject_cast<const QLineEdit *>(&widget))
        texts.append(edit->placeholderText());
    if (const auto *list = qobject_cast<const QListWidget *>(&widget))
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
    if (const auto *combo = qobject_cast<const QComboBox *>(&widget))
        for (int i = 0; i < combo->count(); ++i)
            texts.append(combo->itemText(i));
    for (const QAction *action : widget.actions())
        texts.append(action->text());
    return texts;
}

TEST(FormTexts, GermanAndEnglishFormsShowNoCyrillicLetter)
{
    for (const int language : {LanguageGerman, LanguageEnglish}) {
        TempSettings settings;
        TempProgramFolder folder;
        ProgramForms forms(language, folder.Options());
        forms.F_1.ApplyLanguage(language);
        std::vector<QWidget *> widgets{&forms.F_1};
        for (QWidget *child : forms.F_1.findChildren<QWidget *>())
            widgets.push_back(child);
        int texts = 0;
        for (const QWidget *widget : widgets) {
            if (BelongsTo(widget, forms.Profil)) continue;
            const bool languageNames = BelongsTo(widget, forms.Language);
            for (const QString &text : TextsOf(*widget)) {
                if (text.isEmpty()) continue;
                ++texts;
                if (languageNames && text == QStringLiteral("Русский")) continue;
                EXPECT_FALSE(HasCyrillic(text))
                    << language << " " << widget->objectName().toStdString() << ": "
                    << text.toStdString();
            }
        }
        EXPECT_GT(texts, 150) << language;
    }
}

} // namespace
