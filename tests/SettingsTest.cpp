/*
 * Tests the configuration panel, the splash screen, the handling of exceptions and the widths of
 * captions. Settings and Windows are two names for one fixture, so they only group the tests.
 * Message boxes are answered according to Agree and collected for TakeBoxes, while the colour
 * dialog needs a handler set with WhenModal before the click that opens it.
 */
#include "codewindow/Code.h"
#include "mainwindow/AccessCode.h"
#include "statistics/Stats.h"
#include "tests/Window.h"

#include <QColorDialog>

#include <sys/resource.h>

using testing::ElementsAre;

namespace {

using Settings = TWindowTest;
using Windows = TWindowTest;

TEST_F(Settings, ThePanelOpensToTheExactCodeOnly)
{
    Form.OwnString->setEditText(QString(AccessCode) + 'x');
    Click(Form.Secret);
    EXPECT_FALSE(Form.VexloConfig->isVisible());
    OpenConfiguration();
    Click(Form.SetValues);
    EXPECT_EQ(
        Status(),
        ">> ThreadPriority is Normal | Validate string: Yes | MAXArray: 20000000 | MINArray: 5   [Done]");
    EXPECT_FALSE(Form.VexloConfig->isVisible());
    // Qt passes the focus on when the focused control is hidden; on Quit, a press of the space bar
    // would then click it.
    EXPECT_FALSE(Form.Quit->hasFocus());
}

TEST_F(Settings, UpdateStopsAtTheFirstBoxThatHoldsNoInteger)
{
    // Reading stops at the first box, so the 7 is never taken over. The next call stores 1500000
    // before 7.5 fails, and Cancel does not take it back.
    Configure("<b>", "7");
    Configure("1500000", "7.5");
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("'<b>' is not a valid integer value", "'7.5' is not a valid integer value"));
    EXPECT_TRUE(Form.VexloConfig->isVisible());
    Click(Form.ConfigCancel);
    OpenConfiguration();
    EXPECT_EQ(Form.ControlMAXArray->text(), "1500000");
    EXPECT_EQ(Form.ControlMINArray->text(), "5");
}

TEST_F(Settings, APriorityReachesTheNextAndTheRunningSortAndTheHighestNeedsAgreement)
{
    const auto awaitNiceness = [](int niceness) {
        RunUntil([=] {
            // On Linux getpriority accepts a thread's id, so this reads the worker's own niceness.
            const std::vector<int> ids = WorkerThreadIds();
            return !ids.empty() && getpriority(PRIO_PROCESS, ids[0]) == niceness;
        });
    };
    OpenConfiguration();
    Click(Form.PriorityLower);
    StartEndlessSort();
    // Lower adds 5 to the process's own niceness, with 19 as the ceiling: 0 gives 5, 16 gives 19.
    awaitNiceness(std::min(getpriority(PRIO_PROCESS, 0) + 5, 19));
    // Clicked while the sort is running and not followed by SetValues: it takes effect at once.
    Click(Form.PriorityIdle);
    awaitNiceness(19);
    Agree = false;
    Click(Form.PriorityRealTime);
    EXPECT_THAT(TakeBoxes(), ElementsAre("This can lead to problems ... Sure??"));
    EXPECT_TRUE(Form.PriorityNormal->isChecked());
    Click(Form.SetValues);
    EXPECT_TRUE(Status().startsWith(">> ThreadPriority is Normal"));
}

TEST_F(Settings, ASwatchTakesTheColourConfirmedInTheDialog)
{
    const auto choose = [this](TLabel* swatch, QColor offered, QColor color, QDialog::DialogCode answer) {
        WhenModal([=](QWidget* window) {
            auto* const dialog = qobject_cast<QColorDialog*>(window);
            EXPECT_EQ(dialog->currentColor(), offered);
            dialog->setCurrentColor(color);
            // done is public in QDialog but protected in QColorDialog; the virtual call still
            // reaches the dialog's own version.
            static_cast<QDialog*>(dialog)->done(answer);
        });
        Click(swatch);
    };
    choose(Form.BarColor, Qt::black, {1, 2, 3}, QDialog::Accepted);
    // TColor keeps blue in the high byte, so 1, 2, 3 becomes 0x030201.
    EXPECT_EQ(Colors[PlainBar], 0x030201);
    EXPECT_EQ(Form.BarColor->palette().color(QPalette::Window), QColor(1, 2, 3));
    // The dialog offers the colour confirmed last, not the one of this swatch.
    choose(Form.ActiveElementColor, {1, 2, 3}, Qt::yellow, QDialog::Rejected);
    EXPECT_EQ(Colors[ActiveElement], clLime);
    choose(Form.BarColor, {1, 2, 3}, Qt::darkBlue, QDialog::Accepted);
}

TEST_F(Windows, TheSplashHandsOverToTheMainWindowAtItsLastTick)
{
    Form.hide();
    TSplashForm& splash = *Form.SplashForm;
    int fullest = 0;
    connect(splash.ProgressBar1, &QProgressBar::valueChanged, this, [&](int value) {
        fullest = std::max(fullest, value);
        EXPECT_FALSE(Form.isVisible());
    });
    splash.Init();
    EXPECT_EQ(splash.ProgressBar1->geometry(), QRect(8, 184, 505, 15));
    RunUntil([this] { return Form.isVisible(); });
    EXPECT_EQ(fullest, 20);
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(Windows, AnExceptionInAHandlerIsShownAndTheProgramGoesOn)
{
    // Thrown from the event loop, not from the test's own call, so the program's handler has to
    // catch it.
    QTimer::singleShot(0, &Form, [] { DecodeJpeg("no picture"); });
    QStringList boxes;
    RunUntil([&] { return !(boxes = TakeBoxes()).isEmpty(); });
    EXPECT_THAT(boxes, ElementsAre("A picture could not be decoded."));
    SortText("edcba");
    ExpectIdle();
}

TEST_F(Windows, NoCaptionIsClippedAtTheSmallestSize)
{
    // Quick sort shows five variables, more than the other algorithms, and so fills the code
    // window most.
    Click(Form.QuickSort);
    OpenConfiguration();
    Form.CodeForm->ShowValues->click();
    for (QWidget* window :
         QWidgetList{&Form, Form.CodeForm.get(), Form.StatsForm.get(), Form.SplashForm.get()}) {
        window->resize(window->minimumSize());
        window->show();
        QCoreApplication::processEvents();
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            const QString text = control->property("text").toString();
            // Line edits scroll and wrapped labels break, so neither has to fit its text in one
            // line.
            if (!control->isVisible() || control->inherits("QLineEdit") ||
                control->property("wordWrap").toBool())
                continue;
            const int margins = control->inherits("QCheckBox") || control->inherits("QRadioButton") ? 18
                                : control->inherits("QPushButton")                                  ? 6
                                                                                                    : 0;
            EXPECT_LE(control->fontMetrics().horizontalAdvance(text) + margins, control->width())
                << control->objectName().toStdString();
        }
    }
}

} // namespace
