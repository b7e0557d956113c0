// Ids of the dialogs and menu of the dialog tests.
#pragma once

#define IDD_MENUS 300
#define IDD_PLAIN 301
#define IDR_STATES 302
#define IDC_CUSTOM_MENU 10
#define IDC_OWNER_MENU 11
