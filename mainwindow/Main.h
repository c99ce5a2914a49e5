#pragma once

#include "mainwindow/Elements.h"
#include "mainwindow/Splash.h"
#include "resources/ui_Main.h"
#include "sorting/Tsort.h"

#include <QMenu>
#include <QTimer>

class TCodeForm;
class TStatsForm;

// The main window: it prepares arrays, starts, steers and counts the workers, shows what they report, and
// owns the other three windows. Its members lie in Main*.cpp, one concern to a file. GUI thread only.
class TMainForm final : public QWidget, public Ui::MainForm, private TSortView, private TSortCanvas {
    Q_OBJECT

public:
    TMainForm();
    ~TMainForm() override;

    std::unique_ptr<TSplashForm> SplashForm;
    std::unique_ptr<TCodeForm> CodeForm;
    std::unique_ptr<TStatsForm> StatsForm;

    // A form cannot hold a popup menu, only its items.
    QMenu* const TimePopupMenu = new QMenu(this);
    QMenu* const VisualPopupMenu = new QMenu(this);

    // The thread slots. A worker owns itself, and empties its slot before it ends.
    TSort* VisualThread = nullptr;
    TSort* BubbleThread = nullptr;
    TSort* SelectionThread = nullptr;
    TSort* InsertionThread = nullptr;
    TSort* MergeThread = nullptr;
    TSort* HeapThread = nullptr;
    TSort* ShellThread = nullptr;
    TSort* QuickThread = nullptr;

signals:
    // The quit sequence is over and no worker can reach a window any more.
    void Ended();

protected:
    void customEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots: // The form binds these by name.
    // Main.cpp
    void AboutClick();
    // MainRuns.cpp
    void SortClick();
    void StartSortKeyPress() { SortClick(); }
    // MainArrayControls.cpp
    void ChangeArrSizeEvent();
    void VerifyArrLenEvent();
    void GenRandomLEN();
    void DisplayMaxArrayLen();
    void SetMAXVisualEvent();
    void RandomStringClick();
    void UserStringClick();
    // MainArrayCreation.cpp
    void ResetToPreviousClick();
    // MainStepping.cpp
    void SuspendClick();
    void StepClick();
    void NextStepClick();
    // MainShutdown.cpp
    void KillAllThreadsClick();
    void QuitClick();
    // MainConfiguration.cpp
    void SecretClick();
    void ConfigCancelClick();
    void SetValuesClick();
    void ChangePriorityClick(int tag);
    // MainModes.cpp
    void TimeSortClick();
    void VisualSortClick();
    void ShowPopupMenu(const QPoint& place);
    // MainTiming.cpp
    void ResetTimesClick();
    void TimeSortAllClick();
    void TimeDistributionClick();
    // MainDisplay.cpp
    void ChangeAlgorithmClick(int tag);
    void ChangeDelayEvent();
    void ChangeColorsClick(int tag);
    void ChangeBarWidthClick();
    void ViewCodeClick();

private:
    struct AlgorithmRow {
        QString Name;
        QRadioButton* Choice;
        TShape* Active;
        QLabel* Time;
        TCGauge* Gauge; // null if it has none
        QWidget* Panel; // shows its counters; null if it has none
        TSort*& Thread;
        int Workers = 0; // a new worker may start before the last one has freed itself
    };

    static constexpr const char* IdleText = "> Idle";
    static constexpr const char* NoTime = "0.0";
    static constexpr int SmallestVisualArray = 5;
    static constexpr int SmallestTimedArray = 5000;
    static constexpr int CountdownStart = 31;

    static QColor ToQColor(TColor color);
    char CurrentMode() const { return VisualSort->isChecked() ? VisualMode : TimedMode; }
    bool StepMode() const { return Step->isChecked(); }
    bool CodeVisible() const { return ViewCode->isChecked(); }
    bool ArrayReady() const { return SortArray != nullptr; }
    AlgorithmRow& RowOf(SortKind kind) { return Rows.at(static_cast<int>(kind)); }

    // Main.cpp
    void MakeRows();
    void FillPopupMenus();
    void MakeOtherWindows();
    void SetUpTimer(QTimer& timer, const char* name, int milliseconds, void (TMainForm::*handler)());
    // MainRuns.cpp
    bool CanStart() const;
    void StartRun(bool held);
    void ShowVisualRun();
    void ShowTimedRun();
    void StartWorker(bool held);
    void ThreadDone() override;
    void ShowIdle();
    void SetThreadsRunning(int count);
    void DisableButtons();
    void EnableButtons();
    void EnableIdleControls(bool idle);
    void EnableReset();
    void ChangeSortingActiveColor();
    // MainArrayControls.cpp
    int SmallestLength() const;
    int LargestLength() const;
    bool LengthAllowed(int length) const;
    void ShowLengthAllowed(bool allowed);
    void SetSliderMaximum(int maximum);
    void MoveSliderTo(int length);
    void ShowSource(bool random);
    // MainArrayCreation.cpp
    int GetLEN() const;
    void CreateArrayClick();
    bool CheckLength();
    bool ValidateString(const std::string& text);
    void CreateNewArray(int length);
    void DropReuse();
    // MainStepping.cpp
    void BeginPause();
    void EndPause();
    void BlinkEvent();
    void EnableStepButtons();
    // MainShutdown.cpp
    void KillThreads(unsigned which);
    void StopVisualThread();
    void QuitVexlo();
    void ExitEvent();
    // MainModes.cpp
    void ShowMode(bool visual);
    // MainDisplay.cpp
    void ResetAlgorithmColor();
    void ShowColors();
    // MainWorkerView.cpp
    void Repaint() override;
    void Polyline(const std::array<TPoint, 2>& points, TColor color) override;
    void ShowActive(SortKind kind, bool active) override;
    void AddMemory(int amount) override;
    void ShowMessage(std::string_view text) override;
    void ShowException(std::string_view text) override;
    void EmptySlot(SortKind kind, char mode) override;
    void ShowValue(Variable variable, char value) override;
    void ShowCounter(Counter counter, int value) override;
    void ShowRecursionLight(bool lit) override;
    void ShowStatus(std::string_view text) override;
    void ShowResult(std::string_view elements) override;
    void StartTiming(SortKind kind) override;
    void StepGauge(SortKind kind) override;
    void ShowTime(SortKind kind, FILETIME userTime) override;

    std::vector<AlgorithmRow> Rows; // in the order of SortKind
    int Algorithm = 0;

    // The settings.
    int MAXVisual = 0;
    int MAXArray = 20'000'000;
    int MINArray = SmallestVisualArray;
    TThreadPriority ThreadPriority = tpNormal;
    bool ValidateUserString = true;
    QColor LastChosenColor = Qt::black;

    // The array for the next sort, until a worker takes it over.
    TSortArray SortArray;
    bool UsePrevious = false;
    bool Preparing = false;
    int Memory = 0;
    TRandom Random;

    // The run.
    int ThreadsRunning = 0;
    bool VisualRunning = false;
    bool Paused = false;
    bool Stopping = false;
    bool Quitting = false;
    QWidget* FocusBeforeRun = this;
    int PulseStep = 0;
    int Countdown = CountdownStart;
    QTimer SortingTimer{this};
    QTimer PauseTimer{this};
    QTimer ExitTimer{this};
};
