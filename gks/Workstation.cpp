#include "gks/Workstation.h"

#include "platform/DeviceContext.h"

namespace gks {

std::unique_ptr<DeviceContext> Workstation::bandContext()
{
    return clientContext();
}

} // namespace gks
