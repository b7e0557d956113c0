// CTaskExpanderQK: the expander of a task dialog, an owner-drawn push button
// that shows a round glyph with a chevron of its own drawing (pointing down
// while collapsed, up while expanded) and its text beside it. A click, Space
// or Enter on it reaches the parent as BN_CLICKED; the parent switches the
// state and the text.
#pragma once

#include <afxwin.h>

class CTaskExpanderQK : public CButton {
public:
    CTaskExpanderQK();

    void SetExpanded(BOOL bExpanded);
    BOOL IsExpanded() const { return m_bExpanded; }

protected:
    void DrawItem(LPDRAWITEMSTRUCT pDraw) override;
    afx_msg LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bExpanded;

    void DrawGlyph(CDC* pDC, const CRect& rc, UINT nState) const;
    void DrawLabel(CDC* pDC, CRect rc, UINT nState);
};
