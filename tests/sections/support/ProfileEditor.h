// A profile document with its own exchange object and a scripted host, as
// the tests drive it.
#pragma once

#include "ProfileDocument.h"
#include "ProfileFixtures.h"
#include "ScriptedProfileHost.h"

struct ProfileEditor
{
    ProfileExchange exchange;
    ScriptedProfileHost host;
    ProfileDocument document{exchange};

    explicit ProfileEditor(ProfileCaller mode = ProfileCaller::Alone)
    {
        exchange.ProfileCallerMode = mode;
        document.SetHost(&host);
    }

    // One fragment with the given code and points, made current.
    ProfileEditor(const QString &code, const f_VS &points) : ProfileEditor()
    {
        document.Profile = OneFragment(code, points);
        document.CommitFragmentEdit(0);
    }

    // The rows of the first fragment's point table.
    QStringList Table() const { return Rows(document.Profile.PointTables[0]); }
    QString Field(int row, int field) const { return document.Profile.PointTables[0][row][field]; }
};
