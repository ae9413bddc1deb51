// The joint lists as the frame solution needs them after a frame was read:
// every joint in the list of its member A and its mirror "#" in the list of
// its member B.
#pragma once

#include "ModelStore.h"

// Keeps only the active joints that are not mirrors (each with its joint
// actions cleared), then writes for every joint of member i whose member B is
// higher than i the mirror into member B's list: over the first entry that
// matches it crosswise, or appended when none does. A joint whose member B is
// not higher than its own member gets no mirror. Works on the working copy.
void CollectJointMirrors(ModelStore &store);
