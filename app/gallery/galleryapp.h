// CGalleryApp: the gallery program shows its one dialog and ends with it.
#pragma once
#include <afxwin.h>

class CGalleryApp : public CWinApp
{
public:
    BOOL InitInstance() override;
};
