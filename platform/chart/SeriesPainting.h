#pragma once

#include "platform/chart/BarLayout.h"
#include "platform/chart/PieLayout.h"

class QPainter;

// Both paint the marks too.
void PaintPie(QPainter& painter, const TPieLayout& pie);
void PaintBars(QPainter& painter, const TBarLayout& layout);
