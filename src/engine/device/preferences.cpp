#include "engine/device/preferences.h"

#include "engine/base/console.h"
#include "engine/base/files.h"

namespace emberwick::engine {

Preferences::Preferences(std::filesystem::path file) : m_file(std::move(file)) {
  const auto text = files::Read(m_file);
  if (!text) return;
  if (auto values = DecodeTextMap(*text)) {
    m_values = std::move(*values);
  } else {
    SetAsideDamaged(m_file);
  }
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = m_values.find(key);
  return found == m_values.end() ? std::string(fallback) : found->second;
}

void Preferences::SetString(std::string_view key, std::string value) {
  if (HasKey(key) && GetString(key) == value) return;
  m_values[std::string(key)] = std::move(value);
  m_changed = true;
}

void Preferences::DeleteKey(std::string_view key) { m_changed |= m_values.erase(std::string(key)) > 0; }

bool Preferences::Commit() {
  if (!m_changed || m_file.empty()) return true;
  m_changed = !console::Guard("cannot save the preferences", [this] {
    files::WriteAtomically(m_file, EncodeTextMap(m_values), files::Access::OwnerOnly);
  });
  return !m_changed;
}

}  // namespace emberwick::engine
