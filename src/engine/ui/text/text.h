// Rich text in a box.
#pragma once

#include <string>

#include "engine/render/batch2d.h"
#include "engine/render/sprites/sprite_atlas.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/layout/layouts.h"
#include "engine/ui/text/text_layout.h"

namespace emberwick::engine {

// Wraps, and then shrinks, to stay in its rectangle. Nothing is measured or drawn until somebody asks, and glyphs are
// made at the size they have on screen. For the tags see rich_text.h.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return m_text; }
  void SetText(std::string text);
  float FontSize() const { return m_style.fontSize; }
  void SetFontSize(float size);
  // Off: tags are shown as they are written. For what players type.
  void SetRichText(bool rich);
  void SetOutlineColor(Color color);
  // Where the text stands in its box: 0 left or bottom, 1 right or top.
  const Alignment& GetAlignment() const { return m_alignment; }

  // In one line, at the full font size.
  float PreferredWidth() const;
  // At the rectangle's present width and the full font size.
  float PreferredHeight() const;
  // As it is drawn.
  const TextLayout& CurrentLayout() const;

  // Tags do not count.
  int CharacterCount() const { return static_cast<int>(Characters().size()); }
  // Shows only the first characters, each where it stands in the whole text. Setting a new text shows all again.
  void SetVisibleCharacters(int count);

  void Draw(Batch2D& batch, const DrawStyle& style) override;
  void WantGlyphs(float pixelScale, std::vector<GlyphShape>& wanted) const override;
  void Describe(Fields& fields) override;

 private:
  // A result, and the size that it holds for.
  template <class T>
  struct Measured {
    Vec2 box;
    T value;
  };

  // The pixels to the em that glyphs are made at, and the outline in text units.
  struct GlyphScale {
    int pixels;
    float unitsPerPixel;
    float outline;
  };

  struct Glyphs {
    TexturePtr page;
    std::vector<Quad> quads;
    Rect rect;
    Color color;
    float pixelScale;
  };

  const std::vector<StyledChar>& Characters() const;
  Vec2 UnwrappedSize() const;
  TextStyle Style() const;
  size_t VisibleCount() const;
  void Invalidate();
  static bool IsDrawnGlyph(const StyledChar& styled);
  GlyphScale ScaleOfGlyphs(float pixelScale, bool asOutline) const;
  void BuildGlyphs(float pixelScale);
  void AddGlyphs(float pixelScale, bool asOutline);
  void DrawInlineSprites(Batch2D& batch, Color tint) const;

  std::string m_text;
  TextStyle m_style;
  Alignment m_alignment;
  float m_minFontSize = 20;
  float m_outline = 0;
  Color m_outlineColor = Color::Rgb(0x1B1430);
  bool m_rich = true;
  AssetPtr<SpriteAtlas> m_inlineSprites;
  // What frames the text, such as its plate or ribbon, is shown only while there is text to frame.
  Handle<Node> m_frame;
  int m_visibleCharacters = INT32_MAX;

  mutable std::optional<std::vector<StyledChar>> m_characters;
  // In one line, at the full font size.
  mutable std::optional<Vec2> m_unwrappedSize;
  mutable std::optional<Measured<float>> m_preferredHeight;
  mutable std::optional<Measured<TextLayout>> m_layout;
  std::optional<Glyphs> m_glyphs;
};

}  // namespace emberwick::engine
