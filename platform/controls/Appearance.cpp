/*
 * Gives the application a fixed look, and sets the colours and positions of single widgets.
 * UseFixedLook installs style, palette and font for the whole application; TApplication calls it
 * at the end of its constructor. The colour functions change a copy of the widget's palette and
 * set it back, so its other roles survive.
 */
#include "platform/controls/Appearance.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>

namespace {

// Puts a group box's caption on its frame instead of above it, which leaves small boxes room for controls.
class TCompactStyle : public QProxyStyle {
public:
    TCompactStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_GroupBox_TextLabelVerticalAlignment)
            return Qt::AlignVCenter;
        // A style hint is an int, so the colour travels as packed RGBA. Without an option there is
        // no palette to read, and the base style answers.
        if (hint == SH_GroupBox_TextLabelColor && option)
            return static_cast<int>(option->palette.color(QPalette::WindowText).rgba());
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl piece,
                         const QWidget* widget) const override
    {
        // Skips Fusion's own group box geometry. QCommonStyle asks this style for the alignment
        // hint and centres the caption on the frame line. Drawing must take the same route, or
        // caption and frame would not match these rectangles.
        if (control == CC_GroupBox) // NOLINTNEXTLINE(bugprone-parent-virtual-call)
            return QCommonStyle::subControlRect(control, option, piece, widget);
        return QProxyStyle::subControlRect(control, option, piece, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control == CC_GroupBox) // NOLINTNEXTLINE(bugprone-parent-virtual-call)
            return QCommonStyle::drawComplexControl(control, option, painter, widget);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Pen and antialiasing must not leak into what the caller draws next.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(option->palette.color(QPalette::Mid));
        // Half a pixel inwards, the line runs through pixel centres; on whole coordinates
        // antialiasing would smear it over two pixels.
        painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        painter->restore();
    }
};

QPalette LightPalette()
{
    const QColor face(240, 240, 240);
    // In order: window text, button, light, dark, mid, text, bright text, base, window. Mid is
    // also the colour of the group box frames.
    QPalette palette(Qt::black, face, Qt::white, QColor(160, 160, 160), QColor(184, 184, 184), Qt::black,
                     Qt::white, Qt::white, face);
    palette.setColor(QPalette::Highlight, QColor(48, 104, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(140, 140, 140));
    return palette;
}

} // namespace

void UseFixedLook()
{
    QApplication::setStyle(new TCompactStyle);
    QApplication::setPalette(LightPalette());
    QFont font("Liberation Sans");
    // A size in pixels, unlike one in points, does not follow the screen's DPI.
    font.setPixelSize(11);
    QApplication::setFont(font);
}

void SetTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, widget->foregroundRole(), color);
    widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), color);
    widget->setPalette(palette);
    // Without this a plain child widget would let its parent show through instead of the new
    // colour.
    widget->setAutoFillBackground(true);
}

void PlaceOnScreen(QWidget* window, QPoint place)
{
    // The real frame is not known until the window is shown.
    constexpr QSize FrameAllowance(8, 40);
    const QRect screen = window->screen()->availableGeometry();
    const QSize spare = screen.size() - window->size() - FrameAllowance;
    // On a 1920 by 1040 screen at the origin, a 400 by 300 window has 1512 by 700 to spare, so
    // (1800, 50) becomes (1512, 50). The maximum is taken last: a window too big for the screen
    // has negative spare and goes to the top left corner.
    window->move(std::max(screen.x(), std::min(place.x(), screen.x() + spare.width())),
                 std::max(screen.y(), std::min(place.y(), screen.y() + spare.height())));
}

void CenterOnScreen(QWidget* window)
{
    PlaceOnScreen(window, window->screen()->availableGeometry().center() - window->rect().center());
}

void BringToFront(QWidget* window)
{
    // Clears only the minimised bit, so a maximised window comes back maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
