/*
 * Follows the program from the request to quit to its end. The tests quit with no sort running,
 * with a paused one, and with a worker that never finishes, where the ExitTimer's ticks count down
 * to a question. Agree decides how the boxes are answered.
 */
#include "codewindow/Code.h"
#include "statistics/Stats.h"
#include "tests/Window.h"

using testing::ElementsAre;

namespace {

using Quitting = TWindowTest;

TEST_F(Quitting, OnceBegunNothingStartsOrOpens)
{
    Click(Form.ViewCode);
    ChooseTimeMode(5000);
    Click(Form.TimeDistribution);
    EXPECT_FALSE(Form.close());
    EXPECT_FALSE(Ended);
    // ViewCode is pressed twice because it toggles: one press would only untick it, the other
    // would open the window again.
    for (QAbstractButton* button : QList<QAbstractButton*>{
             Form.Sort, Form.TimeSortAll, Form.About, Form.ViewCode, Form.ViewCode, Form.TimeDistribution})
        button->click();
    EXPECT_EQ(Form.ThreadCount->text(), "0");
    EXPECT_FALSE(Form.CodeForm->isVisible() || Form.StatsForm->isVisible());
    EXPECT_EQ(Status(), "> Cleaning up memory. Killing threads, please wait...");
    EXPECT_EQ(TextColor(Form.StatusText), QColor(Qt::red));
    Tick("ExitTimer");
    EXPECT_TRUE(Ended);
}

TEST_F(Quitting, AsksWhileASortRunsAndEndsAPausedOne)
{
    Click(Form.HeapSort);
    StartEndlessSort();
    Click(Form.Suspend);
    Agree = false;
    Click(Form.Quit);
    EXPECT_TRUE(Form.VisualThread->Suspended());

    Agree = true;
    Click(Form.Quit);
    EXPECT_THAT(TakeBoxes(), ElementsAre("Still sorting, Quit anyway?", "Still sorting, Quit anyway?"));
    RunUntil([this] { return Ended; });
    EXPECT_EQ(Form.ThreadCount->text(), "0");
    EXPECT_THAT(Status().toStdString(), testing::ContainsRegex("Cleaning up|Awaiting response"));
}

TEST_F(Quitting, CountsDownForAWorkerThatNeverEnds)
{
    ChooseTimeMode(5000);
    Form.Sort->click();
    TSort* const stuck = Form.BubbleThread;
    // A suspended worker cannot react to the request to terminate, so it stands for one that
    // hangs.
    stuck->Suspend();
    Form.Quit->click();
    TakeBoxes();
    EXPECT_TRUE(stuck->Terminated());

    for (const bool tryAgain : {true, false}) {
        // Three ticks give two numbers, so the 28 further ticks run from 27 down to 0. The close
        // in between must not restart the count.
        Tick("ExitTimer", 3);
        Form.close();
        EXPECT_EQ(Status(), "Awaiting response: >29>28");
        Tick("ExitTimer", 28);
        EXPECT_TRUE(Status().endsWith(">2>1>0"));
        Agree = tryAgain;
        Tick("ExitTimer");
        EXPECT_THAT(TakeBoxes(), ElementsAre("Could not kill thread(s). No response.\n"
                                             "May need more time to terminate. Try again(recommended)?"));
        EXPECT_EQ(Ended, !tryAgain);
    }
    // Whatever the worker still does, it no longer reaches the window.
    stuck->Resume();
    ServeUntil(TThread::CheckSynchronize, [] { return WorkerThreadIds().empty(); });
    EXPECT_EQ(Form.ThreadCount->text(), "1");
    // The worker no longer empties its slot, so the test does; otherwise the form would keep a
    // pointer to an ended worker.
    Form.BubbleThread = nullptr;
}

} // namespace
