/*
 * Holds what the code window displays: for each of the seven algorithms a title, the names of its
 * value labels and a listing in C, and then the exchange routine. The listings are plain strings
 * that this program shows and does not run, so editing one changes no sort.
 * TCodeForm::ShowAlgorithm picks an entry by number, shows the labels that it names and puts its
 * text into the view.
 */
#include "codewindow/Listings.h"

// An entry's position is its number: 0 is bubble sort, 6 is quicksort and SwapListing, 7, is the
// exchange routine, which makes 8 entries. The seven algorithms stand in the same order as the
// rows of TMainForm, so reordering one list means reordering the other. A further algorithm goes
// before the exchange routine, and SwapListing has to grow by one with it.
const std::array<TListing, SwapListing + 1>& Listings()
{
    // Built on the first call and kept from then on. The array would accept fewer entries than its
    // size and leave the rest empty, so a forgotten entry is no compile error, while one too many
    // is. An empty variable list, as for merge sort, means that no value labels are shown.
    static const std::array<TListing, SwapListing + 1> listings{{
        {"B U B B E L S O R T",
         {"a_j", "a_j_1"},
         "void bubble(itemtype *a, int N) {\n"
         "  int i, j;\n"
         "  for(i=N; i>=1; i--)\n"
         "    for(j=2; j<=i; j++)\n"
         "      if(a[j-1] > a[j]) \n"
         "        swap(a, j-1, j);\n"
         "}"},
        {"S E L E C T I O N S O R T",
         {"a_j", "a_min"},
         "void selection(itemtype *a, int N) {\n"
         "  int i, j, min;\n"
         "  for(i=1; i<N; i++) {\n"
         "    min=i;\n"
         "    for(j=i+1; j<=N; j++)\n"
         "      if(a[j] < a[min])      min = j;\n"
         "    swap(a, min, i);\n"
         "  }\n"
         "}"},
        {"I N S E R T I O N S O R T",
         {"a_j", "a_j_1", "v"},
         "void insertion(itemtype *a, int N) {\n"
         "  int i, j;\n"
         "  itemtype v;\n"
         "  for(i=2; i<=N; i++) {\n"
         "    v = a[i];    j = i;\n"
         "    while(a[j-1] > v) {\n"
         "      a[j] = a[j-1];  j--;\n"
         "    }\n"
         "    a[j] = v;\n"
         "  }\n"
         "}"},
        {"M E R G E",
         {},
         "void merge(int l, int r) {\n"
         "  int i, j, k, m;\n"
         "  if(r>l) {\n"
         "    m = (r+l)/2;\n"
         "    merge(l, m);\n"
         "    merge(m+1, r);\n"
         "    for(i=m+1; i>l; i--)  b[i-1] = a[i-1];\n"
         "    for(j=m; j<r; j++)    b[r+m-j] = a[j+1];\n"
         "    for(k=l; k<=r; k++)   a[k] = (b[i] < b[j]) ? b[i++] : b[j--];\n"
         "  }\n"
         "}"},
        {"H E A P S O R T",
         {"a_j", "v"},
         "void Heap(itemtype *a, int N) {\n"
         "  int i;\n"
         "  itemtype tmp;\n"
         "  for(i=N/2; i>=1; i--)\n"
         "    DownHeap(a, N, i);\n"
         "  while(N>1)  {\n"
         "    tmp=a[1];    a[1]=a[N];    a[N]=tmp;\n"
         "    DownHeap(a, --N, 1);\n"
         "  }\n"
         "}\n"
         "  \n"
         "void DownHeap(itemtype *a, int n, int i) {\n"
         "  int j;\n"
         "  itemtype v;\n"
         "  v = a[i];\n"
         "  while(k <= n/2) {\n"
         "    j = i+i;\n"
         "    if(j<n && a[j]<a[j+1])  j++;\n"
         "    if(v >= a[j])  break;\n"
         "    a[i] = a[j];\n"
         "    i = j;\n"
         "  }\n"
         "  a[i] = v;\n"
         "}"},
        {"S H E L L S O R T",
         {"a_j", "v", "a_j_h"},
         "void shell(itemtype *a, int N) {\n"
         "  int i, j, h;\n"
         "  itemtype v;\n"
         "  for(h=1; h<=N/9; h=3*h+1);\n"
         "  for(; h>0; h/=3)\t{\n"
         "    for(i=h+1; i<=N; i+=1) {\n"
         "      v=a[i]; j=i;\n"
         "      while(j>h && a[j-h]>v) {\n"
         "        a[j]=a[j-h]; j-=h;\n"
         "      }\n"
         "      a[j]=v;\n"
         "    }\n"
         "  }\n"
         "}"},
        {"Q U I C K S O R T",
         {"a_i", "a_j", "v", "a_pp_i", "a_mm_i"},
         "void quick(char *a, int l, int r) {\n"
         "  int i, j; itemtype v;\n"
         "  if(r>l)\t{\n"
         "    v = a[r];  i = l-1;  j = r;\n"
         "    for(;;) {\n"
         "      while(a[++i] < v);\n"
         "      while(a[--j] > v);\n"
         "      if(i>=j) break;\n"
         "      swap(a, i, j);\n"
         "    }\n"
         "    swap(a, i, r);\n"
         "    quick(a, l, i-1);\n"
         "    quick(a, i+1, r);\n"
         "  }\n"
         "}"},
        {"",
         {},
         "void swap(itemtype *a, int i, int j) {\n"
         "  itemtype tmp = a[i];\n"
         "  a[i] = a[j];\n"
         "  a[j] = tmp;\n"
         "}"},
    }};
    // Returned by reference, so callers can hold on to an entry without copying its strings.
    return listings;
}
