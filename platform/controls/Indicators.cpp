/*
 * Paints a filled outline shape and a sunken progress gauge, each from its current property
 * values.
 */
#include "platform/controls/Indicators.h"

#include <QPainter>
#include <qdrawutil.h>

void TShape::SetColor(const QColor& color)
{
    Color = color;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(Color);
    // Half a pixel in, the one-pixel pen stays inside the widget: a width of 10 gives 0.5 to 9.5.
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (Circle)
        painter.drawEllipse(outline);
    else
        painter.drawRect(outline);
}

void TCGauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), true);
    // A width of 100 leaves 98 inside the edge; value 1 of 100 then fills (98 + 99) / 100 = 1
    // pixel.
    QRect filled = rect().adjusted(1, 1, -1, -1);
    // Rounded up, so that a run which has only just begun shows.
    filled.setWidth((filled.width() * value() + maximum() - 1) / maximum());
    painter.fillRect(filled, Qt::darkBlue);
}
