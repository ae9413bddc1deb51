/*
 * Writes and reads the profile text. WriteProfileText emits the header line, then each live
 * fragment's header and its live point rows, and a closing line. Written rows are renumbered from
 * 0, and point references are shifted past deleted rows. ReadProfileText runs a Reader over the
 * lines in order. A header line sets the box size and unit, and each fragment header must carry
 * the next sequence number and a valid code before it opens a new point table. Point lines go into
 * the open fragment and are checked field by field, and the first failure stops reading with its
 * line number.
 */
#include "ProfileTextFormat.h"

#include "LanguageTexts.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "NumberParse.h"
#include "PointCellRules.h"

namespace {

const QString HeaderPrefix = QStringLiteral("&-HxB ");
const QString FragmentPrefix = QStringLiteral("Fr-");
const QString FragmentEnd = QStringLiteral("Fr-end");
const QString ProfileEnd = QStringLiteral("** Pr-end **");

// For every row, the number of deleted rows before it.
std::vector<int> DeletedBefore(const f_VS &points)
{
    // counts[j] is the number of deleted rows among rows 0 to j-1: for rows live, deleted, live
    // the counts are 0, 0, 1, 1.
    std::vector<int> counts(points.size() + 1, 0);
    for (size_t j = 0; j < points.size(); ++j)
        counts[j + 1] = counts[j] + (IsDeletedEntry(points[j]) ? 1 : 0);
    return counts;
}

void WriteFragment(const f_VS &points, bool thinWalled, QStringList &lines)
{
    const std::vector<int> deletedBefore = DeletedBefore(points);
    int number = 0;
    for (size_t j = 0; j < points.size(); ++j) {
        if (IsDeletedEntry(points[j])) continue;
        // A copy resized to the six point fields, so that short or long stored rows still write
        // exactly six fields.
        std::vector<QString> point = points[j];
        point.resize(PointFieldCount);
        point[PointNumberField] = QString::number(number++);
        // A reference held in X is rewritten to the target's written number. With row 1 deleted, a
        // reference to row 3 becomes 3 - 1 = 2. A target outside the table is written as stored.
        if (IsReferencePoint(points, static_cast<int>(j), thinWalled)) {
            const std::optional<int> target = PointReference(point);
            if (target && *target >= 0 && static_cast<size_t>(*target) < points.size())
                point[PointXField] =
                    QString::number(*target - deletedBefore[static_cast<size_t>(*target)]);
        }
        QStringList fields;
        for (const QString &field : point)
            fields.append(field);
        lines.append(fields.join(u';'));
    }
}

bool IsValidCode(const QString &code)
{
    // Two characters: a kind M, u, L or -, then a symmetry digit from 0 to 4, e.g. "M2".
    if (code.size() != 2) return false;
    const QChar kind = code[0];
    const QChar symmetry = code[1];
    const bool knownKind = kind == u'M' || kind == u'u' || kind == u'L' || kind == u'-';
    return knownKind && symmetry >= u'0' && symmetry <= u'4';
}

// Splits a point line into six fields: a line with fewer fields repeats its
// last field into the remaining ones; fields after the sixth are ignored.
std::vector<QString> SplitPointLine(QString line, const NumberLocale &locale)
{
    std::vector<QString> fields;
    for (int k = 0; k < PointFieldCount; ++k) {
        // Once no semicolon is left, the rest of the line fills every remaining field: "4;G;10"
        // gives 4, G, 10, 10, 10, 10.
        const qsizetype semicolon = line.indexOf(u';');
        if (semicolon < 0) {
            fields.push_back(NormalizeDecimalSeparator(line, locale));
            continue;
        }
        fields.push_back(NormalizeDecimalSeparator(line.left(semicolon), locale));
        line.remove(0, semicolon + 1);
    }
    return fields;
}

class Reader
{
public:
    Reader(const NumberLocale &locale, ProfileReading &reading, int language)
        : locale_(locale), language_(language), reading_(reading), content_(reading.Content)
    {
    }

