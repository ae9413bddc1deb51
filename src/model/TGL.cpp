/*
 * Makes the mirror entry of a joint for its member B, and recognises mirrors and generated joints
 * by their points and names.
 */
#include "TGL.h"

#include "NumberHelpers.h"

TGL MakeMirrorJoint(const TGL &joint)
{
    TGL mirror = joint;
    mirror.Name = MirrorJointName;
    mirror.PointA = joint.PointB;
    mirror.PointB = joint.PointA;
    return mirror;
}

bool IsMirrorOf(const TGL &mirror, const TGL &joint)
{
    // Points are compared crosswise; name, angles and compliances are not.
    return mirror.PointB.Member == joint.PointA.Member &&
           mirror.PointA.Member == joint.PointB.Member &&
           IsSameMagnitude(mirror.PointB.Position, joint.PointA.Position) &&
           IsSameMagnitude(mirror.PointA.Position, joint.PointB.Position);
}

bool IsGeneratedJoint(const TGL &joint)
{
    // Any name starting with '#' counts, both "#" and "##".
    return joint.Name.startsWith(u'#');
}
