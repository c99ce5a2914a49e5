// Each benchmark runs the program's code and a yardstick in turns, and reports the ratio of their times.
#include "benchmarks/BareLoops.h"
#include "mainwindow/Main.h"
#include "platform/controls/Application.h"
#include "sorting/Workers.h"

#include <benchmark/benchmark.h>

namespace {

using TJob = std::function<void()>;

double Milliseconds(const TJob& job)
{
    const auto start = std::chrono::steady_clock::now();
    job();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Needs at least one value. It sorts its own copy, and an even count gives the upper of the two
// middle values; 15 values give the eighth.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Each of the two functions makes one measurement.
void Compare(benchmark::State& state, const std::function<double()>& ours,
             const std::function<double()>& yardstick)
{
    std::vector<double> ratios;
    while (state.KeepRunning()) {
        const double time = ours();
        // The library expects seconds, hence the division. The yardstick runs straight afterwards,
        // so both halves of a ratio are measured under much the same load.
        state.SetIterationTime(time / 1000);
        ratios.push_back(time / yardstick());
    }
    state.counters["ratio"] = Median(ratios);
}

void SortAgainstBareLoop(benchmark::State& state, SortKind kind, void (*bareLoop)(char*, int), int length)
{
    TRandom random;
    std::string input(length, '\0');
    RandomizeArray(input, TimedMode, random);
    std::string ourResult, bareResult;
    ArraySize = length;

    // The worker is not started: its routine runs here, on the same thread as the bare loop.
    const auto ours = [&] {
        // A fresh copy of the same input for each measurement, since sorting destroys it.
        // make_unique zeroes the extra byte, which ends the string when ourResult is read.
        auto array = std::make_unique<char[]>(length + 1);
        input.copy(array.get(), length);
        // Taken before the array is handed to MakeWorker, so that the result can be read whether
        // array or the worker owns the memory by then.
        const char* const elements = array.get();
        const auto worker = MakeWorker(kind, TimedMode, array, false, tpNormal);
        const double time = Milliseconds([&] { worker->DoSort(); });
        ourResult = elements;
        return time;
    };
    Compare(state, ours, [&] {
        // Copied outside the timed part. The bare loops take the last index, hence length - 1.
        bareResult = input;
        return Milliseconds([&] { bareLoop(bareResult.data(), length - 1); });
    });
    // Equal results alone could both be wrong in the same way, so the order is tested as well.
    if (ourResult != bareResult || !std::ranges::is_sorted(ourResult))
        state.SkipWithError("the two did not both sort");
}

void FillAgainstRand(benchmark::State& state)
{
    TRandom random;
    std::vector<char> elements(20'000'000);
    const auto fill = [&] { RandomizeArray(elements, TimedMode, random); };
    const auto randLoop = [&] {
        // 'b' plus 0 to 22 gives 'b' to 'x', the same letters that RandomizeArray draws in timed
        // mode.
        for (char& element : elements)
            element = static_cast<char>('b' + std::rand() % 23);
        // Keeps the compiler from dropping the writes as unused.
        benchmark::DoNotOptimize(elements.data());
    };
    Compare(
        state, [&] { return Milliseconds(fill); }, [&] { return Milliseconds(randLoop); });
}

// Sends the GUI thread lines to draw, or empty calls, as fast as it takes them.
class TFlood : public TSort {
public:
    static double Measure(bool draw)
    {
        QEventLoop loop;
        // DoSort below reads no elements, so an empty array pointer will do.
        TSortArray none;
        auto flood = std::make_unique<TFlood>(none, draw);
        flood->OnTerminate = [&] { loop.quit(); };
        return Milliseconds([&] {
            // The loop runs on the GUI thread and serves the worker's calls until OnTerminate
            // quits it, so the time includes starting the thread.
            Start(std::move(flood));
            loop.exec();
        });
    }

    TFlood(TSortArray& array, bool draw)
        : TSort(SortKind::Bubble, TimedMode, array, false, tpNormal), Draw(draw)
    {
    }

    void DoSort() override
    {
        // Both variants make the same number of calls, so the ratio sets the cost of drawing a bar
        // against that of a bare hand-over to the GUI thread.
        for (int call = 0; call < 10'000; ++call) {
            if (Draw)
                DrawBar(call % 116, Colors[call % 5], 'z');
            else
                Synchronize([] {});
        }
    }

private:
    const bool Draw;
};

void LineAgainstEmptyCall(benchmark::State& state)
{
    Compare(
        state, [] { return TFlood::Measure(true); }, [] { return TFlood::Measure(false); });
}

void InTurns(benchmark::internal::Benchmark* benchmark)
{
    // Fixing the iterations gives Compare 15 ratios to take the median of. With manual time the
    // library reports what SetIterationTime was given, which leaves the yardstick out.
    benchmark->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// The three quadratic sorts get tens of thousands of elements, the others two million.
BENCHMARK_CAPTURE(SortAgainstBareLoop, Bubble, SortKind::Bubble, BareBubble, 20'000)->Apply(InTurns);
BENCHMARK_CAPTURE(SortAgainstBareLoop, Selection, SortKind::Selection, BareSelection, 20'000)->Apply(InTurns);
BENCHMARK_CAPTURE(SortAgainstBareLoop, Insertion, SortKind::Insertion, BareInsertion, 40'000)->Apply(InTurns);
BENCHMARK_CAPTURE(SortAgainstBareLoop, Merge, SortKind::Merge, BareMerge, 2'000'000)->Apply(InTurns);
BENCHMARK_CAPTURE(SortAgainstBareLoop, Heap, SortKind::Heap, BareHeap, 2'000'000)->Apply(InTurns);
BENCHMARK_CAPTURE(SortAgainstBareLoop, Shell, SortKind::Shell, BareShell, 2'000'000)->Apply(InTurns);
BENCHMARK_CAPTURE(SortAgainstBareLoop, Quick, SortKind::Quick, BareQuick, 2'000'000)->Apply(InTurns);
BENCHMARK(FillAgainstRand)->Apply(InTurns);
BENCHMARK(LineAgainstEmptyCall)->Apply(InTurns);

} // namespace

int main(int argc, char** argv)
{
    // Takes the library's own flags out of argv before the application sees the rest.
    benchmark::Initialize(&argc, argv);
    // Has to be set before the application is constructed, as Qt picks its platform plugin then. A
    // value from the environment wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const TApplication application(argc, argv, "Vexlo");
    // Its constructor sets SortView and SortCanvas and starts the synchronizing, so it must exist
    // before the benchmarks run.
    TMainForm form;
    form.show();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
