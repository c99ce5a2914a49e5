#include "platform/chart/SeriesPainting.h"

#include "platform/chart/ChartPainting.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

constexpr QColor PieMarkColor(147, 201, 255);
constexpr QColor BarMarkColor(155, 227, 166);
// Light, to lift navy off the background and to part neighbours of one colour.
constexpr QColor OutlineColor(235, 235, 245);
constexpr int SideDarkness = 160; // percent, as QColor::darker takes it

struct TCut {
    const TPieSlice* Slice;
    double Angle;
};

QColor Tinted(const QColor& color, float white)
{
    const auto mix = [white](float channel) { return channel + (1 - channel) * white; };
    return QColor::fromRgbF(mix(color.redF()), mix(color.greenF()), mix(color.blueF()));
}

void PaintFace(QPainter& painter, const QPolygonF& face, const QBrush& brush)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(OutlineColor, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(brush);
    painter.drawPolygon(face);
}

// The face that an edge sweeps out on its way back or down.
QPolygonF Swept(const QPolygonF& edge, QPointF offset)
{
    QPolygonF back = edge.translated(offset);
    std::ranges::reverse(back);
    return edge + back;
}

// Only the cut faces that are turned to the viewer. Each has its own place in the order: a wide slice's two
// can lie behind and in front of another's.
void PaintCuts(QPainter& painter, const TPieLayout& pie)
{
    std::vector<TCut> cuts;
    for (const TPieSlice& slice : pie.Slices) {
        if (slice.IsWhole())
            continue;
        if (pie.RimPoint(slice, slice.Start).x() < slice.Apex.x())
            cuts.push_back({&slice, slice.Start});
        if (pie.RimPoint(slice, slice.End()).x() > slice.Apex.x())
            cuts.push_back({&slice, slice.End()});
    }
    std::ranges::sort(cuts, {}, [](const TCut& cut) { return qSin(qDegreesToRadians(cut.Angle)); });
    for (const auto& [slice, angle] : cuts) {
        const QPolygonF edge{slice->Apex, pie.RimPoint(*slice, angle)};
        PaintFace(painter, Swept(edge, {0, pie.Depth}), slice->Color.darker(SideDarkness));
    }
}

void PaintRim(QPainter& painter, const TPieLayout& pie, const TPieSlice& slice)
{
    const QPointF radius(pie.Radii.width(), 0);
    QLinearGradient shade(slice.Apex - radius, slice.Apex + radius);
    shade.setStops({{0, slice.Color.darker(SideDarkness)},
                    {0.3, slice.Color.darker(115)},
                    {1, slice.Color.darker(SideDarkness + 60)}});

    // A wide slice can leave the near side and come round to it again.
    for (int turn = qFloor(slice.Start / 360); 360 * turn < slice.End(); ++turn) {
        const double from = std::max(slice.Start, 360.0 * turn);
        const double to = std::min(slice.End(), 360.0 * turn + 180);
        if (from < to)
            PaintFace(painter, Swept(pie.Arc(slice, from, to), {0, pie.Depth}), shade);
    }
}

// A cut face never hides a rim, so all cuts come first; each kind is painted from the back to the front.
void PaintPieSides(QPainter& painter, const TPieLayout& pie)
{
    PaintCuts(painter, pie);
    std::vector<TPieSlice> slices = pie.Slices;
    std::ranges::sort(slices, {},
                      [&](const TPieSlice& slice) { return pie.RimPoint(slice, slice.Middle()).y(); });
    for (const TPieSlice& slice : slices)
        PaintRim(painter, pie, slice);
}

void PaintBar(QPainter& painter, const TChartBar& bar, double depth)
{
    // The outline runs through the middle of the outermost pixels.
    const QRectF front = QRectF(bar.Front).adjusted(0.5, 0.5, -0.5, -0.5);
    if (depth > 0) {
        const QPointF back(depth, -depth);
        PaintFace(painter, Swept({front.topLeft(), front.topRight()}, back), Tinted(bar.Color, 0.25F));
        PaintFace(painter, Swept({front.topRight(), front.bottomRight()}, back),
                  bar.Color.darker(SideDarkness));
    }
    QLinearGradient gradient(front.topLeft(), front.bottomLeft());
    gradient.setStops({{0, Tinted(bar.Color, 0.5F)}, {0.5, bar.Color}, {1, bar.Color.darker(125)}});
    PaintFace(painter, front, gradient);
}

} // namespace

void PaintPie(QPainter& painter, const TPieLayout& pie)
{
    if (pie.Depth > 0)
        PaintPieSides(painter, pie);
    for (const TPieSlice& slice : pie.Slices) {
        QPolygonF top = pie.Arc(slice, slice.Start, slice.End());
        if (!slice.IsWhole())
            top << slice.Apex;
        PaintFace(painter, top, slice.Color);
    }
    PaintMarks(painter, pie.Marks, PieMarkColor);
}

void PaintBars(QPainter& painter, const TBarLayout& layout)
{
    // From the bottom up, as each bar hides part of the top of the one below.
    std::for_each(layout.Bars.rbegin(), layout.Bars.rend(),
                  [&](const TChartBar& bar) { PaintBar(painter, bar, layout.Depth); });
    PaintMarks(painter, layout.Marks, BarMarkColor);
}
