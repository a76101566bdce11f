// An application's numbered settings ("metrics") in the registry.
//
// A setting is named by its number without the sign, and by its type: "12", "S12", "B12" and "Z12" are four
// settings. Reads never fail: whatever is missing, of another type or too large reads as the default.
#pragma once

#include "support/kit/api.h"

using HVQMETRIC = struct VqMetric*;

// The library's default settings, which have no key.
#define VQMETRIC_DEFAULT (reinterpret_cast<HVQMETRIC>(-1))

// A version has the major number in bits 24-31 and the minor in bits 16-23; a sub-key name may be null.
// Opening creates the key. When that fails the handle is still returned, and has no key.
VQAPI HRESULT WINAPI VqMetric_Open(HVQMETRIC* metric, const wchar_t* appName, DWORD version, const wchar_t* subKey);
VQAPI HRESULT WINAPI VqMetric_OpenService(HVQMETRIC* metric, const wchar_t* serviceName, DWORD version,
                                          const wchar_t* subKey);

// Takes the application and the version from the full path of its settings key.
VQAPI HRESULT WINAPI VqMetric_OpenSubKey(HVQMETRIC* metric, const wchar_t* keyPath, const wchar_t* subKey);

VQAPI HRESULT WINAPI VqMetric_Close(HVQMETRIC metric);
VQAPI HRESULT WINAPI VqMetric_CloseAndDeleteKey(HVQMETRIC metric);

// S_OK whether or not the key existed; E_INVALIDARG when its path is too long.
VQAPI HRESULT WINAPI VqMetric_DeleteAll(const wchar_t* appName, DWORD version);
VQAPI HRESULT WINAPI VqMetric_DeleteAllService(const wchar_t* serviceName, DWORD version);
VQAPI HRESULT WINAPI VqMetric_DeleteKey(const wchar_t* appName, DWORD version, const wchar_t* subKey);
VQAPI HRESULT WINAPI VqMetric_DeleteKeyService(const wchar_t* serviceName, DWORD version, const wchar_t* subKey);

VQAPI int WINAPI VqGetMetric(HVQMETRIC metric, int id);
VQAPI int WINAPI VqGetMetricEx(HVQMETRIC metric, int id, int minimum, int maximum,
                               int fallback);  // Equal limits: none.
VQAPI BOOL WINAPI VqGetMetricBool(HVQMETRIC metric, int id, BOOL fallback);
VQAPI HRESULT WINAPI VqSetMetric(HVQMETRIC metric, int id, int value);
VQAPI int WINAPI VqGetMetricUsingName(HVQMETRIC metric, const wchar_t* name, int fallback);
VQAPI HRESULT WINAPI VqSetMetricUsingName(HVQMETRIC metric, const wchar_t* name, int value);

// The readers of binary data and of texts fill the rest of the buffer with zeros.

// Returns the number of bytes read.
VQAPI DWORD WINAPI VqGetMetricBinary(HVQMETRIC metric, int id, void* buffer, DWORD size);

// S_FALSE when there is no such setting, VQ_E_BUFFER_TOO_SMALL with the size needed, VQ_E_NOT_FOUND without a key.
VQAPI HRESULT WINAPI VqGetMetricBinaryEx(HVQMETRIC metric, int id, void* buffer, DWORD size, DWORD* storedSize);
VQAPI HRESULT WINAPI VqSetMetricBinary(HVQMETRIC metric, int id, const void* data, DWORD size);

// These return the length. An empty setting reads as the default, which may be null, unless `keepEmpty` is set.
VQAPI int WINAPI VqGetMetricStringEx(HVQMETRIC metric, int id, wchar_t* buffer, int size, const wchar_t* fallback,
                                     BOOL keepEmpty);
VQAPI int WINAPI VqGetMetricMultiStringEx(HVQMETRIC metric, int id, wchar_t* buffer, int size, const wchar_t* fallback,
                                          BOOL keepEmpty);
VQAPI HRESULT WINAPI VqSetMetricString(HVQMETRIC metric, int id, const wchar_t* text);
VQAPI HRESULT WINAPI VqSetMetricMultiString(HVQMETRIC metric, int id, const wchar_t* texts, int size);

// The type is a REG_ constant. Each answers S_FALSE without a key.
VQAPI HRESULT WINAPI VqDoesMetricExist(HVQMETRIC metric, int id, DWORD type);
VQAPI HRESULT WINAPI VqDeleteMetric(HVQMETRIC metric, int id, DWORD type);
VQAPI HRESULT WINAPI VqDeleteMetricUsingName(HVQMETRIC metric, const wchar_t* name, DWORD type);
