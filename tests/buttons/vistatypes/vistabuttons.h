/* The resources of the plain C program with command links and split
   buttons. */
#define IDD_VISTA 100
#define IDC_INSTALL 1001
#define IDC_LATER 1002
#define IDC_SAVE 1003
#define IDM_SAVE 200
#define IDM_SAVE_AS 2001
#define IDM_SAVE_COPY 2002
