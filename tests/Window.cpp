/*
 * Runs the tests against the real main window on Qt's offscreen platform, where a Qt warning
 * counts as a test failure. The fixture shows the window and watches the application's events, so
 * that modal dialogs get answered while a test drives the controls. Waiting means serving events
 * until a condition holds, because the sorts run on worker threads. The destructor stops those
 * threads before the window goes.
 */
#include "tests/Window.h"

#include "mainwindow/AccessCode.h"
#include "platform/controls/Application.h"

#include <thread>

namespace {

// A binding that does not resolve is one of the things that Qt only warns of.
void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && !text.startsWith("This plugin does not") && !text.startsWith("QStandardPaths"))
        ADD_FAILURE() << "Qt warns: " << text.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Qt reads this when the application object is built, so it has to be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::German); // a decimal comma must change nothing
    const TApplication application(argc, argv, "Vexlo");
    qInstallMessageHandler(FailOnWarning);
    return RUN_ALL_TESTS();
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QColor& color, std::ostream* out)
{
    *out << color.name().toStdString();
}

TWindowTest::TWindowTest()
{
    // A filter on the application sees events for objects the test has no pointer to, such as a
    // box created deep inside a click. It goes in before the window is shown.
    qApp->installEventFilter(this);
    connect(&Form, &TMainForm::Ended, this, [this] { Ended = true; });
    Form.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
}

TWindowTest::~TWindowTest()
{
    Form.KillAllThreads->trigger();
    RunUntil([] { return WorkerThreadIds().empty(); });
    EXPECT_THAT(Boxes, testing::IsEmpty());
}

bool TWindowTest::eventFilter(QObject* watched, QEvent* event)
{
    auto* const dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    if (!dialog || !dialog->isModal())
        return false;
    // The Show event arrives before the dialog is ready for input, so the answer waits for the
    // next turn of the event loop. With the dialog as context, the call is dropped if the dialog
    // is destroyed first.
    QTimer::singleShot(0, dialog, [this, dialog] {
        // Emptied before the call, so an action serves one dialog and may itself call WhenModal
        // for the next.
        if (const auto action = std::exchange(ModalAction, {}))
            action(dialog);
        if (const auto* box = qobject_cast<QMessageBox*>(dialog)) {
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            Boxes << box->text();
            const auto wanted =
                Agree ? QMessageBox::Yes | QMessageBox::Ok : QMessageBox::No | QMessageBox::Cancel;
            // With Agree false, a Yes/No box gives No. A box with OK alone gives 0, and OK is
            // clicked instead. At most one of the two wanted buttons may be on the box.
            const auto answer = QMessageBox::StandardButton((box->standardButtons() & wanted).toInt());
            box->button(answer ? answer : QMessageBox::Ok)->click();
        }
    });
    return false;
}

void TWindowTest::Click(QWidget* control)
{
    // Pending layout work would move the control after its place was worked out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Near the left edge, where a check box or radio button has its indicator: x is 8 for a width
    // of 100, but 5 for a width of 10.
    const QPoint place(std::min(8, control->width() / 2), control->height() / 2);
    QWidget* const window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, place));
}

void TWindowTest::Type(QLineEdit* box, const QString& text)
{
    box->clear();
    QTest::keyClicks(box, text);
}

