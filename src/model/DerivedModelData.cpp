/*
 * Only the virtual destructor is defined here, and it does nothing.
 */
#include "DerivedModelData.h"

DerivedModelData::~DerivedModelData() = default;
