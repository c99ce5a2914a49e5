#pragma once

#include "platform/chart/ChartPoint.h"

#include <QObject>

class QPainter;
class QRect;

// The points of a chart, in the order they were added; a derived class says how they are drawn.
// GUI thread only.
class TChartSeries : public QObject {
    Q_OBJECT

public:
    void Clear();
    void Add(double value, const QString& label, const QColor& color);
    const TChartPoints& Points() const { return Items; }

    bool Active() const { return IsActive; }
    void SetActive(bool active);

    virtual QString Title() const = 0;
    // Needs at least one point.
    virtual void Paint(QPainter& painter, const QRect& plot, bool view3D) const = 0;

signals:
    void Changed();

protected:
    explicit TChartSeries(QObject* parent) : QObject(parent) {}

private:
    TChartPoints Items;
    bool IsActive = true;
};

// One slice per point, the biggest pulled out.
// GUI thread only.
class TPieSeries : public TChartSeries {
    Q_OBJECT

public:
    explicit TPieSeries(QObject* parent) : TChartSeries(parent) {}

    QString Title() const override { return "Pie"; }
    void Paint(QPainter& painter, const QRect& plot, bool view3D) const override;
};

// One horizontal bar per point, the first at the top.
// GUI thread only.
class THorizBarSeries : public TChartSeries {
    Q_OBJECT

public:
    explicit THorizBarSeries(QObject* parent) : TChartSeries(parent) {}

    QString Title() const override { return "HBar"; }
    void Paint(QPainter& painter, const QRect& plot, bool view3D) const override;
};
