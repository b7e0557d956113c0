#include "taskexpanderqk.h"

#include <algorithm>
#include <string>

#include "dpiscale.h"
#include "memorydc.h"

namespace {

// In pixels at 96 DPI, ScaleToDpi of them elsewhere.
const int kGlyphMaxSize = 19;
const int kLabelGap = 5;
const int kChevronHalfWidth = 3;
const int kChevronPen = 2;

// The glyph's fill for each state: pressed, hot by focus, normal.
COLORREF GlyphFill(UINT nState)
{
    if (nState & ODS_SELECTED)
        return ::GetSysColor(COLOR_BTNSHADOW);
    return ::GetSysColor(nState & ODS_FOCUS ? COLOR_WINDOW : COLOR_BTNHIGHLIGHT);
}

}  // namespace

BEGIN_MESSAGE_MAP(CTaskExpanderQK, CButton)
    ON_MESSAGE(WM_GETDLGCODE, OnGetDlgCode)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CTaskExpanderQK::CTaskExpanderQK() : m_bExpanded(FALSE) {}

void CTaskExpanderQK::SetExpanded(BOOL bExpanded)
{
    m_bExpanded = bExpanded;
    if (GetSafeHwnd())
        Invalidate();
}

// Enter on the focused expander works it, as Space does: the dialog manager
// would otherwise take Enter for the default push button.
LRESULT CTaskExpanderQK::OnGetDlgCode(WPARAM, LPARAM lParam)
{
    const MSG* pMsg = reinterpret_cast<const MSG*>(lParam);
    const LRESULT nCode = Default();
    if (pMsg && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_CHAR) && pMsg->wParam == VK_RETURN)
        return nCode | DLGC_WANTMESSAGE;
    return nCode;
}

void CTaskExpanderQK::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_RETURN && (nFlags & KF_REPEAT) == 0) {
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
        return;
    }
    CButton::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CTaskExpanderQK::DrawItem(LPDRAWITEMSTRUCT pDraw)
{
    if (!pDraw || !pDraw->hDC)
        return;
    const CRect rcItem(pDraw->rcItem);
    CMemoryDC dc(pDraw->hDC, rcItem);
    // The background the parent gives its buttons, so that the expander sits
    // on the area it stands in.
    HBRUSH hbr = reinterpret_cast<HBRUSH>(
        ::SendMessage(::GetParent(m_hWnd), WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                      reinterpret_cast<LPARAM>(m_hWnd)));
    ::FillRect(dc.GetSafeHdc(), &rcItem, hbr ? hbr : ::GetSysColorBrush(COLOR_BTNFACE));

    const int cyGlyph = std::min(ScaleToDpi(kGlyphMaxSize), rcItem.Height());
    const CRect rcGlyph(rcItem.left, rcItem.top + (rcItem.Height() - cyGlyph) / 2, rcItem.left + cyGlyph,
                        rcItem.top + (rcItem.Height() - cyGlyph) / 2 + cyGlyph);
    DrawGlyph(&dc, rcGlyph, pDraw->itemState);
    DrawLabel(&dc, CRect(rcGlyph.right + ScaleToDpi(kLabelGap), rcItem.top, rcItem.right, rcItem.bottom),
              pDraw->itemState);
}

void CTaskExpanderQK::DrawGlyph(CDC* pDC, const CRect& rc, UINT nState) const
{
    const HDC hdc = pDC->GetSafeHdc();
    const HPEN hBorder = ::CreatePen(PS_SOLID, ScaleToDpi(1), ::GetSysColor(COLOR_BTNSHADOW));
    const HBRUSH hFill = ::CreateSolidBrush(GlyphFill(nState));
    const HGDIOBJ hOldPen = ::SelectObject(hdc, hBorder);
    const HGDIOBJ hOldBrush = ::SelectObject(hdc, hFill);
    ::Ellipse(hdc, rc.left, rc.top, rc.right, rc.bottom);

    // The chevron: down while collapsed (there is more to see), up while
    // expanded.
    const COLORREF crMark = ::GetSysColor(nState & ODS_DISABLED ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    const HPEN hMark = ::CreatePen(PS_SOLID, ScaleToDpi(kChevronPen), crMark);
    ::SelectObject(hdc, hMark);
    const int cx = (rc.left + rc.right) / 2;
    const int cy = (rc.top + rc.bottom) / 2;
    const int s = m_bExpanded ? -1 : 1;
    const int h = ScaleToDpi(kChevronHalfWidth);
    // The last point lies one pixel further out: a line leaves its end undrawn.
    const POINT pts[3] = {{cx - h, cy - s * (h / 2 + 1)}, {cx, cy + s * (h / 2)}, {cx + h + 1, cy - s * (h / 2 + 2)}};
    ::Polyline(hdc, pts, 3);

    ::SelectObject(hdc, hOldPen);
    ::SelectObject(hdc, hOldBrush);
    ::DeleteObject(hMark);
    ::DeleteObject(hBorder);
    ::DeleteObject(hFill);
}

// The text is read and drawn as UTF-16: the dialog stores it so.
void CTaskExpanderQK::DrawLabel(CDC* pDC, CRect rc, UINT nState)
{
    const HDC hdc = pDC->GetSafeHdc();
    const int n = ::GetWindowTextLengthW(m_hWnd);
    std::wstring str(static_cast<size_t>(std::max(n, 0)) + 1, L'\0');
    ::GetWindowTextW(m_hWnd, &str[0], n + 1);
    str.resize(wcslen(str.c_str()));

    const HGDIOBJ hOldFont = ::SelectObject(hdc, reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
    ::SetBkMode(hdc, TRANSPARENT);
    ::SetTextColor(hdc, ::GetSysColor(nState & ODS_DISABLED ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    if (nState & ODS_NOACCEL)
        nFormat |= DT_HIDEPREFIX;
    CRect rcText(rc);
    ::DrawTextW(hdc, str.c_str(), -1, &rcText, nFormat | DT_CALCRECT);
    rcText.OffsetRect(0, (rc.Height() - rcText.Height()) / 2);
    rcText.right = std::min(rcText.right, rc.right);
    ::DrawTextW(hdc, str.c_str(), -1, &rcText, nFormat & ~DT_VCENTER);
    if ((nState & ODS_FOCUS) && !(nState & ODS_NOFOCUSRECT)) {
        rcText.InflateRect(1, 1);
        ::DrawFocusRect(hdc, &rcText);
    }
    ::SelectObject(hdc, hOldFont);
}
