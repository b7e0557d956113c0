#include "taskdialogindirectqk.h"

#include "taskdialogconfigqk.h"

HRESULT WINAPI TaskDialogIndirectQK(const TASKDIALOGCONFIG* pTaskConfig, int* pnButton, int* pnRadioButton,
                                    BOOL* pfVerificationFlagChecked)
{
    if (!pTaskConfig || pTaskConfig->cbSize != sizeof(TASKDIALOGCONFIG))
        return E_INVALIDARG;
    CTaskDialogConfigQK dlg(*pTaskConfig);
    if (!dlg.IsWritten())
        return E_OUTOFMEMORY;
    const INT_PTR nResult = dlg.DoModal();
    // A page navigated to whose template could not be written ends the run.
    if (!dlg.IsWritten())
        return E_OUTOFMEMORY;
    // A button may have the id -1, which is also what a dialog that could
    // not be made answers.
    if (nResult == -1 && !dlg.WasCreated())
        return E_FAIL;
    if (pnButton)
        *pnButton = static_cast<int>(nResult);
    if (pnRadioButton)
        *pnRadioButton = dlg.GetRadioResult();
    if (pfVerificationFlagChecked)
        *pfVerificationFlagChecked = dlg.GetVerificationResult();
    return S_OK;
}

HRESULT WINAPI TaskDialogQK(HWND hwndOwner, HINSTANCE hInstance, PCWSTR pszWindowTitle,
                            PCWSTR pszMainInstruction, PCWSTR pszContent,
                            TASKDIALOG_COMMON_BUTTON_FLAGS dwCommonButtons, PCWSTR pszIcon, int* pnButton)
{
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.hwndParent = hwndOwner;
    config.hInstance = hInstance;
    config.pszWindowTitle = pszWindowTitle;
    config.pszMainInstruction = pszMainInstruction;
    config.pszContent = pszContent;
    config.dwCommonButtons = dwCommonButtons;
    config.pszMainIcon = pszIcon;
    return TaskDialogIndirectQK(&config, pnButton, nullptr, nullptr);
}
