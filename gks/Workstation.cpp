#include "gks/Workstation.h"

#include "platform/DeviceContext.h"

using platform::gdi::DeviceContext;

namespace gks {

std::unique_ptr<DeviceContext> Workstation::bandContext()
{
    return clientContext();
}

} // namespace gks
