// The switch between visual and timed sorting.
#include "mainwindow/Main.h"

#include "mainwindow/NumberText.h"

#include <QContextMenuEvent>

void TMainForm::TimeSortClick()
{
    RandomString->setChecked(true);
    RandomStringClick();
    DropReuse();
    ShowMode(false);
    NextStep->setEnabled(false);

    ShowArraySize->setText(MillionsText(MAXArray) + ')');
    MINArray = SmallestTimedArray;
    // The maximum first, or the two bounds would cross.
    SetSliderMaximum(MAXArray);
    ArrSizeBar->SetMin(MINArray);
    ArrSizeBar->setPageStep(1'000'000);
    ChangeArrSizeEvent();
}

void TMainForm::VisualSortClick()
{
    // The minimum first, or the two bounds would cross when the paint box reports its width.
    MINArray = SmallestVisualArray;
    ArrSizeBar->SetMin(MINArray);
    ArrSizeBar->setPageStep(10);
    ShowMode(true);
    EnableReset();
    SetMAXVisualEvent();
    ChangeArrSizeEvent();
}

void TMainForm::ShowMode(bool visual)
{
    MemoryUnit->setText(visual ? "bytes" : "Kbytes");
    UserString->setEnabled(visual);
    DelayBar->SetThumbVisible(visual);
    DelayValue->setEnabled(visual);
    Step->setEnabled(visual);
    PaintBox->Repaint();
    CPUBox->setVisible(!visual);
    ColorGroupBox->setVisible(visual);
    GraphAreaPanel->setVisible(visual);
    // In time mode they are empty, and leave the right-click to the panel with its stop menu.
    for (QLineEdit* box : {StringBefore, StringAfter})
        box->setContextMenuPolicy(visual ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

void TMainForm::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard)
        ShowPopupMenu(PanelVisual->rect().center());
}

void TMainForm::ShowPopupMenu(const QPoint& place)
{
    (CurrentMode() == VisualMode ? VisualPopupMenu : TimePopupMenu)->popup(PanelVisual->mapToGlobal(place));
}
