// A small program on the framework layer: an application object whose
// dialog, from the program's resources, has a task button and a menu button
// attached to its system buttons by data exchange, and a CTaskDialogQK
// behind the task button.
//
// With /auto on its command line the program presses its own task button,
// answers Yes, and ends (the project's test run has it do so); its exit code
// is 0 when the answer came back.
#include <afxwin.h>

#include <taskdialogqk.h>
#include <zezurizi2_menu.h>
#include <zezurizi_task.h>

#include "resource.h"

class CHelloDlg : public CDialog {
public:
    explicit CHelloDlg(BOOL bAuto) : CDialog(IDD_HELLO), m_bAuto(bAuto), m_nAnswer(0) {}
    int m_nAnswer;  // the task dialog's last answer; 0: none

protected:
    BOOL m_bAuto;
    CZezuriZI_Task m_btnAsk;     // the owner-draw flavour, on a BS_OWNERDRAW button
    CZezuriZI2_Menu m_btnGreet;  // the custom-control flavour, on a push button

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnAsk();
    afx_msg void OnGreet(UINT nID);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHelloDlg, CDialog)
    ON_BN_CLICKED(IDC_ASK, OnAsk)
    ON_COMMAND_RANGE(ID_GREET_MORNING, ID_GREET_EVENING, OnGreet)
    ON_WM_TIMER()
END_MESSAGE_MAP()

void CHelloDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ASK, m_btnAsk);
    DDX_Control(pDX, IDC_GREET, m_btnGreet);
}

BOOL CHelloDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The drop-down's items, read at every press.
    m_btnGreet.m_astrItems.Add("Good &morning");
    m_btnGreet.m_awItemIds.Add(ID_GREET_MORNING);
    m_btnGreet.m_astrItems.Add("Good &evening");
    m_btnGreet.m_awItemIds.Add(ID_GREET_EVENING);
    if (m_bAuto)
        SetTimer(1, 100, NULL);
    return TRUE;
}

void CHelloDlg::OnAsk()
{
    CTaskDialogQK dlg(this, AfxGetInstanceHandle(), "ZezuriZI framework example", "Is this your first program?",
                      "CTaskDialogQK writes this dialog in memory and runs it.",
                      TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, IDI_INFORMATION);
    m_nAnswer = static_cast<int>(dlg.DoModal());
    GetDlgItem(IDC_ANSWER)->SetWindowText(m_nAnswer == IDYES ? "Welcome!" : "Welcome back!");
    if (m_bAuto)
        EndDialog(IDOK);
}

void CHelloDlg::OnGreet(UINT nID)
{
    GetDlgItem(IDC_ANSWER)->SetWindowText(nID == ID_GREET_MORNING ? "Good morning to you too." : "Good evening to you too.");
}

// /auto: the first tick clicks the task button; the next ones, which this
// dialog still gets while the task dialog runs, answer that dialog.
void CHelloDlg::OnTimer(UINT_PTR nIDEvent)
{
    const HWND hPopup = ::GetLastActivePopup(m_hWnd);
    if (hPopup == m_hWnd)
        PostMessage(WM_COMMAND, MAKEWPARAM(IDC_ASK, BN_CLICKED), reinterpret_cast<LPARAM>(m_btnAsk.m_hWnd));
    else
        ::PostMessageA(hPopup, WM_COMMAND, IDYES, 0);
    CDialog::OnTimer(nIDEvent);
}

class CHelloApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        CHelloDlg dlg(strstr(m_lpCmdLine, "/auto") != NULL);
        m_pMainWnd = &dlg;
        dlg.DoModal();
        m_nExitCode = dlg.m_nAnswer == IDYES ? 0 : 1;
        // No message loop: the program ends with its dialog.
        return FALSE;
    }
    int ExitInstance() override { return m_nExitCode; }

private:
    int m_nExitCode = 1;
};

CHelloApp theApp;
