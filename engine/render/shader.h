// GL shader programs, compiled once and kept by name. Every program uses the sprite vertex layout:
// a_position, a_texCoord, a_color, and the projection u_mvp. The texture sampler u_texture is
// declared by the engine in front of every fragment shader, so a fragment shader only uses it.
#pragma once

#include "render/gl.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace eng {

class ShaderProgram {
public:
    // With gl false nothing is compiled (null renderer); locations are then -1.
    ShaderProgram(const std::string& name, const char* vertexSrc, const char* fragmentSrc, bool gl);
    ~ShaderProgram();
    const std::string& name() const { return name_; }
    GLuint id() const { return id_; }
    bool ok() const { return ok_; }
    GLint uniform(const char* name);

    static const char* spriteVertexSource();
    static const char* spriteFragmentSource();
    // The sampler uniform every fragment shader reads its texture from.
    static constexpr const char* kSampler = "u_texture";

private:
    std::string name_;
    GLuint id_ = 0;
    bool ok_ = false;
    std::unordered_map<std::string, GLint> uniforms_;
};

class ShaderCache {
public:
    explicit ShaderCache(bool gl);
    ShaderProgram* get(const std::string& name) const;
    ShaderProgram* add(const std::string& name, const char* vertexSrc, const char* fragmentSrc);
    ShaderProgram* sprite() const { return sprite_; }
    size_t size() const { return programs_.size(); }

private:
    bool gl_;
    std::unordered_map<std::string, std::unique_ptr<ShaderProgram>> programs_;
    ShaderProgram* sprite_ = nullptr;
};

} // namespace eng
