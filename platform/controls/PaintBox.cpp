#include "platform/controls/PaintBox.h"

#include <QPainter>

void TCanvas::Line(int x, int fromY, int toY, const QColor& color)
{
    const int width = std::max(Width, 1);
    const int top = fromY <= toY ? fromY : toY + 1;
    const QRect line = QRect(x - width / 2, top, width, std::abs(toY - fromY)) & Image.rect();
    for (int y = line.top(); y <= line.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(Image.scanLine(y)) + line.left(), line.width(), color.rgb());
}

void TCanvas::SetPenWidth(int width)
{
    if (width >= 0)
        Width = width;
}

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    NextFrame.setSingleShot(true);
    NextFrame.setInterval(std::chrono::milliseconds(16));
    NextFrame.callOnTimeout(this, [this] { update(); });
}

TCanvas& TPaintBox::Canvas()
{
    if (!NextFrame.isActive())
        NextFrame.start();
    return Drawing;
}

void TPaintBox::Repaint()
{
    Canvas().Image.fill(Qt::transparent);
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, Drawing.Image);
}

void TPaintBox::resizeEvent(QResizeEvent*)
{
    // The picture only grows, so narrowing the window for a moment loses no bar.
    QImage grown(size().expandedTo(Drawing.Image.size()), QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    QPainter(&grown).drawImage(0, 0, Drawing.Image);
    Drawing.Image = grown;
    emit Resized();
}
