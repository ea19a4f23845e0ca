/*
 * Turns the outline of a template into a tree of plain nodes, and writes such a tree back as text.
 * Expansion gathers a file's parameters, then lays the root line and the lines beneath it over an
 * empty node, going down the tree by recursion. A line that extends another template first has
 * that one expanded in the same way, and its own settings, components and children then change the
 * result. Values are substituted as each line is applied, so the finished tree refers to no
 * parameters. Writing doubles the dollar signs, which reading undoes.
 */
#include "engine/scene/template_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace emberwick::engine {
namespace {

using Token = Outline::Token;
using Tokens = std::vector<Token>;
using Parameters = std::map<std::string, std::string, std::less<>>;

// Counts templates extended one within another: the 24th level still expands and the 25th fails,
// which is how a template that leads back to itself is caught.
constexpr int kMaxDepth = 24;

// Quotes make a sign plain text, and a lone sign is a plain word too: +Light names a component,
// "+Light" in quotes and a single + do not.
bool StartsWithSign(const Token& token, char sign) {
  return token.key.empty() && !token.quoted && token.value.size() > 1 && token.value.starts_with(sign);
}

bool StartsComponent(const Token& token) { return StartsWithSign(token, '+'); }

bool IsParameterLine(const Outline& line) { return line.Word(0) == "param"; }

// Replaces $name and ${name}; $$ is a dollar sign.
std::string Substitute(std::string_view text, const Parameters& parameters, const Outline& line) {
  std::string result;
  for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    if (text.starts_with('$')) {
      result += '$';
      text.remove_prefix(1);
      continue;
    }
    const bool braced = text.starts_with('{');
    // A name is letters and digits only. With n as 2, $n.x gives 2.x and ${n}th gives 2th, while
    // $nth asks for a parameter called nth.
    const auto end =
        std::find_if(text.begin() + braced, text.end(), [](unsigned char letter) { return !std::isalnum(letter); });
    const std::string_view name(text.begin() + braced, end);
    const auto found = parameters.find(name);
    if (found == parameters.end()) line.Fail(fmt::format("unknown parameter ${}", name));
    // Goes to the result and not back into the text, so a dollar sign within a value is not
    // expanded again.
    result += found->second;
    text.remove_prefix(std::min(text.size(), name.size() + (braced ? 2 : 0)));
  }
  return result.append(text);
}

Tokens Substitute(const Outline& line, const Parameters& parameters) {
  Tokens tokens = line.tokens;
  for (Token& token : tokens) token.value = Substitute(token.value, parameters, line);
  return tokens;
}

Outline SubstituteBlock(const Outline& line, const Parameters& parameters) {
  Outline result{line.line, Substitute(line, parameters)};
  for (const Outline& child : line.children) result.children.push_back(SubstituteBlock(child, parameters));
  return result;
}

// The last value given for a key wins and moves to the end. The token must not lie in `tokens`
// itself, since the erasing would shift it away.
void Set(Tokens& tokens, const Token& token) {
  std::erase_if(tokens, [&](const Token& old) { return old.key == token.key; });
  tokens.push_back(token);
}

// Calls `action` with the parameters once, or for a line with repeat=N once for each $i from 0 and $n from 1.
template <class Action>
void Repeat(const Outline& line, Parameters parameters, Action action) {
  // Only the tokens ahead of the first component are searched, so a component's own field may be
  // called repeat.
  const auto head = std::ranges::find_if(line.tokens, StartsComponent);
  const auto repeat = std::ranges::find(line.tokens.begin(), head, "repeat", &Token::key);
  if (repeat == head) return action(parameters);
  const auto count = ParseNumber<int>(Substitute(repeat->value, parameters, line));
  if (!count) line.Fail("repeat needs a whole number");
  for (int i = 0; i < *count; ++i) {
    parameters["i"] = std::to_string(i);
    parameters["n"] = std::to_string(i + 1);
    action(parameters);
  }
}

// How many of a node's components and children were there before the line that is being applied.
struct Inherited {
  size_t components;
  size_t children;
};

class Expander {
 public:
  explicit Expander(const TemplateLookup& lookup) : m_lookup(lookup) {}

