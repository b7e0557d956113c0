/*
 * Keeps the range, position, state and marquee step of a progress bar and paints the bar from
 * them. The progress messages arrive through the message map and change these fields; a change of
 * range or state, or a real move of the position, invalidates the window, and the next paint draws
 * the whole bar anew. A timer moves the marquee and runs only between a switching on and a
 * switching off or the window's destruction.
 */
#include "taskprogressqk.h"

#include <algorithm>
#include <commctrl.h>

#include "buttonbehaviour.h"
#include "memorydc.h"

namespace {

const UINT_PTR kMarqueeTimerID = 1;
const UINT kDefaultMarqueePeriod = 30;  // milliseconds, the system's default
// The marquee's block is a quarter of the bar wide and crosses it in this
// many steps.
const int kMarqueeSteps = 40;

// The colour of the filled part in each state, PBST_NORMAL to PBST_PAUSED.
const COLORREF kStateColors[] = {RGB(6, 176, 37), RGB(218, 38, 38), RGB(218, 203, 38)};
static_assert(PBST_NORMAL == 1 && PBST_ERROR == 2 && PBST_PAUSED == 3, "the order of the states");

}  // namespace

BEGIN_MESSAGE_MAP(CTaskProgressQK, CWnd)
    ON_MESSAGE(PBM_SETRANGE, OnSetRange)
    ON_MESSAGE(PBM_SETRANGE32, OnSetRange32)
    ON_MESSAGE(PBM_GETRANGE, OnGetRange)
    ON_MESSAGE(PBM_SETPOS, OnSetPos)
    ON_MESSAGE(PBM_GETPOS, OnGetPos)
    ON_MESSAGE(PBM_SETSTATE, OnSetState)
    ON_MESSAGE(PBM_GETSTATE, OnGetState)
    ON_MESSAGE(PBM_SETMARQUEE, OnSetMarquee)
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTaskProgressQK::CTaskProgressQK() : m_nLow(0), m_nHigh(100), m_nPos(0), m_nState(PBST_NORMAL), m_nMarqueeStep(0) {}

// A working bar's range runs to 100 from its start.
BOOL CTaskProgressQK::Answers(HWND hWnd)
{
    // FALSE asks for the upper end, so a fresh working bar gives 100, while a window that ignores
    // the message gives 0.
    return ::SendMessageW(hWnd, PBM_GETRANGE, FALSE, 0) != 0;
}

// Answers the previous range, each end in 16 bits.
LRESULT CTaskProgressQK::SetRange(int nLow, int nHigh)
{
    const LRESULT nPrevious = MAKELONG(m_nLow, m_nHigh);
    m_nLow = nLow;
    m_nHigh = nHigh;
    // A narrower range pulls the position in: 80 becomes 50 when the range turns into 0 to 50.
    m_nPos = std::max(m_nLow, std::min(m_nPos, m_nHigh));
    Invalidate();
    return nPrevious;
}

LRESULT CTaskProgressQK::OnSetRange(WPARAM, LPARAM lParam)
{
    // The casts to short keep the sign: a low word of 0xFFF6 is -10, not 65526.
    return SetRange(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

LRESULT CTaskProgressQK::OnSetRange32(WPARAM wParam, LPARAM lParam)
{
    return SetRange(static_cast<int>(wParam), static_cast<int>(lParam));
}

LRESULT CTaskProgressQK::OnGetRange(WPARAM wParam, LPARAM lParam)
{
    if (PBRANGE* pRange = reinterpret_cast<PBRANGE*>(lParam)) {
        pRange->iLow = m_nLow;
        pRange->iHigh = m_nHigh;
    }
    return wParam ? m_nLow : m_nHigh;
}

LRESULT CTaskProgressQK::OnSetPos(WPARAM wParam, LPARAM)
{
    const int nPrevious = m_nPos;
    m_nPos = std::max(m_nLow, std::min(static_cast<int>(wParam), m_nHigh));
    if (m_nPos != nPrevious)
        Invalidate();
    return nPrevious;
}

LRESULT CTaskProgressQK::OnGetPos(WPARAM, LPARAM) { return m_nPos; }

// An unknown state changes nothing and answers 0.
LRESULT CTaskProgressQK::OnSetState(WPARAM wParam, LPARAM)
{
    // Draw uses the state as an index into kStateColors, so nothing outside the table may be
    // stored.
    if (wParam < PBST_NORMAL || wParam > PBST_PAUSED)
        return 0;
    const int nPrevious = m_nState;
    m_nState = static_cast<int>(wParam);
    Invalidate();
    return nPrevious;
}

LRESULT CTaskProgressQK::OnGetState(WPARAM, LPARAM) { return m_nState; }

LRESULT CTaskProgressQK::OnSetMarquee(WPARAM wParam, LPARAM lParam)
{
    // The old timer goes first, so a zero wParam just stops the marquee. The step is kept, and a
    // restart goes on from where the block stood.
    KillTimer(kMarqueeTimerID);
    if (wParam)
        SetTimer(kMarqueeTimerID, lParam > 0 ? static_cast<UINT>(lParam) : kDefaultMarqueePeriod, nullptr);
    return TRUE;
}

void CTaskProgressQK::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kMarqueeTimerID) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    m_nMarqueeStep = (m_nMarqueeStep + 1) % kMarqueeSteps;
    if (GetStyle() & PBS_MARQUEE)
        Invalidate(FALSE);
}

// Draw covers the whole client area, so erasing first would only add flicker.
BOOL CTaskProgressQK::OnEraseBkgnd(CDC*) { return TRUE; }

void CTaskProgressQK::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CMemoryDC memory(dc.GetSafeHdc(), rc);
    Draw(&memory, rc);
}

// A frame, the window colour inside, and the filled part: from the left up
// to the position, or a moving block for a marquee.
void CTaskProgressQK::Draw(CDC* pDC, const CRect& rc) const
{
    pDC->FillSolidRect(rc, ::GetSysColor(COLOR_BTNSHADOW));
    CRect rcInside(rc);
    rcInside.DeflateRect(1, 1);
    pDC->FillSolidRect(rcInside, ::GetSysColor(COLOR_WINDOW));
    CRect rcFill(rcInside);
    const int cx = rcInside.Width();
    if (GetStyle() & PBS_MARQUEE) {
        const int cxBlock = cx / 4;
        // The block enters from beyond the left edge and leaves at the right. With cx 200 it is 50
        // wide and travels 250: step 0 puts its left at -50, step 20 at 75, both counted from the
        // inner edge. The intersection below cuts off what sticks out.
        rcFill.left = rcInside.left - cxBlock + MulDiv(cx + cxBlock, m_nMarqueeStep, kMarqueeSteps);
        rcFill.right = rcFill.left + cxBlock;
        ::IntersectRect(&rcFill, &rcFill, &rcInside);
    } else {
        const int nSpan = m_nHigh - m_nLow;
        // Position 25 of 0 to 100 fills 50 of 200 pixels. An empty or reversed range fills
        // nothing, which also keeps a zero divisor from MulDiv.
        rcFill.right = rcInside.left + (nSpan > 0 ? MulDiv(cx, m_nPos - m_nLow, nSpan) : 0);
    }
    const COLORREF cr = HighContrastOn() ? ::GetSysColor(COLOR_HIGHLIGHT) : kStateColors[m_nState - PBST_NORMAL];
    if (!rcFill.IsRectEmpty())
        pDC->FillSolidRect(rcFill, cr);
}

void CTaskProgressQK::OnDestroy()
{
    KillTimer(kMarqueeTimerID);
    CWnd::OnDestroy();
}
