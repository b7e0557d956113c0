#include "staticqk_link.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>

#include "fontselection.h"

namespace {

const size_t npos = std::wstring::npos;

const wchar_t kCloseTag[] = L"</a>";
const size_t kCloseTagLength = 4;

// How far apart in brightness, of 255, two colours must be for a text in one
// to be read on the other.
const int kReadableContrast = 96;

int Brightness(COLORREF c)
{
    return (GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114) / 1000;
}

bool StartsWithNoCase(const std::wstring& s, size_t i, const wchar_t* psz)
{
    for (; *psz; ++psz, ++i)
        if (i >= s.size() || std::towlower(s[i]) != *psz)
            return false;
    return true;
}

size_t FindNoCase(const std::wstring& s, size_t i, const wchar_t* psz)
{
    for (; i < s.size(); ++i)
        if (StartsWithNoCase(s, i, psz))
            return i;
    return npos;
}

// The next place of a string in a text. The parse asks from places that
// mostly grow: an answer still ahead of the place asked is the answer again,
// so that a text full of tags that never close is read about once.
class NextOf {
public:
    NextOf(const std::wstring& s, const wchar_t* psz) : m_s(s), m_psz(psz), m_nFrom(npos), m_nFound(npos) {}

    size_t From(size_t i)
    {
        if (m_nFrom == npos || i < m_nFrom || (m_nFound != npos && m_nFound < i)) {
            m_nFrom = i;
            m_nFound = FindNoCase(m_s, i, m_psz);
        }
        return m_nFound;
    }

private:
    const std::wstring& m_s;
    const wchar_t* m_psz;
    size_t m_nFrom;  // where the last search began, npos: none yet
    size_t m_nFound;
};

struct Finders {
    NextOf close;
    NextOf quote;
    NextOf apostrophe;
};

// An opening tag as the system's link control reads it: "<a", then
// attributes each after one blank, href or id in any case, "=" and a value in
// double (or, here also, single) quotes, then ">" at once. The last href
// counts. Answers where the tag ends, npos when s holds none at i.
size_t ReadOpenTag(const std::wstring& s, size_t i, Finders& find, std::wstring* pHref)
{
    if (!StartsWithNoCase(s, i, L"<a"))
        return npos;
    size_t p = i + 2;
    while (p < s.size() && s[p] == L' ') {
        ++p;
        const bool bHref = StartsWithNoCase(s, p, L"href=");
        if (!bHref && !StartsWithNoCase(s, p, L"id="))
            return npos;
        p += bHref ? 5 : 3;
        if (p >= s.size() || (s[p] != L'"' && s[p] != L'\''))
            return npos;
        const size_t nClose = (s[p] == L'"' ? find.quote : find.apostrophe).From(p + 1);
        if (nClose == npos)
            return npos;
        if (bHref)
            pHref->assign(s, p + 1, nClose - p - 1);
        p = nClose + 1;
    }
    return p < s.size() && s[p] == L'>' ? p + 1 : npos;
}

// A link runs from its opening tag to the next "</a>"; an opening tag with
// none after it is text, as is any other markup. A link without text has
// nothing to click: its tags are dropped.
CStaticQK_Link::Markup ParseMarkup(const std::wstring& s)
{
    CStaticQK_Link::Markup m;
    Finders find = {NextOf(s, kCloseTag), NextOf(s, L"\""), NextOf(s, L"'")};
    size_t i = 0;
    while (i < s.size()) {
        std::wstring strHref;
        const size_t nTextBegin = s[i] == L'<' ? ReadOpenTag(s, i, find, &strHref) : npos;
        const size_t nClose = nTextBegin == npos ? npos : find.close.From(nTextBegin);
        if (nClose == npos) {
            m.strText += s[i++];
            continue;
        }
        if (nClose > nTextBegin) {
            const size_t nBegin = m.strText.size();
            m.strText.append(s, nTextBegin, nClose - nTextBegin);
            m.links.push_back({nBegin, m.strText.size(), strHref});
        }
        i = nClose + kCloseTagLength;
    }
    return m;
}

// The first n characters of a text, without the blanks at their end, and the
// ellipsis; the links keep what is left of them.
CStaticQK_Link::Markup CutWithEllipsis(const CStaticQK_Link::Markup& m, size_t n)
{
    CStaticQK_Link::Markup cut;
    cut.strText = m.strText.substr(0, n);
    while (!cut.strText.empty() && std::iswspace(cut.strText.back()))
        cut.strText.pop_back();
    for (const CStaticQK_Link::Link& l : m.links)
        if (l.nBegin < cut.strText.size())
            cut.links.push_back({l.nBegin, std::min(l.nEnd, cut.strText.size()), l.strHref});
    cut.strText += kCutEllipsis;
    return cut;
}

bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

int Extent(HDC hdc, const std::wstring& s, size_t nBegin, size_t nEnd)
{
    SIZE size = {};
    if (nEnd > nBegin)
        ::GetTextExtentPoint32W(hdc, s.c_str() + nBegin, static_cast<int>(nEnd - nBegin), &size);
    return size.cx;
}

struct Line {
    size_t nBegin;
    size_t nEnd;
};

// Where the line that starts at nBegin ends, at most at nEnd: after the last
// whole word that fits cx pixels, or after the first word when that alone
// does not (as DrawText, which lets it run past the edge).
size_t FitLine(HDC hdc, const std::wstring& s, size_t nBegin, size_t nEnd, int cx)
{
    size_t nFit = npos;
    size_t p = nBegin;
    while (p < nEnd) {
        while (p < nEnd && s[p] == L' ')
            ++p;
        while (p < nEnd && s[p] != L' ')
            ++p;
        if (nFit != npos && Extent(hdc, s, nBegin, p) > cx)
            break;
        nFit = p;
    }
    return nFit == npos ? nEnd : nFit;
}

// The text's lines, broken at its line breaks and word-wrapped to cx pixels
// as DrawText wraps with DT_WORDBREAK: the blanks where a line breaks belong
// to neither line.
std::vector<Line> WrapLines(HDC hdc, const std::wstring& s, int cx)
{
    std::vector<Line> lines;
    size_t i = 0;
    for (;;) {
        size_t nBreak = s.find_first_of(L"\r\n", i);
        if (nBreak == npos)
            nBreak = s.size();
        do {
            const size_t nEnd = FitLine(hdc, s, i, nBreak, cx);
            size_t nShownEnd = nEnd;
            while (nShownEnd > i && s[nShownEnd - 1] == L' ')
                --nShownEnd;
            lines.push_back({i, std::min(nShownEnd, nBreak)});
            i = nEnd;
            while (i < nBreak && s[i] == L' ')
                ++i;
        } while (i < nBreak);
        if (nBreak == s.size())
            return lines;
        i = nBreak + (s.compare(nBreak, 2, L"\r\n") == 0 ? 2 : 1);
    }
}

}  // namespace

