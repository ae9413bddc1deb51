// The desktop's services as Qt reaches them.
#pragma once

#include "DesktopServices.h"

class QtDesktopServices : public DesktopServices
{
public:
    // An address without a scheme is taken as a web address.
    bool openUrl(const QString &address) override;
    bool openFile(const QString &path) override;
};
