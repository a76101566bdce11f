// Early returns on failure, and the barrier that keeps exceptions inside the module.
// In the checked build, each guard that passes a failure on also notes its text, file, line and result in the
// calling thread's trace (support/kit/trace.h), so that a failure says where it began. The release build's guards
// note nothing and cost nothing more than the return.
#pragma once

#include <windows.h>

#include <new>
#include <stdexcept>

#ifdef LISTEDITOR_CHECKED
#include "support/kit/trace.h"
#define TRACE_FAILURE_(result, text) TraceFailure((result), text, __FILE__, __LINE__)
#else
#define TRACE_FAILURE_(result, text) static_cast<void>(0)
#endif

namespace result_detail
{

// The guards take an HRESULT and nothing else: a BOOL, a count or a Win32 error code would pass its failures on as
// successes, or its successes as failures. Anything else is a use of the deleted overload.
constexpr HRESULT Guarded(HRESULT result) noexcept
{
    return result;
}
template <typename NotAnHresult>
void Guarded(NotAnHresult) = delete;

}  // namespace result_detail

#define RETURN_IF_FAILED(expression)                                                                                   \
    do                                                                                                                 \
    {                                                                                                                  \
        if (const HRESULT failure_ = result_detail::Guarded(expression); FAILED(failure_))                             \
        {                                                                                                              \
            TRACE_FAILURE_(failure_, "RETURN_IF_FAILED(" #expression ")");                                             \
            return failure_;                                                                                           \
        }                                                                                                              \
    } while (false)

// Also returns S_FALSE, where that means "not found" or "nothing to do"; only a failure is traced.
#define RETURN_UNLESS_OK(expression)                                                                                   \
    do                                                                                                                 \
    {                                                                                                                  \
        if (const HRESULT answer_ = result_detail::Guarded(expression); answer_ != S_OK)                               \
        {                                                                                                              \
            if (FAILED(answer_))                                                                                       \
                TRACE_FAILURE_(answer_, "RETURN_UNLESS_OK(" #expression ")");                                          \
            return answer_;                                                                                            \
        }                                                                                                              \
    } while (false)

// As RETURN_UNLESS_OK, but traces nothing: only where a failure is an expected answer, as a refused text is
// (kTextRefused), which the user hears and may well give again and again. Each such answer traced would push a real
// failure out of the thread's trace. A failure that began at a guard further down is traced there.
#define RETURN_UNLESS_OK_UNTRACED(expression)                                                                          \
    do                                                                                                                 \
    {                                                                                                                  \
        if (const HRESULT answer_ = result_detail::Guarded(expression); answer_ != S_OK)                               \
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
// The trace notes what the exception would have been as an HRESULT, and where it was caught.
#define CATCH_RETURN(...)                                                                                              \
    catch (...)                                                                                                        \
    {                                                                                                                  \
        TRACE_FAILURE_(ResultFromCaughtException(), "CATCH_RETURN(" #__VA_ARGS__ ")");                                 \
        return __VA_ARGS__;                                                                                            \
    }
#define CATCH_RETURN_HRESULT() CATCH_RETURN(ResultFromCaughtException())
