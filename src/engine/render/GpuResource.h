#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

/// Data of which the renderer keeps a copy on the GPU. The copy is made when first drawn, refreshed after a change and
/// freed after its owner, so the data itself never needs a GL context.
class GpuResource {
public:
    /// Lives exactly as long as this resource; a copy of the resource has its own.
    const std::shared_ptr<const void>& Identity() const { return m_Identity; }
    /// Grows with every change.
    std::uint64_t Version() const { return m_Version; }

protected:
    GpuResource() = default;
    GpuResource(const GpuResource&) {}
    GpuResource& operator=(const GpuResource&) {
        markChanged();
        return *this;
    }
    ~GpuResource() = default;

    void markChanged() { ++m_Version; }

private:
    std::shared_ptr<const void> m_Identity = std::make_shared<char>();
    std::uint64_t m_Version = 1;
};

} // namespace Engine
