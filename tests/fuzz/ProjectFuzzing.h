// What the fuzz target does with every input, and what the regression test
// does with every input the fuzzer ever found: the program's way of opening a
// project file and, when it reads, calculating it as the batch mode would.
#pragma once

#include <QString>

// The most element records (estimated from the text) and joints a read
// project may have to be calculated here: enough for every kind of model,
// small enough to keep the fuzzer fast.
inline constexpr double LargestFuzzedElementRecords = 4000;
inline constexpr int LargestFuzzedJointCount = 64;

// Opens fileName as a whole project. When it reads and stays within the
// bounds above, calculates it in batch mode at the frequency it holds and
// then at rest, writing the result file into the file's folder. Errors the
// program reports (std::exception) are its answer and end the attempt; any
// other failure is a finding.
void ReadAndCalculateProject(const QString &fileName);
