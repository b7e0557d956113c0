// CZezuriZI_Menu: the owner-draw push button that drops down a popup menu on
// every press, attached to a system "Button" window of type BS_OWNERDRAW. It
// looks like CZezuriZI2_Menu: the label is followed by the same downward
// triangle, engraved when the button is disabled. The menu opens centred
// under the button and the picked item reaches the owner window
// (m_hNotifyWnd, else the parent) as a menu WM_COMMAND; the button itself
// reports no click for a press.
//
// The owner sets m_nMenuId and fills m_astrItems and m_awItemIds (index for
// index) directly; they are read at every press.
#pragma once
#include "zezurizi.h"

class CZezuriZI_Menu : public CZezuriZI
{
    DECLARE_DYNAMIC(CZezuriZI_Menu)
public:
    CZezuriZI_Menu();

    // --- attributes ---
    int m_nMenuId;            // menu resource whose first popup is the drop-down; -1: none
    CStringArray m_astrItems; // texts of items appended to the drop-down
    CWordArray m_awItemIds;   // their command ids
    BOOL m_bSwallowClick;     // the menu was closed by pressing on the button: the next press only clears this
    BOOL m_bKeyPressed;       // a Space or Enter key-down reached the button: its release opens the menu

    // --- overridables ---
    void DrawButtonContent(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent, CRect rcText,
                           UINT nFormat, BOOL bEnabled) override;
    // in slot order, after CZezuriZI's
    virtual void UpdateMenuUI(CMenu* pPopup, UINT nIndex, BOOL bSysMenu);
    virtual void DrawArrow(CDC* pDC, RECT rc, COLORREF crColor);

protected:
    // --- message map and handlers ---
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()
};
