// The small objects that the plug-in hands out for its secondary interfaces and its sinks. They count their own
// references and hold none on the plug-in, so the host may keep one longer: its calls then fail with E_UNEXPECTED.
#pragma once

#include "plugin/wire/plugin.h"
#include "support/kit/com.h"

#include <memory>

namespace plugin
{

class OwnerLink;

class TearOffs
{
public:
    HRESULT Create(IRZLPlugin& owner);

    // Waits for calls under way on other threads; no call reaches the owner afterwards.
    void Cut();

    ComPtr<IRZLNotifySink> notifySink;
    ComPtr<IRZLPositionSink> positionSink;
    ComPtr<ISpecifyPropertyPages> pages;
    ComPtr<IRZLInputSink> inputSink;
    ComPtr<IPersistStream> stream;

private:
    std::shared_ptr<OwnerLink> m_link;
};

}  // namespace plugin
