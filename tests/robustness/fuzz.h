// A message fuzzer: random messages from the ranges a window handles and
// from everywhere else, with random arguments, except that a message that
// carries a pointer gets a valid zeroed buffer for it. Seeded, so that a run
// is repeatable; messages that would end the window or start the system's
// own modal loops (move, size, the system menu) are never sent.
#pragma once
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "handle_probe.h"

namespace zz {

class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint64_t Next()
    {
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        return m_state * 0x2545F4914F6CDD1Dull;
    }
    UINT Below(UINT n) { return static_cast<UINT>(Next() % n); }

private:
    uint64_t m_state;
};

// The message in flight, for the fault and hang reports.
struct InFlight {
    const char* pszTarget;
    volatile LONG nIndex;
    UINT nMsg;
    WPARAM wParam;
    LPARAM lParam;
};
extern InFlight g_inFlight;

enum : UINT { kNone = 0, kW = 1, kL = 2 };

struct PointerMessage {
    UINT nMsg;
    UINT nPointers;  // kW, kL: which arguments point to a buffer
};

// The messages whose arguments point to memory: the system's, the buttons'
// and dialogs' own, and the common controls' that Wine's button answers.
const PointerMessage kPointerMessages[] = {
    {WM_CREATE, kL}, {WM_GETMINMAXINFO, kL}, {WM_SETTEXT, kL}, {WM_GETTEXT, kL}, {WM_WININICHANGE, kL},
    {WM_DEVMODECHANGE, kL}, {WM_DRAWITEM, kL}, {WM_MEASUREITEM, kL}, {WM_DELETEITEM, kL},
    {WM_COMPAREITEM, kL}, {WM_WINDOWPOSCHANGING, kL}, {WM_WINDOWPOSCHANGED, kL}, {WM_COPYDATA, kL},
    {WM_NOTIFY, kL}, {WM_HELP, kL}, {WM_STYLECHANGING, kL}, {WM_STYLECHANGED, kL}, {WM_NCCREATE, kL},
    {WM_NCCALCSIZE, kL}, {WM_GETDLGCODE, kL}, {WM_SIZING, kL}, {WM_MOVING, kL}, {WM_DEVICECHANGE, kL},
    {WM_IME_CONTROL, kL}, {WM_IME_REQUEST, kL}, {WM_ASKCBFORMATNAME, kL}, {WM_GETTEXTLENGTH, kNone},
    {WM_NEXTDLGCTL, kNone}, {WM_MDICREATE, kL}, {WM_MDIGETACTIVE, kL}, {WM_CHANGEUISTATE, kNone},
    {0x1601 /* BCM_GETIDEALSIZE */, kL}, {0x1602 /* BCM_SETIMAGELIST */, kL},
    {0x1603 /* BCM_GETIMAGELIST */, kL}, {0x1604 /* BCM_SETTEXTMARGIN */, kL},
    {0x1605 /* BCM_GETTEXTMARGIN */, kL}, {0x1607 /* BCM_SETSPLITINFO */, kL},
    {0x1608 /* BCM_GETSPLITINFO */, kL}, {0x1609 /* BCM_SETNOTE */, kL}, {0x160A /* BCM_GETNOTE */, kW | kL},
    {0x2002 /* CCM_SETCOLORSCHEME */, kL}, {0x2003 /* CCM_GETCOLORSCHEME */, kL},
    {0x200B /* CCM_SETWINDOWTHEME */, kL}, {WM_USER + 100 + 8 /* TDM_SET_ELEMENT_TEXT */, kL},
    {WM_USER + 100 + 14 /* TDM_UPDATE_ELEMENT_TEXT */, kL}, {WM_USER + 100 + 17 /* TDM_SET_PROGRESS */, kNone},
};

