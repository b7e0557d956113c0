// Handle counts by probe: Wine's GetGuiResources answers 0, so a leak shows
// as fewer handles left to create before creation fails. Each probe makes as
// many objects as it can and frees them all again.
#pragma once
#include <windows.h>

#include <vector>

namespace zz {

template <class Make, class Free>
LONG HandlesFree(Make make, Free free)
{
    std::vector<HANDLE> made;
    made.reserve(70000);
    while (made.size() < 200000) {
        const HANDLE h = make();
        if (!h)
            break;
        made.push_back(h);
    }
    for (HANDLE h : made)
        free(h);
    return static_cast<LONG>(made.size());
}

inline LONG GdiHandlesFree()
{
    return HandlesFree([] { return static_cast<HANDLE>(::CreateSolidBrush(RGB(1, 2, 3))); },
                       [](HANDLE h) { ::DeleteObject(h); });
}

inline LONG UserHandlesFree()
{
    return HandlesFree([] { return static_cast<HANDLE>(::CreatePopupMenu()); },
                       [](HANDLE h) { ::DestroyMenu(static_cast<HMENU>(h)); });
}

}  // namespace zz