COLORREF LinkTextColor()
{
    const COLORREF crHot = ::GetSysColor(COLOR_HOTLIGHT);
    const int nContrast = Brightness(crHot) - Brightness(::GetSysColor(COLOR_WINDOW));
    return std::abs(nContrast) >= kReadableContrast ? crHot : ::GetSysColor(COLOR_HIGHLIGHT);
}

BEGIN_MESSAGE_MAP(CStaticQK_Link, CStaticQK_Text)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_NCHITTEST, OnNcHitTest)
    ON_MESSAGE(WM_SETCURSOR, OnSetCursor)
    ON_MESSAGE(WM_GETDLGCODE, OnGetDlgCode)
    ON_WM_KEYDOWN()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CStaticQK_Link::CStaticQK_Link() : m_nShown(npos), m_nFocus(-1), m_nPressed(-1) {}

void CStaticQK_Link::PreSubclassWindow()
{
    CStaticQK_Text::PreSubclassWindow();
    Parse(ReadText());
}

std::wstring CStaticQK_Link::ReadText() const
{
    const LRESULT n = ::DefWindowProcW(m_hWnd, WM_GETTEXTLENGTH, 0, 0);
    std::wstring str(n > 0 ? static_cast<size_t>(n) + 1 : 1, L'\0');
    const LRESULT nRead = ::DefWindowProcW(m_hWnd, WM_GETTEXT, str.size(), reinterpret_cast<LPARAM>(&str[0]));
    str.resize(nRead > 0 ? static_cast<size_t>(std::min<LRESULT>(nRead, n)) : 0);
    return str;
}

// A text stored without a message is found at the next look.
void CStaticQK_Link::Refresh()
{
    if (!IsWindow())
        return;
    std::wstring str = ReadText();
    if (str != m_strSource)
        Parse(str);
}

