/*
 * Drives the main window through visual sorts and checks buttons, status line, focus and single
 * pixels. A test starts a run, then either lets ExpectIdle wait for its end or holds the worker
 * with step mode, a pause or a modal box, so that the window can be looked at in a known state.
 * What is to happen in a modal box must be registered with WhenModal before the box opens.
 */
#include "tests/Window.h"

namespace {

using VisualRun = TWindowTest;

// Where a colour shows in one pixel column of the paint box, as "first..last".
QString RowsOf(const TMainForm& form, int x, const QColor& color)
{
    // The grab is cut to the paint box, so rows and columns count from its corner. The result
    // tells the first and last row; a gap between them would not show.
    const QImage image = form.GraphAreaPanel->grab(form.PaintBox->geometry()).toImage();
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y) == color)
            rows << y;
    return rows.isEmpty() ? "none" : QString("%1..%2").arg(rows.first()).arg(rows.last());
}

TEST_F(VisualRun, TheWindowStartsIdle)
{
    ExpectIdle();
    EXPECT_EQ(Status(), "> Idle");
    EXPECT_EQ(Form.size(), QSize(703, 627));
    EXPECT_EQ(Form.PaintBox->geometry(), QRect(8, 8, 628, 177));
    EXPECT_EQ(Form.ShowArraySize->text(), "116)");
    EXPECT_THAT(Form.ArrLen->text().toInt(), testing::AllOf(testing::Ge(5), testing::Le(115)));
    EXPECT_EQ(Form.DelayValue->text(), "100");
    EXPECT_EQ(Form.OwnString->currentText(), "ThisIsATestStringToSortChooseAnotherOrWriteANew");
    EXPECT_FALSE(Form.OwnString->isEnabled());
    EXPECT_EQ(TextColor(Form.BubbleSort), QColor(0, 0, 128));
}

TEST_F(VisualRun, EveryAlgorithmSortsAndReturnsToIdle)
{
    for (QRadioButton* choice : Form.SortingMethods->findChildren<QRadioButton*>()) {
        Click(choice);
        SortText("dZb0ca");
        const QString name = choice->objectName().chopped(4);
        EXPECT_TRUE(Form.findChild<TShape*>(name + "Active")->isVisible());
        EXPECT_EQ(Form.ThreadCount->text(), "1");
        EXPECT_EQ(Form.MemoryFigure->text(), "6");
        EXPECT_FALSE(Form.Sort->isEnabled() || Form.TimeSort->isEnabled() || choice->isEnabled());
        ExpectIdle();
        EXPECT_EQ(Status(), "> VisualSort finished. ");
        EXPECT_EQ(Form.StringBefore->text(), "dZb0ca");
        EXPECT_EQ(Form.StringAfter->text(), "0Zabcd");
        EXPECT_EQ(Form.QuickPanel->isVisible(), name == "Merge" || name == "Quick");
        EXPECT_EQ(Form.StackLevel->text(), Form.QuickPanel->isVisible() ? "0" : "n/a");
        EXPECT_EQ(Form.HShell->text(), Form.ShellPanel->isVisible() ? "1" : "n/a");
    }
}

TEST_F(VisualRun, StepsDrawToThePixel)
{
    Click(Form.Step);
    SortText("zAbcd");
    EXPECT_EQ(Usable(), "Step NextStep Stop");
    // A bar's height follows the character code: z (122) fills 92 rows, 24 to 115, and A (65)
    // fills 35, 81 to 115, a difference of 57 in both. Neighbouring bars are 5 columns apart.
    EXPECT_EQ(RowsOf(Form, 20, Qt::darkBlue), "24..115");
    EXPECT_EQ(RowsOf(Form, 21, Qt::darkBlue), "none");

    Click(Form.NextStep);
    RunUntilHalted();
    // The swap is only announced at this halt: A is lit at its old place, column 25, and reaches
    // column 20 with the next step.
    EXPECT_EQ(RowsOf(Form, 25, Qt::white), "81..115");
    EXPECT_EQ(RowsOf(Form, 20, Qt::green), "129..131");

    Click(Form.NextStep);
    RunUntilHalted();
    EXPECT_EQ(RowsOf(Form, 20, Qt::darkBlue), "81..115");
    EXPECT_EQ(RowsOf(Form, 20, Qt::green), "none");

    Click(Form.Step);
    ExpectIdle();
    EXPECT_EQ(Form.StringAfter->text(), "Abcdz");
}