    std::optional<ProfileTextProblem> Read(const QStringList &lines)
    {
        // Only the tables are cleared. BMax, HMax and UnitIndex keep their entry values unless a
        // header line replaces them.
        content_.FragmentTable.clear();
        content_.PointTables.clear();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            line_ = static_cast<int>(i + 1);
            if (!ReadLine(lines[i])) return problem_;
        }
        // Closes the last fragment, so a text without a final Fr-end still has that fragment
        // checked for points.
        if (!CloseFragment()) return problem_;
        return std::nullopt;
    }

private:
    bool Fail(int line, const QString &problem)
    {
        problem_ = ProfileTextProblem{line, problem};
        return false;
    }

    QString Text(TextId message) const { return LanguageText(language_, message); }

    bool ReadLine(const QString &line)
    {
        // Fr-end is tested before the Fr- prefix it also starts with. A new fragment header closes
        // the open fragment first, so a missing Fr-end is accepted. Empty lines and lines outside
        // a fragment are skipped.
        if (line == FragmentEnd) return CloseFragment();
        if (line.startsWith(u'&')) return ReadHeader(line);
        if (line.startsWith(FragmentPrefix)) return CloseFragment() && ReadFragmentHeader(line);
        if (inFragment_ && !line.isEmpty()) return ReadPoint(line);
        return true;
    }

    bool ReadHeader(const QString &line)
    {
        // The prefix length is skipped without checking the prefix, so every line starting with &
        // is read as a header. For example, "&-HxB 200x300;<unit>" gives BMax 200 and HMax 300.
        const QString rest = line.mid(HeaderPrefix.size());
        const qsizetype x = rest.indexOf(u'x');
        if (x < 0) return Fail(line_, Text(TextId::ProfileHeaderWithoutX));
        const qsizetype semicolon = rest.indexOf(u';', x + 1);
        if (semicolon < 0) return Fail(line_, Text(TextId::ProfileHeaderWithoutUnit));

        const QString bMax = NormalizeDecimalSeparator(rest.left(x), locale_);
        const QString hMax = NormalizeDecimalSeparator(rest.mid(x + 1, semicolon - x - 1), locale_);
        if (!IsValidBoxSize(bMax)) return Fail(line_, Text(TextId::ProfileBMaxInvalid).arg(bMax));
        if (!IsValidBoxSize(hMax)) return Fail(line_, Text(TextId::ProfileHMaxInvalid).arg(hMax));

        const QString unitText = rest.mid(semicolon + 1);
        int unit = 0;
        try {
            unit = TextToInteger(unitText);
        } catch (const NumberFormatError &) {
            return Fail(line_, Text(TextId::ProfileUnitNotWhole).arg(unitText));
        }
        // Negative units pass and are stored as UnitMillimetre. Only units above UnitMillimetre
        // fail.
        if (unit > UnitMillimetre)
            return Fail(line_, Text(TextId::ProfileUnitOutOfRange).arg(unit));

        content_.BMax = bMax;
        content_.HMax = hMax;
        content_.UnitIndex = unit < 0 ? UnitMillimetre : unit;
        return true;
    }

    bool ReadFragmentHeader(const QString &line)
    {
        const QString rest = line.mid(FragmentPrefix.size());
        const qsizetype dash = rest.indexOf(u'-');
        if (dash < 0) return Fail(line_, Text(TextId::NotAFragmentHeader).arg(line));
        const QString number = rest.left(dash);
        // Fragments must be numbered 1, 2, ... in order: after two fragments, the next header must
        // read "Fr-3-".
        const QString expected = QString::number(content_.FragmentCount() + 1);
        if (number != expected)
            return Fail(line_, Text(TextId::FragmentOutOfSequence).arg(number, expected));

        const qsizetype semicolon = rest.indexOf(u';', dash + 1);
        const QString code = NormalizeDecimalSeparator(
            semicolon < 0 ? rest.mid(dash + 1) : rest.mid(dash + 1, semicolon - dash - 1), locale_);
        const QString parameters =
            semicolon < 0 ? QString() : NormalizeDecimalSeparator(rest.mid(semicolon + 1), locale_);
        if (!IsValidCode(code)) return Fail(line_, Text(TextId::NotAFragmentCode).arg(code));

        content_.FragmentTable.push_back({number, code, parameters});
        content_.PointTables.emplace_back();
        // Overwritten by every fragment header, so after reading it describes the last fragment.
        reading_.ThinWalled = IsThinWalledCode(code);
        inFragment_ = true;
        headerLine_ = line_;
        return true;
    }

