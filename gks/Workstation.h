#pragma once

#include <memory>

class DeviceContext;

namespace gks {

class Workstation {
public:
    virtual ~Workstation() = default;
    virtual void invalidate() = 0;
    virtual int clientWidth() const = 0;
    virtual int clientHeight() const = 0;
    virtual std::unique_ptr<DeviceContext> clientContext() = 0;
};

} // namespace gks
