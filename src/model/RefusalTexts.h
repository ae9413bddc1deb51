// The refusals of models that have no answer the program could write, as
// texts of the one text table with their values filled in. language: the
// language index (1 German, 2 English, 3 Russian).
#pragma once

#include <QString>
#include <cstdint>

// Component c (0..5) of the displacements and rotations at a node, in the
// member's axes: "displacement along k" ... "rotation about b".
QString MotionComponentName(int language, int c);

// A static result that rests on nothing but the free ends of the calculation.
QString MechanismText(int language, int member, int component);
// A result that is not a finite number; quantity as the result boxes name it
// ("Wn", "Mb", ...), station in metres along the member.
QString NotFiniteText(int language, int member, const QString &quantity, double station);
// A section record whose values make no structure or could only overflow.
QString RecordRefusalText(int language, int member, int section, const QString &record,
                          const QString &problem);
QString FrequencyTooLargeText(int language, const QString &text);
// More element records than the memory budget holds.
QString ElementBudgetText(int language, int member, double count, int64_t largest);
QString JointSystemBudgetText(int language, int joints, int members);
// The result file would be the project file.
QString OverwritesProjectText(int language, const QString &fileName);
// Nothing of the project can be calculated.
QString NoElementText(int language, int member);
QString UnloadedFrameText(int language);

// Joints of a frame, named by their member and position.
QString JointToOwnMemberText(int language, int member, double position);
// which: "E1" .. "E6", "U1" .. "U6", the column and row of the compliance.
QString JointComplianceText(int language, int member, double position, const QString &which,
                            double value);
QString JointGapText(int language, int memberA, double positionA, int memberB, double positionB,
                     double gap, double tolerance);

// Why a record of a section is refused: its position (metres, or degrees of
// arc) lies beyond the section's length (or arc angle).
QString BeyondSectionText(int language, double position, double length);
QString BeyondArcText(int language, double position, double arcAngle);
// A negative position; straight: in m, else in degrees of arc.
QString BeforeStartText(int language, double position, bool straight);
// Two mass records on one node that cannot act as one: two sprung masses,
// or added masses at different offsets. The records with their section
// index, the node's station in m along the member.
QString SharedNodeText(int language, int member, int sectionA, const QString &recordA, int sectionB,
                       const QString &recordB, double station, bool sprung);
// A structure too flexible for its free-end springs' forces (of this
// compliance) to be given back exactly: how many times at least it is as
// compliant as they are where they act (left out below 1), and by how much
// of its largest displacement or rotation what is left of them would change
// its answer.
QString TooFlexibleText(int language, long double springCompliance, double complianceRatio,
                        double change);

// Numbers in these messages: short and the same in every language.
QString MessageNumber(double value);
