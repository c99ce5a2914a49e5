#include "platform/chart/BarLayout.h"

#include <algorithm>

namespace {

constexpr double BarShareOfRow = 0.8;
constexpr int LeaderLength = 20;
constexpr int ShortestBar = 3; // still shows its colour between its outlines
constexpr int FewestRows = 3;  // a lone bar that filled the plot would not look like a bar

int WidestMark(const std::vector<TChartMark>& marks)
{
    return std::ranges::max(marks, {}, [](const TChartMark& mark) { return mark.Box.width(); }).Box.width();
}

// Held to a part of the row, or a long bar would reach behind the mark above it.
int BarDepth(const QRect& plot, int rows)
{
    return qRound(std::min(ChartDepthShare * plot.width(), 0.3 * plot.height() / rows));
}

void PlaceMark(TChartMark& mark, const QRect& front, int depth)
{
    const int x = front.x() + front.width() + depth / 2;
    mark.Box.moveTo(x + LeaderLength, front.y() + (front.height() - depth - mark.Box.height()) / 2);
    const double y = mark.Box.center().y() + 0.5;
    mark.Leader = {QPointF(x, y), QPointF(x + LeaderLength, y)};
}

} // namespace

TBarLayout LayOutBars(const TChartPoints& points, const QRect& plot, const QFontMetrics& metrics, bool view3D)
{
    const int count = int(points.size());
    const int rows = std::max(count, FewestRows);
    TBarLayout layout{view3D ? BarDepth(plot, rows) : 0, {}, MakeMarks(points, metrics)};

    const int pitch = (plot.height() - layout.Depth) / rows;
    const int thickness = qRound(BarShareOfRow * pitch);
    const int top = plot.y() + (plot.height() + layout.Depth - (count - 1) * pitch - thickness) / 2;
    const int longest = plot.width() - layout.Depth / 2 - LeaderLength - WidestMark(layout.Marks);
    const double largest = std::ranges::max(points, {}, &TChartPoint::Value).Value;

    for (int i = 0; i < count; ++i) {
        const int length = largest > 0 ? qRound(longest * points[i].Value / largest) : 0;
        const QRect front(plot.x(), top + i * pitch, std::max(length, ShortestBar), thickness);
        layout.Bars.push_back({front, points[i].Color});
        PlaceMark(layout.Marks[i], front, layout.Depth);
    }
    return layout;
}
