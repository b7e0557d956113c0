// CStaticQK_Link: a task dialog's text static whose text may hold links,
// <a href="...">text</a>. It draws like CStaticQK_Text where there is no
// link, and each link in the link colour, always underlined; the
// pointer turns into a hand over a link. With links the control is a tab
// stop: Tab and Shift+Tab move the focus from link to link and on to the
// dialog's other controls, and a click, Enter or Space on a link tells the
// parent through WM_NOTIFY (NMSTATICQKLINK). The markup is read as the
// system's link control reads it (single quotes taken too); whatever is no
// link shows as it stands, '&' included, as that control shows it.
//
// The text is read as UTF-16, whichever way it was stored, at every paint,
// measure and input: a text stored straight through DefWindowProcW is seen
// the next time.
#pragma once

#include <afxwin.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "staticqk_text.h"

// WM_NOTIFY with the code NM_CLICK, sent to the parent when a link is clicked
// or pressed with Enter or Space. pszHref is the link's whole href (empty
// for none), valid while the message is handled.
struct NMSTATICQKLINK {
    NMHDR hdr;
    int iLink;  // the link's place among the text's links, from 0
    PCWSTR pszHref;
};

// The colour links are drawn in: the system's hot-tracking colour, or its
// selection colour where the hot-tracking colour is too near the window's to
// be read (Wine's colour scheme gives it as a light grey; its own link
// control draws in the selection colour).
COLORREF LinkTextColor();

class CStaticQK_Link : public CStaticQK_Text {
public:
    CStaticQK_Link();

    // The text's links, as the markup gives them.
    int GetLinkCount();
    std::wstring GetLinkHref(int nLink);

    // CStaticQK_Text's measures, of the text as drawn: the markup left out
    // and, after a cut, the ellipsis in. The cut keeps the window text whole
    // and shortens what is drawn; a new text undoes it.
    int FitHeightToText(CDC* pDC, LPRECT pOldRect) override;
    BOOL CutTextToHeight(CDC* pDC, int cyMax) override;

    // A parsed text: what is drawn, and where each link lies in it.
    struct Link {
        size_t nBegin;
        size_t nEnd;
        std::wstring strHref;
    };
    struct Markup {
        std::wstring strText;
        std::vector<Link> links;
    };

protected:
    // One stretch of a drawn line in one look, in client coordinates.
    struct Piece {
        CRect rc;
        size_t nBegin;
        size_t nEnd;
        int nLink;  // -1: plain text
    };
    struct Layout {
        std::wstring strText;
        std::vector<Piece> pieces;
        int cyText;  // the lines' height from the top of the first
    };

    std::wstring m_strSource;  // the window text last read, markup and all
    Markup m_markup;
    size_t m_nShown;  // characters drawn before the ellipsis; npos: all
    int m_nFocus;  // the link that has or last had the focus, -1: none
    int m_nPressed;  // the link the left button went down on, -1: none

    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    void PreSubclassWindow() override;

private:
    std::wstring ReadText() const;
    void Refresh();
    void Parse(const std::wstring& strSource);
    CFont* Font();
    Markup Shown() const;
    Layout Arrange(CDC* pDC, const Markup& markup, const CRect& rc);
    static void CutLine(HDC hdc, const Markup& markup, size_t nBegin, size_t nEnd, const CRect& rcLine, size_t* pLink,
                 std::vector<Piece>* pPieces);
    int MeasureHeight(CDC* pDC, const Markup& markup, const CRect& rc);
    void Paint(CDC* pDC);
    int HitTest(CPoint point);
    int FocusedLink() const;
    int NextLink(BOOL bBackward) const;
    void FocusLink(int nLink);
    void Activate(int nLink);
};
