// A picture on a form: shows an image that its owner draws on, black where
// the image does not reach.
#pragma once

#include <QWidget>

class QImage;

class ImageView : public QWidget
{
    Q_OBJECT

public:
    // The image must outlive the view.
    explicit ImageView(const QImage &image, QWidget *parent = nullptr);

signals:
    void clicked(QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    const QImage &image_;
};
