#include "buttonbehaviour.h"

#include <vsstyle.h>

namespace {

const int kLastPulsePhase = 40;
const WPARAM kButtonTypeMask = 0x0F;
// The type bits of BS_OWNERDRAW are set and bit 2 cleared; the other bits of
// the asked style are kept.
const WPARAM kClearedTypeBit = 0x04;
// The keyboard messages up to the last before WM_UNICHAR.
const UINT kFirstKeyMessage = WM_KEYDOWN;
const UINT kLastKeyMessage = 0x108;
bool g_bHighContrastForced = false;

}  // namespace

void StartTrackTimer(HWND hWnd, BOOL* pbTimerOn)
{
    if (*pbTimerOn)
        return;
    *pbTimerOn = TRUE;
    ::SetTimer(hWnd, kTrackTimerId, kTrackTimerMs, NULL);
}

void StopTrackTimer(HWND hWnd, BOOL* pbTimerOn)
{
    if (!*pbTimerOn)
        return;
    ::KillTimer(hWnd, kTrackTimerId);
    *pbTimerOn = FALSE;
}

BOOL CursorOverButton(HWND hWnd)
{
    if (!hWnd)
        return FALSE;
    // The capture is asked after the cursor, not before: either condition
    // alone answers FALSE, and the question of the capture costs a call to
    // the Wine server that a cursor outside the button makes needless.
    POINT pt;
    RECT rcWindow;
    if (!::GetCursorPos(&pt) || !::GetWindowRect(hWnd, &rcWindow) || !::PtInRect(&rcWindow, pt))
        return FALSE;
    const HWND hCapture = ::GetCapture();
    if (hCapture && hCapture != hWnd)
        return FALSE;
    const HWND hUnder = ::WindowFromPoint(pt);
    if (!hUnder || !::IsWindowEnabled(hUnder))
        return FALSE;
    if (hUnder == hWnd)
        return TRUE;
    ::ScreenToClient(hUnder, &pt);
    return ::ChildWindowFromPointEx(hUnder, pt, CWP_ALL) == hWnd;
}

BOOL IsVistaOrLaterCached(int* pnCache)
{
    static_assert(sizeof(OSVERSIONINFOA) == 148, "the version record's size field");
    if (*pnCache < 0) {
        OSVERSIONINFOA vi = {};
        vi.dwOSVersionInfoSize = sizeof vi;
        *pnCache = ::GetVersionExA(&vi) && vi.dwPlatformId == VER_PLATFORM_WIN32_NT && vi.dwMajorVersion >= 6;
    }
    return *pnCache;
}

BOOL ClientAreaAnimationOn()
{
    BOOL bOn = TRUE;
    return !::SystemParametersInfoA(SPI_GETCLIENTAREAANIMATION, 0, &bOn, 0) || bOn;
}

BOOL HighContrastOn()
{
    if (g_bHighContrastForced)
        return TRUE;
    HIGHCONTRASTA hc = {};
    hc.cbSize = sizeof hc;
    return ::SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof hc, &hc, 0) && (hc.dwFlags & HCF_HIGHCONTRASTON);
}

void ForceHighContrast(bool bForce)
{
    g_bHighContrastForced = bForce;
}

BOOL StepAnimation(int* pnTransitionFrames, int nThemeState, int* pnPulse)
{
    if (!ClientAreaAnimationOn()) {
        *pnTransitionFrames = 0;
        return FALSE;
    }
    if (*pnTransitionFrames > 0) {
        --*pnTransitionFrames;
        return TRUE;
    }
    if (nThemeState != PBS_DEFAULTED)
        return FALSE;
    if (++*pnPulse > kLastPulsePhase)
        *pnPulse = 0;
    // The 41 phases take 2.05 s; every second one is drawn.
    return *pnPulse % 2 == 0;
}

UINT PushButtonDlgCode(BOOL bEnabled, BOOL bDefault)
{
    if (!bEnabled)
        return DLGC_BUTTON;
    return DLGC_BUTTON | (bDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

BOOL IsEnterKeyMessage(LPARAM lParam)
{
    const MSG* pMsg = reinterpret_cast<const MSG*>(lParam);
    return pMsg && pMsg->message >= kFirstKeyMessage && pMsg->message <= kLastKeyMessage && pMsg->wParam == VK_RETURN;
}

BOOL IsDefaultStyle(WPARAM wStyle)
{
    return (wStyle & kButtonTypeMask) == BS_DEFPUSHBUTTON;
}

WPARAM OwnerDrawStyle(WPARAM wStyle)
{
    return (wStyle & ~kClearedTypeBit) | BS_OWNERDRAW;
}

int CheckAfterClick(DWORD dwStyle, int nCheck)
{
    return (dwStyle & BS_PUSHLIKE) ? nCheck == 0 : 0;
}

BOOL IsStillAttached(HWND hWnd, const CWnd* pWnd)
{
    return ::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == pWnd;
}

BOOL SendNotification(CWnd* pWnd, HWND hTarget, WORD nCode)
{
    const HWND hWnd = pWnd->m_hWnd;
    ::SendMessageA(hTarget, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(hWnd), nCode), reinterpret_cast<LPARAM>(hWnd));
    return IsStillAttached(hWnd, pWnd);
}
