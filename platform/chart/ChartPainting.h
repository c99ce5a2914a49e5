/*
 * Draws background, foot, legend and marks into given boxes; the background covers the whole
 * chart, so it goes first.
 */
#pragma once

#include "platform/chart/ChartLayout.h"

class QPainter;

void PaintBackground(QPainter& painter, const QRect& chart);
void PaintFoot(QPainter& painter, const QRect& box, const QString& text);
void PaintLegend(QPainter& painter, const TLegendLayout& legend);
void PaintMarks(QPainter& painter, const std::vector<TChartMark>& marks, const QColor& background);
