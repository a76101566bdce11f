// The ids in program.rc.
#pragma once

#define IDC_PROGRAM 120
#define IDR_PROGRAM 1
#define ID_KEPT 10
#define ID_CULLED 11
#define IDD_PROGRAM 1
#define IDS_PROGRAM 1
#define IDB_CORE_HEADER 1
#define IDB_TRUE_COLOR 2
#define IDB_CUT_OFF 3
