/*
 * Sorts a char array in place by seven methods, each taking the index of the last element, not a
 * count. Selection, heap and Shell order a[1] to a[last] and leave a[0] where it is, while the
 * other four sort from index 0. Merge, heap and quick work through recursive or sifting helpers,
 * and no state is shared.
 */
#include "benchmarks/BareLoops.h"

#include <memory>
#include <utility>

namespace {

void Merge(char* a, char* b, int l, int r)
{
    if (r <= l)
        return;
    const int m = (l + r) / 2;
    Merge(a, b, l, m);
    Merge(a, b, m + 1, r);
    // The left half goes into b rising and the right half falling, so the larger of the two peaks
    // stops either index and the merge needs no bounds tests: 1 4 2 3 becomes 1 4 3 2 in b, then 1
    // 2 3 4 in a.
    for (int i = m + 1; i > l; --i)
        b[i - 1] = a[i - 1];
    for (int j = m; j < r; ++j)
        b[r + m - j] = a[j + 1];
    for (int k = l, i = l, j = r; k <= r; ++k)
        a[k] = b[i] < b[j] ? b[i++] : b[j--];
}

void DownHeap(char* a, int n, int k)
{
    const char v = a[k];
    for (int j = 0; k <= n / 2; k = j) {
        j = 2 * k;
        if (j < n && a[j] < a[j + 1])
            ++j;
        if (v >= a[j])
            break;
        a[k] = a[j];
    }
    a[k] = v;
}

void Quick(char* a, int l, int r)
{
    if (r <= l)
        return;
    const char v = a[r];
    int i = l - 1;
    for (int j = r;; std::swap(a[i], a[j])) {
        // The pivot a[r] stops i; j stops at index 0 or at the earlier pivot just left of l.
        while (a[++i] < v) {}
        while (j > 0 && a[--j] > v) {}
        if (i >= j)
            break;
    }
    std::swap(a[i], a[r]);
    Quick(a, l, i - 1);
    Quick(a, i + 1, r);
}

} // namespace

void BareBubble(char* a, int last)
{
    for (int i = last; i >= 1; --i)
        for (int j = 1; j <= i; ++j)
            if (a[j - 1] > a[j])
                std::swap(a[j - 1], a[j]);
}

void BareSelection(char* a, int last)
{
    for (int i = 1; i < last; ++i) {
        int min = i;
        for (int j = i + 1; j <= last; ++j)
            if (a[min] > a[j])
                min = j;
        std::swap(a[i], a[min]);
    }
}

void BareInsertion(char* a, int last)
{
    for (int i = 1; i <= last; ++i) {
        const char v = a[i];
        int j = i;
        for (; j > 0 && v < a[j - 1]; --j)
            a[j] = a[j - 1];
        a[j] = v;
    }
}

void BareMerge(char* a, int last)
{
    const std::unique_ptr<char[]> b(new char[last + 1]);
    Merge(a, b.get(), 0, last);
}

void BareHeap(char* a, int last)
{
    for (int k = last / 2; k >= 1; --k)
        DownHeap(a, last, k);
    for (int n = last; n > 1; --n) {
        std::swap(a[1], a[n]);
        DownHeap(a, n - 1, 1);
    }
}

void BareShell(char* a, int last)
{
    int h = 1;
    // For last = 100 the gaps are 13, 4 and 1, and then 1 / 3 = 0 ends the sort.
    while (h <= last / 9)
        h = 3 * h + 1;
    for (; h > 0; h /= 3) {
        for (int i = h + 1; i <= last; ++i) {
            const char v = a[i];
            int j = i;
            for (; j > h && v < a[j - h]; j -= h)
                a[j] = a[j - h];
            a[j] = v;
        }
    }
}

void BareQuick(char* a, int last)
{
    Quick(a, 0, last);
}
