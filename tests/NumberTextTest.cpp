/*
 * Compares the texts made from times and from array lengths with expected strings, including
 * values just below and at a rounding limit.
 */
#include "mainwindow/NumberText.h"
#include "tests/Window.h"

namespace {

TEST(NumberText, TimesHaveFourSignificantDigits)
{
    // FILETIME counts steps of 100 nanoseconds, so 10'000'000 is one second. Rounding comes before
    // padding: 12.3456789 becomes 12.35, then "12.350". At 9999.5 seconds, four digits round to
    // 10000, written as 1E4.
    for (const auto& [units, text] : std::map<std::uint64_t, QString>{
             {0, "0.000"},
             {4'999, "0.000"},
             {5'000, "0.001"},
             {156'250, "0.016"},
             {625'000, "0.063"},
             {10'000'000, "1.000"},
             {99'996'000, "10.000"},
             {123'456'789, "12.350"},
             {4'294'967'296, "429.500"},
             {12'345'678'901, "1235.000"},
             {99'994'000'000, "9999.000"},
             {99'995'000'000, "1E4"},
             {123'456'789'012, "1.235E4"},
             {200'000'000'000, "2E4"},
         })
        EXPECT_EQ(CalcTime(FILETIME(units)), text);
}

TEST(NumberText, MillionsShowEverySignificantDigit)
{
    // Here no digit is dropped: 12'345'678 keeps all eight.
    for (const auto& [length, text] : std::map<int, QString>{{20'000'000, "20E6"},
                                                             {1'500'000, "1.5E6"},
                                                             {12'345'678, "12.345678E6"},
                                                             {100, "0.0001E6"},
                                                             {50, "5E-5E6"}})
        EXPECT_EQ(MillionsText(length), text);
}

} // namespace
