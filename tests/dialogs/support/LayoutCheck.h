// What a form on a real screen must show: no two visible sibling controls
// overlap (except the direct-entry panel that lies over the start values by
// design), and every caption fits its control. Save writes the form as PNG
// into STREVIK_SCREENSHOT_DIR when that is set.
#pragma once

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

inline bool ByDesign(const QWidget *a, const QWidget *b)
{
    const auto is = [](const QWidget *w, const char *name) { return w->objectName() == name; };
    return (is(a, "pE_E") && is(b, "pE_1")) || (is(a, "pE_1") && is(b, "pE_E"));
}

// Visible siblings that overlap, and captions that do not fit.
inline QStringList LayoutFaults(const QWidget &root)
{
    QStringList faults;
    QList<const QWidget *> parents{&root};
    parents.append(root.findChildren<const QWidget *>());
    for (const QWidget *parent : parents) {
        QList<const QWidget *> children;
        for (const QObject *object : parent->children()) {
            const auto *child = qobject_cast<const QWidget *>(object);
            if (child && child->isVisible() && !child->isWindow()) children.append(child);
        }
        for (int i = 0; i < children.size(); ++i) {
            for (int j = i + 1; j < children.size(); ++j) {
                if (ByDesign(children[i], children[j])) continue;
                if (children[i]->geometry().intersects(children[j]->geometry()))
                    faults.append(children[i]->objectName() + " overlaps " +
                                  children[j]->objectName());
            }
        }
    }
    for (const QLabel *label : root.findChildren<const QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        // A label without word wrap may still hold several lines.
        const QSize lines = QFontMetrics(label->font()).size(0, label->text());
        const int needed =
            label->wordWrap() ? label->heightForWidth(label->width()) : lines.height();
        const int width = label->wordWrap() ? label->width() : lines.width();
        if (needed > label->height() || width > label->width())
            faults.append(label->objectName() + " does not fit: " + label->text());
    }
    for (const QAbstractButton *button : root.findChildren<const QAbstractButton *>()) {
        if (!button->isVisible() || button->text().isEmpty()) continue;
        if (button->sizeHint().width() > button->width() + 4)
            faults.append(button->objectName() + " does not fit: " + button->text());
    }
    for (const QGroupBox *box : root.findChildren<const QGroupBox *>()) {
        if (QFontMetrics(box->font()).horizontalAdvance(box->title()) > box->width() - 16)
            faults.append(box->objectName() + " title does not fit: " + box->title());
    }
    return faults;
}

inline void Save(QWidget &widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("STREVIK_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    widget.grab().save(folder + "/" + name + ".png");
}
