// A profile host whose answers a test sets beforehand and which records what
// it was asked and shown.
#pragma once

#include "ProfileHost.h"

#include <QString>
#include <deque>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

class ScriptedProfileHost : public ProfileHost
{
public:
    // An answer to the save question: true for OK, false for No, or any
    // answer, the closed box among them.
    struct KeepAnswer
    {
        KeepAnswer(bool keep) : Answer(keep ? KeepChanges::Keep : KeepChanges::Drop) {}
        KeepAnswer(KeepChanges answer) : Answer(answer) {}
        KeepChanges Answer;
    };
    // Answers to the save question, in order; a question beyond them fails the test.
    std::deque<KeepAnswer> KeepAnswers;
    // Names the open and save dialogs return, in order; empty means cancelled.
    std::deque<QString> OpenNames;
    std::deque<QString> SaveNames;

    std::vector<QString> Questions;
    std::vector<std::pair<QString, QString>> Messages; // text, caption
    std::vector<ProfileFileRequest> OpenRequests;
    std::vector<ProfileFileRequest> SaveRequests;

    KeepChanges ConfirmKeepChanges(const QString &text) override
    {
        Questions.push_back(text);
        if (KeepAnswers.empty()) {
            ADD_FAILURE() << "unexpected save question";
            return KeepChanges::Drop;
        }
        const KeepChanges answer = KeepAnswers.front().Answer;
        KeepAnswers.pop_front();
        return answer;
    }

    void ShowMessage(const QString &text, const QString &caption) override
    {
        Messages.emplace_back(text, caption);
    }

    QString ChooseProfileToOpen(const ProfileFileRequest &request) override
    {
        OpenRequests.push_back(request);
        return Next(OpenNames, "open");
    }

    QString ChooseProfileToSave(const ProfileFileRequest &request) override
    {
        SaveRequests.push_back(request);
        return Next(SaveNames, "save");
    }

private:
    static QString Next(std::deque<QString> &names, const char *dialog)
    {
        if (names.empty()) {
            ADD_FAILURE() << "unexpected " << dialog << " dialog";
            return {};
        }
        QString name = names.front();
        names.pop_front();
        return name;
    }
};
