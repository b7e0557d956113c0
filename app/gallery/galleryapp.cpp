#include "galleryapp.h"

#include "gallerydlg.h"
#include "startuporder.h"

CGalleryApp theApp ZZ_STARTUP(ZZ_STARTUP_APPLICATION);

BOOL CGalleryApp::InitInstance()
{
    CGalleryDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // No message loop: the process ends with the dialog.
    return FALSE;
}
