#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

// A picture that keeps the lines drawn on it; the rest of it is transparent. GUI thread only.
class TCanvas {
public:
    // A vertical line, without antialiasing. The row toY is not painted.
    void Line(int x, int fromY, int toY, const QColor& color);

    int PenWidth() const { return Width; }
    // A negative width is not applied; 0 draws like 1.
    void SetPenWidth(int width);

private:
    friend class TPaintBox;

    int Pixels(int length) const { return qRound(length * Scale); }

    QImage Image; // in the screen's own pixels
    double Scale = 1;
    int Width = 1;
};

// Shows a canvas over whatever lies behind it, at most once a frame however much is drawn.
// GUI thread only.
class TPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget* parent);

    // What is drawn on it now reaches the screen with the next frame.
    TCanvas& Canvas();
    // Leaves the box empty.
    void Repaint();

signals:
    void Resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void GrowPicture();

    TCanvas Drawing;
    QTimer NextFrame;
};
