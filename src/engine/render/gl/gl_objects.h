// OpenGL objects that free themselves, and that may outlive the context they were made in.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace emberwick::engine {

// To be called when a context goes: every object made so far goes with it.
void ForgetGlObjects();

class GlObject {
 public:
  enum class Kind : uint8_t { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  explicit GlObject(Kind kind);
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject();

  GLuint Id() const { return m_id; }
  bool IsLost() const;

 private:
  Kind m_kind;
  int m_context;
  GLuint m_id = 0;
};

// What a Texture or a Mesh keeps of its copy on the graphics card.
class GpuResource {
 public:
  virtual ~GpuResource() = default;
  // Whether it went with the context that it was made in.
  virtual bool IsLost() const { return false; }
};

class GlProgram {
 public:
  // Both sources follow a line for the version, and `defines`. Throws GraphicsError.
  GlProgram(std::string_view defines, std::string_view vertex, std::string_view fragment);

  void Use() const { glUseProgram(m_program.Id()); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(m_program.Id(), name); }

 private:
  GlObject m_program{GlObject::Kind::Program};
};

// An offset into the bound buffer, in the form OpenGL takes it.
inline const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Describes one input of the bound vertex array. The shader reads it as floats.
void SetAttribute(GLuint location, GLint count, GLenum type, bool normalized, size_t stride, size_t offset);

}  // namespace emberwick::engine
