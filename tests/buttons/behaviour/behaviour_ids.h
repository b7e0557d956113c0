// Dialogs and controls of the behaviour tests.
#pragma once

#define IDD_BUTTONS 400
#define IDD_COUNTED 401
#define IDD_FAILING 402

#define IDC_PLAIN 1001
#define IDC_NOTIFY 1002
#define IDC_PUSHLIKE 1003
#define IDC_OWNER 1004
#define IDC_OWNER_NOTIFY 1005
#define IDC_ATTACHED 1006
#define IDC_OWNER_PUSHLIKE 1007
#define IDC_COUNTED 1010
