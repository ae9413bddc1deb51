// Off-screen image of the gauge's size on which a figure or the text is drawn
// before it is combined with the gauge image.
#pragma once

#include <QImage>

class TBltBitmap : public QImage
{
public:
    // Takes the template's size and fills the whole image with the window-frame colour.
    void MakeLike(const QImage &Template);
};
