/*
 * Paints the parts of a chart around its slices or bars, from rectangles that are already laid
 * out. The background covers the whole chart, so it has to come before the rest. Pen and render
 * hints are not restored afterwards, so code that paints next must set its own.
 */
#include "platform/chart/ChartPainting.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

namespace {

constexpr QColor GradientStart(159, 159, 159);
constexpr QColor GradientEnd(0, 0, 128);
constexpr QColor Silver(192, 192, 192);
constexpr QColor ShadowColor(0, 0, 0, 110);
constexpr QColor LeaderColor(255, 255, 255);

QRect Inset(const QRect& box, int by)
{
    return box.adjusted(by, by, -by, -by);
}

// Two fills in place of a pen keep the frame on whole pixels at any scale factor.
void PaintFramed(QPainter& painter, const QRect& box, const QColor& color)
{
    painter.fillRect(box, Qt::black);
    painter.fillRect(Inset(box, 1), color);
}

void PaintText(QPainter& painter, const QRect& box, Qt::Alignment alignment, const QString& text)
{
    painter.setPen(Qt::black);
    painter.drawText(box, int(alignment | Qt::AlignVCenter) | Qt::TextDontClip, text);
}

} // namespace

void PaintBackground(QPainter& painter, const QRect& chart)
{
    QLinearGradient gradient(chart.topLeft(), chart.bottomRight());
    gradient.setColorAt(0, GradientStart);
    gradient.setColorAt(1, GradientEnd);

    // One black pixel and five silver ones lie outside the bevel. The panel's line, drawn over the
    // gradient's edge, is the seventh pixel of ChartBorderWidth.
    const QRect bevel = Inset(chart, ChartBorderWidth - 1);
    PaintFramed(painter, chart, Silver);
    painter.fillRect(bevel, gradient);
    qDrawShadePanel(&painter, bevel, QPalette(Silver));
}

void PaintFoot(QPainter& painter, const QRect& box, const QString& text)
{
    // LayOutChart gives even an empty foot a box with padding, which would show as a small silver
    // patch.
    if (text.isEmpty())
        return;
    // Black could not be read on the gradient this far down.
    painter.fillRect(box, Silver);
    PaintText(painter, box, Qt::AlignHCenter, text);
}

void PaintLegend(QPainter& painter, const TLegendLayout& legend)
{
    // The shadow goes first, so that the legend covers all of it but a strip at the right and
    // bottom.
    painter.fillRect(legend.Box.translated(LegendShadow, LegendShadow), ShadowColor);
    PaintFramed(painter, legend.Box, Silver);
    for (const TLegendRow& row : legend.Rows) {
        PaintFramed(painter, row.ColorBox, row.Color);
        PaintText(painter, row.TextBox, Qt::AlignLeft, row.Label);
        PaintText(painter, row.TextBox, Qt::AlignRight, row.Value);
    }
}

void PaintMarks(QPainter& painter, const std::vector<TChartMark>& marks, const QColor& background)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(LeaderColor, 0.8));
    // All leaders come before the first box, or one could run across another mark's text.
    for (const TChartMark& mark : marks)
        painter.drawPolyline(mark.Leader);

    for (const TChartMark& mark : marks) {
        painter.fillRect(mark.Box, background);
        const QRect inside = Inset(mark.Box, 1);
        // One pixel of background stays around the stripe, which is 4 - 1 = 3 pixels wide. The
        // text is centred in what lies to the right of those four pixels.
        painter.fillRect(QRect(inside.topLeft(), QSize(MarkStripeWidth - 1, inside.height())), mark.Color);
        PaintText(painter, mark.Box.adjusted(MarkStripeWidth, 0, 0, 0), Qt::AlignHCenter, mark.Text);
    }
}
