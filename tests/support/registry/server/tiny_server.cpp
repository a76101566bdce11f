// A self-registering DLL that does nothing but say which entry point was called.
#include "support/kit/api.h"

VQAPI HRESULT WINAPI DllRegisterServer()
{
    return 1001;
}

VQAPI HRESULT WINAPI DllUnregisterServer()
{
    return 1002;
}
