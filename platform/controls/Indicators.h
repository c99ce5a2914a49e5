// Controls that only show something. GUI thread only.
#pragma once

#include <QProgressBar>

// A filled square or circle with a black outline.
class TShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor Color MEMBER Color)
    Q_PROPERTY(bool Circle MEMBER Circle)

public:
    using QWidget::QWidget;

    void SetColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor Color;
    bool Circle = false;
};

// A flat gauge from 0 to 100 that holds at its ends.
class TCGauge : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

    int Progress() const { return value(); }
    void SetProgress(int progress) { setValue(std::clamp(progress, minimum(), maximum())); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
