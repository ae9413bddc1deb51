// The decimal separator of the user's locale, taken once at start-up and
// handed to everything that reads or writes numbers.
#pragma once

#include <QChar>

struct NumberLocale
{
    QChar DecimalSeparator = u'.';
};
