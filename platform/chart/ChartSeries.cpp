/*
 * Keeps a series' points and emits Changed only after an edit is complete, so that a slot reads
 * the new state. Painting lays the points out afresh each time, measured in the painter's own
 * font.
 */
#include "platform/chart/ChartSeries.h"

#include "platform/chart/SeriesPainting.h"

#include <QPainter>

void TChartSeries::Clear()
{
    Items.clear();
    emit Changed();
}

void TChartSeries::Add(double value, const QString& label, const QColor& color)
{
    Items.push_back({value, label, color});
    emit Changed();
}

void TChartSeries::SetActive(bool active)
{
    IsActive = active;
    emit Changed();
}

void TPieSeries::Paint(QPainter& painter, const QRect& plot, bool view3D) const
{
    PaintPie(painter, LayOutPie(Points(), plot, painter.fontMetrics(), view3D));
}

void THorizBarSeries::Paint(QPainter& painter, const QRect& plot, bool view3D) const
{
    PaintBars(painter, LayOutBars(Points(), plot, painter.fontMetrics(), view3D));
}
