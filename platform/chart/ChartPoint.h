/*
 * Holds one value to chart, with its legend text and colour.
 */
#pragma once

#include <QColor>
#include <QString>

#include <vector>

struct TChartPoint {
    double Value; // greater than zero
    QString Label;
    QColor Color;
};

using TChartPoints = std::vector<TChartPoint>;
