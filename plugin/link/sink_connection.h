// Advising a sink on one of the host's connection points, and getting off it again.
#pragma once

#include "support/kit/com.h"

#include <ocidl.h>

namespace plugin
{

// A sink's place on one of the host's connection points.
class SinkConnection
{
public:
    HRESULT Advise(IUnknown* host, REFIID sinkId, IUnknown* sink);
    // Harmless when nothing is advised.
    void Unadvise();

private:
    // Kept, so that getting off it does not depend on finding it again.
    ComPtr<IConnectionPoint> m_point;
    DWORD m_cookie = 0;
};

}  // namespace plugin
