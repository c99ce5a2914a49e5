// VEXLO_ROUGH_RUNS and VEXLO_ROUGH_SEED in the environment make this test longer or different.
#include "tests/Window.h"

#include <thread>

namespace {

int Setting(const char* name, int usual)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

class RoughUse : public TWindowTest {
protected:
    // Gives 0 to limit - 1. The limit must be at least 1, so AnyOf needs a list that is not empty.
    int Below(qsizetype limit) { return std::uniform_int_distribution<int>(0, int(limit) - 1)(Random); }
    template <class Item>
    Item* AnyOf(const QList<Item*>& items)
    {
        return items[Below(items.size())];
    }
    bool Running() const { return Form.ThreadCount->text() != "0"; }

    void Press(QAbstractButton* button)
    {
        // Short arrays, so that many presses land on a run's last moments.
        if (!Running())
            Form.ArrSizeBar->setValue(Form.ArrSizeBar->minimum() + Below(3));
        if (button->isVisible())
            button->click();
    }

    void LetWorkersGoOn()
    {
        // The bound itself is a random power of two from 1 to 512, so short waits are frequent and
        // long ones still occur: an inner 3 means 0 to 7 turns.
        for (int turn = Below(1 << Below(10)); turn > 0; --turn) {
            QCoreApplication::processEvents();
            std::this_thread::yield();
        }
        if (Form.VisualThread && Below(8) == 0)
            ServeUntil(TThread::CheckSynchronize,
                       [this] { return !Form.VisualThread || Form.VisualThread->Suspended(); });
    }

    void PressAnything()
    {
        // Of 20 choices, 11 press a run button, 5 another button, 2 use a menu, 1 resizes and 1
        // opens the About box. A button listed twice is twice as likely within its list.
        const int choice = Below(20);
        if (choice < 11) {
            Press(AnyOf<QAbstractButton>({Form.Sort, Form.Suspend, Form.Suspend, Form.Step, Form.Step,
                                          Form.NextStep, Form.NextStep, Form.Stop, Form.TimeSortAll}));
        } else if (choice < 16) {
            Press(AnyOf<QAbstractButton>({AnyAlgorithm(), Form.ResetToPrevious, Form.ViewCode, Form.TimeSort,
                                          Form.VisualSort, Form.VisualSort}));
        } else if (choice < 18) {
            AnyOf((Form.TimeSort->isChecked() ? Form.TimePopupMenu : Form.VisualPopupMenu)->actions())
                ->trigger();
        } else if (choice < 19) {
            Form.resize(643 + Below(200), 627 + Below(50));
        } else {
            // Set up before the press, since the modal box holds up the press until its Ok is
            // clicked; meanwhile the workers go on.
            WhenModal([this](QWidget*) {
                LetWorkersGoOn();
                Form.SplashForm->Ok->click();
            });
            Press(Form.About);
        }
    }

    QAbstractButton* AnyAlgorithm() { return AnyOf(Form.SortingMethods->findChildren<QAbstractButton*>()); }

    // A stop must always work; and without one, the buttons must be able to let the sort go on.
    void EndRun()
    {
        if (Form.TimeSort->isChecked()) {
            Form.KillAllThreads->trigger();
        } else if (Below(2) == 0) {
            Press(Form.Stop);
        } else {
            // Both brakes have to come off: a sort in step mode halts again after being continued.
            if (Form.Suspend->text() == "Continue")
                Press(Form.Suspend);
            if (Form.Step->isChecked())
                Press(Form.Step);
        }
    }

    // Declared before Random, which is initialised from it.
    const int Seed = Setting("VEXLO_ROUGH_SEED", 1);
    std::mt19937 Random{static_cast<unsigned>(Seed)};
};

TEST_F(RoughUse, EveryRunEndsIdleWithAllItsElements)
{
    Form.DelayBar->setValue(1);
    const int runs = Setting("VEXLO_ROUGH_RUNS", 150);
    // Stops at the first failure, whose trace names the seed and run to repeat.
    for (int run = 0; run < runs && !HasFailure(); ++run) {
        SCOPED_TRACE(testing::Message() << "seed " << Seed << ", run " << run);
        Press(Below(6) == 0 ? Form.TimeSort : Form.VisualSort);
        Press(AnyAlgorithm());
        Press(Form.Sort);
        for (int press = Below(16); press > 0; --press) {
            LetWorkersGoOn();
            PressAnything();
        }
        // The presses may have ended the run already, and EndRun needs one to end.
        if (!Running())
            Press(Form.Sort);
        EndRun();
        ExpectIdle();
        // Compared as sorted copies, since a stopped run may leave the order unfinished but must
        // not lose an element.
        EXPECT_EQ(Sorted(Form.StringAfter->text().toStdString()),
                  Sorted(Form.StringBefore->text().toStdString()));
    }
}

} // namespace
