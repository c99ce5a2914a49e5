// Standard controls with the signals that they lack. GUI thread only.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

// The number that a form gives a component, so that one handler can serve a family of them.
int TagOf(const QObject* component);

class TRadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit TRadioButton(QWidget* parent);

signals:
    // The button has just become the checked one, by the user or by code.
    void Chosen(int tag);
};

// A label, or a blank panel, that can be clicked. A double click counts as two clicks.
class TLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void Clicked(int tag);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// An edit box that does not select its text on entry.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void DoubleClicked();
    void KeyUp();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// An editable combo box that leaves typed text alone: it neither completes it, nor adds it to the list,
// nor replaces it at a turn of the wheel.
class TComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TComboBox(QWidget* parent);

signals:
    void EnterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// A text box that Ctrl and the wheel do not zoom.
class TRichEdit : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    void wheelEvent(QWheelEvent* event) override;
};
