// The choice of algorithm, and how a visual sort is shown: delay, colours, bar width and the code window.
#include "mainwindow/Main.h"

#include "codewindow/Code.h"
#include "platform/controls/Appearance.h"

#include <QColorDialog>

namespace {

// By the tags of the swatches.
constexpr std::array SwatchRoles{ActiveElement, CheckedElement, LowestElement, SwitchElement, PlainBar};

} // namespace

void TMainForm::ChangeAlgorithmClick(int tag)
{
    // The traces of the earlier choice go first, whatever the tag. A tag out of range therefore
    // leaves no choice highlighted, while Algorithm keeps its old value.
    ResetAlgorithmColor();
    for (QLabel* counter : {NRecursiveCalls, StackLevel, HShell})
        counter->setText("n/a");
    QuickPanel->hide();
    ShellPanel->hide();
    if (tag < 0 || tag >= AlgorithmCount)
        return StatusText->setText("> Error: Wrong param to ChangeAlgorithm(..)");

    Algorithm = tag;
    const AlgorithmRow& row = Rows[Algorithm];
    // Not every algorithm has a panel of its own; a null Panel leaves both hidden.
    if (row.Panel)
        row.Panel->show();
    StatusText->setText("> " + row.Name + "Sort");
    SetTextColor(row.Choice, ToQColor(clNavy));
    if (CodeVisible())
        CodeForm->ShowAlgorithm(Algorithm);
}

void TMainForm::ResetAlgorithmColor()
{
    for (const AlgorithmRow& row : Rows)
        SetTextColor(row.Choice, Qt::black);
}

void TMainForm::ChangeDelayEvent()
{
    Delay = DelayBar->value();
    DelayValue->setNum(Delay);
    VisualDelayBar->setValue(Delay);
}

void TMainForm::ChangeColorsClick(int tag)
{
    QColorDialog dialog(LastChosenColor, this);
    dialog.setObjectName("ColorDialog");
    if (dialog.exec() != QDialog::Accepted)
        return;
    LastChosenColor = dialog.selectedColor();
    if (tag < 0 || tag >= std::ssize(SwatchRoles))
        return StatusText->setText("> Error in ChangeColors(..)");
    // The tag picks the role: tag 2 gives SwatchRoles[2], so the new colour goes to LowestElement.
    // ShowColors makes the same translation for each swatch, and the two must agree.
    Colors[SwatchRoles[tag]] = Rgb(LastChosenColor.red(), LastChosenColor.green(), LastChosenColor.blue());
    ShowColors();
}

void TMainForm::ShowColors()
{
    for (TLabel* swatch : ColorGroupBox->findChildren<TLabel*>())
        SetBackground(swatch, ToQColor(Colors[SwatchRoles.at(TagOf(swatch))]));
}

void TMainForm::ChangeBarWidthClick()
{
    TCanvas& canvas = PaintBox->Canvas();
    // Tag 1 widens the bars by one and any other tag narrows them. The step comes from sender(),
    // so this must be reached through a control's signal, not by a plain call.
    canvas.SetPenWidth(canvas.PenWidth() + (TagOf(sender()) == 1 ? +1 : -1));
    PaintBox->Repaint();
}

void TMainForm::ViewCodeClick()
{
    if (Quitting)
        return;
    if (!CodeVisible())
        return CodeForm->hide();
    // ChangeAlgorithmClick leaves the code window alone while it is not wanted, so the present
    // algorithm has to be loaded before the window comes forward.
    CodeForm->ShowAlgorithm(Algorithm);
    BringToFront(CodeForm.get());
}
