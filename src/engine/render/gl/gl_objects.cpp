/*
 * Each GL object is stamped with the number of the context current at its making, and its
 * destructor deletes it only while that number still stands. Losing a context just raises the
 * number, so older objects become lost without being visited. Shader programs rest on the same
 * wrapper.
 */
#include "engine/render/gl/gl_objects.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/render/display/window.h"

namespace emberwick::engine {
namespace {

// An object made at 0 is lost once this reaches 1; one made after that holds 1 and is not.
int currentContext = 0;

void AttachShader(GLuint program, GLenum type, std::string_view defines, std::string_view body) {
  // GLSL ES accepts the version only on the first line, so `defines` must follow it.
  const std::string source = "#version 300 es\n" + std::string(defines) + "\n" + std::string(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // Zero-filled, so it reads as empty text if the driver writes nothing.
  std::array<char, 512> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // Only marks it: the shader lives on while attached to the program.
  glDeleteShader(shader);
  std::ranges::replace(log, '\n', ' ');
  if (!compiled) throw GraphicsError(std::string("the graphics driver refused a shader: ") + log.data());
}

}  // namespace

void ForgetGlObjects() { ++currentContext; }

GlObject::GlObject(Kind kind) : m_kind(kind), m_context(currentContext) {
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &m_id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &m_id); break;
    case Kind::Texture: glGenTextures(1, &m_id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &m_id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &m_id); break;
    case Kind::Program: m_id = glCreateProgram(); break;
  }
}

GlObject::~GlObject() {
  // A newer context may have reused this id, and deleting it would destroy another object.
  if (IsLost()) return;
  switch (m_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &m_id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &m_id); break;
    case Kind::Texture: glDeleteTextures(1, &m_id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &m_id); break;
    case Kind::Program: glDeleteProgram(m_id); break;
  }
}

bool GlObject::IsLost() const { return m_context != currentContext; }

// If a step throws, m_program is already built, so its destructor still frees the program.
GlProgram::GlProgram(std::string_view defines, std::string_view vertex, std::string_view fragment) {
  AttachShader(m_program.Id(), GL_VERTEX_SHADER, defines, vertex);
  AttachShader(m_program.Id(), GL_FRAGMENT_SHADER, defines, fragment);
  glLinkProgram(m_program.Id());
  GLint linked = 0;
  glGetProgramiv(m_program.Id(), GL_LINK_STATUS, &linked);
  if (!linked) throw GraphicsError("the graphics driver could not link a shader");
}

void SetAttribute(GLuint location, GLint count, GLenum type, bool normalized, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  // Records the buffer now bound to GL_ARRAY_BUFFER, so bind that first. An unsigned byte of 255
  // arrives as 1.0 if `normalized`, else 255.0.
  glVertexAttribPointer(location, count, type, normalized, static_cast<GLsizei>(stride), BufferOffset(offset));
}

}  // namespace emberwick::engine
