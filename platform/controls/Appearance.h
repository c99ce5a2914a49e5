// How the windows look and where they open. GUI thread only.
#pragma once

#include <QColor>
#include <QPoint>

class QWidget;

// One style, font and light palette on every desktop: the forms' text colours and many sizes are fixed.
void UseFixedLook();

// A disabled control keeps its grey text.
void SetTextColor(QWidget* widget, const QColor& color);
void SetBackground(QWidget* widget, const QColor& color);

// Moves a window to the place, or as near to it as the screen allows.
void PlaceOnScreen(QWidget* window, QPoint place);
void CenterOnScreen(QWidget* window);
// Shows a window in front of the others, even if it was minimised.
void BringToFront(QWidget* window);
