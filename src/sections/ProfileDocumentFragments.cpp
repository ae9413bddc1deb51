// Fragments of the profile, the unit, and the moves and turns of the current
// fragment.
#include "ProfileDocument.h"

#include "NumberFormatError.h"
#include "NumberHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// The extended-precision pi of the turns.
constexpr long double ProfilPi = 3.141592653589793238462643383279502884L;

// Formats a coordinate with the pattern "0.000" in the document's locale; every moved or turned
// point is written this way.
QString FormatCoordinate(double value, const NumberLocale &locale)
{
    return FormatNumberField(QStringLiteral("0.000"), 0, value, locale);
}

} // namespace

f_VS *ProfileDocument::CurrentPoints()
{
    // A current fragment outside the point tables gives null, and every caller tests for it.
    if (CurrentFragment < 0 || CurrentFragment >= static_cast<int>(Profile.PointTables.size()))
        return nullptr;
    return &Profile.PointTables[static_cast<size_t>(CurrentFragment)];
}

const f_VS *ProfileDocument::CurrentPoints() const
{
    // Reuses the non-const lookup; nothing is changed through the pointer.
    return const_cast<ProfileDocument *>(this)->CurrentPoints();
}

bool ProfileDocument::CurrentFragmentIsThinWalled() const
{
    // Reads the kind from the fragment's code rather than ThinWalledMode.
    if (CurrentFragment < 0 || CurrentFragment >= Profile.FragmentCount()) return false;
    return IsThinWalledCode(
        EntryField(Profile.FragmentTable[static_cast<size_t>(CurrentFragment)], FragmentCodeField));
}

void ProfileDocument::CommitFragmentEdit(int index)
{
    // A deleted fragment cannot become current, and the call then changes nothing.
    if (index < 0 || index >= Profile.FragmentCount()) return;
    const std::vector<QString> &fragment = Profile.FragmentTable[static_cast<size_t>(index)];
    if (IsDeletedEntry(fragment)) return;
    CurrentFragment = index;
    ThinWalledMode = IsThinWalledCode(EntryField(fragment, FragmentCodeField));
    // The steps last used with this fragment: the rotation step is field 4,
    // the move step field 5 when a sixth field follows (a new fragment's).
    const QStringList parameters = EntryField(fragment, FragmentParameterField).split(u';');
    if (parameters.size() > 3) RotationStep = parameters[3];
    if (parameters.size() > 5) MoveStep = NormalizeDecimalSeparator(parameters[4], Locale);
}

bool ProfileDocument::ApplyFragmentKind(QChar letter)
{
    if (letter != u'M' && letter != u'u' && letter != u'L') return false;
    if (CurrentFragment < 0 || CurrentFragment >= Profile.FragmentCount()) return false;
    QString &code = Profile.FragmentTable[static_cast<size_t>(CurrentFragment)][FragmentCodeField];
    // A thin-walled profile is its one fragment, and stays thin-walled.
    if (letter == u'L' && Profile.FragmentCount() != 1) return false;
    if (IsThinWalledCode(code) && letter != u'L') return false;

    // The symmetry digit carries over unless the kind is L or the code is too short. Example: "M2"
    // with letter u gives "u2", and "M2" with L gives "L0".
    const QChar digit = letter == u'L' || code.size() < 2 ? QChar(u'0') : code[1];
    const QString newCode = QString(letter) + digit;
    // ThinWalledMode follows the letter even when the code stays the same.
    ThinWalledMode = letter == u'L';
    if (newCode == code) return false;
    code = newCode;
    ProfileModified = true;
    return true;
}

bool ProfileDocument::SetFragmentSymmetry(int digit)
{
    if (digit < 0 || digit > 4) return false;
    if (CurrentFragment < 0 || CurrentFragment >= Profile.FragmentCount()) return false;
    QString &code = Profile.FragmentTable[static_cast<size_t>(CurrentFragment)][FragmentCodeField];
    if (code.isEmpty() || IsThinWalledCode(code)) return false;
    // Only the digit is replaced. Example: "M0" with digit 3 gives "M3".
    const QString newCode = code.left(1) + QString::number(digit);
    if (newCode == code) return false;
    code = newCode;
    ProfileModified = true;
    return true;
}

bool ProfileDocument::CanDeleteFragment(int index) const
{
    // Index 0 is refused, and so is an entry that is already deleted.
    return index > 0 && index < Profile.FragmentCount() &&
           !IsDeletedEntry(Profile.FragmentTable[static_cast<size_t>(index)]);
}

bool ProfileDocument::DeleteFragment(int index)
{
    if (!CanDeleteFragment(index)) return false;
    // The entry is only marked and not erased, so the point tables keep their indexes.
    Profile.FragmentTable[static_cast<size_t>(index)][FragmentNumberField] = QStringLiteral("x");
    ProfileModified = true;
    return true;
}

bool ProfileDocument::RestoreFragment(int index)
{
    if (index < 0 || index >= Profile.FragmentCount()) return false;
    std::vector<QString> &fragment = Profile.FragmentTable[static_cast<size_t>(index)];
    if (!IsDeletedEntry(fragment)) return false;
    fragment[FragmentNumberField] = QString::number(index + 1);
    ProfileModified = true;
    return true;
}

