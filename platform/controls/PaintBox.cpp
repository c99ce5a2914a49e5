#include "platform/controls/PaintBox.h"

#include <QPainter>

void TCanvas::Line(int x, int fromY, int toY, const QColor& color)
{
    const int width = std::max(Width, 1);
    const int top = fromY <= toY ? fromY : toY + 1;
    const int bottom = top + std::abs(toY - fromY);
    // The width is rounded by itself, so that it does not depend on where the line stands.
    const QSize size(std::max(Pixels(width), 1), Pixels(bottom) - Pixels(top));
    const QRect line = QRect(QPoint(Pixels(x - width / 2), Pixels(top)), size) & Image.rect();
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
    // A new scale waits for an empty picture: what is drawn at one scale cannot be erased at another.
    Drawing.Scale = devicePixelRatio();
    GrowPicture();
    Canvas().Image.fill(Qt::transparent);
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.scale(1 / Drawing.Scale, 1 / Drawing.Scale);
    painter.drawImage(0, 0, Drawing.Image);
}

void TPaintBox::resizeEvent(QResizeEvent*)
{
    GrowPicture();
    emit Resized();
}

void TPaintBox::GrowPicture()
{
    // The picture only grows, so narrowing the window for a moment loses no bar.
    const QSize needed = (size() * Drawing.Scale).expandedTo(Drawing.Image.size());
    if (needed == Drawing.Image.size())
        return;
    QImage grown(needed, QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    QPainter(&grown).drawImage(0, 0, Drawing.Image);
    Drawing.Image = grown;
}
