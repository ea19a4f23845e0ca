/*
 * Draws a text through a chain of results that are each made on demand and kept: characters from
 * the string, a layout from the characters and the box, and quads from the layout. Setters drop
 * the results that they affect, while a changed box, colour or pixel scale is noticed by comparing
 * it with the one stored beside the result. WantGlyphs lists the glyphs that the quads will ask of
 * the cache, in the form that GlyphCache::Prepare takes. Opacity stays out of the quads and is
 * applied as each frame is drawn.
 */
#include "engine/ui/text/text.h"

#include <algorithm>

#include "engine/ui/ui_system.h"

namespace emberwick::engine {
namespace {

// Small glyphs are made twice as large, so that filtering keeps them crisp wherever they fall between pixels.
constexpr float kOversampleBelow = 40;
constexpr int kMaxGlyphPixels = 256;
// The outline sits a little low, which gives the letters a lip like that of the buttons.
constexpr float kOutlineDrop = 0.4f;

}  // namespace

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("text", m_text);
  fields.Add("font", m_style.fontSize);
  fields.Add("min", m_minFontSize);
  fields.Add("bold", m_style.bold);
  fields.Add("wrap", m_style.wrap);
  fields.Add("spacing", m_style.lineSpacing);
  fields.Add("align", m_alignment);
  fields.Add("outline", m_outline);
  fields.Add("outlineColor", m_outlineColor);
  fields.Add("rich", m_rich);
  fields.Add("sprites", m_inlineSprites);
  fields.Add("frame", m_frame);
}

void Text::SetText(std::string text) {
  // Stands before the early return, so that setting an empty text on one that is already empty
  // still hides the frame.
  if (m_frame) m_frame->SetActive(!text.empty());
  if (text == m_text) return;
  m_text = std::move(text);
  m_visibleCharacters = INT32_MAX;
  Invalidate();
}

void Text::SetFontSize(float size) {
  m_style.fontSize = size;
  Invalidate();
}

void Text::SetRichText(bool rich) {
  m_rich = rich;
  Invalidate();
}

void Text::SetOutlineColor(Color color) {
  m_outlineColor = color;
  // The colour is baked into the quads, and Draw does not compare it, so they must go; the layout
  // still holds.
  m_glyphs.reset();
}

void Text::SetVisibleCharacters(int count) {
  // The layout is kept, since it always covers the whole text; only the quads depend on the count.
  if (std::exchange(m_visibleCharacters, count) != count) m_glyphs.reset();
}

// For changes to the text or its style. A new member that is derived from either must be dropped
// here too, or it would go on showing the old state.
void Text::Invalidate() {
  m_characters.reset();
  m_unwrappedSize.reset();
  m_preferredHeight.reset();
  m_layout.reset();
  m_glyphs.reset();
}

const std::vector<StyledChar>& Text::Characters() const {
  if (!m_characters) m_characters = m_rich ? ParseRichText(m_text) : ParsePlainText(m_text);
  return *m_characters;
}

TextStyle Text::Style() const {
  TextStyle style = m_style;
  style.alignment = m_alignment.point;
  return style;
}

// A negative count shows nothing, and INT32_MAX, the default, comes down to the number of
// characters.
size_t Text::VisibleCount() const { return std::clamp(m_visibleCharacters, 0, CharacterCount()); }

Vec2 Text::UnwrappedSize() const {
  if (!m_unwrappedSize) {
    TextStyle style = Style();
    style.wrap = false;
    // Without wrapping the box is never consulted, so its size can be zero. Line feeds still start
    // new lines.
    m_unwrappedSize = MeasureText(Characters(), style, Vec2(0));
  }
  return *m_unwrappedSize;
}

float Text::PreferredWidth() const { return UnwrappedSize().x; }

float Text::PreferredHeight() const {
  // Only the width bears on the height, so the box's own height is left at zero and a change to it
  // measures nothing again.
  const Vec2 box(GetRect().Size().x, 0);
  if (!m_preferredHeight || m_preferredHeight->box != box) {
    // A line breaks only where it would grow wider than the box, so text no wider than it unwrapped keeps its lines.
    // The width is known where the height is asked for too, as it is for a floating number.
    const bool keepsLines = !m_style.wrap || (m_unwrappedSize && m_unwrappedSize->x <= box.x);
    m_preferredHeight = {box, keepsLines ? UnwrappedSize().y : MeasureText(Characters(), Style(), box).y};
  }
  return m_preferredHeight->value;
}

const TextLayout& Text::CurrentLayout() const {
  const Vec2 box = GetRect().Size();
  // Both sides count here, since FitText shrinks the text to the height as well.
  if (!m_layout || m_layout->box != box) m_layout = {box, FitText(Characters(), Style(), box, m_minFontSize)};
  return m_layout->value;
}

void Text::Draw(Batch2D& batch, const DrawStyle& style) {
  // The text's alpha goes into the tint and the quads are built at alpha 1, so a fade does not
  // rebuild them.
  const Color tint = style.tint * Color{}.WithAlpha(GetColor().a);
  if (m_text.empty() || tint.a <= 0) return;
  if (!m_glyphs || m_glyphs->rect != GetRect().LocalRect() || m_glyphs->color != GetColor().WithAlpha(1) ||
      m_glyphs->pixelScale != style.pixelScale || m_glyphs->page->IsLost()) {
    BuildGlyphs(style.pixelScale);
  }
  // The page is the one the quads were built on, which may no longer be the cache's current one.
  batch.Add({m_glyphs->page.get(), style.grey ? Shading::Grey : Shading::Picture}, m_glyphs->quads, tint);
  if (m_inlineSprites) DrawInlineSprites(batch, tint);
}

