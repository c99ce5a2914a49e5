/*
 * Adapts Qt's input widgets by overriding event handlers and adding signals. Radio buttons and
 * labels send the number that TagOf reads from their Tag property; the edit and combo boxes signal
 * without one.
 */
#include "platform/controls/Inputs.h"

#include <QKeyEvent>

int TagOf(const QObject* component)
{
    // A component without the property counts as 0.
    return component->property("Tag").toInt();
}

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            emit Chosen(TagOf(this));
    });
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit Clicked(TagOf(this));
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The base class selects all the text on entry by Tab, so this must follow it.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        deselect();
}

void TEdit::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    emit KeyUp();
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked();
}

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setFocusPolicy(Qt::StrongFocus);
}

void TComboBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit EnterPressed();
    else
        QComboBox::keyPressEvent(event);
}

void TComboBox::wheelEvent(QWheelEvent* event)
{
    // Left to the parent, so that a scroll area around the box can still scroll.
    event->ignore();
}

void TRichEdit::wheelEvent(QWheelEvent* event)
{
    // Without Ctrl the base class scrolls instead of zooming.
    event->setModifiers(event->modifiers() & ~Qt::ControlModifier);
    QTextEdit::wheelEvent(event);
}
