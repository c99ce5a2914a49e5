// The window changes that the workers ask for. Each runs in the GUI thread while its worker waits.
#include "mainwindow/Main.h"

#include "codewindow/Code.h"
#include "mainwindow/NumberText.h"
#include "platform/controls/Appearance.h"
#include "platform/controls/Application.h"

namespace {

QString FromLatin1(std::string_view text)
{
    // A string_view need not end in a null character, so its length is passed along.
    return QString::fromLatin1(text.data(), std::ssize(text));
}

} // namespace

void TMainForm::Repaint()
{
    PaintBox->Repaint();
}

void TMainForm::Polyline(const std::array<TPoint, 2>& points, TColor color)
{
    // Draws a vertical line: the X of the second point is not used. Points (5, 10) and (5, 90)
    // give a line at x = 5 from 10 to 90.
    PaintBox->Canvas().Line(points[0].X, points[0].Y, points[1].Y, ToQColor(color));
}

void TMainForm::ShowActive(SortKind kind, bool active)
{
    AlgorithmRow& row = RowOf(kind);
    // A count rather than a flag, so with two workers of one kind the light stays on until the
    // second has reported itself inactive.
    row.Workers += active ? +1 : -1;
    row.Active->setVisible(row.Workers > 0);
}

void TMainForm::AddMemory(int amount)
{
    // The amount is negative when ThreadDone gives a run's memory back.
    Memory += amount;
    MemoryFigure->setNum(Memory);
}

void TMainForm::ShowMessage(std::string_view text)
{
    ::ShowMessage(this, FromLatin1(text));
}

void TMainForm::ShowException(std::string_view text)
{
    ::ShowException(this, QString::fromLocal8Bit(text.data(), std::ssize(text)));
}

// The mode decides which slot is cleared. KillThreads and the pause handlers test the slots for
// null, so a worker must call this before its object goes away.
void TMainForm::EmptySlot(SortKind kind, char mode)
{
    (mode == VisualMode ? VisualThread : RowOf(kind).Thread) = nullptr;
}

void TMainForm::ShowValue(Variable variable, char value)
{
    const TCodeForm& code = *CodeForm;
    // The order must match the values of Variable, which index the array; at() throws for a value
    // beyond the eight labels.
    const std::array labels{code.a_j, code.a_j_1, code.a_min,  code.v,
                            code.a_i, code.a_j_h, code.a_pp_i, code.a_mm_i};
    TCodeForm::ShowValue(labels.at(static_cast<int>(variable)), value);
}

void TMainForm::ShowCounter(Counter counter, int value)
{
    // The same rule holds here: the three labels stand in the order of Counter.
    std::array{NRecursiveCalls, StackLevel, HShell}.at(static_cast<int>(counter))->setNum(value);
}

void TMainForm::ShowRecursionLight(bool lit)
{
    SetBackground(NewRecursion, lit ? Qt::black : Qt::lightGray);
}

void TMainForm::ShowStatus(std::string_view text)
{
    // A heap sort that the quit sequence has stopped still reports its next phase.
    if (!Quitting)
        StatusText->setText(FromLatin1(text));
}

void TMainForm::ShowResult(std::string_view elements)
{
    StringAfter->setText(FromLatin1(elements));
    StringAfter->setCursorPosition(0);
}

void TMainForm::StartTiming(SortKind kind)
{
    const AlgorithmRow& row = RowOf(kind);
    row.Time->setText(NoTime);
    // Some rows have no gauge. Progress 1 tells a started timing from the 0 that ResetTimesClick
    // leaves.
    if (row.Gauge)
        row.Gauge->SetProgress(1);
}

void TMainForm::StepGauge(SortKind kind)
{
    // Only for kinds whose row has a gauge, as there is no test for null here.
    TCGauge* const gauge = RowOf(kind).Gauge;
    gauge->SetProgress(gauge->Progress() + 1);
}

void TMainForm::ShowTime(SortKind kind, FILETIME userTime)
{
    RowOf(kind).Time->setText(CalcTime(userTime));
}
