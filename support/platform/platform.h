// What Windows this is, what its screens can show, and its sounds. Answers are cached on first use, without a lock.
#pragma once

#include "support/kit/api.h"

enum VQOSVERSION : int
{
    VQOS_WIN95 = 0,
    VQOS_WIN98 = 1,
    VQOS_WIN98_SE = 2,
    VQOS_NT4 = 4,
    VQOS_WIN2000 = 5,
    VQOS_WINXP = 6,
};

enum VQBEEP : int
{
    VQBEEP_DEFAULT = 0,
    VQBEEP_EXCLAMATION = 1,
    VQBEEP_ASTERISK = 2,
    VQBEEP_QUESTION = 3,
    VQBEEP_DONE_PROCESSING = 4,
};

// True on the whole Windows 9x line.
VQAPI BOOL WINAPI VqIsWin95();

// The name of the running Windows; false, with "Unknown", for an unknown platform.
VQAPI BOOL WINAPI VqGetOS(wchar_t* buffer, int size);

// Whether the running Windows is of that line and at least that version with that service pack.
VQAPI BOOL WINAPI VqOSVersionOK(VQOSVERSION kind, int servicePack);

// At least 16 bits per pixel.
VQAPI BOOL WINAPI VqIsHighColor();
VQAPI BOOL WINAPI VqIsAllMonitorsHighColor();

// After the display or its colours have changed.
void RefreshColorDepth();

// Starts a system sound and returns at once.
VQAPI BOOL WINAPI VqBeep(VQBEEP kind);
