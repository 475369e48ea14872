/*
 * Owns OpenGL textures, shader programs and triangle meshes, creating them in constructors and
 * deleting them in destructors. The methods work through the context's bound state and leave their
 * object bound, so the order of calls matters. A draw needs a target, a program in use, its
 * textures bound to units, and a mesh made current by Upload or Use.
 */
#include "engine/render/gpu.h"

#include <span>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lasts as long as the program

    GLint isCompiled = 0;
    // The deleted shader is still attached to the program, so its status and log can still be
    // read.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("A shader does not compile: ") + log);
}

// With a buffer bound, GL takes its pointer arguments as byte offsets into that buffer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// A texture that clamps at its edges, bound for what follows.
unsigned NewBoundTexture() {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

// `pixels` must hold width times height entries. When it is null the storage has undefined
// contents, to be cleared or drawn over before it is sampled.
GpuTexture::GpuTexture(Int2 size, const Pixel* pixels) : m_Size(size) {
    m_Texture = NewBoundTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GpuTexture::GpuTexture(Int2 size, std::span<const std::uint8_t> coverage) : m_Size(size), m_BytesPerPixel(1) {
    m_Texture = NewBoundTexture();
    // All four channels read the one stored byte, so a coverage of 51 is sampled as 0.2 in red,
    // green, blue and alpha alike.
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    // Rows of single bytes need not start on four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// GL ignores the name 0, so a texture that was never a target needs no check here.
GpuTexture::~GpuTexture() {
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteTextures(1, &m_Texture);
}

void GpuTexture::Write(Int2 corner, const Bitmap& block) {
    // This replaces whatever texture was bound to the active unit, so a write between Bind and a
    // draw can change what is sampled.
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, block.size.x, block.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    block.pixels.data());
}

void GpuTexture::Write(Int2 corner, Int2 size, std::span<const std::uint8_t> coverage) {
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    // At the default of 4, rows 5 bytes wide would be read 8 bytes apart. The setting belongs to
    // the whole context, so it is put back afterwards.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void GpuTexture::Bind(int unit, Sampling sampling) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    // GL's default minifying filter reads mipmaps, which are not made here, so a filter must be
    // set before the texture can be sampled. It is stored in the texture and lasts until the next
    // Bind.
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, sampling == Sampling::Smooth ? GL_LINEAR : GL_NEAREST);
}

void GpuTexture::BindAsTarget() {
    const bool isNew = m_Framebuffer == 0;
    if (isNew) glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    // The framebuffer remembers its attachment, so this is needed only once. The viewport is left
    // for the caller to set.
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
}

GpuProgram::GpuProgram(const std::string& vertexSource, const std::string& fragmentSource)
    : m_Program(glCreateProgram()) {
    AttachShader(m_Program, GL_VERTEX_SHADER, vertexSource);
    AttachShader(m_Program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_Program);
    GLint isLinked = 0;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("A shader does not link.");
}

GpuProgram::~GpuProgram() {
    glDeleteProgram(m_Program);
}

void GpuProgram::Use() const {
    glUseProgram(m_Program);
}

int GpuProgram::Uniform(const char* name) const {
    // GL silently ignores values set at location -1, so a caller may set a uniform that this
    // program lacks.
    return glGetUniformLocation(m_Program, name);
}

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &m_Array);
    glGenBuffers(2, m_Buffers);
    glBindVertexArray(m_Array);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    // The vertex array records this index buffer and the attribute layout, which is why Upload and
    // Use need only bind the array to get both back.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[1]);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    for (GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(2, m_Buffers);
    glDeleteVertexArrays(1, &m_Array);
}

void GpuMesh::Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    glBindVertexArray(m_Array);
    // The vertex array does not record this binding, so it must be made again before the vertices
    // are filled.
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void GpuMesh::Use() const {
    glBindVertexArray(m_Array);
}

void GpuMesh::Draw(int firstIndex, int count, int firstVertex, int lastVertex) const {
    // Indices count from the start of the vertex buffer, and `lastVertex` is included. The fourth
    // quad of a list has firstIndex 18, thus byte 72, and vertices 12 to 15; an index outside the
    // stated range has undefined results.
    glDrawRangeElements(GL_TRIANGLES, firstVertex, lastVertex, count, GL_UNSIGNED_INT,
                        Offset(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace Engine
