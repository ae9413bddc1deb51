#pragma once

#include <QLabel>
#include <QString>

// A label under its component name: tests and the language switch find every
// caption of a form by that name.
inline QLabel *NamedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}
