// Files and a recording host for the tests of the project files.
#pragma once

#include "ModelDump.h"
#include "ModelHost.h"
#include "ProjectFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// Remembers every message box the model shows.
class RecordingHost : public ModelHost
{
public:
    struct Message
    {
        QString Text;
        QString Caption;
    };

    PromptResult ask(const QString &text, const QString &caption, PromptButtons buttons) override
    {
        Messages.push_back({text, caption});
        return DefaultAnswer(buttons);
    }

    std::vector<Message> Messages;
};

QByteArray ReadFileBytes(const QString &path);
void WriteFileBytes(const QString &path, const QByteArray &bytes);

// The lines, each followed by LF, as UTF-8.
QByteArray Lines(const QStringList &lines);

// The example projects beside the sources, and the test fixtures.
QString ExamplesFolder();
QString ProjectFixture(const QString &name);

class Model;

// What the window does with a read: the controls it gives back become the
// model's view.
ProjectLoadResult ShowRead(Model &model, ProjectLoadResult read);
