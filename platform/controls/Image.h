#pragma once

#include <QImage>
#include <QWidget>

// Throws std::runtime_error if the data is no JPEG picture.
QImage DecodeJpeg(const QByteArray& data);

// Shows a JPEG picture centred, at half its size in pixels so that it stays sharp at scale factor 2.
// GUI thread only.
class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Picture MEMBER Resource WRITE SetPicture)

public:
    using QWidget::QWidget;

    void SetPicture(const QString& resource);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString Resource;
    QImage Picture;
};