  // Takes the settings that are parameters of `file` out of `arguments`.
  NodeSource ExpandFile(const Outline& file, Tokens& arguments) {
    Parameters parameters;
    const Outline* root = nullptr;
    for (const Outline& line : file.children) {
      if (IsParameterLine(line)) {
        // Declared in the order of the lines, so a default may use the parameters above it.
        Declare(line, arguments, parameters);
      } else if (std::exchange(root, &line)) {
        line.Fail("a template has one root node; indent this line");
      }
    }
    if (!root) file.Fail("the template has no root node");

    NodeSource node;
    Apply(node, *root, parameters);
    // Comes after Apply, because a root that extends another template is replaced whole, name
    // included.
    node.name = Substitute(root->Word(0), parameters, *root);
    return node;
  }

 private:
  // A given value was substituted by the line that gave it and is taken as it is; only a default
  // is substituted here. With "param size=2" and an argument size=5, size becomes 5 and leaves the
  // arguments, so that it does not end up as a setting of the node.
  static void Declare(const Outline& line, Tokens& arguments, Parameters& parameters) {
    for (const Token& token : line.tokens) {
      if (token.key.empty()) continue;
      const auto given = std::ranges::find(arguments, token.key, &Token::key);
      parameters[token.key] = given == arguments.end() ? Substitute(token.value, parameters, line) : given->value;
      if (given != arguments.end()) arguments.erase(given);
    }
  }

  // Lays a node's line, and the lines beneath it, over `node`.
  void Apply(NodeSource& node, const Outline& line, const Parameters& parameters) {
    const Tokens tokens = Substitute(line, parameters);
    const auto components = std::ranges::find_if(tokens, StartsComponent);
    const bool extends = tokens.size() >= 3 && tokens[1].key.empty() && tokens[1].value == ":";

    Tokens settings;
    for (auto token = tokens.begin() + (extends ? 3 : 1); token < components; ++token) {
      if (token->key.empty()) line.Fail(fmt::format("\"{}\" is neither key=value nor +Component", token->value));
      if (token->key != "repeat") Set(settings, *token);
    }
    // Must come before the settings are laid on: it replaces the whole node, and it takes the
    // base's parameters out of `settings`.
    if (extends) node = ExpandBase(line, tokens[2].value, settings);
    for (const Token& setting : settings) Set(node.settings, setting);

    // Only what was here before this line can be changed; within one line's reach, a repeated name is a new thing.
    Inherited inherited{node.components.size(), node.children.size()};
    ApplyComponents(node, inherited, {components, tokens.end()});
    for (const Outline& child : line.children) {
      const Token& first = child.tokens.front();
      if (StartsComponent(first)) {
        const Outline block = SubstituteBlock(child, parameters);
        auto& lines = ApplyComponents(node, inherited, block.tokens)->lines.children;
        lines.insert(lines.end(), block.children.begin(), block.children.end());
      } else if (StartsWithSign(first, '-')) {
        Remove(node, inherited, child, first.value.substr(1));
      } else {
        Repeat(child, parameters, [&](const Parameters& own) { ApplyChild(node, inherited, child, own); });
      }
    }
  }

  NodeSource ExpandBase(const Outline& line, const std::string& address, Tokens& arguments) {
    const Outline* file = m_lookup ? m_lookup(address) : nullptr;
    if (!file) line.Fail(fmt::format("there is no template \"{}\"", address));
    if (++m_depth > kMaxDepth) line.Fail("the template includes itself");
    try {
      NodeSource base = ExpandFile(*file, arguments);
      --m_depth;
      return base;
    } catch (const ContentError& error) {
      // Nothing lowers the depth on the way out of a failure, so each level above still finds it
      // too high and passes the message on without a prefix. Other errors gain one "in
      // address:line" for each level.
      if (m_depth > kMaxDepth) line.Fail(error.what());
      line.Fail(fmt::format("in {}:{}: {}", address, error.line, error.what()));
    }
  }

