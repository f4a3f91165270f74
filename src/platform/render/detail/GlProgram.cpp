/*
 * Turns a pair of GLSL sources into a linked program and feeds its uniforms. Build hands out an
 * object only after both stages compile and link. Callers get a location from Uniform or
 * PropertyUniform, call Use, then pass the location to Set or SetMatrix3. The setters write to
 * whichever program is current in GL, so Use has to come before them; the lookups do not depend on
 * it.
 */
#include "platform/render/detail/GlProgram.h"

#include "platform/engine/Log.h"
#include "platform/render/Shader.h"
#include "platform/render/detail/GlContext.h"

#include <epoxy/gl.h>

namespace tf::gl {
namespace {
// GL counts the terminating zero in the length. At least one byte is allocated so the buffer is
// never empty, and returning through c_str cuts the text at its first zero.
std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.c_str();
}

GLuint Compile(GLenum stage, const std::string& source, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::Error("Shader " + name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                   " stage does not compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
} // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const std::string& name, const std::string& vertex,
                                            const std::string& fragment) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name);
    // A failed vertex stage skips the fragment stage, so only the first failure is logged.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, name) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader lives as long as its program needs it; deleting it here only marks it,
    // and it goes when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("Shader " + name + " does not link: " + InfoLog(program, true));
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<GlProgram>(new GlProgram(program));
}

GlProgram::~GlProgram() {
    if (ContextAlive()) glDeleteProgram(id_);
}

void GlProgram::Use() const { glUseProgram(id_); }

int GlProgram::Uniform(const char* name) {
    auto it = byName_.find(std::string_view(name));
    if (it != byName_.end()) return it->second;
    const int location = glGetUniformLocation(id_, name);
    // A missing uniform's -1 is cached too, so GL is asked once per name.
    byName_.emplace(name, location);
    return location;
}

int GlProgram::PropertyUniform(int propertyId) {
    if (propertyId < 0) return -1;
    const auto index = static_cast<size_t>(propertyId);
    // Property 5 on an empty table grows it to six entries of -2. Only entry 5 is then looked up,
    // and a -1 found there is kept as the answer.
    if (index >= byProperty_.size()) byProperty_.resize(index + 1, -2);
    if (byProperty_[index] == -2)
        byProperty_[index] = glGetUniformLocation(id_, Shader::PropertyName(propertyId).c_str());
    return byProperty_[index];
}

void GlProgram::Set(int location, float v) const {
    if (location >= 0) glUniform1f(location, v);
}
void GlProgram::Set(int location, int v) const {
    if (location >= 0) glUniform1i(location, v);
}
void GlProgram::Set(int location, const Vector2& v) const {
    if (location >= 0) glUniform2f(location, v.x, v.y);
}
void GlProgram::Set(int location, const Vector3& v) const {
    if (location >= 0) glUniform3f(location, v.x, v.y, v.z);
}
void GlProgram::Set(int location, const Vector4& v) const {
    if (location >= 0) glUniform4f(location, v.x, v.y, v.z, v.w);
}
void GlProgram::Set(int location, const Color& c) const {
    if (location >= 0) glUniform4f(location, c.r, c.g, c.b, c.a);
}
void GlProgram::Set(int location, const Matrix4x4& m) const {
    if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, m.m);
}
void GlProgram::SetMatrix3(int location, const Matrix4x4& m) const {
    if (location < 0) return;
    // Takes elements 0-2, 4-6 and 8-10, so the translation in 12-14 is left out.
    const float m3[9] = {m.m[0], m.m[1], m.m[2], m.m[4], m.m[5], m.m[6], m.m[8], m.m[9], m.m[10]};
    glUniformMatrix3fv(location, 1, GL_FALSE, m3);
}

} // namespace tf::gl