TEST_F(VisualRun, BarsOutliveAResizeButNotANewWidthOrMode)
{
    for (QAction* item : {Form.BarWidth2, Form.BarWidth2, Form.BarWidth2, Form.BarWidth1, Form.BarWidth1})
        item->trigger();
    SortText("zzzzz");
    ExpectIdle();
    // The bars must be there again after the resize, whereas a new width or a change of mode
    // empties the box.
    Form.resize(800, 700);
    EXPECT_EQ(RowsOf(Form, 19, Qt::darkBlue), "24..115");
    EXPECT_EQ(RowsOf(Form, 21, Qt::darkBlue), "none");
    Form.BarWidth1->trigger();
    EXPECT_EQ(RowsOf(Form, 20, Qt::darkBlue), "none");

    SortText("zzzzz");
    ExpectIdle();
    Click(Form.TimeSort);
    Click(Form.VisualSort);
    EXPECT_EQ(RowsOf(Form, 20, Qt::darkBlue), "none");
}

// CMakeLists.txt has this run at fractional scale factors as well.
TEST_F(VisualRun, BarsAreEquallyWideAndErasedWithoutTrace)
{
    SortText("zyxwvuts");
    ExpectIdle();
    const double scale = Form.devicePixelRatio();
    const QImage image = Form.grab().toImage();
    // Turns a row of device pixels into text, with a stroke for each pixel that is not background.
    // At a scale of 1.5 each bar must be two pixels wide, so the row reads as || eight times.
    const auto widthsInRow = [&](int y) {
        const QPoint start = Form.PaintBox->mapTo(&Form, QPoint(0, y)) * scale;
        QString row;
        for (int x = 0; x < 100 * scale; ++x)
            row += image.pixelColor(start + QPoint(x, 0)) == Qt::darkGray ? ' ' : '|';
        return row.simplified();
    };
    EXPECT_EQ(widthsInRow(100), QStringList(8, QString(qRound(scale), '|')).join(' '));

    Form.PaintBox->Repaint();
    const QImage empty = Form.GraphAreaPanel->grab().toImage();
    // Each mark is erased by a line one unit longer at either end, so that a fractional scale
    // leaves no green edge.
    for (int x = 20; x < 60; x += 5) {
        Form.PaintBox->Canvas().Line(x, 131, 128, Qt::green);
        Form.PaintBox->Canvas().Line(x, 132, 127, Qt::darkGray);
    }
    EXPECT_EQ(Form.GraphAreaPanel->grab().toImage(), empty);
}

