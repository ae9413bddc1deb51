// What the xcb tests of the profile editor share: a file's bytes, and a
// form's picture saved where STREVIK_SCREENSHOT_DIR asks for it.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

inline QByteArray Bytes(const QString &fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

inline void SaveScreenshot(QWidget &widget, const char *name)
{
    const QString folder = qEnvironmentVariable("STREVIK_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget.grab().save(folder + u'/' + QLatin1String(name)));
}