void Text::BuildGlyphs(float pixelScale) {
  GlyphCache& cache = UISystem::Instance().Glyphs();
  // When the page fills up half way, the text is built again on the fresh one.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Starting over with an empty list also discards quads whose coordinates belong to the page
    // before. Holding the page keeps it alive for the comparison below.
    m_glyphs = Glyphs{cache.Page(), {}, GetRect().LocalRect(), GetColor().WithAlpha(1), pixelScale};
    // The outline goes in first, so that the letters are drawn over it.
    if (m_outline > 0) AddGlyphs(pixelScale, true);
    AddGlyphs(pixelScale, false);
    if (m_glyphs->page == cache.Page()) break;
  }
}

// At a font size of 24 and a pixel scale of 1, glyphs are made at 48 pixels, each worth 0.5 units.
// At 300 they stop at 256 and are stretched. The outline shrinks with the fitted size: 4 at a font
// size of 40 becomes 2 when the text is fitted at 20.
Text::GlyphScale Text::ScaleOfGlyphs(float pixelScale, bool asOutline) const {
  const TextLayout& layout = CurrentLayout();
  const float onScreen = layout.fontSize * pixelScale;
  const int pixels = std::clamp(RoundToInt(onScreen < kOversampleBelow ? 2 * onScreen : onScreen), 1, kMaxGlyphPixels);
  return {pixels, layout.fontSize / static_cast<float>(pixels),
          asOutline ? m_outline * layout.fontSize / FontSize() : 0};
}

// Leaves out pictures, which DrawInlineSprites handles, as well as spaces and line feeds.
bool Text::IsDrawnGlyph(const StyledChar& styled) { return styled.sprite < 0 && styled.character > U' '; }

// Must ask for the same weight, pixels and outline as AddGlyphs does, or the keys differ and the
// bitmaps made ahead go unused.
void Text::WantGlyphs(float pixelScale, std::vector<GlyphShape>& wanted) const {
  if (m_text.empty()) return;
  // Colour is not compared as it is in Draw, because a new colour needs no new glyphs.
  if (m_glyphs && m_glyphs->rect == GetRect().LocalRect() && m_glyphs->pixelScale == pixelScale) return;
  for (const bool asOutline : {true, false}) {
    if (asOutline && m_outline <= 0) continue;
    const GlyphScale scale = ScaleOfGlyphs(pixelScale, asOutline);
    for (size_t i = 0, count = VisibleCount(); i < count; ++i) {
      const StyledChar& styled = Characters()[i];
      if (!IsDrawnGlyph(styled)) continue;
      wanted.push_back(
          {styled.character, WeightOf(styled, m_style), scale.pixels, scale.outline / scale.unitsPerPixel});
    }
  }
}

void Text::AddGlyphs(float pixelScale, bool asOutline) {
  GlyphCache& cache = UISystem::Instance().Glyphs();
  const TextLayout& layout = CurrentLayout();
  const auto [pixels, unitsPerPixel, outline] = ScaleOfGlyphs(pixelScale, asOutline);
  // An outline of 5 is lowered by 2. For the letters themselves the outline is 0, so they stay in
  // place.
  const Vec2 origin = m_glyphs->rect.min - Vec2(0, outline * kOutlineDrop);

  for (size_t i = 0, count = VisibleCount(); i < count; ++i) {
    const StyledChar& styled = Characters()[i];
    if (!IsDrawnGlyph(styled)) continue;
    // The cache measures the outline in glyph pixels, hence the division: 2 units at 0.5 units to
    // the pixel are 4.
    const auto glyph = cache.Find(styled.character, WeightOf(styled, m_style), pixels, outline / unitsPerPixel);
    // The layout has a pen for every character, drawn or not, so one index serves both lists.
    const Vec2 pen = origin + layout.pens[i];
    m_glyphs->quads.push_back(MakeQuad(pen + glyph.min * unitsPerPixel, pen + glyph.max * unitsPerPixel, glyph.uvAtMin,
                                       glyph.uvAtMax,
                                       asOutline ? m_outlineColor : styled.color.value_or(m_glyphs->color)));
  }
}

// Needs the rectangle in m_glyphs, so the quads must have been built before.
void Text::DrawInlineSprites(Batch2D& batch, Color tint) const {
  const TextLayout& layout = CurrentLayout();
  const Vec2 size = Vec2(kInlineSpriteWidth, kInlineSpriteHeight) * layout.fontSize;
  for (size_t i = 0, count = VisibleCount(); i < count; ++i) {
    const int number = Characters()[i].sprite;
    const SpritePtr sprite = number < 0 ? nullptr : m_inlineSprites->GetSprite(std::to_string(number));
    // A number that the atlas lacks leaves a gap, for the layout has already made room for it.
    if (!sprite) continue;
    // The pen is on the baseline, and the picture starts lower, at the bottom of the line.
    const Vec2 corner = m_glyphs->rect.min + layout.pens[i] - Vec2(0, (kLineHeight - kBaseline) * layout.fontSize);
    batch.AddSprite(*sprite, corner, corner + size, tint);
  }
}

}  // namespace emberwick::engine
