/*
 * Gives the image the template's size in RGB32 and fills it black; the template's pixels are not
 * copied.
 */
#include "TBltBitmap.h"

#include <QColor>

void TBltBitmap::MakeLike(const QImage &Template)
{
    QImage::operator=(QImage(Template.size(), QImage::Format_RGB32));
    fill(QColor(Qt::black)); // window-frame colour
}
