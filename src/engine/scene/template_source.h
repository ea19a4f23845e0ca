// The template language of docs/templates.md, up to the point where nodes are made.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/outline.h"

namespace emberwick::engine {

struct ComponentSource {
  std::string type;
  // Tokens are the fields, children the block.
  Outline lines;
};

// A node with all extension, parameters and repetition worked out.
struct NodeSource {
  std::string name;
  std::vector<Outline::Token> settings;
  std::vector<ComponentSource> components;
  std::vector<NodeSource> children;
};

// Gives the parsed source of another template, or null.
using TemplateLookup = std::function<const Outline*(std::string_view address)>;

// Throws ContentError.
NodeSource ExpandTemplate(const Outline& file, const TemplateLookup& lookup);
// For a text that extends nothing, as compiled templates are.
NodeSource ReadTemplate(std::string_view text);
std::string WriteTemplate(const NodeSource& root);

}  // namespace emberwick::engine
