/*
 * Builds section records as text in which every field, the last one included, ends with ";".
 * Record puts the section index in front, and Straight, Arc and Values supply the field order for
 * each kind of record. Num writes numbers at 17 significant digits. MakeSingleBeam puts a list of
 * such records on one newly appended member of a reset store and makes that member current.
 */
#include "SectionText.h"

namespace sections {

QString Num(double value)
{
    // Seventeen significant digits let any double come back exactly when parsed. The 'g' format
    // drops trailing zeros, so 2.1e11 becomes "210000000000" and 0.2 becomes
    // "0.20000000000000001".
    return QString::number(value, 'g', 17);
}

QString Record(int section, const QStringList &fields)
{
    // Record(2, {"a", "b"}) gives "2;a;b;": the index and every field each end with a semicolon.
    QString record = QString::number(section) + u';';
    for (const QString &field : fields)
        record += field + u';';
    return record;
}

QString Straight(int section, double length, double elements, double turn, const Material &material)
{
    return Record(section,
                  {"0", Num(length), Num(turn), "0", "0", "0", Num(elements), Num(material.Density),
                   Num(material.Young), Num(material.Shear), "0", "0"});
}

QString Arc(int section, double radius, double arcDegrees, double elements, double turn,
            const Material &material)
{
    return Record(section,
                  {"1", Num(radius), Num(turn), "0", "0", Num(arcDegrees), Num(elements),
                   Num(material.Density), Num(material.Young), Num(material.Shear), "0", "0"});
}

QString Values(int section, double area, double polar, double Iu, double Iv, double torsionFactor,
               double angle)
{
    return Record(section, {"J", Num(area), Num(polar), Num(Iu), Num(Iv), Num(angle), "0", "0", "0",
                            Num(torsionFactor)});
}

void MakeSingleBeam(Model &model, const std::vector<QStringList> &sections)
{
    model.Store.ResetModel(true);
    const int member = model.Store.AppendMember();
    model.Store.SectionRecords(member) = sections;
    model.Store.CurrentMember = member;
    model.State.LanguageIndex = 2;
}

} // namespace sections
