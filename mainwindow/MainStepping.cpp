// Pausing a visual sort and stepping through it. The worker empties its slot a moment before its run is
// counted out; in that gap these handlers change the window only.
#include "mainwindow/Main.h"

#include "platform/controls/Appearance.h"

#include <QKeyEvent>

void TMainForm::SuspendClick()
{
    if (!Paused)
        return BeginPause();
    EndPause();
    SetTextColor(StatusText, ToQColor(clNavy));
    StatusText->setText("> Visual sort running...");
    if (VisualThread)
        VisualThread->Resume();
}

void TMainForm::keyPressEvent(QKeyEvent* event)
{
    if (Paused && event->key() == Qt::Key_Escape)
        SuspendClick();
    else
        QWidget::keyPressEvent(event);
}

void TMainForm::BeginPause()
{
    Paused = true;
    Suspend->setText("Continue");
    SetTextColor(StatusText, Qt::darkRed);
    StatusText->setText("> Visual sort paused. Click [Continue] to continue sorting  ");
    if (VisualThread)
        VisualThread->Suspend();
    PauseTimer.start();
    Step->setEnabled(false);
}

void TMainForm::EndPause()
{
    if (!Paused)
        return;
    Paused = false;
    Suspend->setText("Pause");
    PauseTimer.stop();
    StatusText->show();
    Step->setEnabled(true);
}

void TMainForm::BlinkEvent()
{
    constexpr int TooLong = 140;
    StatusText->setVisible(StatusText->isHidden());
    QString text = StatusText->text() + ".>..";
    if (text.size() >= TooLong)
        text = "> Visual sort paused. Click [Continue] to continue sorting, or [Stop] to cancel";
    StatusText->setText(text);
}

void TMainForm::StepClick()
{
    StatusText->setText(StepMode() ? "> Step-mode enabled" : IdleText);
    if (VisualThread && !Stopping) {
        // Held before its flag is raised, released after it is lowered: it never adds a hold of its own.
        if (StepMode())
            VisualThread->Suspend();
        VisualThread->ToggleStepMode();
        if (!StepMode())
            VisualThread->Resume();
    }
    EnableStepButtons();
}

void TMainForm::EnableStepButtons()
{
    NextStep->setEnabled(StepMode());
    Suspend->setEnabled(VisualRunning && !StepMode() && !Stopping);
}

void TMainForm::NextStepClick()
{
    if (!VisualThread)
        return StatusText->setText("> Visualsort must be running! Click [Sort] ....");
    VisualThread->ToggleStepDone();
    VisualThread->Resume();
}