bool ProfileDocument::SetUnit(int unitIndex)
{
    // Refused when out of range or unchanged, so true always means the profile was modified.
    if (unitIndex < UnitMetre || unitIndex > UnitMillimetre || unitIndex == Profile.UnitIndex)
        return false;
    Profile.UnitIndex = unitIndex;
    ProfileModified = true;
    return true;
}

bool ProfileDocument::TransformFragment(const std::function<bool(double &, double &)> &transform)
{
    const f_VS *current = CurrentPoints();
    if (!current) return false;
    // Works on a copy, so that a failing point leaves the whole fragment as it was.
    f_VS points = *current;
    for (size_t j = 0; j < points.size(); ++j) {
        std::vector<QString> &point = points[j];
        // Closure and return points name a point instead of lying somewhere.
        if (EntryField(point, PointYField) == u"-") continue;
        double x = 0.0;
        double y = 0.0;
        try {
            x = ParseNumber(EntryField(point, PointXField), Locale);
            y = ParseNumber(EntryField(point, PointYField), Locale);
        } catch (const NumberFormatError &error) {
            Host().ShowMessage(QStringLiteral("Point %1: \"%2\" is not a number; the fragment "
                                              "is not moved.")
                                   .arg(j)
                                   .arg(error.text()),
                               MessageText(TextId::CorrectTableMessage));
            return false;
        }
        // A transform that declines a point leaves its text untouched.
        if (!transform(x, y)) continue;
        // A result that is infinite or not a number stops the whole move, before anything is
        // stored.
        if (!std::isfinite(x) || !std::isfinite(y)) {
            Host().ShowMessage(
                QStringLiteral("Point %1 would leave the range of numbers; the fragment is not "
                               "moved.")
                    .arg(j),
                MessageText(TextId::CorrectTableMessage));
            return false;
        }
        // Short entries grow to the full field count so that both coordinate fields exist.
        point.resize(PointFieldCount);
        point[PointXField] = FormatCoordinate(x, Locale);
        point[PointYField] = FormatCoordinate(y, Locale);
    }
    Profile.PointTables[static_cast<size_t>(CurrentFragment)] = std::move(points);
    // The parameter string records the steps in use: rotation step in field 4, move step in field
    // 5.
    Profile.FragmentTable[static_cast<size_t>(CurrentFragment)][FragmentParameterField] =
        QStringLiteral("1;0;0;") + RotationStep + u';' + MoveStep;
    ProfileModified = true;
    return true;
}

bool ProfileDocument::TranslateFragment(double dX, double dY)
{
    return TransformFragment([dX, dY](double &x, double &y) {
        x += dX;
        y += dY;
        return true;
    });
}

bool ProfileDocument::RotateFragment(double angle)
{
    // The angle is converted to radians in long double. Example: 90 degrees gives a = pi/2, and
    // the point (1, 0) turns to (0, -1).
    const long double a = ProfilPi * angle / 180.0L;
    return TransformFragment([a](double &x, double &y) {
        // Points at the origin stay as they are written.
        if (std::fabs(x) <= 1e-6 && std::fabs(y) <= 1e-6) return false;
        long double r =
            std::sqrt(static_cast<long double>(x) * x + static_cast<long double>(y) * y);
        // Keeps r away from zero before the division that follows.
        if (r < 1e-9L) r = 1e-9L;
        // acos alone gives angles from 0 to pi. The sign of y puts phi below the x axis, and
        // subtracting a turns the point clockwise in the drawing.
        long double phi = std::acos(std::clamp(x / r, -1.0L, 1.0L));
        if (y < 0) phi = -phi;
        x = static_cast<double>(r * std::cos(phi - a));
        y = static_cast<double>(r * std::sin(phi - a));
        return true;
    });
}

bool ProfileDocument::MoveByStep(int xSign, int ySign)
{
    // An empty step becomes "5" and is stored back, so the edit shows it.
    if (MoveStep.isEmpty()) MoveStep = QStringLiteral("5");
    double step = 0.0;
    try {
        step = ParseNumber(MoveStep, Locale);
    } catch (const NumberFormatError &) {
        Host().ShowMessage(QStringLiteral("The move step \"%1\" is not a number.").arg(MoveStep),
                           MessageText(TextId::CorrectTableMessage));
        return false;
    }
    // The signs pick the direction. Example: step 5 with xSign -1 and ySign 0 moves the fragment
    // by (-5, 0).
    return TranslateFragment(xSign * step, ySign * step);
}

bool ProfileDocument::RotateByStep(int sign)
{
    if (RotationStep.isEmpty()) RotationStep = QStringLiteral("5");
    double step = 0.0;
    try {
        step = ParseNumber(RotationStep, Locale);
    } catch (const NumberFormatError &) {
        Host().ShowMessage(
            QStringLiteral("The rotation step \"%1\" is not a number.").arg(RotationStep),
            MessageText(TextId::CorrectTableMessage));
        return false;
    }
    // Example: step 5 with sign -1 turns the fragment by -5 degrees, which is counterclockwise in
    // the drawing.
    return RotateFragment(sign * step);
}
