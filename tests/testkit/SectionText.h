// Section records written as text, the way the program's dialogs write them,
// and single-beam models made of them.
#pragma once

#include "Model.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace sections {

// A number as a record field.
QString Num(double value);

struct Material
{
    double Density = 7850.0;
    double Young = 2.1e11;
    double Shear = 8.1e10;
};

// "0;" + L + ";" + W + ";0;0;0;" + n + ";" + density, E, G, 0, 0, with the section index.
QString Straight(int section, double length, double elements, double turn = 0.0,
                 const Material &material = {});
// "1;" + R + ";" + W + ";0;0;" + arc angle + ";" + n + ";" + material.
QString Arc(int section, double radius, double arcDegrees, double elements, double turn = 0.0,
            const Material &material = {});
// "J;" + S, Ip, Iu, Iv, angle, n_CK, b_CK, 0, k_Jk.
QString Values(int section, double area, double polar, double Iu, double Iv,
               double torsionFactor = 1.0, double angle = 0.0);
// Any record: the section index and the fields, each followed by ";".
QString Record(int section, const QStringList &fields);

// A single beam of one member with these sections; English messages.
void MakeSingleBeam(Model &model, const std::vector<QStringList> &sections);

} // namespace sections
