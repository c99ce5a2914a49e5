/*
 * Drives the code window through the main window's own controls and reads back what it shows. The
 * fixture opens the window with its values switched on; Listing and Pairs then turn the view into
 * plain text for comparison. Between them the tests choose algorithms, switch to the swap listing,
 * close and minimise the window, step a sort and change the font.
 */
#include "codewindow/Code.h"
#include "tests/Window.h"

#include <QToolButton>

namespace {

class CodeWindow : public TWindowTest {
protected:
    CodeWindow()
    {
        Click(Form.ViewCode);
        Click(Code.ShowValues);
    }

    QString Listing() const { return Code.CodeView->toPlainText(); }

    // The visible captions, each with its value.
    QString Pairs() const
    {
        // A caption ends with a colon and gets no separator, a value gets a bar: caption "a[j]:"
        // and value "&" read as "a[j]:&|".
        QString pairs;
        for (const QLabel* label : Code.CodeInside->findChildren<QLabel*>())
            if (label->isVisible())
                pairs += label->text() + (label->text().endsWith(':') ? "" : "|");
        return pairs;
    }

    // Bound before the constructor's body runs, which already clicks in this window.
    TCodeForm& Code = *Form.CodeForm;
};

TEST_F(CodeWindow, ListsTheChosenAlgorithmWithItsTitleAndVariables)
{
    struct TCase {
        QRadioButton* Choice;
        QString Title, Start;
        int Lines;
        QString Pairs;
    };
    for (const TCase& test : {
             TCase{Form.BubbleSort, "B U B B E L S O R T", "void bubble(", 7, "a[j]:|a[j-1]:|"},
             TCase{Form.SelectionSort, "S E L E C T I O N S O R T", "void selection(", 9, "a[j]:|a[min]:|"},
             TCase{Form.InsertionSort, "I N S E R T I O N S O R T", "void insertion(", 11,
                   "a[j]:|a[j-1]:|v:|"},
             TCase{Form.MergeSort, "M E R G E", "void merge(", 11, ""},
             TCase{Form.HeapSort, "H E A P S O R T", "void Heap(", 24, "a[j]:|v:|"},
             TCase{Form.ShellSort, "S H E L L S O R T", "void shell(", 14, "a[j]:|v:|a[j-h]:|"},
             TCase{Form.QuickSort, "Q U I C K S O R T", "void quick(", 15, "a[j]:|a[i]:|v:|a[++i]:|a[--i]:|"},
         }) {
        Click(test.Choice);
        EXPECT_EQ(Code.StatusPanel->text(), test.Title);
        EXPECT_EQ(Listing().left(test.Start.size()), test.Start);
        EXPECT_EQ(Listing().split('\n').size(), test.Lines);
        EXPECT_EQ(Pairs(), test.Pairs);
    }
    EXPECT_EQ(Listing().split('\n').at(2), "  if(r>l)\t{");
}

TEST_F(CodeWindow, TheSwapButtonAndTheCloseBoxStayInStepWithTheMainWindow)
{
    const auto expectSwapNext = [this](const QString& algorithm) {
        EXPECT_TRUE(Listing().startsWith(algorithm));
        const QString title = Code.StatusPanel->text();
        Click(Code.ShowSwap);
        EXPECT_TRUE(Listing().startsWith("void swap("));
        EXPECT_EQ(Pairs(), "");
        EXPECT_EQ(Code.StatusPanel->text(), title);
    };
    expectSwapNext("void bubble(");
    Click(Form.HeapSort);
    expectSwapNext("void Heap(");
    // A second press leaves the swap listing again.
    Click(Code.ShowSwap);
    expectSwapNext("void Heap(");

    Code.close();
    EXPECT_FALSE(Form.ViewCode->isChecked() || Code.isVisible());
    Click(Form.ViewCode);
    // The window was closed on the swap listing, yet it opens again on the algorithm.
    expectSwapNext("void Heap(");
    Code.showMinimized();
    // The first click unticks the button of the minimised window, the second has to bring it back
    // at normal size.
    Click(Form.ViewCode);
    EXPECT_FALSE(Code.isVisible());
    Click(Form.ViewCode);
    EXPECT_TRUE(Code.isVisible() && !Code.isMinimized());
}

TEST_F(CodeWindow, TheValuesFollowTheSortAndShowAnyCharacter)
{
    OpenConfiguration();
    Click(Form.ControlValidateString);
    Click(Form.SetValues);
    Click(Form.Step);
    SortText("<& ab");
    // Bubble sort first compares '&' with '<' and swaps them, so '<' is at index 1 when the blank
    // at index 2 is compared.
    for (const char* pairs : {"a[j]:&|a[j-1]:<|", "a[j]: |a[j-1]:<|"}) {
        Click(Form.NextStep);
        RunUntilHalted();
        EXPECT_EQ(Pairs(), pairs);
        EXPECT_GT(Code.a_j->width(), 0);
    }
}

TEST_F(CodeWindow, TheFontFollowsTheListAndTheArrowsToTheirEnds)
{
    Code.FontStyle->setCurrentIndex(Code.FontStyle->findText("Liberation Mono"));
    Type(Code.FontStyle->lineEdit(), "no such font");
    // Choosing another algorithm loads a new listing, which must keep the last valid font.
    Click(Form.HeapSort);
    EXPECT_EQ(Code.CodeView->font().family(), "Liberation Mono");

    for (const auto& [arrow, size] : {std::pair{"Previous", 6}, std::pair{"Next", 38}}) {
        // 40 clicks are more than the 32 points between the two ends, so the arrow is still
        // pressed after its end.
        for (int click = 0; click < 40; ++click)
            Code.FontSize->findChild<QToolButton*>(arrow)->click();
        TurnWheel(Code.CodeView->viewport(), Qt::ControlModifier);
        EXPECT_EQ(Code.CodeView->document()->defaultFont().pointSize(), size);
    }
}

} // namespace