// Never sent: they end the window or the process, start a modal loop of the
// system's that only real input ends, or hand the window a code pointer.
inline bool IsExcluded(UINT nMsg)
{
    switch (nMsg) {
    case WM_DESTROY:
    case WM_NCDESTROY:
    case WM_CLOSE:
    case WM_QUIT:
    case WM_QUERYENDSESSION:
    case WM_ENDSESSION:
    case WM_SYSCOMMAND:
    case WM_TIMER:     // lParam is a callback; sent with 0 below instead
    case 0x0118:  // the system timer of carets and menus
    case WM_ENTERSIZEMOVE:
    case WM_NCCREATE:  // the window exists: the framework would bind it again
    case WM_CREATE:
        return true;
    default:
        // The non-client mouse presses start the move and size loops.
        return nMsg >= WM_NCLBUTTONDOWN && nMsg <= WM_NCXBUTTONDBLCLK;
    }
}

struct FuzzFigures {
    long nSent = 0;
    long nOwnRange = 0;
    // Lost inside the system button's own BM_SETIMAGE, sent to a window of
    // the system's "Button" class: the platform's, not ours (SendCounted).
    LONG nGdiLostBySystem = 0;
};

class Fuzzer {
public:
    Fuzzer(uint64_t seed, std::vector<UINT> handled) : m_rng(seed), m_handled(std::move(handled))
    {
        m_wBuffer.resize(kBuffer);
        m_lBuffer.resize(kBuffer);
        m_hdcDead = ::CreateCompatibleDC(NULL);
        ::DeleteDC(m_hdcDead);
        m_hdc = ::CreateCompatibleDC(NULL);
        m_hBitmap = ::CreateBitmap(200, 100, 1, 32, NULL);
        m_hOld = ::SelectObject(m_hdc, m_hBitmap);
        m_hImage = ::CreateBitmap(16, 16, 1, 32, NULL);
        m_hImageDead = ::CreateBitmap(16, 16, 1, 32, NULL);
        ::DeleteObject(m_hImageDead);
    }
    ~Fuzzer()
    {
        ::DeleteObject(m_hImage);
        ::SelectObject(m_hdc, m_hOld);
        ::DeleteObject(m_hBitmap);
        ::DeleteDC(m_hdc);
    }
    Fuzzer(const Fuzzer&) = delete;
    Fuzzer& operator=(const Fuzzer&) = delete;

    // Sends n messages to hWnd; stops early when the window dies (it should
    // not). Posted messages are dispatched every so often.
    FuzzFigures Run(const char* pszTarget, HWND hWnd, long n)
    {
        FuzzFigures f;
        g_inFlight.pszTarget = pszTarget;
        char szClass[16] = "";
        ::GetClassNameA(hWnd, szClass, sizeof szClass);
        const bool bSystemButton = lstrcmpiA(szClass, "Button") == 0;
        for (long i = 0; i < n && ::IsWindow(hWnd); ++i) {
            UINT nMsg;
            const bool bOwn = m_rng.Below(2) == 0;
            do
                nMsg = bOwn ? m_handled[m_rng.Below(static_cast<UINT>(m_handled.size()))] : RandomOther();
            while (IsExcluded(nMsg));
            WPARAM wParam = RandomArgument();
            LPARAM lParam = static_cast<LPARAM>(RandomArgument());
            const UINT nPointers = PointersOf(nMsg);
            if (nPointers & kW) {
                std::memset(m_wBuffer.data(), 0, kZeroed);
                wParam = reinterpret_cast<WPARAM>(m_wBuffer.data());
            }
            if (nPointers & kL) {
                std::memset(m_lBuffer.data(), 0, kZeroed);
                lParam = reinterpret_cast<LPARAM>(m_lBuffer.data());
            }
            if (CarriesDC(nMsg)) {
                // Wine's GDI faults on some random values taken for a DC
                // (one that reads as a metafile DC): a live memory DC, or
                // one already deleted.
                wParam = m_rng.Below(4) ? reinterpret_cast<WPARAM>(m_hdc) : reinterpret_cast<WPARAM>(m_hdcDead);
            }
            if (nMsg == BM_SETIMAGE && m_rng.Below(2))
                lParam = ImageArgument();
            if (nMsg == WM_GETTEXT || nMsg == WM_ASKCBFORMATNAME)
                wParam %= kBuffer;
            if (nMsg == WM_NCCALCSIZE)
                wParam = 0;  // TRUE would ask for rectangles pointed to from inside the buffer
            if (m_rng.Below(64) == 0) {
                nMsg = WM_TIMER;
                wParam = m_rng.Below(2) ? 200 : wParam;
                lParam = 0;
            }
            g_inFlight = {pszTarget, i, nMsg, wParam, lParam};
            if (bSystemButton && nMsg == BM_SETIMAGE)
                SendCounted(hWnd, nMsg, wParam, lParam, &f);
            else
                ::SendMessageA(hWnd, nMsg, wParam, lParam);
            ++f.nSent;
            f.nOwnRange += bOwn;
            if (i % 256 == 255)
                Pump();
        }
        Pump();
        return f;
    }

