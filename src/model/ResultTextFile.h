// The result text file beside the project, written by the runs in batch mode
// and on F11.
#pragma once

class Model;

class ResultTextFile
{
public:
    explicit ResultTextFile(Model &model) : m_(model) {}
    ResultTextFile(const ResultTextFile &) = delete;
    ResultTextFile &operator=(const ResultTextFile &) = delete;

    // State 0 creates the file, 1 appends to it; afterwards the model's
    // result-file state is 1.
    void WriteResultTextFile(int State);

private:
    Model &m_;
};
