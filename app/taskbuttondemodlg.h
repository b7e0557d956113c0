// CTaskButtonDemoDlg: the demo's customised task dialog, run from resource
// dialog 133. It dresses its own controls like a task dialog: the picture
// with its shadow, an enlarged instruction and question, and one task button
// of each flavour in the upper area; a "Show Shadows" check box and Cancel
// below it. DoModal answers 100 or 101 for the task buttons, after their
// message box, and 2 for Cancel, Esc and the close box.
#pragma once

#include <afxwin.h>

#include "taskdialogqk.h"
#include "zezurizi2_task.h"
#include "zezurizi_task.h"

class CTaskButtonDemoDlg : public CTaskDialogQK {
public:
    explicit CTaskButtonDemoDlg(CWnd* pParent = nullptr);
    ~CTaskButtonDemoDlg() override;

protected:
    CStaticQK_Image m_bmpPicture;
    CStaticQK_Text m_txtInstruction;
    CStaticQK_Text m_txtQuestion;
    CZezuriZI_Task m_btnOwnerDrawn;
    CZezuriZI2_Task m_btnCustomDrawn;  // a plain multi-line push button, subclassed
    CButton m_chkShowShadows;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnOwnerDrawnTask();
    afx_msg void OnCustomDrawnTask();
    afx_msg void OnShowShadows();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void DressTaskButtons();
};
