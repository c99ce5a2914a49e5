/*
 * Drives the main window in time mode: one worker for Sort, seven for TimeSortAll, stopped through
 * the popup menu or kept from starting by a lack of memory or threads. After a run the tests wait
 * with ExpectIdle and read the time labels to see which algorithms were measured.
 */
#include "tests/Window.h"

using testing::ElementsAre;

namespace {

class TimedRun : public TWindowTest {
protected:
    // The algorithms whose label shows a measured time.
    QString Timed() const
    {
        QStringList names;
        // BubbleTime gives Bubble. The pattern takes 1.500 but not an empty label or an exponent
        // form such as 1.235E4, so the times here must be short ones.
        for (const QLabel* label : Form.CPUBox->findChildren<QLabel*>(QRegularExpression("Time$")))
            if (label->text().contains(QRegularExpression(R"(^\d+\.\d{3}$)")))
                names << label->objectName().chopped(4);
        return names.join(' ');
    }
};

TEST_F(TimedRun, SortTimesTheChosenAlgorithmAndTimesortAllEveryOne)
{
    Click(Form.HeapSort);
    ChooseTimeMode(5099);
    Form.TimeSortAll->click();
    EXPECT_EQ(Form.ThreadCount->text(), "7");
    // Each of the seven arrays counts as 4.
    EXPECT_EQ(Form.MemoryFigure->text(), "28");
    EXPECT_EQ(Status(), "> TimeSorting array(s).    .. (Right-click below to abort)");
    EXPECT_EQ(Form.CPUBox->cursor(), Qt::WaitCursor);
    EXPECT_FALSE(Form.TimeSortAll->isEnabled() || Form.ResetTimes->isEnabled() || Form.Stop->isEnabled());
    ExpectIdle();
    EXPECT_EQ(Status(), "> TimeSort finished. ");
    EXPECT_EQ(Timed(), "Bubble Selection Insertion Merge Heap Shell Quick");
    EXPECT_EQ(Form.BubbleBar->Progress(), 100);

    Click(Form.ResetTimes);
    EXPECT_EQ(Form.BubbleBar->Progress(), 0);
    Click(Form.Sort);
    ExpectIdle();
    EXPECT_EQ(Timed(), "Heap");

    SortView->ShowTime(SortKind::Heap, std::chrono::milliseconds(1500));
    EXPECT_EQ(Form.HeapTime->text(), "1.500");
}

TEST_F(TimedRun, TheMenuStopsOneWorkerOrAll)
{
    ChooseTimeMode(1'000'000);
    Click(Form.TimeSortAll);
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, {}, {});
    QCoreApplication::sendEvent(Form.windowHandle(), &menuKey);
    ASSERT_EQ(QApplication::activePopupWidget(), Form.TimePopupMenu);
    Form.TimePopupMenu->close();
    // On the button just pressed, where the pointer still rests, and right below the status line.
    for (const QWidget* control : QWidgetList{Form.TimeSortAll, Form.StringBefore, Form.StringAfter}) {
        // The press is given in window coordinates, 5 pixels into each control, and goes to the
        // window itself, so it is routed as a real one would be.
        QTest::mousePress(Form.windowHandle(), Qt::RightButton, {}, control->mapTo(&Form, QPoint(5, 5)));
        ASSERT_EQ(QApplication::activePopupWidget(), Form.TimePopupMenu);
        Form.TimePopupMenu->close();
        QTest::mouseRelease(Form.windowHandle(), Qt::RightButton);
    }

    Form.KillSelection->trigger();
    RunUntil([this] { return !Form.SelectionThread; });
    // Names come in label order, so a leading Selection also tells that Bubble has no time yet.
    EXPECT_THAT(Timed().toStdString(), testing::StartsWith("Selection"));
    EXPECT_FALSE(Form.BubbleThread->Terminated());

    Form.KillAllThreads->trigger();
    EXPECT_EQ(Status(), "> Killing ALL threads. Awaiting response ... .. .");
    ExpectIdle();
}

TEST_F(TimedRun, AFailedAllocationNamesItsAlgorithmAndLeavesTheWindowIdle)
{
    Configure("2147483647", "5");
    Click(Form.ShellSort);
    ChooseTimeMode(2147483647);
    {
        // 1 GiB of spare address space cannot hold the 2147483647 elements asked for. The block
        // lifts the limit before the last run.
        const TMemoryLimit limit(1 << 30);
        Click(Form.Sort);
        EXPECT_THAT(TakeBoxes(),
                    ElementsAre("ERROR: Not enough memory to create requested array for SHELL !"));
        Click(Form.TimeSortAll);
        EXPECT_EQ(TakeBoxes().size(), 7);
    }
    EXPECT_EQ(Status(), "> Idle");
    ExpectIdle();

    Type(Form.ArrLen, "5000");
    Click(Form.Sort);
    ExpectIdle();
    EXPECT_EQ(Timed(), "Shell");
}

TEST_F(TimedRun, AThreadThatCannotBeHadLeavesTheWindowIdle)
{
    ChooseTimeMode(5000);
    pthread_attr_t usual, impossible;
    pthread_getattr_default_np(&usual);
    pthread_attr_init(&impossible);
    pthread_attr_setstacksize(&impossible, std::size_t(1) << 50);
    pthread_setattr_default_np(&impossible);
    // The default applies to the whole process. It is put back when the first message opens, so
    // Bubble alone fails and the six after it start.
    WhenModal([&](QWidget*) { pthread_setattr_default_np(&usual); });
    Form.TimeSortAll->click();
    EXPECT_THAT(TakeBoxes().join("").toStdString(), testing::StartsWith("The sort could not be started"));
    ExpectIdle();
    EXPECT_EQ(Timed(), "Selection Insertion Merge Heap Shell Quick");
}

} // namespace
