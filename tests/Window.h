#pragma once

#include "mainwindow/Main.h"
#include "tests/Support.h"

#include <gmock/gmock.h>

#include <QMessageBox>
#include <QTest>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QColor& color, std::ostream* out);

// Works the real main window with simulated clicks and keys, and answers the boxes that it shows.
class TWindowTest : public testing::Test, public QObject {
protected:
    TWindowTest();
    ~TWindowTest() override;

    // Goes through the window, so a control that is covered, disabled or behind a modal box does not get it.
    static void Click(QWidget* control);
    static void Type(QLineEdit* box, const QString& text);
    // One notch down.
    static void TurnWheel(QWidget* control, Qt::KeyboardModifiers keys = {});
    static void RunUntil(const std::function<bool()>& condition);
    // Does something as soon as the next modal window is up.
    void WhenModal(const std::function<void(QWidget*)>& action);
    // Lets one of the window's timers run out.
    void Tick(const char* timer, int times = 1);

    void SortText(const QString& text);
    // It takes hours, so it runs until it is stopped.
    void StartEndlessSort();
    void ChooseTimeMode(int length);
    void OpenConfiguration();
    void Configure(const QString& maxArray, const QString& minArray);
    // Waits for the end of the run, and checks all that must then be back at rest.
    void ExpectIdle();
    void RunUntilHalted();
    // Stops just after the visual worker has emptied its slot, before its run is counted out.
    void RunToLastMoment();

    QString Status() const { return Form.StatusText->text(); }
    // Which of the controls of a visual run can be used, as in "Step Suspend Stop".
    QString Usable() const;
    static QColor TextColor(const QWidget* widget);
    // The texts of the message boxes shown since the last call. A box that no test takes is a failure.
    QStringList TakeBoxes() { return std::exchange(Boxes, {}); }

    TMainForm Form;
    // Whether questions get Yes or OK, rather than No or Cancel.
    bool Agree = true;
    bool Ended = false;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QStringList Boxes;
    std::function<void(QWidget*)> ModalAction;
};
