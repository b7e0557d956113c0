// CDialog: a dialog box from a resource or an in-memory template, modal
// (DoModal) or modeless (Create, CreateIndirect).
//
// The object is attached before the dialog's first message; WM_INITDIALOG
// reaches OnInitDialog, which runs the data exchange. Every creation goes
// through the control-container manager when one is installed.
#pragma once

#include "afxwnd.h"

#ifndef RT_DLGINIT
#define RT_DLGINIT MAKEINTRESOURCE(240)
#endif

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    ~CDialog() override;

    // The template must outlive the modal run.
    BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL, void* lpDialogInit = NULL);
    BOOL InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd = NULL);

    // The EndDialog value, or -1 when the dialog cannot be created or
    // already exists.
    virtual INT_PTR DoModal();

    BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL, void* lpDialogInit = NULL);
    BOOL CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd = NULL);

    void EndDialog(int nResult);
    void GotoDlgCtrl(CWnd* pWndCtrl);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Sends the initialisation data (RT_DLGINIT layout: control id, message,
    // length, bytes; a zero id ends it) to the controls.
    BOOL ExecuteDlgInit(LPVOID lpResource);
    BOOL ExecuteDlgInit(LPCTSTR lpszResourceName);

protected:
    LPCTSTR m_lpszTemplateName;
    LPCDLGTEMPLATE m_lpDialogTemplate;
    HGLOBAL m_hDialogTemplate;
    void* m_lpDialogInit;
    CWnd* m_pParentWnd;
    int m_nModalResult;
    BOOL m_bContinueModal;

    // The owner of a modal run: the parent's top-level window, else the
    // main window unless that is this dialog.
    HWND GetModalOwner() const;
    BOOL CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, HWND hWndParent, HINSTANCE hInst);
    void RunModalLoop();
    // Enter's key-down on a focused push button of the dialog: sends the
    // dialog that button's click, as the dialog manager does, and answers
    // TRUE. Any other message: FALSE, for the dialog manager.
    BOOL PressFocusedPushButton(const MSG* pMsg);

    DECLARE_MESSAGE_MAP()

private:
    friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
    BOOL CreateFromResource(LPCTSTR lpszTemplateName, HWND hWndParent);
};

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
