/*
 * Holds the process-wide resource module; while none is set, the executable's module answers.
 */
#include "afx.h"

namespace {
HINSTANCE g_hInstResource = NULL;
}

HINSTANCE AFXAPI AfxGetResourceHandle()
{
    return g_hInstResource != NULL ? g_hInstResource : ::GetModuleHandleA(NULL);
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource)
{
    g_hInstResource = hInstResource;
}