// A new text is shown whole, and the control is a tab stop while it has
// links.
void CStaticQK_Link::Parse(const std::wstring& strSource)
{
    m_strSource = strSource;
    m_markup = ParseMarkup(strSource);
    m_nShown = npos;
    if (m_nFocus >= static_cast<int>(m_markup.links.size()))
        m_nFocus = m_markup.links.empty() ? -1 : 0;
    m_nPressed = -1;
    const DWORD dwAdd = m_markup.links.empty() ? 0 : WS_TABSTOP;
    ModifyStyle(WS_TABSTOP & ~dwAdd, dwAdd);
}

CFont* CStaticQK_Link::Font()
{
    if (!m_pFont)
        SetFontScale(1.0);
    return m_pFont;
}

int CStaticQK_Link::GetLinkCount()
{
    Refresh();
    return static_cast<int>(m_markup.links.size());
}

std::wstring CStaticQK_Link::GetLinkHref(int nLink)
{
    Refresh();
    return nLink >= 0 && nLink < GetLinkCount() ? m_markup.links[nLink].strHref : std::wstring();
}

CStaticQK_Link::Markup CStaticQK_Link::Shown() const
{
    return m_nShown == npos ? m_markup : CutWithEllipsis(m_markup, m_nShown);
}

// The lines of markup's text laid in rc as CStaticQK_Text lays its text: from
// half the leading above rc's top, and centred in rc when they need less
// height; each line cut into pieces where a link begins or ends.
CStaticQK_Link::Layout CStaticQK_Link::Arrange(CDC* pDC, const Markup& markup, const CRect& rc)
{
    Layout layout;
    layout.strText = markup.strText;
    layout.cyText = 0;
    const HDC hdc = pDC->GetSafeHdc();
    CFont* pFont = Font();
    if (!hdc || !pFont)
        return layout;
    CFontSelection font(pDC, pFont);
    TEXTMETRICW tm = {};
    ::GetTextMetricsW(hdc, &tm);
    const std::vector<Line> lines = WrapLines(hdc, markup.strText, rc.Width());
    layout.cyText = static_cast<int>(lines.size()) * tm.tmHeight;

    CRect r = rc;
    r.top += (tm.tmInternalLeading + tm.tmExternalLeading) / -2;
    if (layout.cyText < r.Height())
        r.top += (r.Height() - layout.cyText) / 2;
    size_t nLink = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        const int y = r.top + static_cast<int>(n) * tm.tmHeight;
        CutLine(hdc, markup, lines[n].nBegin, lines[n].nEnd, CRect(r.left, y, r.right, y + tm.tmHeight), &nLink,
                &layout.pieces);
    }
    return layout;
}

// The links come in order: *pLink is the first that does not end before the
// line, and is moved on over those that end in it.
void CStaticQK_Link::CutLine(HDC hdc, const Markup& markup, size_t nBegin, size_t nEnd, const CRect& rcLine,
                             size_t* pLink, std::vector<Piece>* pPieces)
{
    const std::vector<Link>& links = markup.links;
    size_t& k = *pLink;
    for (size_t b = nBegin; b < nEnd;) {
        while (k < links.size() && links[k].nEnd <= b)
            ++k;
        const bool bInLink = k < links.size() && links[k].nBegin <= b;
        const size_t e = std::min(bInLink ? links[k].nEnd : k < links.size() ? links[k].nBegin : nEnd, nEnd);
        const int x = rcLine.left + Extent(hdc, markup.strText, nBegin, b);
        const CRect rc(x, rcLine.top, x + Extent(hdc, markup.strText, b, e), rcLine.bottom);
        pPieces->push_back({rc, b, e, bInLink ? static_cast<int>(k) : -1});
        b = e;
    }
}

int CStaticQK_Link::MeasureHeight(CDC* pDC, const Markup& markup, const CRect& rc)
{
    const HDC hdc = pDC->GetSafeHdc();
    CFont* pFont = Font();
    if (!hdc || !pFont)
        return 0;
    CFontSelection font(pDC, pFont);
    TEXTMETRICW tm = {};
    ::GetTextMetricsW(hdc, &tm);
    return static_cast<int>(WrapLines(hdc, markup.strText, rc.Width()).size()) * tm.tmHeight;
}

