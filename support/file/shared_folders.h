// The folders that the maker's applications share. Every folder is returned with its "\".
#pragma once

#include "support/kit/api.h"

enum VQSPECIALFOLDER : int
{
    VQFOLDER_THEMES = 0,
    VQFOLDER_AUDIO_TRANSITIONS = 1,
};

// Creates Orva\product\major.minor\ under a shell folder (a CSIDL). The size is at least MAX_PATH.
VQAPI HRESULT WINAPI VqGetSpecialFolderVer(wchar_t* buffer, int size, int shellFolder, const wchar_t* product,
                                           int major, int minor);

// E_FAIL when the folder is not set or does not fit.
VQAPI HRESULT WINAPI VqGetSharedComponentsFolder(wchar_t* buffer, int size);

// The folder that was set, else the one of the default name in the shared components folder.
VQAPI HRESULT WINAPI VqGetSpecialOrvaFolder(wchar_t* buffer, int size, VQSPECIALFOLDER folder);
VQAPI HRESULT WINAPI VqGetSpecialOrvaDefaultFolderName(wchar_t* buffer, int size, VQSPECIALFOLDER folder);
VQAPI HRESULT WINAPI VqSetSpecialOrvaFolder(const wchar_t* path, VQSPECIALFOLDER folder);
