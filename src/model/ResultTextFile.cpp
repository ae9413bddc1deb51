#include "ResultTextFile.h"

#include "Model.h"

void ResultTextFile::WriteResultTextFile(int State)
{
    // The file itself is written by the result table's line format, which
    // does not exist yet; the runs already call here where they must.
    (void)State;
    m_.State.ResultFileState = 1;
}
