#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/Surface.h"

namespace Engine {

/// The GPU's copies of meshes and textures: made when first bound, refreshed when stale, freed after their owners.
class GpuCache final {
public:
    /// The surfaces behind a Texture::RenderTarget.
    struct Target {
        Surface Drawn{Surface::eKind::Multisampled};
        Surface Resolved{Surface::eKind::Plain};
    };

    /// Binds the mesh's copy, making or refreshing it first.
    void Bind(const Mesh& i_Mesh);
    /// Null binds plain white.
    void Bind(const Texture* i_Texture, eSampler i_Sampler);
    /// The surfaces of a render target, made or resized to the texture's size.
    Target& TargetOf(const Texture& i_Texture);
    /// The mesh with one normal for all vertices at a place, so that it can be inflated without tearing.
    const Mesh& HullOf(const Mesh& i_Mesh);
    /// Frees the copies of what no longer exists.
    void Sweep();

private:
    struct Copy {
        std::weak_ptr<const void> Owner; ///< also keeps the owner's address from being reused
        std::uint64_t Version = 0;
    };
    struct MeshCopy : Copy {
        GlObject Array, Vertices, Indices;
    };
    struct TextureCopy : Copy {
        GlObject Image;
    };
    struct TargetCopy : Copy, Target {};
    struct HullCopy : Copy {
        Mesh Hull;
    };
    template <class T>
    using Copies = std::unordered_map<const void*, T>;

    template <class T>
    static T& copyOf(Copies<T>& io_Copies, const GpuResource& i_Resource);
    void upload(const Texture& i_Texture, TextureCopy& io_Copy);

    Copies<MeshCopy> m_Meshes;
    Copies<TextureCopy> m_Textures;
    Copies<TargetCopy> m_Targets;
    Copies<HullCopy> m_Hulls;
    Texture m_White{1, 1};
};

} // namespace Engine
