#include "mainwindow/Main.h"
#include "platform/controls/Application.h"

#include <cstdio>

namespace {

// Qt answers a missing display with a page of advice and a crash; one line says it better.
void ReportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    std::fputs("vexlo: cannot open a display; start it from a graphical desktop (X11 or Wayland).\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int, char** argv)
{
    ReturnLargeBlocksWhenFreed();

    int onlyTheProgramName = 1;
    QApplication::setDesktopSettingsAware(false);
    qInstallMessageHandler(ReportMissingDisplay);
    const TApplication application(onlyTheProgramName, argv, "Vexlo v1.43");
    qInstallMessageHandler(nullptr);
    QApplication::setWindowIcon(QIcon(":/pictures/icon.png"));
    QApplication::setDesktopFileName("vexlo");

    try {
        TMainForm MainForm;
        // This also ends any modal box, so the window is destroyed with none of its handlers under way.
        QObject::connect(&MainForm, &TMainForm::Ended, [] { QApplication::exit(); });
        MainForm.SplashForm->Init();
        QApplication::exec();
    } catch (const std::exception& error) {
        ShowException(nullptr, error.what());
    }
    return 0;
}
