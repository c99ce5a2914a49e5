#include "platform/chart/ChartText.h"

#include <QStringList>

std::vector<double> Shares(const TChartPoints& points)
{
    double total = 0;
    for (const TChartPoint& point : points)
        total += point.Value;

    std::vector<double> shares;
    shares.reserve(points.size());
    for (const TChartPoint& point : points)
        shares.push_back(total > 0 ? point.Value / total : 0);
    return shares;
}

QString ValueText(double value)
{
    // Four significant digits leave no decimals from 1000 on, and their zeros would crowd the plot out.
    return QString::number(value, 'f', value < 1000 ? 3 : 0);
}

QString PercentText(double share)
{
    // Rounding must not turn a little into nothing, nor nearly all into all.
    const double percent = 100 * share;
    if (percent >= 100)
        return "100%";
    if (percent > 99.9)
        return ">99.9%";
    if (percent < 0.01)
        return "<0.01%";
    return QString::number(percent, 'f', percent < 1 ? 2 : 1) + '%';
}

QString PointsText(const TChartPoints& points)
{
    const std::vector<double> shares = Shares(points);
    QStringList texts;
    for (size_t i = 0; i < points.size(); ++i)
        texts
            << QString("%1 %2 (%3)").arg(points[i].Label, ValueText(points[i].Value), PercentText(shares[i]));
    return texts.join(", ");
}
