// The textbook algorithms with nothing around them: the yardstick for the timed routines.
// Like those, they count on a[0] being the smallest element.
#pragma once

void BareBubble(char* a, int last);
void BareSelection(char* a, int last);
void BareInsertion(char* a, int last);
void BareMerge(char* a, int last);
void BareHeap(char* a, int last);
void BareShell(char* a, int last);
void BareQuick(char* a, int last);
