// The clock and the statistic every benchmark reports.
#pragma once
#include <windows.h>

#include <algorithm>
#include <vector>

inline double Microseconds()
{
    static LARGE_INTEGER frequency;
    // The frequency stays fixed while the system runs, so it is queried once.
    if (!frequency.QuadPart)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart * 1e6 / frequency.QuadPart;
}

// Needs a non-empty v, copied because nth_element reorders it.
inline double Median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}