    static void Pump()
    {
        MSG msg;
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }

private:
    static const size_t kBuffer = 64 * 1024;
    static const size_t kZeroed = 4096;  // what the largest structure of the table needs, and more

    // Wine's button, given a live bitmap in some states the fuzz reaches,
    // keeps a copy of it past its own death (measured with the message sent
    // straight to the class procedure of "Button", no code of ours on the
    // way; an icon's copy costs a USER handle too, so the fuzzer passes no
    // icons). The library's buttons pass BM_SETIMAGE on untouched, so what it
    // costs there is counted apart. A GDI count takes about 12 ms, a USER
    // count a second.
    static void SendCounted(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam, FuzzFigures* pf)
    {
        const LONG nGdi = GdiHandlesFree();
        ::SendMessageA(hWnd, nMsg, wParam, lParam);
        pf->nGdiLostBySystem += nGdi - GdiHandlesFree();
    }

    static bool CarriesDC(UINT nMsg)
    {
        return nMsg == WM_PAINT || nMsg == WM_ERASEBKGND || nMsg == WM_PRINT || nMsg == WM_PRINTCLIENT ||
               (nMsg >= WM_CTLCOLORMSGBOX && nMsg <= WM_CTLCOLORSTATIC);
    }

    static UINT PointersOf(UINT nMsg)
    {
        // The platform converts the strings of the edit, list-box and
        // combo-box messages by number, whatever the window's class, when
        // an ANSI call reaches a Unicode procedure such as the system button's.
        if ((nMsg >= EM_GETSEL && nMsg <= EM_GETIMESTATUS) || (nMsg >= CB_GETEDITSEL && nMsg <= CB_MSGMAX) ||
            (nMsg >= LB_ADDSTRING && nMsg <= LB_MSGMAX))
            return kL;
        for (const PointerMessage& p : kPointerMessages)
            if (p.nMsg == nMsg)
                return p.nPointers;
        return kNone;
    }

    UINT RandomOther()
    {
        switch (m_rng.Below(3)) {
        case 0:
            return m_rng.Below(WM_USER);
        case 1:
            return WM_USER + m_rng.Below(0x8000 - WM_USER);
        default:
            return 0xC000 + m_rng.Below(0x4000);
        }
    }

    // Small values, edge values and wholly random ones, as real senders pass.
    WPARAM RandomArgument()
    {
        switch (m_rng.Below(4)) {
        case 0:
            return m_rng.Below(16);
        case 1: {
            static const WPARAM kEdges[] = {0, 1, static_cast<WPARAM>(-1), 0x7FFFFFFF, 0x80000000, 0xFFFF,
                                            0x10000, 0x7FFF7FFF, 0x80008000};
            return kEdges[m_rng.Below(sizeof kEdges / sizeof kEdges[0])];
        }
        case 2:
            return MAKELONG(m_rng.Below(200), m_rng.Below(100));
        default:
            return static_cast<WPARAM>(m_rng.Next());
        }
    }

    // Besides random values (which may name a live object of someone
    // else's, a cursor's mask in the system's cache, say): a bitmap the
    // fuzzer owns, one already deleted, or none.
    LPARAM ImageArgument()
    {
        const HBITMAP kImages[] = {NULL, m_hImage, m_hImageDead};
        return reinterpret_cast<LPARAM>(kImages[m_rng.Below(3)]);
    }

    Rng m_rng;
    std::vector<UINT> m_handled;
    std::vector<unsigned char> m_wBuffer;
    std::vector<unsigned char> m_lBuffer;
    HDC m_hdcDead;
    HDC m_hdc;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
    HBITMAP m_hImage;
    HBITMAP m_hImageDead;
};

}  // namespace zz
