// Early returns on failure, and the barrier that keeps exceptions inside the module.
#pragma once

#include <windows.h>

#include <new>
#include <stdexcept>

#define RETURN_IF_FAILED(expression)                                                                                   \
    do                                                                                                                 \
    {                                                                                                                  \
        if (const HRESULT failure_ = (expression); FAILED(failure_))                                                   \
            return failure_;                                                                                           \
    } while (false)

// Also returns S_FALSE, where that means "not found" or "nothing to do".
#define RETURN_UNLESS_OK(expression)                                                                                   \
    do                                                                                                                 \
    {                                                                                                                  \
        if (const HRESULT answer_ = (expression); answer_ != S_OK)                                                     \
            return answer_;                                                                                            \
    } while (false)

// Only inside a catch block.
inline HRESULT ResultFromCaughtException() noexcept
{
    try
    {
        throw;
    }
    catch (const std::bad_alloc&)
    {
        return E_OUTOFMEMORY;
    }
    catch (const std::length_error&)
    {
        return E_OUTOFMEMORY;
    }
    catch (...)
    {
        return E_UNEXPECTED;
    }
}

// These end the function-try-block of an export, a COM method or a callback whose body can throw:
//     HRESULT WINAPI VqSomething()
//     try
//     {
//     }
//     CATCH_RETURN_HRESULT()
#define CATCH_RETURN(...)                                                                                              \
    catch (...)                                                                                                        \
    {                                                                                                                  \
        return __VA_ARGS__;                                                                                            \
    }
#define CATCH_RETURN_HRESULT() CATCH_RETURN(ResultFromCaughtException())