    bool CloseFragment()
    {
        if (!inFragment_) return true;
        inFragment_ = false;
        // A fragment without point lines is reported at its header line, not at the line that
        // closed it.
        if (content_.PointTables.back().empty())
            return Fail(headerLine_,
                        Text(TextId::FragmentWithoutPoints).arg(content_.FragmentCount()));
        return true;
    }

    bool ReadPoint(const QString &line)
    {
        f_VS &points = content_.PointTables.back();
        const int row = static_cast<int>(points.size());
        std::vector<QString> point = SplitPointLine(line, locale_);
        // The stored number is the row index, whatever number the line carried.
        point[PointNumberField] = QString::number(row);
        // Pushed before the checks, so PointFieldProblem sees the new row at index row after the
        // earlier ones. The first row must be of type S.
        points.push_back(point);

        const QString &type = point[PointTypeField];
        if (row == 0 && type != u"S") return Fail(line_, Text(TextId::FragmentStartNotS));

        const bool thinWalled = IsThinWalledCode(content_.FragmentTable.back()[FragmentCodeField]);
        // Checks the fields from X to t in order and reports only the first problem.
        for (int field = PointXField; field <= PointThicknessField; ++field) {
            if (auto problem =
                    PointFieldProblem(points, row, field, thinWalled, locale_, language_))
                return Fail(line_, *problem);
        }
        return true;
    }

    const NumberLocale &locale_;
    int language_;
    ProfileReading &reading_;
    ProfileContent &content_;
    std::optional<ProfileTextProblem> problem_;
    bool inFragment_ = false;
    int line_ = 0;
    int headerLine_ = 0;
};

} // namespace

QStringList WriteProfileText(const ProfileContent &content, const NumberLocale &locale)
{
    QStringList lines;
    // The box sizes pass through NormalizeDecimalSeparator, as on reading. The unit is written as
    // its index number.
    lines.append(HeaderPrefix + NormalizeDecimalSeparator(content.BMax, locale) + u'x' +
                 NormalizeDecimalSeparator(content.HMax, locale) + u';' +
                 QString::number(content.UnitIndex));
    // Live fragments are renumbered from 1 and deleted ones skipped, so the text read back has
    // consecutive numbers.
    int number = 1;
    for (size_t i = 0; i < content.FragmentTable.size(); ++i) {
        const std::vector<QString> &fragment = content.FragmentTable[i];
        if (IsDeletedEntry(fragment)) continue;
        const QString code = EntryField(fragment, FragmentCodeField);
        lines.append(FragmentPrefix + QString::number(number++) + u'-' + code + u';' +
                     EntryField(fragment, FragmentParameterField));
        // A fragment without a point table gets only its header and Fr-end.
        if (i < content.PointTables.size())
            WriteFragment(content.PointTables[i], IsThinWalledCode(code), lines);
        lines.append(FragmentEnd);
    }
    lines.append(ProfileEnd);
    return lines;
}

QString ProfileTextProblemMessage(const QString &source, const ProfileTextProblem &problem,
                                  int language)
{
    // A line of 0 or less gives "<source>: <problem>" without the line part.
    if (problem.Line <= 0) return source + QStringLiteral(": ") + problem.Problem;
    return LanguageText(language, TextId::FileProblemAtLine)
        .arg(source, QString::number(problem.Line), problem.Problem);
}

std::optional<ProfileTextProblem> ReadProfileText(const QStringList &lines,
                                                  const NumberLocale &locale,
                                                  ProfileReading &reading, int language)
{
    // Reset first, so a text without fragment headers reads as not thin-walled.
    reading.ThinWalled = false;
    return Reader(locale, reading, language).Read(lines);
}
