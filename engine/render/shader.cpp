/*
 * Compiles and links GL programs and keeps them by name. ShaderCache::add() builds a ShaderProgram
 * once and hands out a plain pointer that the cache owns. A program that fails to compile or link
 * is kept all the same, with ok() false and uniform() answering -1. Without GL only the per-quad
 * value count is worked out.
 */
#include "render/shader.h"

#include "core/log.h"

#include <vector>

namespace eng {

const char* ShaderProgram::spriteVertexSource() {
    return "attribute vec2 a_position;\n"
           "attribute vec2 a_texCoord;\n"
           "attribute vec4 a_color;\n"
           "uniform mat4 u_mvp;\n"
           "varying vec2 v_texCoord;\n"
           "varying vec4 v_color;\n"
           "void main() {\n"
           "    gl_Position = u_mvp * vec4(a_position, 0.0, 1.0);\n"
           "    v_texCoord = a_texCoord;\n"
           "    v_color = a_color;\n"
           "}\n";
}

const char* ShaderProgram::spriteFragmentSource() {
    // OpenGL ES gives fragment shaders no default float precision, so it must be set before the
    // first varying. The sampler line that the constructor puts in front has a default precision
    // of its own.
    return "#ifdef GL_ES\nprecision mediump float;\n#endif\n"
           "varying vec2 v_texCoord;\n"
           "varying vec4 v_color;\n"
           "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }\n";
}

static GLuint compile(GLenum type, const char* src, const std::string& name) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        ENG_LOGE("shader", "%s: %s shader does not compile: %s", name.c_str(),
                 type == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

ShaderProgram::ShaderProgram(const std::string& name, const char* vs, const char* fs, bool gl,
                             std::vector<QuadAttribute> quadAttributes)
    : name_(name), quadAttributes_(std::move(quadAttributes)) {
    // Counted before the GL check, so quads carry the same number of values with or without GL.
    // Attributes of 4, 4 and 1 components give 9.
    for (const auto& a : quadAttributes_) quadValueCount_ += size_t(a.components);
    if (!gl) return;
    // Fragment shaders get the engine's uniforms declared for them, as the sampler's name is ours.
    const std::string fragment = std::string("uniform sampler2D ") + kSampler + ";\n" + fs;
    GLuint v = compile(GL_VERTEX_SHADER, vs, name), f = compile(GL_FRAGMENT_SHADER, fragment.c_str(), name);
    if (!v || !f) return;
    id_ = glCreateProgram();
    glAttachShader(id_, v);
    glAttachShader(id_, f);
    // Locations take effect at link time, so they must all be bound before glLinkProgram. The
    // vertex layout holds 0 to 2; per-quad attributes follow from 3 in list order.
    glBindAttribLocation(id_, 0, "a_position");
    glBindAttribLocation(id_, 1, "a_texCoord");
    glBindAttribLocation(id_, 2, "a_color");
    for (size_t i = 0; i < quadAttributes_.size(); ++i)
        glBindAttribLocation(id_, kFirstQuadAttribute + GLuint(i), quadAttributes_[i].name.c_str());
    glLinkProgram(id_);
    // GL keeps an attached shader alive until its program is deleted, so the program stays usable.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        ENG_LOGE("shader", "%s: program does not link: %s", name.c_str(), log);
        return;
    }
    ok_ = true;
}

ShaderProgram::~ShaderProgram() {
    if (id_) glDeleteProgram(id_);
}

GLint ShaderProgram::uniform(const char* n) {
    if (!ok_) return -1;
    auto it = uniforms_.find(n);
    if (it != uniforms_.end()) return it->second;
    // A name GL does not know gives -1, and that is remembered too, so GL is asked once per name.
    GLint loc = glGetUniformLocation(id_, n);
    uniforms_.emplace(n, loc);
    return loc;
}

ShaderCache::ShaderCache(bool gl) : gl_(gl) {
    sprite_ = add("sprite", ShaderProgram::spriteVertexSource(), ShaderProgram::spriteFragmentSource());
}

ShaderProgram* ShaderCache::get(const std::string& name) const {
    auto it = programs_.find(name);
    return it == programs_.end() ? nullptr : it->second.get();
}

ShaderProgram* ShaderCache::add(const std::string& name, const char* vs, const char* fs,
                                std::vector<QuadAttribute> quadAttributes) {
    // A name already taken returns its existing program and the new sources are ignored.
    if (auto* p = get(name)) return p;
    auto prog = std::make_unique<ShaderProgram>(name, vs, fs, gl_, std::move(quadAttributes));
    auto* raw = prog.get();
    programs_.emplace(name, std::move(prog));
    return raw;
}

} // namespace eng
