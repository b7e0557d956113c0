#include "demoapp.h"

#include "dialogfontoccmanager.h"
#include "resource.h"
#include "startuporder.h"
#include "taskbuttondemodlg.h"
#include "taskdialogqk.h"

BEGIN_MESSAGE_MAP(CDemoApp, CWinApp)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CDemoApp theApp ZZ_STARTUP(ZZ_STARTUP_APPLICATION);

CDemoApp::CDemoApp() {}

CDemoApp::~CDemoApp() {}

BOOL CDemoApp::InitInstance()
{
    // A failed allocation passes null: the default container support, without
    // the font override.
    AfxEnableControlContainer(new CDialogFontOccManager);
    Enable3dControls();

    CTaskDialogQK dlg(nullptr, m_hInstance, "ZezuriZI CTaskDialogQK Demo",
                      "Your viewing the default behavior for CTaskDialogQK",
                      "Most features of the Vista 'TaskDialog' function are available.  You can also "
                      "derive from CTaskDialogQK to customize dialogs.\n\nWould you like to see a "
                      "customized dialog with task buttons?",
                      TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, MAKEINTRESOURCE(IDB_PICTURE));
    if (dlg.DoModal() == IDYES) {
        CTaskButtonDemoDlg demo;
        m_pMainWnd = &demo;
        demo.DoModal();
    }

    // No message loop: the process ends when the last dialog has closed.
    return FALSE;
}