void TWindowTest::TurnWheel(QWidget* control, Qt::KeyboardModifiers keys)
{
    const QPoint place = control->rect().center();
    QWheelEvent event(place, control->mapToGlobal(place), {}, {0, -QWheelEvent::DefaultDeltasPerStep}, {},
                      keys, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(control, &event);
}

void TWindowTest::RunUntil(const std::function<bool()>& condition)
{
    const auto serve = [] {
        QCoreApplication::processEvents();
        std::this_thread::yield();
    };
    ServeUntil(serve, condition);
}

void TWindowTest::WhenModal(const std::function<void(QWidget*)>& action)
{
    ModalAction = action;
}

void TWindowTest::Tick(const char* timer, int times)
{
    auto* const found = Form.findChild<QTimer*>(timer);
    for (int tick = 0; tick < times; ++tick) {
        ASSERT_TRUE(found->isActive());
        // Carries the timer's own id, so it times out without any real waiting. Id and activity
        // are read anew on each pass, since a timeout may stop or restart the timer.
        QTimerEvent event(found->timerId());
        QCoreApplication::sendEvent(found, &event);
    }
}

void TWindowTest::SortText(const QString& text)
{
    Form.DelayBar->setValue(1);
    Click(Form.UserString);
    Form.OwnString->setEditText(text);
    QTest::keyClick(Form.OwnString, Qt::Key_Return);
}

void TWindowTest::StartEndlessSort()
{
    Form.DelayBar->setValue(200);
    Click(Form.ShowArraySize);
    Click(Form.Sort);
}

void TWindowTest::ChooseTimeMode(int length)
{
    Click(Form.TimeSort);
    Type(Form.ArrLen, QString::number(length));
}

void TWindowTest::OpenConfiguration()
{
    Form.OwnString->setEditText(AccessCode);
    Click(Form.Secret);
}

void TWindowTest::Configure(const QString& maxArray, const QString& minArray)
{
    OpenConfiguration();
    Type(Form.ControlMAXArray, maxArray);
    Type(Form.ControlMINArray, minArray);
    Click(Form.SetValues);
}

void TWindowTest::ExpectIdle()
{
    RunUntil([this] { return Form.Status->text() == "Idle"; });
    // The status can read Idle while a worker is still winding up, so both waits come before the
    // checks.
    RunUntil([] { return WorkerThreadIds().empty(); });
    EXPECT_EQ(Form.ThreadCount->text(), "0");
    EXPECT_EQ(Form.MemoryFigure->text(), "0");
    EXPECT_EQ(Form.Sorting->property("Color"), QColor(Qt::green));
    for (const TShape* circle : Form.SortingMethods->findChildren<TShape*>())
        EXPECT_TRUE(circle->isHidden()) << circle->objectName().toStdString();
    for (const QWidget* control :
         QWidgetList{Form.Sort, Form.SortingMethods, Form.ArrayTypeBox, Form.TimeSort, Form.VisualSort,
                     Form.TimeSortAll, Form.ResetTimes})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();

    const bool visual = Form.VisualSort->isChecked();
    EXPECT_EQ(Usable(), !visual ? "" : Form.Step->isChecked() ? "Step NextStep" : "Step");
    EXPECT_EQ(Form.ResetToPrevious->isEnabled(), visual && Form.RandomString->isChecked());
    EXPECT_EQ(Form.Suspend->text(), "Pause");
    EXPECT_TRUE(Form.StatusText->isVisible());
    EXPECT_EQ(Form.PaintBox->cursor(), Qt::ArrowCursor);
    EXPECT_EQ(Form.CPUBox->cursor(), Qt::ArrowCursor);
    EXPECT_EQ(Delay, Form.DelayBar->value());
    for (const QTimer* timer : Form.findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(timer->isActive()) << timer->objectName().toStdString();
}

void TWindowTest::RunUntilHalted()
{
    // An empty slot counts as halted too, so a run that ends early does not hang the wait.
    RunUntil([this] { return !Form.VisualThread || Form.VisualThread->Suspended(); });
}

void TWindowTest::RunToLastMoment()
{
    ServeUntil(TThread::CheckSynchronize, [this] { return !Form.VisualThread; });
}

QString TWindowTest::Usable() const
{
    QStringList names;
    for (const QWidget* control : QWidgetList{Form.Step, Form.NextStep, Form.Suspend, Form.Stop})
        if (control->isEnabled())
            names << control->objectName();
    return names.join(' ');
}

QColor TWindowTest::TextColor(const QWidget* widget)
{
    // The Active group is named so that the result does not depend on whether the window has the
    // focus.
    return widget->palette().color(QPalette::Active, widget->foregroundRole());
}
