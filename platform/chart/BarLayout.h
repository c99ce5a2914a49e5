#pragma once

#include "platform/chart/ChartLayout.h"

struct TChartBar {
    QRect Front;
    QColor Color;
};

struct TBarLayout {
    int Depth = 0; // how far a bar's back lies to the right of its front, and above it; 0 when flat
    std::vector<TChartBar> Bars;
    std::vector<TChartMark> Marks;
};

// One row per point, from the top down; the longest bar leaves just enough room for its mark.
// Needs at least one point.
TBarLayout LayOutBars(const TChartPoints& points, const QRect& plot, const QFontMetrics& metrics,
                      bool view3D);
