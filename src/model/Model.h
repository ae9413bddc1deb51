// The open project with everything that works on it: the text model, the
// shared flags, the controls' values and the screen the runs talk to. The
// application creates one; every test creates its own.
#pragma once

#include "ModelHost.h"
#include "ModelState.h"
#include "ModelStore.h"
#include "NumberLocale.h"
#include "ViewState.h"

// Answers every question with its default and draws nothing.
class SilentModelHost : public ModelHost
{
public:
    PromptResult ask(const QString &, const QString &, PromptButtons buttons) override
    {
        return DefaultAnswer(buttons);
    }
};

class Model
{
public:
    Model() = default;
    Model(const Model &) = delete;
    Model &operator=(const Model &) = delete;

    ModelStore Store;
    ModelState State;
    ViewState View;
    NumberLocale Locale;

    ModelHost &Host() { return *host_; }
    // The host must outlive its use; nullptr restores the silent one.
    void SetHost(ModelHost *host) { host_ = host ? host : &silentHost_; }

private:
    SilentModelHost silentHost_;
    ModelHost *host_ = &silentHost_;
};