TEST_F(VisualRun, APauseBlinksUntilEscapeEndsIt)
{
    StartEndlessSort();
    QTest::keyClick(Form.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(Usable(), "Step Suspend Stop");

    Form.Suspend->click();
    EXPECT_TRUE(Form.VisualThread->Suspended());
    EXPECT_EQ(Usable(), "Suspend Stop");
    EXPECT_EQ(TextColor(Form.StatusText), QColor(128, 0, 0));
    // The text still shows after 20 ticks and is hidden by the next one, so the Escape below also
    // has to bring it back.
    Tick("PauseTimer", 20);
    EXPECT_EQ(Status(), "> Visual sort paused. Click [Continue] to continue sorting, or [Stop] to cancel");
    Tick("PauseTimer");
    EXPECT_FALSE(Form.StatusText->isVisible());

    QTest::keyClick(Form.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(Form.VisualThread->Suspended());
    EXPECT_EQ(Usable(), "Step Suspend Stop");
    EXPECT_TRUE(Form.StatusText->isVisible());
    EXPECT_EQ(Status(), "> Visual sort running...");
    EXPECT_EQ(TextColor(Form.StatusText), QColor(0, 0, 128));
}

TEST_F(VisualRun, AStopEndsTheRunHoweverItIsHeld)
{
    StartEndlessSort();
    Click(Form.Suspend);
    // This is a second hold on top of the pause; Stop has to undo both, or the worker would not
    // reach its end.
    Form.VisualThread->Suspend();
    Form.Stop->click();
    EXPECT_EQ(Usable(), "Step Stop");
    // Step mode is switched on, off and on again while the worker is ending, and must not hold it
    // anew.
    Form.Step->click();
    EXPECT_EQ(Usable(), "Step NextStep Stop");
    Form.Step->click();
    EXPECT_EQ(Usable(), "Step Stop");
    Form.Step->click();
    ExpectIdle();
    EXPECT_EQ(Sorted(Form.StringAfter->text().toStdString()),
              Sorted(Form.StringBefore->text().toStdString()));

    Click(Form.Sort);
    Click(Form.NextStep);
    Form.StopMenu->trigger();
    ExpectIdle();
}

TEST_F(VisualRun, APauseAtTheLastMomentEndsWithTheRun)
{
    SortText("edcba");
    RunToLastMoment();
    Form.Suspend->click();
    Tick("PauseTimer");
    ExpectIdle();
    EXPECT_EQ(TextColor(Form.StatusText), QColor(0, 0, 128));
    StartEndlessSort();
    // If the pause had outlived its run, this click would end it, and the button would not say
    // Continue.
    Form.Suspend->click();
    EXPECT_EQ(Form.Suspend->text(), "Continue");
}

TEST_F(VisualRun, AWorkersMessageIsShown)
{
    Click(Form.MergeSort);
    Click(Form.Step);
    SortText("edcba");
    // The worker is still held, and will ask for a second array of this size.
    ArraySize = 1 << 30;
    const TMemoryLimit limit(512 << 20);
    // The size goes back to the five letters shown once the message is up, before the window uses
    // it again.
    WhenModal([](QWidget*) { ArraySize = 5; });
    Click(Form.Step);
    ExpectIdle();
    EXPECT_EQ(TakeBoxes().join('|'),
              "ERROR: Not enough memory to create 2nd. array for Mergesort! Terminating thread ...");
}

TEST_F(VisualRun, TheFocusReturnsToWhereItWas)
{
    Click(Form.UserString);
    Click(Form.Step);
    Click(Form.OwnString);
    QTest::keyClick(Form.windowHandle(), Qt::Key_Return);
    QTest::keyClick(Form.windowHandle(), Qt::Key_Space);
    EXPECT_EQ(Usable(), "Step NextStep Stop");
    Click(Form.Stop);
    ExpectIdle();
    EXPECT_TRUE(Form.OwnString->hasFocus());
}

TEST_F(VisualRun, TheFocusDoesNotReturnToTheClosedPanel)
{
    OpenConfiguration();
    // The focus sits in the panel that is closed during the run, so it falls to the window itself.
    Click(Form.PriorityLower);
    StartEndlessSort();
    Click(Form.ConfigCancel);
    Click(Form.Stop);
    ExpectIdle();
    EXPECT_TRUE(Form.hasFocus());
}

TEST_F(VisualRun, ACircleStaysLitWhenTheLastWorkerIsFreedLate)
{
    SortText("edcba");
    // Only synchronised calls are served here, so the window already offers Sort while Qt's own
    // events are still waiting. The second run begins in that gap, halted by step mode, and events
    // delivered later must not put out its circle.
    ServeUntil(TThread::CheckSynchronize, [this] { return Form.Sort->isEnabled(); });
    Form.Step->click();
    Form.Sort->click();
    RunUntil([] { return WorkerThreadIds().size() == 1; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form.BubbleActive->isVisible());
}

TEST_F(VisualRun, TheStepButtonsFollowTheBoxAfterAVisitToTimeMode)
{
    Click(Form.Step);
    Click(Form.NextStep);
    EXPECT_EQ(Status(), "> Visualsort must be running! Click [Sort] ....");
    ChooseTimeMode(5000);
    for (QWidget* start : QWidgetList{Form.Sort, Form.TimeSortAll}) {
        Click(start);
        ExpectIdle();
    }
    Click(Form.VisualSort);
    EXPECT_EQ(Usable(), "Step");
    // The box has stayed ticked since the first click, so this click turns step mode off and the
    // next one on.
    Click(Form.Step);
    EXPECT_EQ(Usable(), "Step");
    EXPECT_EQ(Status(), "> Idle");
    Click(Form.Step);
    EXPECT_EQ(Usable(), "Step NextStep");
    EXPECT_EQ(Status(), "> Step-mode enabled");
}

TEST_F(VisualRun, TheAboutBoxHoldsTheWorkerAndLeavesAPauseAsItWas)
{
    StartEndlessSort();
    // The second round runs with a pause in force: closing the box must take away its own hold and
    // leave the user's.
    for (const bool paused : {false, true}) {
        if (paused)
            Click(Form.Suspend);
        WhenModal([this](QWidget* about) {
            EXPECT_TRUE(Form.VisualThread->Suspended());
            EXPECT_EQ(about->size(), QSize(521, 345));
            EXPECT_EQ(about->windowHandle()->transientParent(), Form.windowHandle());
            Click(Form.SplashForm->About4);
        });
        Click(Form.About);
        EXPECT_EQ(Form.VisualThread->Suspended(), paused);
    }
    WhenModal([this](QWidget*) {
        Form.StopMenu->trigger();
        // The worker is gone before the box closes, so there is none left to release.
        RunUntil([] { return WorkerThreadIds().empty(); });
        Click(Form.SplashForm->Ok);
    });
    Click(Form.About);
    ExpectIdle();
}

} // namespace
