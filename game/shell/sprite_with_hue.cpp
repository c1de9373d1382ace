/*
 * Colours a sprite through a shader program that the first hue sprite builds and later ones fetch
 * from the engine's cache. A change of angle or opacity rebuilds the matrix on the CPU and copies
 * it, with the opacity factor, into the ten floats that quadValues() hands out. The vertex shader
 * passes them on as varyings, and the fragment shader multiplies each texture colour by the
 * matrix.
 */
#include "shell/sprite_with_hue.h"

#include "core/engine.h"
#include "render/shader.h"

#include <cmath>

namespace game {

namespace {

constexpr const char* kProgramKey = "hue_program";

// The engine's sprite vertex shader, with the matrix rows and the opacity factor read per quad.
// Rows go in as the columns of the shader's matrix, as an upload of the rows with transpose off does.
constexpr const char* kVertexSource = "attribute vec2 a_position;\n"
                                      "attribute vec2 a_texCoord;\n"
                                      "attribute vec4 a_color;\n"
                                      "attribute vec3 a_hueRow0;\n"
                                      "attribute vec3 a_hueRow1;\n"
                                      "attribute vec3 a_hueRow2;\n"
                                      "attribute float a_alpha;\n"
                                      "uniform mat4 u_mvp;\n"
                                      "varying vec2 v_texCoord;\n"
                                      "varying mat3 u_hue;\n"
                                      "varying float u_alpha;\n"
                                      "void main() {\n"
                                      "    gl_Position = u_mvp * vec4(a_position, 0.0, 1.0);\n"
                                      "    v_texCoord = a_texCoord;\n"
                                      "    u_hue = mat3(a_hueRow0, a_hueRow1, a_hueRow2);\n"
                                      "    u_alpha = a_alpha;\n"
                                      "}\n";

// The fragment shader's two uniforms become varyings of the same names, fed by the vertex shader;
// the shader's own text stays as it is.
constexpr const char* kUniformsPerQuad = "#define uniform varying\n";

// Rotations about one axis from a sine and a cosine, laid out for row vectors: (0, 1, 0) times X
// gives (0, c, s).
Mat3 X(float s, float c) { return {{{1, 0, 0}, {0, c, s}, {0, -s, c}}}; }
Mat3 Y(float s, float c) { return {{{c, 0, -s}, {0, 1, 0}, {s, 0, c}}}; }
Mat3 Z(float s, float c) { return {{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}}; }

Mat3 mul(const Mat3& m, const Mat3& f) {
    Mat3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i][j] = ((m[i][0] * f[0][j]) + (m[i][1] * f[1][j])) + (m[i][2] * f[2][j]);
    return r;
}

void premultiplyAlpha(Mat3& m, float alpha) {
    for (auto& row : m)
        for (float& v : row) v *= alpha;
}

} // namespace

Mat3 hueMatrix(float h) {
    const float a = 1.0f / 1.4142135f;
    const float b = -1.0f / 1.7320508f;
    const float d = static_cast<float>(1.4142135623730951 / static_cast<double>(1.7320508f));
    const float s = static_cast<float>(std::sin(static_cast<double>(h)));
    const float c = static_cast<float>(std::cos(static_cast<double>(h)));
    // The first two turns carry the grey axis onto z: (1, 1, 1) becomes (1, 0, 1.414), then (0, 0,
    // 1.732). Z turns by the hue, and the last two undo the first two in reverse order, so h = 0
    // gives the identity up to rounding.
    Mat3 m = X(a, a);
    m = mul(m, Y(b, d));
    m = mul(m, Z(s, c));
    m = mul(m, Y(-b, d));
    m = mul(m, X(-a, a));
    return m;
}

std::string colorRotationShaderBody() {
    auto line = [](const std::string& statement) {
        std::string l = "    " + statement;
        // Pads to 68 columns, but also cuts: a statement over 64 characters would lose its end.
        l.resize(68, ' ');
        return l;
    };
    const std::string sampler = eng::ShaderProgram::kSampler;
    const std::string blank(4, ' ');
    const std::string lines[] = {
        std::string(63, ' '),
        line("#ifdef GL_ES"),
        line("precision mediump float;"),
        line("#endif"),
        blank,
        line("varying vec2 v_texCoord;"),
        line("uniform mat3 u_hue;"),
        line("uniform float u_alpha;"),
        blank,
        line("void main()"),
        line("{"),
        line("vec4 pixColor = texture2D(" + sampler + ", v_texCoord);"),
        line("vec3 rgbColor = u_hue * pixColor.rgb;"),
        line("gl_FragColor = vec4(rgbColor, pixColor.a * u_alpha);"),
        line("}"),
        blank,
    };
    std::string out;
    for (size_t i = 0; i < std::size(lines); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

std::unique_ptr<SpriteWithHue> SpriteWithHue::create(const std::string& file) {
    return std::unique_ptr<SpriteWithHue>(new SpriteWithHue(file));
}

SpriteWithHue::SpriteWithHue(const std::string& file) : eng::Sprite(file) {
    hue = 0;
    auto& cache = eng::Engine::get().shaders();
    eng::ShaderProgram* program = cache.get(kProgramKey);
    if (!program) {
        // The define has to come before the body, so that "uniform mat3 u_hue" is read as "varying
        // mat3 u_hue" and links with the vertex shader's output.
        const std::string fragment = kUniformsPerQuad + colorRotationShaderBody();
        program = cache.add(kProgramKey, kVertexSource, fragment.c_str(),
                            {{"a_hueRow0", 3}, {"a_hueRow1", 3}, {"a_hueRow2", 3}, {"a_alpha", 1}});
    }
    setProgram(program);
    // quadValues_ starts as zeros, which would give zero colour and alpha; this fills in the
    // unturned matrix and the opacity.
    updateColor();
}

void SpriteWithHue::setHue(float h) {
    hue = h;
    updateColorMatrix();
}

void SpriteWithHue::setOpacity(unsigned char o) {
    // Stored first, because getAlpha() reads opacity() back when the matrix is rebuilt.
    eng::Sprite::setOpacity(o);
    updateColor();
}

void SpriteWithHue::updateColor() { updateColorMatrix(); }

void SpriteWithHue::updateColorMatrix() {
    colorMatrix = hueMatrix(hue);
    // Colour fades along with alpha: at opacity 128 both are multiplied by 0.502. The matrix is
    // built afresh above, so the factor does not pile up over repeated calls.
    premultiplyAlpha(colorMatrix, getAlpha());
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) quadValues_[size_t(i * 3 + j)] = colorMatrix[i][j];
    quadValues_[9] = getAlpha();
}

} // namespace game
