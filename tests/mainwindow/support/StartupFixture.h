// What a test needs to start the main window without touching the user's
// files: a settings store and a program folder of its own, and a hand that
// answers the message boxes the window shows.
#pragma once

#include "ModelState.h"
#include "StartupOptions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Points the settings store at a fresh folder; every store opened while it
// lives reads and writes there.
class TempSettings
{
public:
    TempSettings() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path()); }

    QString IniFile() const { return dir_.filePath(QStringLiteral("Strevik/Strevik.ini")); }
    bool Exists() const { return QFile::exists(IniFile()); }

private:
    QTemporaryDir dir_;
};

// A program folder beside which the window deletes "w" and creates its folders.
class TempProgramFolder
{
public:
    QString Path() const { return dir_.path(); }
    StartupOptions Options(const QStringList &arguments = {}) const
    {
        return {dir_.path(), arguments, dir_.path()};
    }
    // A copy of an example project in the folder's "data"; its path.
    QString CopyExample(const QString &name) const
    {
        const QString data = dir_.filePath(QStringLiteral("data"));
        QDir().mkpath(data);
        const QString target = data + u'/' + name;
        QFile::remove(target);
        EXPECT_TRUE(
            QFile::copy(QStringLiteral(STREVIK_TEST_DATA "/../../Examples/") + name, target))
            << name.toStdString();
        return target;
    }
    // A project of this text in the folder's "data"; its path.
    QString WriteProject(const QString &name, const QByteArray &text) const
    {
        const QString data = dir_.filePath(QStringLiteral("data"));
        QDir().mkpath(data);
        QFile file(data + u'/' + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }

private:
    QTemporaryDir dir_;
};

// Hands every modal window that opens while it lives to a handler, which
// must close it.
class ModalWatcher
{
public:
    explicit ModalWatcher(std::function<void(QWidget &)> handler) : handler_(std::move(handler))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                ++Count;
                handler_(*modal);
            }
        });
        timer_.start();
    }

    int Count = 0;

private:
    std::function<void(QWidget &)> handler_;
    QTimer timer_;
};

// Answers the message boxes that open while it lives with the button given,
// remembering their caption and text.
class MessageBoxAnswerer
{
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer) : answer_(answer)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
        timer_.start();
    }

    QStringList Captions;
    QStringList Texts;

private:
    void AnswerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) return;
        Captions.append(box->windowTitle());
        Texts.append(box->text());
        if (QAbstractButton *button = box->button(answer_))
            button->click();
        else
            box->reject();
    }

    QMessageBox::StandardButton answer_;
    QTimer timer_;
};
