// Finding the connection point through the host's container, and advising and unadvising on it.
#include "plugin/link/sink_connection.h"

#include "support/kit/result.h"

namespace plugin
{

HRESULT SinkConnection::Advise(IUnknown* host, REFIID sinkId, IUnknown* sink)
{
    ComPtr<IConnectionPointContainer> container;
    RETURN_IF_FAILED(host->QueryInterface(IID_PPV_ARGS(container.GetAddressOf())));
    ComPtr<IConnectionPoint> point;
    RETURN_IF_FAILED(container->FindConnectionPoint(sinkId, point.GetAddressOf()));
    RETURN_IF_FAILED(point->Advise(sink, &m_cookie));
    m_point = point;
    return S_OK;
}

void SinkConnection::Unadvise()
{
    if (m_point)
        m_point->Unadvise(m_cookie);
    m_point.Reset();
    m_cookie = 0;
}

}  // namespace plugin
