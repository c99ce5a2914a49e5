/*
 * Draws one series of values with its legend and foot text. The layout is worked out afresh from
 * the points and the widget's size at each paint, so a change of data or setting only has to ask
 * for a repaint.
 */
#include "platform/chart/Chart.h"

#include "platform/chart/ChartPainting.h"
#include "platform/chart/ChartText.h"

#include <QPainter>

TChart::TChart(QWidget* parent) : QWidget(parent), AllSeries{new TPieSeries(this), new THorizBarSeries(this)}
{
    for (const TChartSeries* series : AllSeries)
        connect(series, &TChartSeries::Changed, this, &TChart::SeriesChanged);
    // Gives the accessible description its first text, before any series has sent a signal.
    SeriesChanged();
}

void TChart::SetView3D(bool view3D)
{
    Is3D = view3D;
    update();
}

void TChart::SetFoot(const QString& foot)
{
    FootText = foot;
    update();
}

void TChart::paintEvent(QPaintEvent*)
{
    const TChartSeries* series = ShownSeries();
    const TChartPoints points = series ? series->Points() : TChartPoints();
    const TChartLayout layout = LayOutChart(points, FootText, size(), fontMetrics());

    QPainter painter(this);
    PaintBackground(painter, rect());
    PaintFoot(painter, layout.Foot, FootText);
    // Without a series to show, only the background and the foot are painted.
    if (series) {
        PaintLegend(painter, layout.Legend);
        series->Paint(painter, layout.Plot, Is3D);
    }
}

const TChartSeries* TChart::ShownSeries() const
{
    // The order of AllSeries decides: if both are active and have points, the pie is shown.
    for (const TChartSeries* series : AllSeries)
        if (series->Active() && !series->Points().empty())
            return series;
    return nullptr;
}

void TChart::SeriesChanged()
{
    const TChartSeries* series = ShownSeries();
    setAccessibleDescription(series ? series->Title() + ": " + PointsText(series->Points()) : "No values");
    update();
}