int CStaticQK_Link::FitHeightToText(CDC* pDC, LPRECT pOldRect)
{
    if (!IsWindow())
        return 0;
    if (!pDC) {
        CClientDC dc(this);
        return FitHeightToText(&dc, pOldRect);
    }
    Refresh();
    CRect client;
    GetClientRect(&client);
    const int growth = MeasureHeight(pDC, Shown(), client) - client.Height();
    return growth > 0 ? GrowBy(growth, pOldRect) : 0;
}

BOOL CStaticQK_Link::CutTextToHeight(CDC* pDC, int cyMax)
{
    if (!IsWindow())
        return FALSE;
    if (!pDC) {
        CClientDC dc(this);
        return CutTextToHeight(&dc, cyMax);
    }
    Refresh();
    CRect client;
    GetClientRect(&client);
    const CRect room(client.left, 0, client.right, cyMax);
    if (!pDC->GetSafeHdc() || MeasureHeight(pDC, m_markup, room) <= cyMax)
        return FALSE;
    // The longest cut that fits, found among the characters' starts (a
    // longer one never needs fewer lines); the ellipsis alone is kept even
    // when it does not fit.
    std::vector<size_t> starts;
    for (size_t i = 0; i < m_markup.strText.size(); ++i)
        if (!IsLowSurrogate(m_markup.strText[i]))
            starts.push_back(i);
    size_t lo = 0;
    size_t hi = starts.size();
    while (hi - lo > 1) {
        const size_t mid = (lo + hi) / 2;
        if (MeasureHeight(pDC, CutWithEllipsis(m_markup, starts[mid]), room) <= cyMax)
            lo = mid;
        else
            hi = mid;
    }
    m_nShown = starts.empty() ? 0 : starts[lo];
    InvalidateRect(nullptr, TRUE);
    return TRUE;
}

void CStaticQK_Link::Paint(CDC* pDC)
{
    Refresh();
    CRect rc;
    GetClientRect(&rc);
    FillStaticBackground(pDC, rc, StaticBrushFromParent(this, pDC), m_bCustomBkColor, m_crBkColor);
    const Layout layout = Arrange(pDC, Shown(), rc);
    CFont* pFont = Font();
    if (!pFont)
        return;
    LOGFONT lf = {};
    pFont->GetLogFont(&lf);
    lf.lfUnderline = TRUE;
    CFont underlined;
    underlined.CreateFontIndirect(&lf);

    if (m_bCustomTextColor)
        pDC->SetTextColor(m_crTextColor);
    if (m_bCustomBkColor)
        pDC->SetBkColor(m_crBkColor);
    const COLORREF crText = pDC->GetTextColor();
    const COLORREF crLink = LinkTextColor();
    const HDC hdc = pDC->GetSafeHdc();
    const bool bFocusShown = FocusedLink() >= 0 && !(SendMessage(WM_QUERYUISTATE) & UISF_HIDEFOCUS);
    for (const Piece& p : layout.pieces) {
        const bool bLink = p.nLink >= 0;
        CFontSelection font(pDC, bLink && underlined.GetSafeHandle() ? &underlined : pFont);
        pDC->SetTextColor(bLink ? crLink : crText);
        ::TextOutW(hdc, p.rc.left, p.rc.top, layout.strText.c_str() + p.nBegin, static_cast<int>(p.nEnd - p.nBegin));
        if (bFocusShown && p.nLink == m_nFocus)
            ::DrawFocusRect(hdc, &p.rc);
    }
    pDC->SetTextColor(crText);
}

void CStaticQK_Link::OnPaint()
{
    CPaintDC dc(this);
    Paint(&dc);
}

LRESULT CStaticQK_Link::OnPrintClient(WPARAM wParam, LPARAM)
{
    if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam)))
        Paint(pDC);
    return 0;
}

LRESULT CStaticQK_Link::OnSetText(WPARAM, LPARAM)
{
    const LRESULT lResult = Default();
    Refresh();
    InvalidateRect(nullptr, TRUE);
    return lResult;
}

// A static lets the mouse through to its parent; one with links takes it.
LRESULT CStaticQK_Link::OnNcHitTest(WPARAM, LPARAM)
{
    Refresh();
    return m_markup.links.empty() ? Default() : HTCLIENT;
}

LRESULT CStaticQK_Link::OnSetCursor(WPARAM, LPARAM)
{
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    if (HitTest(pt) < 0)
        return Default();
    ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
    return TRUE;
}

