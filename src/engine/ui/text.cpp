/*
 * Turns a string with optional markup into draw requests, and answers size and link questions from
 * the same layout code. The text is parsed into runs, the runs are laid out into lines and placed
 * pieces, and Draw adds alignment, colour and character scale on top. Runs and two layouts, one
 * for the wrap width and one unwrapped, are cached: setters mark them stale and the next reader
 * rebuilds them. LinkAt places lines with the same helpers as Draw, so the two agree on where a
 * piece is.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// Cuts before the character that would pass the limit: never inside one.
void CutToLimit(std::string& text) {
    if (text.size() <= Text::kMaxTextBytes) return;
    // This is the first byte to be dropped. If a three-byte character starts one byte before the
    // limit, this byte is a continuation, and one step back lands on the character's first byte,
    // which is then dropped too.
    std::size_t end = Text::kMaxTextBytes;
    // Continuation bytes (10xxxxxx) of a character cut short go with it.
    for (int back = 0; back < 3 && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++back) --end;
    Log::Warning("text: " + std::to_string(text.size()) + " bytes cut to " + std::to_string(end));
    text.resize(end);
}

}  // namespace

void Text::SetText(std::string text) {
    // Cut before comparing, so that setting the same overlong text again matches the stored one
    // and keeps the caches.
    CutToLimit(text);
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    Invalidate();
}

void Text::SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    Invalidate();
}

void Text::SetWrapping(bool wrapping) {
    if (wrapping == wrapping_) return;
    wrapping_ = wrapping;
    // Runs and the unwrapped layout don't depend on wrapping, so they stay valid.
    wrapped_.valid = false;
}

void Text::SetRichText(bool richText) {
    if (richText == richText_) return;
    richText_ = richText;
    Invalidate();
}

// Runs have to go along with the layouts, which are built from them. Character scales are kept, by
// index.
void Text::Invalidate() {
    runsValid_ = false;
    wrapped_.valid = false;
    unwrapped_.valid = false;
}

const std::vector<RichRun>& Text::Runs() const {
    if (!runsValid_) {
        // Plain text goes through the same path with every markup character escaped.
        runs_ = ParseRichText(richText_ ? text_ : EscapeRichText(text_), fontSize_);
        if (bold_) {
            // Set after parsing, so it covers the whole text whatever its markup says.
            for (RichRun& run : runs_) run.style.bold = true;
        }
        runsValid_ = true;
    }
    return runs_;
}

const RichTextLayout& Text::LayoutAt(float maxWidth, CachedLayout& cache) const {
    // The width is part of the key, so a resized rectangle gets a new layout without a call to
    // Invalidate. kNoWrap is infinity, which equals itself and so hits the cache. A returned
    // reference shows new contents after the next rebuild.
    if (!cache.valid || cache.maxWidth != maxWidth) {
        cache.layout = LayoutRichText(Runs(), maxWidth);
        cache.maxWidth = maxWidth;
        cache.valid = true;
    }
    return cache.layout;
}

float Text::WrapWidth() const {
    const RectTransform* rect = rectTransform();
    if (!wrapping_ || rect == nullptr) return kNoWrap;
    return std::max(0.0f, rect->rect().width);
}

const RichTextLayout& Text::layout() const { return LayoutAt(WrapWidth(), wrapped_); }

int Text::characterCount() const { return layout().characterCount; }

float Text::characterScale(int index) const {
    if (index < 0 || index >= static_cast<int>(characterScales_.size())) return 1;
    return characterScales_[static_cast<std::size_t>(index)];
}

// Scales affect drawing only, so no cache is dropped. The list grows with 1 for the gaps: index 5
// on an empty list makes six entries, the first five unscaled.
void Text::SetCharacterScale(int index, float scale) {
    if (index < 0) return;
    if (index >= static_cast<int>(characterScales_.size())) characterScales_.resize(static_cast<std::size_t>(index) + 1, 1);
    characterScales_[static_cast<std::size_t>(index)] = scale;
}

// Uses its own cache, so asking for it doesn't throw away the wrapped layout that Draw needs.
float Text::preferredWidth() const { return LayoutAt(kNoWrap, unwrapped_).width; }

// Depends on the current wrap width, so the rectangle's width has to be set before this is read.
float Text::preferredHeight() const { return layout().height; }

float Text::BlockTop(const Rect& rect, const RichTextLayout& layout) const {
    // With yMax 50, height 100, a text 40 high and a factor of 0.5, the top is 50 - 60 * 0.5 = 20.
    // A text taller than the rectangle makes the difference negative and sticks out by the same
    // rule.
    return rect.yMax() - (rect.height - layout.height) * VerticalFactor(alignment_);
}

float Text::LineStart(const Rect& rect, const RichTextLine& line) const {
    return rect.xMin() + (rect.width - line.width) * HorizontalFactor(alignment_);
}

std::string Text::LinkAt(Vec2 screen) const {
    const RectTransform* rect = rectTransform();
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    if (rect == nullptr || canvas == nullptr) return {};
    const Vec2 point = transform()->InverseTransformPoint(canvas->ScreenToWorld(screen)).xy();
    const Rect area = rect->rect();
    const RichTextLayout& lines = layout();
    const float top = BlockTop(area, lines);
    for (const PlacedText& piece : lines.texts) {
        if (piece.style.link.empty()) continue;
        const RichTextLine& line = lines.lines[static_cast<std::size_t>(piece.line)];
        const float baseline = top + line.baseline;
        // y points up, so the box starts at the descent below the baseline and reaches to the
        // ascent.
        const Rect box{LineStart(area, line) + piece.x, baseline - line.descent, piece.width, line.ascent + line.descent};
        if (box.Contains(point)) return piece.style.link;
    }
    return {};
}

Color Text::PieceColor(const RichTextStyle& style, float centerX, const Rect& rect) const {
    // Alphas multiply: markup at 0.5 in a text at 0.5 gives 0.25, so fading the text also fades
    // its coloured parts.
    Color result = style.color ? style.color->WithAlpha(style.color->a * color().a) : color();
    if (gradient_) {
        // A draw request has one colour, so a piece takes the gradient at its
        // centre, halfway down.
        const float u = rect.width > 0 ? std::clamp((centerX - rect.xMin()) / rect.width, 0.0f, 1.0f) : 0.5f;
        const Color top = Color::Lerp(gradient_->topLeft, gradient_->topRight, u);
        const Color bottom = Color::Lerp(gradient_->bottomLeft, gradient_->bottomRight, u);
        const Color mid = Color::Lerp(top, bottom, 0.5f);
        result = {result.r * mid.r, result.g * mid.g, result.b * mid.b, result.a * mid.a};
    }
    return result;
}

void Text::DrawPiece(const UIDrawContext& context, const PlacedText& piece, Vec2 baselineStart, float pixelsPerUnit,
                     const Color& color) const {
    bool scaled = false;
    // One character with a scale other than 1 is enough to split the piece; otherwise it goes out
    // as a single request.
    for (int i = 0; i < piece.characterCount && !scaled; ++i) scaled = characterScale(piece.firstCharacter + i) != 1;
    if (!scaled) {
        context.Add(TextDraw{piece.text, piece.face, piece.size * pixelsPerUnit, color,
                             context.ToScreen(*transform(), baselineStart), piece.style.underline});
        return;
    }
    const float halfAscent = FontLibrary::Metrics(piece.face, piece.size).ascent / 2;
    int index = piece.firstCharacter;
    for (const CharacterSpan& span : SplitCharacters(piece)) {
        const float scale = characterScale(index++);
        const float centerX = baselineStart.x + span.offset + span.width / 2;
        // Keeps each character's middle in place as it grows. With width 10, ascent 12 and scale
        // 2, the start moves 5 left and the baseline 6 down, so the point halfway up the ascent
        // stays put.
        const Vec2 start{centerX - span.width * scale / 2, baselineStart.y + halfAscent * (1 - scale)};
        context.Add(TextDraw{span.text, piece.face, piece.size * scale * pixelsPerUnit, color,
                             context.ToScreen(*transform(), start), piece.style.underline});
    }
}

void Text::Draw(const UIDrawContext& context) const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr || text_.empty() || color().a * context.alpha <= 0) return;
    const Rect area = rect->rect();
    const RichTextLayout& lines = layout();
    const float top = BlockTop(area, lines);
    // The on-screen length of one local unit, which turns font sizes in canvas units into pixels.
    const float pixelsPerUnit =
        Vec2::Distance(context.ToScreen(*transform(), {1, 0}), context.ToScreen(*transform(), {0, 0}));
    for (const PlacedText& piece : lines.texts) {
        const RichTextLine& line = lines.lines[static_cast<std::size_t>(piece.line)];
        const Vec2 start{LineStart(area, line) + piece.x, top + line.baseline};
        Color tint = PieceColor(piece.style, start.x + piece.width / 2, area);
        tint.a *= context.alpha;
        if (tint.a > 0) DrawPiece(context, piece, start, pixelsPerUnit, tint);
    }
    for (const PlacedSprite& sprite : lines.sprites) {
        const RichTextLine& line = lines.lines[static_cast<std::size_t>(sprite.line)];
        const float scale = characterScale(sprite.character);
        const float descent = FontLibrary::Metrics(FontFace::Main, sprite.style.size).descent;
        // The sprite's bottom edge rests on the descent line, so its centre is half its height
        // above that; scaling then works around this centre.
        const Vec2 center{LineStart(area, line) + sprite.x + sprite.width / 2,
                          top + line.baseline - descent + sprite.height / 2};
        const Vec2 half{sprite.width * scale / 2, sprite.height * scale / 2};
        ImageDraw draw;
        draw.sprite = sprite.sprite;
        // Corners run from bottom left to bottom right, top right and top left in the text's own
        // space.
        draw.quad.corners = {context.ToScreen(*transform(), center - half),
                             context.ToScreen(*transform(), {center.x + half.x, center.y - half.y}),
                             context.ToScreen(*transform(), center + half),
                             context.ToScreen(*transform(), {center.x - half.x, center.y + half.y})};
        // Inline sprites keep their own colours; only the fading applies.
        draw.color = Color::White().WithAlpha(color().a * context.alpha);
        context.Add(std::move(draw));
    }
}

}  // namespace engine
