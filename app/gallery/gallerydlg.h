// CGalleryDlg: every button of the library in every look a user can bring
// about, in two columns of the same rows: custom controls that the dialog
// template makes through their window classes, and owner-draw buttons
// attached to the template's system buttons. Hovering, pressing, Tab, Space
// and Enter give the hot, pressed, focused and default looks; the status
// line reports every click and every picked menu command.
#pragma once
#include <afxwin.h>

#include "galleryres.h"
#include "zezurizi_menu.h"
#include "zezurizi_task.h"

class CGalleryDlg : public CDialog
{
public:
    CGalleryDlg();
    ~CGalleryDlg() override;

protected:
    // The owner-draw column; the custom controls own themselves.
    CZezuriZI m_abtnPlain[ROW_GLYPH];
    CZezuriZI_Image m_abtnImage[ROW_TASK - ROW_GLYPH];
    CZezuriZI_Task m_abtnTask[ROW_MENU - ROW_TASK];
    CZezuriZI_Menu m_abtnMenu[ROW_COUNT - ROW_MENU];
    // The system buttons of that column show these pictures and leave them
    // to their owner.
    CBitmap m_bmpGlyph;
    CBitmap m_bmpPicture;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Enter that no button takes comes as IDOK: the gallery stays open.
    void OnOK() override;

    afx_msg void OnShowShadows();
    afx_msg void OnMenuCommand(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    void SetUpCustomColumn();
    void SetUpOwnerDrawColumn();
    void ShowShadows(BOOL bShow);
    void SetStatus(const CString& strText);
};