int CStaticQK_Link::HitTest(CPoint point)
{
    Refresh();
    CRect rc;
    GetClientRect(&rc);
    CClientDC dc(this);
    for (const Piece& p : Arrange(&dc, Shown(), rc).pieces)
        if (p.nLink >= 0 && p.rc.PtInRect(point))
            return p.nLink;
    return -1;
}

// The dialog manager keeps Tab while the focus has a link to move to, and
// Enter while a link holds the focus.
LRESULT CStaticQK_Link::OnGetDlgCode(WPARAM, LPARAM lParam)
{
    Refresh();
    if (m_markup.links.empty())
        return Default();
    const MSG* pMsg = reinterpret_cast<const MSG*>(lParam);
    if (!pMsg || pMsg->message != WM_KEYDOWN)
        return 0;
    if (pMsg->wParam == VK_TAB && NextLink(::GetKeyState(VK_SHIFT) < 0) >= 0)
        return DLGC_WANTTAB;
    if (pMsg->wParam == VK_RETURN && FocusedLink() >= 0)
        return DLGC_WANTMESSAGE;
    return 0;
}

// The link that takes the keys: none while the control has no focus (a key
// may be posted to it all the same).
int CStaticQK_Link::FocusedLink() const
{
    return ::GetFocus() == m_hWnd ? m_nFocus : -1;
}

// The link after (or before) the focused one; -1 past the ends.
int CStaticQK_Link::NextLink(BOOL bBackward) const
{
    const int nFocus = FocusedLink();
    const int n = nFocus + (bBackward ? -1 : 1);
    return nFocus >= 0 && n >= 0 && n < static_cast<int>(m_markup.links.size()) ? n : -1;
}

void CStaticQK_Link::FocusLink(int nLink)
{
    m_nFocus = nLink;
    InvalidateRect(nullptr, TRUE);
}

void CStaticQK_Link::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    Refresh();
    const bool bRepeat = (nFlags & KF_REPEAT) != 0;
    if (nChar == VK_TAB) {
        const int n = NextLink(::GetKeyState(VK_SHIFT) < 0);
        if (n >= 0)
            FocusLink(n);
    } else if ((nChar == VK_RETURN || nChar == VK_SPACE) && !bRepeat && FocusedLink() >= 0) {
        Activate(FocusedLink());
    } else {
        CStaticQK_Text::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

// Tab brings the focus to the first link, Shift+Tab to the last; otherwise
// (the dialog active again, say) the link that had it keeps it.
void CStaticQK_Link::OnSetFocus(CWnd* pOldWnd)
{
    CStaticQK_Text::OnSetFocus(pOldWnd);
    Refresh();
    const int n = static_cast<int>(m_markup.links.size());
    if (n == 0)
        FocusLink(-1);
    else if (m_nFocus < 0 || ::GetKeyState(VK_TAB) < 0)
        FocusLink(::GetKeyState(VK_SHIFT) < 0 ? n - 1 : 0);
    else
        FocusLink(m_nFocus);
}

void CStaticQK_Link::OnKillFocus(CWnd* pNewWnd)
{
    CStaticQK_Text::OnKillFocus(pNewWnd);
    InvalidateRect(nullptr, TRUE);
}

// A link is clicked when the button goes down and up on it.
void CStaticQK_Link::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int nLink = HitTest(point);
    if (nLink < 0) {
        CStaticQK_Text::OnLButtonDown(nFlags, point);
        return;
    }
    SetFocus();
    FocusLink(nLink);
    m_nPressed = nLink;
    ::SetCapture(m_hWnd);
}

void CStaticQK_Link::OnLButtonUp(UINT nFlags, CPoint point)
{
    const int nPressed = m_nPressed;
    if (nPressed < 0) {
        CStaticQK_Text::OnLButtonUp(nFlags, point);
        return;
    }
    m_nPressed = -1;
    ::ReleaseCapture();
    if (HitTest(point) == nPressed)
        Activate(nPressed);
}

void CStaticQK_Link::Activate(int nLink)
{
    HWND hParent = ::GetParent(m_hWnd);
    if (!hParent || nLink < 0 || nLink >= static_cast<int>(m_markup.links.size()))
        return;
    // A copy: the parent may change the text while it is told.
    const std::wstring strHref = m_markup.links[nLink].strHref;
    NMSTATICQKLINK nm = {};
    nm.hdr.hwndFrom = m_hWnd;
    nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    nm.hdr.code = NM_CLICK;
    nm.iLink = nLink;
    nm.pszHref = strHref.c_str();
    ::SendMessageW(hParent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}
