/*
 * Works the window as a user would, by typing, clicking and resizing, and checks how arrays are
 * limited, cleaned, reused and sorted. The window tests share the TWindowTest fixture, and those
 * that sort call ExpectIdle before they read the result. The last test needs no window and checks
 * RandomizeArray directly.
 */
#include "tests/Window.h"

#include <set>

using testing::ElementsAre;

namespace {

using Arrays = TWindowTest;

TEST_F(Arrays, ALengthOutsideTheLimitsIsRedAndRefused)
{
    struct TCase {
        QRadioButton* Mode;
        QStringList Allowed;
        QStringList Refused;
        QString Range;
    };
    // The lists hold both ends of a range and their neighbours just outside it. 07 counts as 7,
    // and 9999999999 does not fit an int.
    for (const TCase& test : {
             TCase{Form.VisualSort, {"5", "116", "07"}, {"4", "117", "abc", "-9"}, "5 and 116"},
             TCase{Form.TimeSort,
                   {"20000000", "5000"},
                   {"4999", "20000001", "9999999999"},
                   "5000 and 20000000"},
         }) {
        Click(test.Mode);
        for (const QString& text : test.Allowed) {
            Type(Form.ArrLen, text);
            EXPECT_EQ(TextColor(Form.ArrLen), QColor(0, 128, 0)) << text.toStdString();
            // Compared as numbers, so 07 has to put both sliders at 7.
            EXPECT_EQ(Form.ArrSizeBar->value(), text.toInt());
            EXPECT_EQ(Form.VisualArrSizeBar->value(), text.toInt());
        }
        for (const QString& text : test.Refused) {
            Type(Form.ArrLen, text);
            EXPECT_EQ(TextColor(Form.ArrLen), QColor(255, 0, 0)) << text.toStdString();
            // The red colour alone would not prevent a sort, so the refusal is tested separately.
            Click(Form.Sort);
            EXPECT_EQ(Status(), "> Number of array elements must be between " + test.Range);
            ExpectIdle();
        }
    }
}

TEST_F(Arrays, ALengthBelowTheSlidersRangeStaysAsTyped)
{
    Configure("20000000", "1");
    Form.DelayBar->setValue(1);
    Type(Form.ArrLen, "20");
    EXPECT_EQ(Form.ArrLen->text(), "20");

    // The configured minimum of 1 allows 3, but the slider does not reach that low. It stays at 20
    // and must not write its own value back into the field.
    Type(Form.ArrLen, "3");
    Click(Form.Sort);
    ExpectIdle();
    EXPECT_EQ(Form.StringAfter->text().size(), 3);
    EXPECT_EQ(Form.ArrLen->text(), "3");
    EXPECT_EQ(Form.ArrSizeBar->value(), 20);
}

TEST_F(Arrays, TheLimitsFollowTheWidthAndTheMode)
{
    Click(Form.ShowArraySize);
    // In visual mode the upper limit depends on the width: 105 at 643 pixels, 185 at 1075.
    Form.resize(643, 627);
    EXPECT_EQ(Form.ShowArraySize->text(), "105)");
    EXPECT_EQ(Form.ArrLen->text(), "105");

    Click(Form.UserString);
    Click(Form.TimeSort);
    EXPECT_TRUE(Form.RandomString->isChecked());
    EXPECT_FALSE(Form.UserString->isEnabled() || Form.OwnString->isEnabled() || Form.PaintBox->isVisible());
    // The timed limit ignores the width, but the new width has to count once the visual mode
    // returns. The length ends at the nearest limit each time: 105 becomes 5000, then 5000 becomes
    // 185.
    Form.resize(1075, 627);
    EXPECT_EQ(Form.ShowArraySize->text(), "20E6)");
    EXPECT_EQ(Form.ArrLen->text(), "5000");
    EXPECT_EQ(Form.MemoryUnit->text(), "Kbytes");

    Click(Form.VisualSort);
    EXPECT_EQ(Form.ShowArraySize->text(), "185)");
    EXPECT_EQ(Form.ArrLen->text(), "185");
    EXPECT_EQ(Form.ArrSizeBar->minimum(), 5);
}

TEST_F(Arrays, IllegalCharactersAreRemovedOnlyIfTheUserAgrees)
{
    // Seven characters are illegal: both angle brackets, two spaces, the ampersand, the emoji and
    // the accented letter. The emoji takes two UTF-16 units but must count once.
    const QString text = "<b>to & fro\U0001F600\u00e5";
    const QString question = "String contains 7 illegal characters!\nOnly {a-z , A-Z , 0-9} allowed.\n\n"
                             "Remove them?\n\n(New string: \"btofro\")";
    Agree = false;
    SortText(text);
    EXPECT_EQ(Form.OwnString->currentText(), text);
    EXPECT_EQ(Form.StringBefore->text(), "");

    Agree = true;
    SortText(text);
    ExpectIdle();
    EXPECT_EQ(Form.StringAfter->text(), "bfoort");
    // One question from the refused attempt and one from the accepted attempt.
    EXPECT_THAT(TakeBoxes(), ElementsAre(question, question));

    // Five characters as typed but two after cleaning, so the limits have to be applied to the
    // cleaned text.
    SortText("ab!!!");
    EXPECT_EQ(TakeBoxes().size(), 1);
    EXPECT_EQ(Status(), "> Number of array elements must be between 5 and 116");
}

TEST_F(Arrays, WithTheCheckOffEveryCharacterIsSorted)
{
    OpenConfiguration();
    Click(Form.ControlValidateString);
    Click(Form.SetValues);
    SortText("b \U0001F600&\u00e5");
    ExpectIdle();
    // The accented letter comes first because 0xE5 is -27 as a signed char. The emoji has no
    // single-byte form and becomes one question mark.
    EXPECT_EQ(Form.StringAfter->text(), "\u00e5 &?b");
}

TEST_F(Arrays, TypedTextIsNeitherCompletedNorReplacedNorKeptInTheList)
{
    Form.DelayBar->setValue(1);
    Click(Form.UserString);
    Form.OwnString->clearEditText();
    QTest::keyClicks(Form.OwnString, "bcdef");
    // By default a combo box completes typed text, changes its entry with the wheel and adds the
    // text to its list on Return. None of this may happen here, so the list still has 10 entries.
    TurnWheel(Form.OwnString);
    QTest::keyClick(Form.OwnString, Qt::Key_Return);
    ExpectIdle();
    EXPECT_EQ(Form.StringBefore->text(), "bcdef");
    EXPECT_EQ(Form.OwnString->count(), 10);
}

TEST_F(Arrays, NothingElseStartsWhileAnArrayIsPrepared)
{
    // The space in the text below brings up the question, and this runs while it is open. The
    // change of mode, the second sort and the closing must all have no effect, which leaves one
    // box and one thread.
    WhenModal([this](QWidget*) {
        Click(Form.TimeSort);
        Form.Sort->click();
        Form.close();
    });
    SortText("ed cba");
    EXPECT_EQ(TakeBoxes().size(), 1);
    EXPECT_EQ(Form.ThreadCount->text(), "1");
    EXPECT_TRUE(Form.VisualSort->isChecked() && Form.Quit->isEnabled());
}

TEST_F(Arrays, ThePreviousArrayCanBeSortedAgain)
{
    Click(Form.ResetToPrevious);
    EXPECT_EQ(Status(), "> No [Before] array defined!");
    Form.DelayBar->setValue(1);
    Type(Form.ArrLen, "9");
    Click(Form.Sort);
    ExpectIdle();
    const QString before = Form.StringBefore->text();
    const QString after = Form.StringAfter->text();

    // A double click picks a new length, which may be 9 again, so it is repeated until the
    // restored length can be told from the current one.
    RunUntil([this] {
        QTest::mouseDClick(Form.ArrLen, Qt::LeftButton);
        return ArraySize != 9;
    });
    Click(Form.ResetToPrevious);
    ASSERT_EQ(ArraySize, 9);
    // The colour of ReusedBackground marks the array that the next sort will use; after that sort
    // the field is white again.
    EXPECT_EQ(Form.StringBefore->palette().color(QPalette::Base), QColor(115, 220, 85));
    Click(Form.ResetToPrevious);
    EXPECT_EQ(Status(), "> Already about to use highlighted array !!");
    // Picking a length now must not displace the restored array, so the next sort has to show the
    // same texts as before.
    QTest::mouseDClick(Form.ArrLen, Qt::LeftButton);
    Click(Form.Sort);
    ExpectIdle();
    EXPECT_EQ(Form.StringBefore->text(), before);
    EXPECT_EQ(Form.StringAfter->text(), after);
    EXPECT_EQ(Form.StringBefore->palette().color(QPalette::Base), QColor(Qt::white));

    Click(Form.ResetToPrevious);
    // In visual mode memory is counted in bytes, so the waiting array of 9 elements shows as 9.
    EXPECT_EQ(Form.MemoryFigure->text(), "9");
    Click(Form.TimeSort);
    ExpectIdle();
}

TEST_F(Arrays, LimitsThatLeaveNoLengthAreSurvived)
{
    // A visual minimum of 200 lies above the width's maximum, so no length fits and the double
    // click has to leave the field alone.
    Configure("0", "200");
    const QString length = Form.ArrLen->text();
    QTest::mouseDClick(Form.ArrLen, Qt::LeftButton);
    EXPECT_EQ(Form.ArrLen->text(), length);

    // The visual minimum of -5 is treated as 1, while the timed maximum of -1 stays as it is, as
    // the two messages show.
    Configure("-1", "-5");
    Type(Form.ArrLen, "0");
    Click(Form.Sort);
    EXPECT_EQ(Status(), "> Number of array elements must be between 1 and 116");
    Form.ArrLen->setText("1");
    Click(Form.Sort);
    ExpectIdle();
    // In an array of one element the first and the last place coincide, and the largest letter
    // wins.
    EXPECT_EQ(Form.StringAfter->text(), "z");

    Click(Form.TimeSort);
    Click(Form.TimeSortAll);
    EXPECT_EQ(Status(), "> Number of array elements must be between 5000 and -1");
    ExpectIdle();
}

TEST(RandomElements, AreTheModesLettersBetweenTheSmallestAndTheLargest)
{
    TRandom random;
    for (const auto& [mode, letters] : {std::pair{VisualMode, "BCDEFGHIJKLMNOPQRSTUVWXbcdefghijklmnopq"},
                                        std::pair{TimedMode, "bcdefghijklmnopqrstuvwx"}}) {
        // With 5000 elements and at most 39 different letters, a letter missing by chance is next
        // to impossible if the draws are even.
        std::string elements(5000, '\0');
        RandomizeArray(elements, mode, random);
        // The ends are left out because they are fixed. The set drops duplicates and sorts, so its
        // letters can be compared with the expected string.
        const std::set<char> inner(elements.begin() + 1, elements.end() - 1);
        EXPECT_EQ(elements.front() + std::string(inner.begin(), inner.end()) + elements.back(),
                  'A' + std::string(letters) + 'z');
    }
}

} // namespace
