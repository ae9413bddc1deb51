// The values of a section record that make no structure, or that could only
// overflow in a calculation: such a record is refused when the member is
// built, before anything is solved.
#pragma once

#include <QChar>
#include <QString>
#include <optional>
#include <vector>

// No quantity of a model is anywhere near this in magnitude; a value beyond
// it can only overflow once two of them are multiplied.
inline constexpr double LargestModelValue = 1e150;

// values: the record as ParseRecordValues reads it (element 0 the kind
// code, element i field i). The problem in the language with that index;
// nullopt for a sound record. Negative values
// that have a meaning (positions, offsets, angles, turn and arc angles,
// dampings, loads, masses) are kept; negative or zero moduli, a negative
// density, negative cross-section values and negative support stiffnesses
// or foundation moduli are refused.
std::optional<QString> RecordValueProblem(int language, QChar kind,
                                          const std::vector<double> &values);
