// The profiles the profile fuzz target starts from and every profile it
// found a fault with, read, computed and drawn through the fuzz target's
// own harness under the sanitizers of the test build.
#include "Canvas.h"
#include "ProfileDrawing.h"
#include "ProfileFuzzing.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(ProfileFuzzInputs, EveryInputReadsComputesAndDraws)
{
    int inputs = 0;
    for (const char *folder : {"/../../T_Profile", "/profiles", "/fuzz-profiles"}) {
        const QDir dir(QStringLiteral(STREVIK_TEST_DATA) + QLatin1String(folder));
        for (const QString &name : dir.entryList(QDir::Files)) {
            SCOPED_TRACE(name.toStdString());
            ReadAndDrawProfile(dir.filePath(name));
            ++inputs;
        }
    }
    EXPECT_GE(inputs, 7);
}

// A massive disc drawn as an arc of 3 turns and a quarter and as one of 1
// turn and a quarter: the same fill (odd-even) and outline, pixel for pixel.
// A sweep typed with many digits once filled a polygon of a hundred
// thousand random edges for many seconds.
TEST(ProfileFuzzInputs, AnArcOfManyTurnsDrawsAsItsParity)
{
    const auto draw = [](const char *sweep) {
        ProfileContent profile;
        profile.FragmentTable = {{"1", "M0", "0;0;0;5;5;1"}};
        profile.PointTables = {{{"0", "S", "40", "0", "-", "-"},
                                {"1", "D", "0", "0", QString::fromLatin1(sweep), "-"},
                                {"2", "G", "0", "0", "-", "-"}}};
        QImage image(200, 200, QImage::Format_RGB32);
        Canvas canvas(image);
        DrawExtents extents;
        DrawMassive(canvas, profile, true, 0, {2.0, OriginAtPixel(100, 100, 2.0), QPointF()}, false,
                    NumberLocale{}, extents);
        return image;
    };
    EXPECT_EQ(draw("1170"), draw("450"));
    EXPECT_EQ(draw("-1170"), draw("-450"));
    EXPECT_EQ(draw("1530"), draw("90"));
    EXPECT_NE(draw("450"), draw("90"));
}

} // namespace
