// A pass of the frame calculation that only calculates: a silent screen, and
// a run mode that writes no result file, for as long as it lives.
#pragma once

#include "Model.h"

class QuietPass
{
public:
    explicit QuietPass(Model &model)
        : model_(model), host_(&model.Host()), runMode_(model.State.RunMode)
    {
        model_.SetHost(&silent_);
        model_.State.RunMode = RunInteractive;
    }
    ~QuietPass()
    {
        model_.SetHost(host_);
        model_.State.RunMode = runMode_;
    }
    QuietPass(const QuietPass &) = delete;
    QuietPass &operator=(const QuietPass &) = delete;

private:
    Model &model_;
    ModelHost *host_;
    int runMode_;
    SilentModelHost silent_;
};