  // Returns the last component that the tokens name.
  static ComponentSource* ApplyComponents(NodeSource& node, const Inherited& inherited, const Tokens& tokens) {
    ComponentSource* component = nullptr;
    for (const Token& token : tokens) {
      if (StartsComponent(token)) {
        const std::string type = token.value.substr(1);
        const auto end = node.components.begin() + inherited.components;
        const auto old = std::ranges::find(node.components.begin(), end, type, &ComponentSource::type);
        // "+Light +Light" changes the one inherited Light twice, but adds two where none was
        // inherited.
        component = old != end ? &*old : &node.components.emplace_back(ComponentSource{type});
      } else if (token.key.empty()) {
        // A bare word switches a field on.
        Set(component->lines.tokens, {token.value, "true"});
      } else {
        Set(component->lines.tokens, token);
      }
    }
    return component;
  }

  void ApplyChild(NodeSource& node, const Inherited& inherited, const Outline& line, const Parameters& parameters) {
    if (!line.tokens.front().key.empty()) line.Fail("a node's line starts with its name");
    const std::vector<std::string> path = Split(Substitute(line.Word(0), parameters, line), '/');
    NodeSource* child = FindChild(node, path.size() == 1 ? inherited.children : node.children.size(), path.front());
    // For Body/Arm/Hand, Body and Arm must exist, while Hand is added to Arm when missing. A
    // missing Arm leaves null here, and the next round fails with its name.
    for (size_t i = 1; i < path.size(); ++i) {
      if (!child) line.Fail(fmt::format("there is no node \"{}\"", path[i - 1]));
      NodeSource* next = FindChild(*child, child->children.size(), path[i]);
      child = next || i + 1 < path.size() ? next : &child->children.emplace_back();
    }
    if (!child) child = &node.children.emplace_back();
    Apply(*child, line, parameters);
    child->name = path.back();
  }

  static NodeSource* FindChild(NodeSource& node, size_t amongFirst, std::string_view name) {
    const auto end = node.children.begin() + amongFirst;
    const auto found = std::ranges::find(node.children.begin(), end, name, &NodeSource::name);
    return found == end ? nullptr : &*found;
  }

  static void Remove(NodeSource& node, Inherited& inherited, const Outline& line, const std::string& name) {
    const auto removeFirst = [](auto& list, size_t& count, auto matches) {
      const auto end = list.begin() + count;
      const auto found = std::find_if(list.begin(), end, matches);
      if (found == end) return false;
      list.erase(found);
      // Keeps the count at the end of the inherited part: of 3 inherited and 1 new, removing one
      // leaves 2, and the new one is still not taken for inherited.
      --count;
      return true;
    };
    if (removeFirst(node.children, inherited.children, [&](auto& child) { return child.name == name; })) return;
    if (removeFirst(node.components, inherited.components, [&](auto& one) { return one.type == name; })) return;
    line.Fail(fmt::format("there is no inherited node or component \"{}\" to remove", name));
  }

  const TemplateLookup& m_lookup;
  int m_depth = 0;
};

// Substitute turns $$ into $ on reading, so $5 is written as $$5 and comes back unchanged.
void EscapeDollars(Outline& outline) {
  for (Token& token : outline.tokens) token.value = ReplaceAll(token.value, "$", "$$");
  for (Outline& child : outline.children) EscapeDollars(child);
}

Outline ToOutline(const NodeSource& node) {
  Outline line{0, node.settings};
  // Marked as quoted, so that a name beginning with + or - reads back as a name.
  line.tokens.insert(line.tokens.begin(), {"", node.name, true});
  for (const ComponentSource& component : node.components) {
    Tokens& tokens = line.children.emplace_back(component.lines).tokens;
    tokens.insert(tokens.begin(), {"", "+" + component.type});
  }
  for (const NodeSource& child : node.children) line.children.push_back(ToOutline(child));
  return line;
}

}  // namespace

NodeSource ExpandTemplate(const Outline& file, const TemplateLookup& lookup) {
  // The outermost template is given nothing, so its parameters take their defaults.
  Tokens noArguments;
  return Expander(lookup).ExpandFile(file, noArguments);
}

NodeSource ReadTemplate(std::string_view text) { return ExpandTemplate(Outline::Parse(text), nullptr); }

std::string WriteTemplate(const NodeSource& root) {
  Outline file;
  file.children.push_back(ToOutline(root));
  EscapeDollars(file);
  return file.ToText();
}

}  // namespace emberwick::engine
