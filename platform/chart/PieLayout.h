#pragma once

#include "platform/chart/ChartLayout.h"

// Angles are in degrees, clockwise from three o'clock, so 0 to 180 is the side nearest the viewer.
struct TPieSlice {
    double Start;
    double Span;
    QColor Color;
    QPointF Apex;

    double Middle() const { return Start + Span / 2; }
    double End() const { return Start + Span; }
    bool IsWhole() const { return Span >= 360; }
};

struct TPieLayout {
    QSizeF Radii;     // of the top face, which is an ellipse in 3D
    double Depth = 0; // how far the bottom face lies below it; 0 when flat
    std::vector<TPieSlice> Slices;
    std::vector<TChartMark> Marks;

    QPointF RimPoint(const TPieSlice& slice, double angle) const;
    QPolygonF Arc(const TPieSlice& slice, double from, double to) const;
};

// The largest pie that fits into the plot together with its marks. Needs at least one point.
TPieLayout LayOutPie(const TChartPoints& points, const QRect& plot, const QFontMetrics& metrics, bool view3D);
