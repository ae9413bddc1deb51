// Raised when the solver is handed data it cannot work on without reading or
// writing outside its arrays (element records, joint indices, joint matrices).
#pragma once

#include <stdexcept>
#include <string>

class SolverError : public std::runtime_error
{
public:
    explicit SolverError(const std::string &message) : std::runtime_error(message) {}
};
