#include "Model.h"

void Model::ResetDerivedData(bool all)
{
    (void)all;
    Records.clear();
    LastElement = 0;
    Builder.ResetDerivedData();
    Results.Clear();
}
