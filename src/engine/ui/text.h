#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/rich_text_layout.h"

namespace engine {

// Colours for the four corners of a text's rectangle, multiplied into the
// colour of its characters.
struct ColorGradient {
    Color topLeft;
    Color topRight;
    Color bottomLeft;
    Color bottomRight;

    bool operator==(const ColorGradient&) const = default;
};

// A text in its rectangle: rich text (or plain), aligned, wrapped at the
// rectangle's width when wrapping is on, overflowing it otherwise.
class Text final : public Graphic, public LayoutSource {
public:
    // The longest text laid out, in bytes: far more than any screen shows, and
    // short enough that laying out a text from outside (a file's id, a
    // message) stays quick however it is made.
    static constexpr std::size_t kMaxTextBytes = 16 * 1024;

    const std::string& text() const { return text_; }
    // A longer text is cut (logged) at the last character that fits.
    void SetText(std::string text);
    // In canvas units.
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    // The whole text in the bold face.
    bool bold() const { return bold_; }
    void SetBold(bool bold);
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }
    bool wrapping() const { return wrapping_; }
    void SetWrapping(bool wrapping);
    // Off: markup is shown as written (texts typed by the player).
    bool richText() const { return richText_; }
    void SetRichText(bool richText);
    const std::optional<ColorGradient>& colorGradient() const { return gradient_; }
    void SetColorGradient(std::optional<ColorGradient> gradient) { gradient_ = std::move(gradient); }

    // Characters as the layout counts them: every code point shown and
    // every inline sprite, line breaks left out.
    int characterCount() const;
    // A scale drawn on one character about its centre (1 when never set).
    float characterScale(int index) const;
    void SetCharacterScale(int index, float scale);
    void ResetCharacterScales() { characterScales_.clear(); }

    // The width of the text on one line, and its height at the rectangle's
    // width (or on unwrapped lines when wrapping is off).
    float preferredWidth() const;
    float preferredHeight() const;
    float preferredSize(Axis axis) const override {
        return axis == Axis::Horizontal ? preferredWidth() : preferredHeight();
    }
    // The lines as drawn now.
    const RichTextLayout& layout() const;

    // The id of the link under a screen point; empty when there is none.
    std::string LinkAt(Vec2 screen) const;

    void Draw(const UIDrawContext& context) const override;

private:
    struct CachedLayout {
        float maxWidth = -1;
        bool valid = false;
        RichTextLayout layout;
    };

    const std::vector<RichRun>& Runs() const;
    const RichTextLayout& LayoutAt(float maxWidth, CachedLayout& cache) const;
    float WrapWidth() const;
    void Invalidate();
    // The top-left of the block and the start of a line in local space.
    float BlockTop(const Rect& rect, const RichTextLayout& layout) const;
    float LineStart(const Rect& rect, const RichTextLine& line) const;
    Color PieceColor(const RichTextStyle& style, float centerX, const Rect& rect) const;
    void DrawPiece(const UIDrawContext& context, const PlacedText& piece, Vec2 baselineStart,
                   float pixelsPerUnit, const Color& color) const;

    std::string text_;
    float fontSize_ = 36;
    bool bold_ = false;
    Alignment alignment_ = Alignment::UpperLeft;
    bool wrapping_ = true;
    bool richText_ = true;
    std::optional<ColorGradient> gradient_;
    std::vector<float> characterScales_;

    mutable bool runsValid_ = false;
    mutable std::vector<RichRun> runs_;
    mutable CachedLayout wrapped_;
    mutable CachedLayout unwrapped_;
};

}  // namespace engine
