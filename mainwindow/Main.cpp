// Start-up, the end, and the other windows.
#include "mainwindow/Main.h"

#include "codewindow/Code.h"
#include "platform/controls/Appearance.h"
#include "statistics/Stats.h"

#include <ctime>

TMainForm::TMainForm() : SplashForm(std::make_unique<TSplashForm>()), Random(std::time(nullptr))
{
    setupUi(this);
    // Comes early because other members look algorithms up in Rows.
    MakeRows();
    FillPopupMenus();
    MakeOtherWindows();
    SetUpTimer(SortingTimer, "SortingTimer", 100, &TMainForm::ChangeSortingActiveColor);
    SetUpTimer(PauseTimer, "PauseTimer", 500, &TMainForm::BlinkEvent);
    SetUpTimer(ExitTimer, "ExitTimer", 500, &TMainForm::ExitEvent);
    CenterOnScreen(this);

    // The first length is drawn from the paint box's width, so that is needed before the window is shown.
    for (QLayout* layout : std::array<QLayout*, 3>{FormLayout, VisualLayout, GraphLayout})
        layout->activate();
    VisualSortClick();
    DelayBar->setValue(100);
    // In visual mode the upper limit is MAXVisual, which starts at 0, and GenRandomLEN draws
    // nothing until that limit exceeds the smallest length.
    GenRandomLEN();
    ResetTimesClick();
    RandomStringClick();
    ChangeAlgorithmClick(TagOf(BubbleSort));
    ShowColors();
    SetTextColor(StatusText, ToQColor(clNavy));
    StatusText->setText(IdleText);
    BubbleSort->setFocus();

    // Set last, when the rows and the other windows that the workers' reports may need are there.
    SortView = this;
    SortCanvas = this;
    // The callback just posts an event, which Qt allows from any thread; customEvent then does the
    // work on the GUI thread. Qt deletes the event after delivery.
    TThread::StartSynchronizing([this] { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); });
}

TMainForm::~TMainForm()
{
    // The callback holds this, so synchronizing ends here, while the members still exist.
    TThread::StopSynchronizing();
}

void TMainForm::customEvent(QEvent*)
{
    TThread::CheckSynchronize();
}

QColor TMainForm::ToQColor(TColor color)
{
    // Red is in the lowest byte and blue in the third: 0x800000 becomes red 0, green 0, blue 128.
    return {int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF)};
}

void TMainForm::MakeRows()
{
    // The order must be that of SortKind, since RowOf uses the kind as an index. Thread is a
    // reference to the named slot, so a change through either shows in both. That reference also
    // makes a row unassignable, which is why the vector is moved in whole.
    Rows = std::vector<AlgorithmRow>{
        {"Bubble", BubbleSort, BubbleActive, BubbleTime, BubbleBar, nullptr, BubbleThread},
        {"Selection", SelectionSort, SelectionActive, SelectionTime, SelectionBar, nullptr, SelectionThread},
        {"Insertion", InsertionSort, InsertionActive, InsertionTime, InsertionBar, nullptr, InsertionThread},
        {"Merge", MergeSort, MergeActive, MergeTime, nullptr, QuickPanel, MergeThread},
        {"Heap", HeapSort, HeapActive, HeapTime, nullptr, nullptr, HeapThread},
        {"Shell", ShellSort, ShellActive, ShellTime, nullptr, ShellPanel, ShellThread},
        {"Quick", QuickSort, QuickActive, QuickTime, nullptr, QuickPanel, QuickThread},
    };
}

void TMainForm::FillPopupMenus()
{
    TimePopupMenu->setObjectName("TimePopupMenu");
    TimePopupMenu->addActions({KillAllThreads, KillBubble, KillSelection, KillInsertion, KillMerge, KillHeap,
                               KillShell, KillQuick});
    TimePopupMenu->setDefaultAction(KillAllThreads);
    VisualPopupMenu->setObjectName("VisualPopupMenu");
    VisualPopupMenu->addActions({StopMenu, BarWidth1, BarWidth2});
}

void TMainForm::MakeOtherWindows()
{
    connect(SplashForm.get(), &TSplashForm::Finished, this, &QWidget::show);

    CodeForm = std::make_unique<TCodeForm>();
    connect(CodeForm.get(), &TCodeForm::CloseCodeForm, this, [this] { ViewCode->setChecked(false); });

    // The function reads the rows whenever it is called, so it gives the times shown at that
    // moment, as text and in row order.
    StatsForm = std::make_unique<TStatsForm>([this] {
        TMeasurements measured{ArraySize, {}};
        for (const AlgorithmRow& row : Rows)
            measured.Times << row.Time->text();
        return measured;
    });
}

// Prepares the timer without starting it. The precise type avoids the few percent by which Qt's
// default may shift an interval.
void TMainForm::SetUpTimer(QTimer& timer, const char* name, int milliseconds, void (TMainForm::*handler)())
{
    timer.setObjectName(name);
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(milliseconds);
    timer.callOnTimeout(this, handler);
}

void TMainForm::AboutClick()
{
    if (Quitting)
        return;
    TSort* const held = VisualThread;
    if (held)
        held->Suspend();
    SplashForm->ShowAbout(*this);
    // The slot is compared again because the worker may have emptied it and freed itself in the
    // meantime; held is then left alone.
    if (held && held == VisualThread)
        held->Resume();
}
