// Raised for a text record whose shape cannot be read; the message quotes it.
#pragma once

#include <stdexcept>

class RecordFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
