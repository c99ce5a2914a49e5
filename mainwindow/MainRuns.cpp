// Starting a run, and the way back to idle.
#include "mainwindow/Main.h"

#include "platform/controls/Appearance.h"
#include "sorting/Workers.h"

#include <QScopedValueRollback>

bool TMainForm::CanStart() const
{
    // Preparing covers the stretch in which StartRun may have a box open but has not yet counted
    // its run, so ThreadsRunning alone would still allow a second start.
    return !Quitting && !Preparing && ThreadsRunning == 0;
}

void TMainForm::SortClick()
{
    if (CanStart())
        StartRun(CurrentMode() == VisualMode && StepMode());
}

// Gets the array ready, counts the run, changes the window and then starts the worker. It does not
// ask CanStart itself: SortClick and TimeSortAllClick do, the latter once for a whole series of
// calls.
void TMainForm::StartRun(bool held)
{
    if (Algorithm < 0 || Algorithm >= AlgorithmCount)
        return ShowMessage(CurrentMode() == VisualMode ? "Error in Sort(..) : wrong param. to switch Visual"
                                                       : "Error in Sort(..) : wrong param. to switch Time");
    // A question or an error box on the way lets other handlers run.
    const QScopedValueRollback preparing(Preparing, true);
    if (!UsePrevious)
        CreateArrayClick();
    if (!ArrayReady())
        return;

    // Counted before the worker exists, because StartWorker undoes a failed start through
    // ThreadDone, which takes one off again.
    SetThreadsRunning(ThreadsRunning + 1);
    Status->setText("Running");
    SortingTimer.start();
    // In a series of timed runs only the first, which raises the count from 0 to 1, changes the
    // window. A second DisableButtons would overwrite the remembered focus.
    if (CurrentMode() == VisualMode)
        ShowVisualRun();
    else if (ThreadsRunning == 1)
        ShowTimedRun();
    StartWorker(held);
}

void TMainForm::ShowVisualRun()
{
    // Set first, because DisableButtons and StartWorker both read it.
    VisualRunning = true;
    StringBefore->setText(QString::fromLatin1(SortArray.get()));
    StringBefore->setCursorPosition(0);
    PaintBox->setCursor(Qt::BusyCursor);
    StringAfter->clear();
    DisableButtons();
    StatusText->setText("> Visual sort running ...");
}

void TMainForm::ShowTimedRun()
{
    CPUBox->setCursor(Qt::WaitCursor);
    DisableButtons();
    StatusText->setText("> TimeSorting array(s).    .. (Right-click below to abort)");
}

void TMainForm::StartWorker(bool held)
{
    const auto kind = static_cast<SortKind>(Algorithm);
    try {
        // The slot is where the stop and pause handlers look for the worker: VisualThread for a
        // visual run, otherwise the algorithm's own row.
        TSort*& slot = VisualRunning ? VisualThread : RowOf(kind).Thread;
        slot = TThread::Start(MakeWorker(kind, CurrentMode(), SortArray, held, ThreadPriority));
    } catch (const std::exception& error) {
        // The system had no thread to give, so nobody else will count this run out.
        SortArray.reset();
        ThreadDone();
        // Replaces the text about a finished sort that ShowIdle has just written. If other runs
        // are still going, the status line stays theirs.
        if (ThreadsRunning == 0)
            StatusText->setText(IdleText);
        ShowException(std::string("The sort could not be started: ") + error.what());
    }
}

void TMainForm::ThreadDone()
{
    SetThreadsRunning(ThreadsRunning - 1);
    // Works from the present ArraySize and mode, so neither may change while a run lasts, or the
    // amount given back would differ from the amount taken.
    AddMemory(-MemoryOf(ArraySize, CurrentMode()));
    if (ThreadsRunning == 0)
        ShowIdle();
}

void TMainForm::ShowIdle()
{
    VisualRunning = false;
    Stopping = false;
    // Must come before EndPause, which clears Paused. During a quit the colours set by QuitVexlo
    // are kept.
    if (Paused && !Quitting)
        SetTextColor(StatusText, ToQColor(clNavy));
    EndPause();
    // StopVisualThread sets Delay to 0 to hurry the worker; the slider still holds the user's
    // value.
    Delay = DelayBar->value();
    DropReuse();

    PaintBox->unsetCursor();
    CPUBox->unsetCursor();
    SortingTimer.stop();
    Sorting->SetColor(ToQColor(clLime));
    Status->setText("Idle");
    EnableButtons();
    if (!Quitting)
        StatusText->setText(CurrentMode() == VisualMode ? "> VisualSort finished. "
                                                        : "> TimeSort finished. ");
}

void TMainForm::SetThreadsRunning(int count)
{
    ThreadsRunning = count;
    ThreadCount->setNum(count);
}

void TMainForm::DisableButtons()
{
    if (VisualRunning) {
        EnableStepButtons();
        Stop->setEnabled(true);
    }
    // Left to Qt, the focus would pass from a disabled control to the next, where a key means something else.
    FocusBeforeRun = focusWidget() ? focusWidget() : this;
    EnableIdleControls(false);
    // The form takes the focus only if the control that had it has just been disabled.
    if (!FocusBeforeRun->isEnabled())
        setFocus();
}

void TMainForm::EnableButtons()
{
    // Enabled first, since a disabled control could not take the focus back. The focus returns
    // only from the form, Suspend or Stop; if the user has moved it elsewhere, it stays there.
    // Suspend and Stop are disabled last, once the focus has left them.
    EnableIdleControls(true);
    if (QWidgetList{this, Suspend, Stop}.contains(focusWidget()))
        (FocusBeforeRun->isVisible() ? FocusBeforeRun : this)->setFocus();
    Suspend->setEnabled(false);
    Stop->setEnabled(false);
}

void TMainForm::EnableIdleControls(bool idle)
{
    for (QWidget* control :
         QWidgetList{ArrayTypeBox, SortingMethods, Sort, TimeSort, VisualSort, TimeSortAll, ResetTimes}) {
        control->setEnabled(idle);
        // A disabled button would swallow the right-click that stops a timed run.
        control->setAttribute(Qt::WA_TransparentForMouseEvents, !idle);
    }
    EnableReset();
}

void TMainForm::EnableReset()
{
    ResetToPrevious->setEnabled(ThreadsRunning == 0 && CurrentMode() == VisualMode &&
                                RandomString->isChecked());
}

void TMainForm::ChangeSortingActiveColor()
{
    constexpr std::array Pulse{Rgb(80, 0, 0),      Rgb(160, 0, 0),     Rgb(240, 0, 0),     Rgb(255, 80, 80),
                               Rgb(255, 160, 160), Rgb(255, 255, 255), Rgb(255, 160, 160), Rgb(255, 80, 80),
                               Rgb(240, 0, 0),     Rgb(160, 0, 0),     Rgb(80, 0, 0)};
    Sorting->SetColor(ToQColor(Pulse[PulseStep]));
    // Wraps from the last colour to the first. Both are the same dark red, so the pulse rests
    // there for two steps.
    PulseStep = (PulseStep + 1) % int(Pulse.size());
}
