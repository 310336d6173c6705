/*
 * By default, a band context is the client-area context.
 */
#include "gks/Workstation.h"

#include "platform/gdi/DeviceContext.h"

using platform::gdi::DeviceContext;

namespace gks {

std::unique_ptr<DeviceContext> Workstation::bandContext()
{
    return clientContext();
}

} // namespace gks
