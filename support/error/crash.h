// Crash reports. The dumps take any address, stop when the buffer is nearly full, and return the length written.
#pragma once

#include "support/kit/api.h"

// The parts of a report; 0 asks for all.
constexpr DWORD VQDUMP_EXCEPTION = 0x01;
constexpr DWORD VQDUMP_MODULE = 0x02;
constexpr DWORD VQDUMP_REGISTERS = 0x04;
constexpr DWORD VQDUMP_CODE = 0x08;
constexpr DWORD VQDUMP_STACK = 0x10;
constexpr DWORD VQDUMP_THREAD = 0x20;

VQAPI int WINAPI VqErrorHandler_DumpHex(char* buffer, int size, const void* address, int byteCount);
VQAPI int WINAPI VqErrorHandler_DumpHexDWords(char* buffer, int size, const DWORD* address, int wordCount);
VQAPI int WINAPI VqErrorHandler_DumpExceptionRecord(char* buffer, int size, const char* threadName,
                                                    const EXCEPTION_POINTERS* exception, DWORD parts);

// Shows the report in an error box and asks for the handler to run. It passes on a misalignment, and anything
// while a debugger is attached.
VQAPI LONG WINAPI VqErrorHandler_ExceptionFilter(const EXCEPTION_POINTERS* exception, const char* threadName);
