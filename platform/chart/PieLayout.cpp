#include "platform/chart/PieLayout.h"

#include "platform/chart/ChartText.h"

#include <QtMath>

#include <algorithm>
#include <span>

namespace {

constexpr double ExplodeShare = 0.15;
constexpr double Tilt = 0.707; // seen from 45 degrees above
constexpr double SmallestRadius = 10;
constexpr double ShrinkFactor = 0.98;
constexpr double LeaderLength = 10;
constexpr double LeaderInset = 30; // degrees kept between a leader and its slice's edges
constexpr double RimClearance = 4;
constexpr double FanShare = 0.2; // room for a leader to slant, per pixel that its mark was pushed aside
constexpr double LeanShare = 0.4;

enum Side { Left = -1, Right = 1 };

// Marks that stand directly below one another.
struct TStack {
    std::span<TChartMark*> Marks;
    int Top;
};

QPointF Direction(double angle)
{
    return {qCos(qDegreesToRadians(angle)), qSin(qDegreesToRadians(angle))};
}

// The pie is turned until its thin slices face right. There their marks have the plot's whole height, and
// read downwards in the legend's order.
std::vector<TPieSlice> CutSlices(const TChartPoints& points)
{
    const std::vector<double> shares = Shares(points);
    std::vector<TPieSlice> slices;
    QPointF crowd;
    for (size_t i = 0; i < points.size(); ++i) {
        slices.push_back({i == 0 ? 0 : slices.back().End(), 360 * shares[i], points[i].Color, {}});
        crowd += (1 - shares[i]) * Direction(slices.back().Middle());
    }
    for (TPieSlice& slice : slices)
        slice.Start -= qRadiansToDegrees(qAtan2(crowd.y(), crowd.x()));
    return slices;
}

void ExplodeBiggest(TPieLayout& pie)
{
    TPieSlice& biggest = *std::ranges::max_element(pie.Slices, {}, &TPieSlice::Span);
    if (!biggest.IsWhole())
        biggest.Apex = ExplodeShare * (pie.RimPoint(biggest, biggest.Middle()) - biggest.Apex);
}

// Width is scarcer than height, so a wide slice is marked towards the top or the bottom of the pie.
QPolygonF StartLeader(const TPieLayout& pie, const TPieSlice& slice)
{
    const double pole = 180 * std::floor(slice.Middle() / 180) + 90;
    const double play = std::max(slice.Span / 2 - LeaderInset, 0.0);
    const double angle = std::clamp(pole, slice.Middle() - play, slice.Middle() + play);
    const QPointF outwards = Direction(angle);
    const QPointF rim = pie.RimPoint(slice, angle) + QPointF(0, pie.Depth * std::max(outwards.y(), 0.0));
    return {rim, rim + LeaderLength * outwards};
}

QPointF Knee(const TChartMark* mark)
{
    return mark->Leader[1];
}

QPolygonF Silhouette(const TPieLayout& pie)
{
    QPolygonF rim;
    for (const TPieSlice& slice : pie.Slices)
        rim << pie.Arc(slice, slice.Start, slice.End());
    return rim + rim.translated(0, pie.Depth);
}

int Height(std::span<TChartMark*> marks)
{
    return int(marks.size()) * (marks.front()->Box.height() + 1);
}

// Beside the pie a stack is centred on its leaders. Towards the top or the bottom it grows away from the
// pie, or the leaders would have to cross it.
TStack MakeStack(std::span<TChartMark*> marks)
{
    const int overhang = Height(marks) - Height(marks.first(1));
    double sum = 0;
    for (const TChartMark* mark : marks) {
        const double steepness = (Knee(mark) - mark->Leader.first()).y() / LeaderLength;
        sum += Knee(mark).y() + LeanShare * steepness * overhang;
    }
    return {marks, qRound(sum / marks.size() - Height(marks) / 2.0)};
}

// Each mark starts level with its leader; stacks that would overlap merge, until none do.
std::vector<TStack> Stack(std::span<TChartMark*> marks)
{
    std::ranges::stable_sort(marks, {}, [](const TChartMark* mark) { return Knee(mark).y(); });
    std::vector<TStack> stacks;
    for (size_t i = 0; i < marks.size(); ++i) {
        TStack stack = MakeStack(marks.subspan(i, 1));
        while (!stacks.empty() && stacks.back().Top + Height(stacks.back().Marks) > stack.Top) {
            stack = MakeStack(marks.first(i + 1).last(stacks.back().Marks.size() + stack.Marks.size()));
            stacks.pop_back();
        }
        stacks.push_back(stack);
    }
    return stacks;
}

// How far from the pie's axis a stack must stand to clear the pie and its own leaders.
int Distance(const TStack& stack, Side side, const QPolygonF& silhouette)
{
    double distance = 1;
    for (const QPointF& point : silhouette)
        if (point.y() > stack.Top - RimClearance &&
            point.y() < stack.Top + Height(stack.Marks) + RimClearance)
            distance = std::max(distance, int(side) * point.x() + RimClearance);
    for (const TChartMark* mark : stack.Marks) {
        const double pushed = std::abs(QRectF(mark->Box).center().y() - Knee(mark).y());
        distance = std::max(distance, int(side) * Knee(mark).x() + FanShare * pushed);
    }
    return qCeil(distance);
}

void PlaceStack(const TStack& stack, Side side, const QPolygonF& silhouette)
{
    int top = stack.Top;
    for (TChartMark* mark : stack.Marks) {
        mark->Box.moveTop(top);
        top += mark->Box.height() + 1;
    }
    const int x = side * Distance(stack, side, silhouette);
    for (TChartMark* mark : stack.Marks) {
        mark->Box.moveLeft(side == Right ? x : x - mark->Box.width());
        mark->Leader << QPointF(x, QRectF(mark->Box).center().y());
    }
}

void PlaceMarks(TPieLayout& pie)
{
    std::vector<TChartMark*> left;
    std::vector<TChartMark*> right;
    for (size_t i = 0; i < pie.Slices.size(); ++i) {
        TChartMark* mark = &pie.Marks[i];
        mark->Leader = StartLeader(pie, pie.Slices[i]);
        (Knee(mark).x() < 0 ? left : right).push_back(mark);
    }
    const QPolygonF silhouette = Silhouette(pie);
    for (const TStack& stack : Stack(left))
        PlaceStack(stack, Left, silhouette);
    for (const TStack& stack : Stack(right))
        PlaceStack(stack, Right, silhouette);
}

TPieLayout AroundOrigin(TPieLayout pie, double radius, bool view3D)
{
    pie.Radii = {radius, view3D ? Tilt * radius : radius};
    pie.Depth = view3D ? ChartDepthShare * 2 * radius : 0;
    ExplodeBiggest(pie);
    PlaceMarks(pie);
    return pie;
}

QRect Bounds(const TPieLayout& pie)
{
    QRect bounds = Silhouette(pie).boundingRect().toAlignedRect();
    for (const TChartMark& mark : pie.Marks)
        bounds |= mark.Box | mark.Leader.boundingRect().toAlignedRect();
    return bounds;
}

// Returns whether the pie fits.
bool CenterIn(TPieLayout& pie, const QRect& plot)
{
    const QRect bounds = Bounds(pie);
    const QSize spare = plot.size() - bounds.size();
    const QPoint shift = plot.topLeft() - bounds.topLeft() + QPoint(spare.width() / 2, spare.height() / 2);
    for (TPieSlice& slice : pie.Slices)
        slice.Apex += shift;
    for (TChartMark& mark : pie.Marks) {
        mark.Box.translate(shift);
        mark.Leader.translate(shift);
    }
    return spare.isValid();
}

} // namespace

QPointF TPieLayout::RimPoint(const TPieSlice& slice, double angle) const
{
    const QPointF direction = Direction(angle);
    return slice.Apex + QPointF(Radii.width() * direction.x(), Radii.height() * direction.y());
}

QPolygonF TPieLayout::Arc(const TPieSlice& slice, double from, double to) const
{
    const int steps = std::max(qCeil(to - from), 1);
    QPolygonF arc;
    for (int step = 0; step <= steps; ++step)
        arc << RimPoint(slice, from + (to - from) * step / steps);
    return arc;
}

TPieLayout LayOutPie(const TChartPoints& points, const QRect& plot, const QFontMetrics& metrics, bool view3D)
{
    const TPieLayout unsized{{}, 0, CutSlices(points), MakeMarks(points, metrics)};
    double radius = std::max(plot.width() / 2.0, SmallestRadius);
    TPieLayout pie = AroundOrigin(unsized, radius, view3D);
    while (!CenterIn(pie, plot) && radius > SmallestRadius) {
        radius *= ShrinkFactor;
        pie = AroundOrigin(unsized, radius, view3D);
    }
    return pie;
}
