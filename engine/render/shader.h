// GL shader programs, compiled once and kept by name. Every program uses the sprite vertex layout:
// a_position, a_texCoord, a_color, and the projection u_mvp. The texture sampler u_texture is
// declared by the engine in front of every fragment shader, so a fragment shader only uses it.
// A program may add per-quad attributes: values that differ from sprite to sprite but are the same
// at a quad's four corners. They travel in the vertex stream, so such sprites still share a draw call.
#pragma once

#include "render/gl.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

struct QuadAttribute {
    std::string name; // the vertex shader's attribute
    int components;   // floats, 1 to 4
};

class ShaderProgram {
public:
    // With gl false nothing is compiled (null renderer); locations are then -1.
    ShaderProgram(const std::string& name, const char* vertexSrc, const char* fragmentSrc, bool gl,
                  std::vector<QuadAttribute> quadAttributes = {});
    ~ShaderProgram();
    const std::string& name() const { return name_; }
    GLuint id() const { return id_; }
    bool ok() const { return ok_; }
    GLint uniform(const char* name);
    // Bound at locations kFirstQuadAttribute on, in order; a quad gives quadValueCount() floats.
    const std::vector<QuadAttribute>& quadAttributes() const { return quadAttributes_; }
    size_t quadValueCount() const { return quadValueCount_; }
    static constexpr unsigned kFirstQuadAttribute = 3;

    static const char* spriteVertexSource();
    static const char* spriteFragmentSource();
    // The sampler uniform every fragment shader reads its texture from.
    static constexpr const char* kSampler = "u_texture";

private:
    std::string name_;
    GLuint id_ = 0;
    bool ok_ = false;
    std::unordered_map<std::string, GLint> uniforms_;
    std::vector<QuadAttribute> quadAttributes_;
    size_t quadValueCount_ = 0;
};

class ShaderCache {
public:
    explicit ShaderCache(bool gl);
    ShaderProgram* get(const std::string& name) const;
    ShaderProgram* add(const std::string& name, const char* vertexSrc, const char* fragmentSrc,
                       std::vector<QuadAttribute> quadAttributes = {});
    ShaderProgram* sprite() const { return sprite_; }
    size_t size() const { return programs_.size(); }

private:
    bool gl_;
    std::unordered_map<std::string, std::unique_ptr<ShaderProgram>> programs_;
    ShaderProgram* sprite_ = nullptr;
};

} // namespace eng
