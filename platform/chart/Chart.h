#pragma once

#include "platform/chart/ChartSeries.h"

#include <QWidget>

#include <array>

// Shows the first active series that has points, flat or in 3D, with a legend and a foot text, and
// redraws itself after each change. GUI thread only.
class TChart : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Foot READ Foot WRITE SetFoot)

public:
    explicit TChart(QWidget* parent = nullptr);

    // 0 is the pie, 1 the bars.
    TChartSeries* Series(int index) const { return AllSeries.at(index); }

    bool View3D() const { return Is3D; }
    void SetView3D(bool view3D);

    QString Foot() const { return FootText; }
    void SetFoot(const QString& foot);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TChartSeries* ShownSeries() const;
    void SeriesChanged();

    std::array<TChartSeries*, 2> AllSeries;
    QString FootText;
    bool Is3D = false;
};
