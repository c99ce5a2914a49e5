// The hidden configuration panel.
#include "mainwindow/Main.h"

#include "mainwindow/AccessCode.h"
#include "platform/controls/Application.h"

namespace {

// Indexed by the numeric value of ThreadPriority in SetValuesClick, so the order here must follow
// the enumeration.
constexpr std::array PriorityNames{"Idle", "Lowest", "Lower", "Normal", "Higher", "Highest", "RealTime"};

// If the box holds no integer, says so and leaves the setting as it is.
bool ReadInteger(QLineEdit* box, int& setting)
{
    bool isInteger = false;
    const int value = box->text().toInt(&isInteger);
    if (isInteger)
        setting = value;
    else
        ShowException(box->window(), QString("'%1' is not a valid integer value").arg(box->text()));
    return isInteger;
}

} // namespace

// Does nothing unless the text in OwnString equals AccessCode exactly. The priority button and
// both bounds are refilled from the live settings at each opening, so bounds typed before a cancel
// do not come back.
void TMainForm::SecretClick()
{
    if (OwnString->currentText() != AccessCode)
        return;
    for (TRadioButton* button : PriorityBox->findChildren<TRadioButton*>())
        if (TagOf(button) == ThreadPriority)
            button->setChecked(true);
    ControlMAXArray->setText(QString::number(MAXArray));
    ControlMINArray->setText(QString::number(MINArray));
    VexloConfig->show();
}

void TMainForm::ConfigCancelClick()
{
    // From the panel the focus would wrap round to [Quit].
    setFocus();
    VexloConfig->hide();
}

void TMainForm::SetValuesClick()
{
    // A bad maximum ends the test before the minimum is read, so one click shows at most one error
    // box, and the panel stays open for a correction.
    if (!ReadInteger(ControlMAXArray, MAXArray) || !ReadInteger(ControlMINArray, MINArray))
        return;
    ConfigCancelClick();
    ValidateUserString = ControlValidateString->isChecked();
    StatusText->setText(
        QString(">> ThreadPriority is %1 | Validate string: %2 | MAXArray: %3 | MINArray: %4   [Done]")
            .arg(PriorityNames.at(ThreadPriority), ValidateUserString ? "Yes" : "No")
            .arg(MAXArray)
            .arg(MINArray));
}

void TMainForm::ChangePriorityClick(int tag)
{
    if (tag < tpIdle || tag > tpTimeCritical || tag == tpLowest || tag == tpHigher)
        return StatusText->setText("> Error: Wrong param to ChangePriority(..);");
    ThreadPriority = static_cast<TThreadPriority>(tag);
    // The radio buttons act at once, without waiting for SetValuesClick. A No returns here, before
    // the time-critical priority reaches the running worker.
    if (ThreadPriority == tpTimeCritical &&
        !Ask(this, "Confirm", "This can lead to problems ... Sure??", QMessageBox::Yes, QMessageBox::No))
        return PriorityNormal->setChecked(true);
    // Only a visual worker is changed in mid-run; timed ones get the priority that holds when
    // StartWorker makes them.
    if (VisualThread)
        VisualThread->SetPriority(ThreadPriority);
}
