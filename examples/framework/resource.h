// The resource ids of the framework example.
#pragma once

#define IDD_HELLO 100

#define IDC_ASK 1001
#define IDC_GREET 1002
#define IDC_ANSWER 1003

#define ID_GREET_MORNING 2001
#define ID_GREET_EVENING 2002
