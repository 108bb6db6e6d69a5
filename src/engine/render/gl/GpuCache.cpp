/*
 * Keeps a GPU copy for each mesh, texture and render target, found by the identity of its owner. A
 * bind makes the copy if there is none, compares versions and sends data only when they differ;
 * for textures, just the changed rows go up. Outline hulls are meshes built here on the processor
 * and then bound like others. Sweep() drops the copies whose owners are gone.
 */
#include "engine/render/gl/GpuCache.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

void describeAttribute(GLuint i_Location, int i_Count, GLenum i_Type, size_t i_Offset) {
    glEnableVertexAttribArray(i_Location);
    glVertexAttribPointer(i_Location, i_Count, i_Type, i_Type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(i_Offset));
}

GlObject makeTexture(const Texture& i_Texture) {
    const TextureSettings& settings = i_Texture.Settings();
    GlObject image(GlObject::eKind::Texture);
    glBindTexture(GL_TEXTURE_2D, image);
    // Only the storage is made here; upload() fills it, since a new copy's version of 0 makes the
    // written rows count as changed.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, i_Texture.Width(), i_Texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    const GLint filter = settings.IsSmooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Without mipmaps the filter must not name them: GL's default does, and would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, settings.HasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, settings.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return image;
}

Color32 premultiplied(Color32 i_Color) {
    // Adding 127 rounds to the nearest: a channel of 200 at alpha 128 gives 25727 / 255 = 100, and
    // 255 at alpha 255 stays 255.
    const auto times = [&](int i_Channel) { return std::uint8_t((i_Channel * i_Color.a + 127) / 255); };
    return {times(i_Color.r), times(i_Color.g), times(i_Color.b), i_Color.a};
}

/// Equal for points within about half a millimetre.
std::uint64_t placeKey(Vec3 i_Position) {
    // Cells are 1/2048 wide, and each axis keeps 21 bits, so three fit into 63. Negative cells
    // wrap round, -1 to 0x1fffff, and places 1024 apart on an axis share a key.
    const glm::u64vec3 cell = glm::u64vec3(glm::i64vec3(glm::round(i_Position * 2048.f))) & std::uint64_t(0x1fffff);
    return cell.x << 42 | cell.y << 21 | cell.z;
}

} // namespace

template <class T>
T& GpuCache::copyOf(Copies<T>& io_Copies, const GpuResource& i_Resource) {
    // The reference stays good while other copies are added, as an unordered_map does not move its
    // elements; only Sweep() ends it.
    const auto [entry, isNew] = io_Copies.try_emplace(i_Resource.Identity().get());
    if (isNew) entry->second.Owner = i_Resource.Identity();
    return entry->second;
}

void GpuCache::Bind(const Mesh& i_Mesh) {
    MeshCopy& copy = copyOf(m_Meshes, i_Mesh);
    // Version 0 marks a copy not yet made, so a resource's own version must never be 0.
    const bool isNew = copy.Version == 0;
    if (isNew) {
        copy.Array = GlObject(GlObject::eKind::VertexArray);
        copy.Vertices = GlObject(GlObject::eKind::Buffer);
        copy.Indices = GlObject(GlObject::eKind::Buffer);
    }
    // Bound before the buffers, because the index buffer's binding is stored in the vertex array;
    // and before the return, because the caller draws from it.
    glBindVertexArray(copy.Array);
    if (std::exchange(copy.Version, i_Mesh.Version()) == i_Mesh.Version()) return;

    const std::span vertices(i_Mesh.Vertices());
    const std::span indices(i_Mesh.Indices());
    // A mesh that is sent a second time is taken for one that keeps changing.
    const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, copy.Vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
    if (!isNew) return;
    describeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, Position));
    describeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, Normal));
    describeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, UV));
    describeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
    describeAttribute(4, 1, GL_FLOAT, offsetof(Vertex, Glow));
}

void GpuCache::Bind(const Texture* i_Texture, eSampler i_Sampler) {
    const Texture& texture = i_Texture ? *i_Texture : m_White;
    glActiveTexture(GL_TEXTURE0 + GLenum(i_Sampler));
    // No texels means a render target: what is read is its resolved surface, or name 0 while
    // TargetOf() has not yet made one.
    if (texture.Pixels().empty()) {
        const auto target = m_Targets.find(texture.Identity().get());
        glBindTexture(GL_TEXTURE_2D, target != m_Targets.end() ? target->second.Resolved.TextureName() : 0);
        return;
    }
    TextureCopy& copy = copyOf(m_Textures, texture);
    if (copy.Version == 0) copy.Image = makeTexture(texture);
    glBindTexture(GL_TEXTURE_2D, copy.Image);
    if (copy.Version != texture.Version()) upload(texture, copy);
}

GpuCache::Target& GpuCache::TargetOf(const Texture& i_Texture) {
    Target& target = copyOf(m_Targets, i_Texture);
    target.Drawn.Resize({i_Texture.Width(), i_Texture.Height()});
    target.Resolved.Resize(target.Drawn.Size());
    return target;
}

const Mesh& GpuCache::HullOf(const Mesh& i_Mesh) {
    HullCopy& copy = copyOf(m_Hulls, i_Mesh);
    if (std::exchange(copy.Version, i_Mesh.Version()) != i_Mesh.Version()) {
        std::unordered_map<std::uint64_t, Vec3> sums(i_Mesh.Vertices().size());
        // The sum is not normalised: a cube's corner, stored as three vertices with one normal
        // each along x, y and z, gets (1, 1, 1) on all three, so they move together.
        for (const Vertex& vertex : i_Mesh.Vertices()) sums[placeKey(vertex.Position)] += vertex.Normal;
        copy.Hull.EditIndices() = i_Mesh.Indices();
        for (Vertex& vertex : copy.Hull.EditVertices() = i_Mesh.Vertices())
            vertex.Normal = sums[placeKey(vertex.Position)];
    }
    return copy.Hull;
}

void GpuCache::Sweep() {
    const auto isOrphan = [](const auto& i_Entry) { return i_Entry.second.Owner.expired(); };
    // Hulls go first: they are owners themselves, and their copies in m_Meshes can then be freed
    // in the same sweep.
    std::erase_if(m_Hulls, isOrphan);
    std::erase_if(m_Meshes, isOrphan);
    std::erase_if(m_Textures, isOrphan);
    std::erase_if(m_Targets, isOrphan);
}

void GpuCache::upload(const Texture& i_Texture, TextureCopy& io_Copy) {
    const int width = i_Texture.Width(), height = i_Texture.Height();
    std::vector<Color32> converted;
    for (int first = 0, end; first < height; first = end + 1) {
        // Gathers a run of changed rows, to be sent in one call. With rows 1 and 2 of 4 changed,
        // row 0 gives an empty run, the next spans 1 to 3, and row 3, known to be unchanged, is
        // skipped.
        for (end = first; end < height && i_Texture.HasRowChanged(end, io_Copy.Version);) ++end;
        if (end == first) continue;
        std::span rows(i_Texture.Pixels().data() + first * width, size_t(end - first) * width);
        if (!i_Texture.Settings().IsPremultiplied) {
            converted.resize(rows.size());
            std::ranges::transform(rows, converted.begin(), premultiplied);
            rows = converted;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, end - first, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    }
    if (i_Texture.Settings().HasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Set last, as the loop compares the rows with the version sent before.
    io_Copy.Version = i_Texture.Version();
}

} // namespace Engine
