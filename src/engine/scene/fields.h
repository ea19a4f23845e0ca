// How a component tells templates and clones about its authored fields.
//
//   void Lamp::Describe(Fields& fields) {
//     fields.Add("radius", m_radius);  // any type of values.h
//     fields.Add("glow", m_glow);      // AssetPtr<T>: an address
//     fields.Add("wick", m_wick);      // Handle<Node> or Handle<SomeComponent>: a path
//   }
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/assets/asset_catalogue.h"
#include "engine/base/outline.h"
#include "engine/scene/node.h"

namespace emberwick::engine {

// What a field's text is read against.
struct FieldContext {
  // A path starts at the component's node; one that names nothing there is tried from each ancestor in turn.
  Node& ResolvePath(std::string_view path) const;

  Node& node;
  AssetCatalogue& assets;
};

// From the objects of a tree to their copies.
class CloneMap {
 public:
  virtual ~CloneMap() = default;
  // An object outside the tree maps to itself.
  virtual Object* CopyOf(Object* original) const = 0;
};

// Reading and copying for one type of field. Specialise it for a type that needs the context.
template <class T>
struct FieldCodec {
  static void Read(std::string_view text, T& value, const FieldContext&) { ReadValue(text, value); }
  static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};

template <class T>
struct FieldCodec<AssetPtr<T>> {
  static void Read(std::string_view text, AssetPtr<T>& value, const FieldContext& context) {
    value = text.empty() ? nullptr : context.assets.Require<T>(text);
  }
  static void Copy(const AssetPtr<T>& from, AssetPtr<T>& to, const CloneMap&) { to = from; }
};

template <class T>
struct FieldCodec<Handle<T>> {
  static void Read(std::string_view text, Handle<T>& value, const FieldContext& context) {
    if (text.empty()) return value.Reset();
    if constexpr (std::same_as<T, Node>) {
      value = &context.ResolvePath(text);
    } else {
      value = context.ResolvePath(text).GetComponent<T>();
      if (!value) throw ValueError(text, "a node with the component that this field needs");
    }
  }
  static void Copy(const Handle<T>& from, Handle<T>& to, const CloneMap& map) {
    to = static_cast<T*>(map.CopyOf(from.Get()));
  }
};

template <class T>
  requires(!std::is_arithmetic_v<T>)
struct FieldCodec<std::vector<T>> {
  static void Read(std::string_view text, std::vector<T>& values, const FieldContext& context) {
    values.clear();
    if (text.empty()) return;
    for (const std::string& piece : Split(text, ';')) FieldCodec<T>::Read(piece, values.emplace_back(), context);
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Copy(from[i], to[i], map);
  }
};

// Describe must list the same fields in the same order every time. A template's values are read in that order.
class Fields {
 public:
  template <class T>
  void Add(std::string_view name, T& member) {
    m_fields.push_back({name, &member,
                        [](std::string_view text, void* value, const FieldContext& context) {
                          FieldCodec<T>::Read(text, *static_cast<T*>(value), context);
                        },
                        [](const void* from, void* to, const CloneMap& map) {
                          FieldCodec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), map);
                        }});
  }

  // State that clones take over but that has no spelling in a template.
  template <class T>
  void Keep(T& member) {
    m_fields.push_back({{}, &member, nullptr, [](const void* from, void* to, const CloneMap&) {
                          *static_cast<T*>(to) = *static_cast<const T*>(from);
                        }});
  }

  // The lines indented beneath the component in a template. `read` gets them once per template, after the other
  // fields and even when there are none, and may throw; clones copy `member`, so a shared_ptr shares the result.
  template <class T, class Reader>
  void Block(T& member, Reader read) {
    Keep(member);
    m_readBlock = [&member, read](const Outline& block) { member = read(block); };
  }

 private:
  friend class Cloner;
  friend class TemplateBuilder;

  struct Field {
    std::string_view name;
    void* value;
    void (*read)(std::string_view text, void* value, const FieldContext& context);
    void (*copy)(const void* from, void* to, const CloneMap& map);
  };

  std::vector<Field> m_fields;
  std::function<void(const Outline&)> m_readBlock;
};

}  // namespace emberwick::engine
