/*
 * Restricts a slider's bounds and, while its thumb is hidden, turns away input and paints the bare
 * groove.
 */
#include "platform/controls/TrackBar.h"

#include <QEvent>
#include <QStyleOptionSlider>
#include <QStylePainter>

void TTrackBar::SetMin(int min)
{
    // setMinimum would raise the maximum along with a larger minimum; equal bounds pass.
    if (min <= maximum())
        setMinimum(min);
}

void TTrackBar::SetMax(int max)
{
    if (max >= minimum())
        setMaximum(max);
}

void TTrackBar::SetThumbVisible(bool visible)
{
    ThumbVisible = visible;
    setFocusPolicy(visible ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

bool TTrackBar::event(QEvent* event)
{
    if (!ThumbVisible && event->isInputEvent()) {
        event->ignore();
        return false;
    }
    return QSlider::event(event);
}

void TTrackBar::paintEvent(QPaintEvent* event)
{
    if (ThumbVisible)
        return QSlider::paintEvent(event);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove;
    // At the minimum, a style that fills the groove up to the thumb gives no hint of the value.
    option.sliderPosition = option.minimum;
    QStylePainter(this).drawComplexControl(QStyle::CC_Slider, option);
}
