#pragma once

#include "platform/chart/ChartPoint.h"

// Each point's part of the total, from 0 to 1.
std::vector<double> Shares(const TChartPoints& points);

// The texts use '.' in every locale.
QString ValueText(double value);                // "0.016", "75.110", "1235"
QString PercentText(double share);              // "59.2%", "0.04%", "<0.01%"
QString PointsText(const TChartPoints& points); // "Bubble 3.000 (75.0%), Heap 1.000 (25.0%)"
