#pragma once

#include <QSlider>

// A horizontal slider that ignores a bound which would cross the other, and whose thumb can be hidden.
// GUI thread only.
class TTrackBar : public QSlider {
public:
    explicit TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

    void SetMin(int min);
    void SetMax(int max);

    // Without its thumb the bar takes no input.
    void SetThumbVisible(bool visible);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool ThumbVisible = true;
};
