// CZezuriZI2_Menu: the custom-control push button that drops down a popup
// menu on every press (there is no split area). Its label is followed by a
// small downward triangle; the menu opens centred under the button and the
// picked item reaches the owner window (m_hNotifyWnd, else the parent) as a
// menu WM_COMMAND. Created from a dialog template through the window class
// "CZezuriZI2_Menu", or attached to an existing window.
//
// The owner sets m_nMenuId and fills m_astrItems and m_awItemIds (index for
// index) directly; they are read at every press.
//
// With the type BS_SPLITBUTTON or BS_DEFSPLITBUTTON it is the common
// controls' split button instead: its main part clicks as a push button,
// and a press on its drop-down part (by default at the right edge, split
// off by a line) or the Down key sends the parent BCN_DROPDOWN, between a
// BCM_SETDROPDOWNSTATE of TRUE and one of FALSE to itself; where it has a
// menu of its own (m_nMenuId or items) the menu opens after that
// notification. It then answers BCM_SETSPLITINFO, BCM_GETSPLITINFO,
// BCM_SETDROPDOWNSTATE, BM_GETSTATE and BCM_GETIDEALSIZE as that button
// does, and BM_SETSTYLE within the two types. Without them it answers none
// of these.
#pragma once
#include "splitpart.h"
#include "zezurizi2.h"

class CZezuriZI2_Menu : public CZezuriZI2
{
    DECLARE_DYNAMIC(CZezuriZI2_Menu)
public:
    CZezuriZI2_Menu();

    // --- attributes ---
    int m_nMenuId;            // menu resource whose first popup is the drop-down; -1: none
    CStringArray m_astrItems; // texts of items appended to the drop-down
    CWordArray m_awItemIds;   // their command ids
    BOOL m_bMenuShown;        // the drop-down is being tracked
    CSplitPart m_split;       // a split button's drop-down part
    BOOL m_bDropDownPushed;   // BCM_SETDROPDOWNSTATE: the drop-down part is drawn pressed

    // --- overridables ---
    void BeginPress(int nPressMode) override;
    void DrawButtonContent(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent, CRect rcText,
                           UINT nFormat, BOOL bEnabled) override;
    // in slot order, after CZezuriZI2's
    virtual void UpdateMenuUI(CMenu* pPopup, UINT nIndex, BOOL bSysMenu);
    virtual void DrawArrow(CDC* pDC, RECT rc, COLORREF crColor);
    virtual void ResetPress();

protected:
    // --- message map and handlers ---
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg UINT OnGetDlgCode();
    afx_msg LRESULT OnSetStyle(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetState(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetSplitInfo(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetSplitInfo(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetDropDownState(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetIdealSize(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClick(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsSplit() const;
    // The split button's drop-down: the notification between the two
    // drop-down states, and the button's own menu where it has one.
    void DropDown();
    BOOL HasOwnMenu() const;
};
