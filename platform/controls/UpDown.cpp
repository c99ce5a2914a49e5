/*
 * Builds two arrow buttons whose clicks move a shared position by one step and signal the move.
 */
#include "platform/controls/UpDown.h"

#include <QHBoxLayout>
#include <QToolButton>

TUpDown::TUpDown(QWidget* parent) : QWidget(parent)
{
    auto* const row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    AddArrow(Qt::LeftArrow, "Previous", -1);
    AddArrow(Qt::RightArrow, "Next", +1);
}

void TUpDown::AddArrow(Qt::ArrowType arrow, const QString& name, int step)
{
    auto* const button = new QToolButton(this);
    button->setObjectName(name);
    button->setAccessibleName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // With size hints ignored, the two buttons share the widget's area evenly.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout()->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, step] {
        // A held arrow repeats the click, so each one is checked: at Position 3 with Max 3, +1
        // changes nothing and sends no signal.
        if (Position + step < Min || Position + step > Max)
            return;
        Position += step;
        emit Clicked(step);
    });
}
