#pragma once

#include "platform/chart/ChartPoint.h"

#include <QFontMetrics>
#include <QPolygonF>
#include <QRect>

constexpr int ChartBorderWidth = 7;
constexpr int LegendShadow = 5;
constexpr int MarkStripeWidth = 4;
constexpr double ChartDepthShare = 0.10;

// A point's percentage in a box. A stripe in the point's colour names a slice or bar too thin to see.
struct TChartMark {
    QString Text;
    QColor Color;
    QRect Box;
    QPolygonF Leader; // from the slice or bar to the box
};

struct TLegendRow {
    QString Label;
    QString Value;
    QColor Color;
    QRect ColorBox;
    QRect TextBox; // the label at its left, the value at its right
};

struct TLegendLayout {
    QRect Box; // without the shadow
    std::vector<TLegendRow> Rows;
};

struct TChartLayout {
    QRect Foot;
    TLegendLayout Legend;
    QRect Plot; // what is left for the series and its marks
};

TChartLayout LayOutChart(const TChartPoints& points, const QString& foot, QSize size,
                         const QFontMetrics& metrics);

// One mark per point, all of one height, still to be moved into place.
std::vector<TChartMark> MakeMarks(const TChartPoints& points, const QFontMetrics& metrics);
