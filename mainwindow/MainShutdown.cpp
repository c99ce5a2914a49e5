// Stopping workers, and the quit sequence. Neither ever waits for a worker.
#include "mainwindow/Main.h"

#include "codewindow/Code.h"
#include "platform/controls/Appearance.h"
#include "platform/controls/Application.h"
#include "statistics/Stats.h"

#include <QCloseEvent>

namespace {

// The tags of the stop controls; the lower ones are the algorithms' timed workers.
constexpr unsigned VisualWorker = 7;
// One above VisualWorker, so the loop in KillThreads that runs below it reaches the visual worker
// too.
constexpr unsigned AllWorkers = 8;

} // namespace

void TMainForm::KillAllThreadsClick()
{
    if (ThreadsRunning == 0)
        return;
    const unsigned which = TagOf(sender());
    if (which == AllWorkers)
        StatusText->setText("> Killing ALL threads. Awaiting response ... .. .");
    KillThreads(which);
}

// Only asks the workers to stop and returns at once; each run is counted out later by ThreadDone.
// For AllWorkers it calls itself with 0 to 7, and a row with an empty slot is passed over.
void TMainForm::KillThreads(unsigned which)
{
    if (which < Rows.size()) {
        if (TSort* const worker = Rows[which].Thread)
            worker->Terminate();
    } else if (which == VisualWorker) {
        StopVisualThread();
    } else if (which == AllWorkers) {
        for (unsigned each = 0; each < AllWorkers; ++each)
            KillThreads(each);
    } else {
        ShowMessage("Error in exit routine 2.1[KillThreads(..)] :  wrong param. to switch");
    }
}

void TMainForm::StopVisualThread()
{
    if (!VisualThread)
        return;
    // Keeps StepClick from holding the worker again and EnableStepButtons from enabling Suspend,
    // until ShowIdle clears it.
    Stopping = true;
    Suspend->setEnabled(false);
    EndPause();
    // Step mode has to end as well, or the worker could be held again at its next step.
    if (VisualThread->InStepMode())
        VisualThread->ToggleStepMode();
    Delay = 0;
    VisualThread->Terminate();
    // Comes after Terminate, so that a worker let go here finds the request already made. One
    // Resume may not lift every hold, hence the loop.
    while (VisualThread->Suspended())
        VisualThread->Resume();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The window never closes by itself: the request becomes a quit, which ends with Ended.
    event->ignore();
    QuitClick();
}

void TMainForm::QuitClick()
{
    if (Quitting || Preparing)
        return;
    if (ThreadsRunning == 0 ||
        Ask(this, "Confirm", "Still sorting, Quit anyway?", QMessageBox::Ok, QMessageBox::Cancel))
        QuitVexlo();
}

void TMainForm::QuitVexlo()
{
    Quit->setEnabled(false);
    // Set before the workers are told to stop, so that no new run can start and late reports do
    // not overwrite the status line.
    Quitting = true;
    SetTextColor(StatusText, Qt::red);
    SetBackground(StatusText, Qt::black);
    StatusText->setText("> Cleaning up memory. Killing threads, please wait...");
    CodeForm->hide();
    StatsForm->hide();
    SplashForm->hide();
    KillThreads(AllWorkers);
    ExitTimer.start();
}

void TMainForm::ExitEvent()
{
    const bool threadsGone = ThreadsRunning == 0;
    if (!threadsGone && Countdown > 0) {
        // Compares the value before the decrement. With a start of 5, the first tick writes the
        // heading and leaves 4; the next ticks append >3, >2, >1 and >0, and the one after that
        // asks the question.
        const bool firstTick = Countdown-- == CountdownStart;
        StatusText->setText(firstTick ? "Awaiting response: "
                                      : StatusText->text() + '>' + QString::number(Countdown));
        return;
    }
    // Stopped before the question, so no ticks arrive while the box is open. Ok starts a full
    // countdown again; Cancel goes on to the end with workers still counted.
    ExitTimer.stop();
    if (!threadsGone && Ask(this, {},
                            "Could not kill thread(s). No response.\n"
                            "May need more time to terminate. Try again(recommended)?",
                            QMessageBox::Ok, QMessageBox::Cancel)) {
        Countdown = CountdownStart;
        ExitTimer.start();
        return;
    }
    // Comes before Ended, on which main leaves the event loop and destroys the window that the
    // workers report to.
    TThread::StopSynchronizing();
    emit Ended();
}
