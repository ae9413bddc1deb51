/*
 * Paints the borrowed image at the top-left over black and reports the position of each mouse
 * press.
 */
#include "ImageView.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

ImageView::ImageView(const QImage &image, QWidget *parent) : QWidget(parent), image_(image)
{
    // paintEvent covers every pixel, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(0, 0, image_);
}

void ImageView::mousePressEvent(QMouseEvent *event)
{
    emit clicked(event->position().toPoint());
    QWidget::mousePressEvent(event);
}
