/*
 * Places styled runs on lines no wider than a given width. AtomBuilder cuts the runs into measured
 * atoms and numbers their characters; LineBreaker then moves whole groups of atoms onto lines,
 * writes the placed pieces into the layout and keeps a draft of each line. Baselines come in a
 * last pass over the drafts, because a line's height depends on the largest size on it. Atoms
 * point to the styles inside the runs, and the breaker points to atoms, so both must stay in place
 * until layout ends.
 */
#include "engine/ui/rich_text_layout.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/sprite_library.h"
#include "engine/ui/utf8.h"

namespace engine {

namespace {

// Small capitals are capitals drawn at this share of the size.
constexpr float kSmallCapsScale = 0.8f;
// Lets a line that fits exactly not wrap because of rounding.
constexpr float kWidthTolerance = 0.01f;

// Words and sprites that touch stay on one line if they can; a Space is where a line may wrap, and
// a Break ends the line.
enum class AtomKind { Word, Space, Sprite, Break };

// The smallest unit the line breaker moves: one face and size, all spaces or
// no spaces.
struct Atom {
    AtomKind kind = AtomKind::Word;
    std::string text;
    FontFace face = FontFace::Main;
    float size = 0;
    // Points into the caller's runs, not owned.
    const RichTextStyle* style = nullptr;
    float width = 0;
    float height = 0;  // sprites
    int firstCharacter = 0;
    int characterCount = 0;
};

// Characters below 0x80 skip the glyph lookup. When neither the text face nor the symbol face has
// the glyph, the text face is kept.
FontFace FaceFor(const RichTextStyle& style, char32_t codepoint) {
    const FontFace face = style.bold ? FontFace::Bold : FontFace::Main;
    if (codepoint < 0x80 || FontLibrary::HasGlyph(face, codepoint)) return face;
    return FontLibrary::HasGlyph(FontFace::Symbols, codepoint) ? FontFace::Symbols : face;
}

class AtomBuilder {
public:
    std::vector<Atom> Build(const std::vector<RichRun>& runs) {
        for (const RichRun& run : runs) {
            switch (run.kind) {
                case RichRunKind::Text: AddText(run); break;
                case RichRunKind::Sprite: AddSprite(run); break;
                case RichRunKind::LineBreak: AddBreak(run); break;
            }
        }
        // Measured once the text is complete, since AddText grows an atom character by character.
        // Sprites already have their width.
        for (Atom& atom : atoms_) {
            if (atom.kind == AtomKind::Word || atom.kind == AtomKind::Space) {
                atom.width = FontLibrary::MeasureWidth(atom.text, atom.face, atom.size);
            }
        }
        // Empties the builder's list, so Build serves once; the character count remains readable
        // afterwards.
        return std::move(atoms_);
    }

    int characterCount() const { return characters_; }

private:
    void AddBreak(const RichRun& run) {
        Atom atom;
        atom.kind = AtomKind::Break;
        // The size gives an otherwise empty line its height. A break takes no character number.
        atom.size = run.style.size;
        atom.style = &run.style;
        atom.firstCharacter = characters_;
        atoms_.push_back(std::move(atom));
    }

    void AddText(const RichRun& run) {
        const std::string_view text = run.text;
        std::size_t pos = 0;
        // False until this run has made its first atom, so atoms do not span runs and one style
        // pointer is enough.
        bool open = false;
        while (pos < text.size()) {
            char32_t codepoint = DecodeUtf8(text, pos);
            float size = run.style.size;
            // Covers only the letters a to z. At size 20 an 'a' becomes an 'A' at size 16, while
            // an 'A' in the source stays at 20, so mixed case splits into several atoms.
            if (run.style.smallcaps && codepoint >= 'a' && codepoint <= 'z') {
                codepoint -= 'a' - 'A';
                size *= kSmallCapsScale;
            }
            const AtomKind kind = codepoint == ' ' ? AtomKind::Space : AtomKind::Word;
            const FontFace face = FaceFor(run.style, codepoint);
            Atom* last = open ? &atoms_.back() : nullptr;
            if (last == nullptr || last->kind != kind || last->face != face || last->size != size) {
                Atom atom;
                atom.kind = kind;
                atom.face = face;
                atom.size = size;
                atom.style = &run.style;
                atom.firstCharacter = characters_;
                atoms_.push_back(std::move(atom));
                last = &atoms_.back();
                open = true;
            }
            AppendUtf8(last->text, codepoint);
            ++last->characterCount;
            ++characters_;
        }
    }

    void AddSprite(const RichRun& run) {
        const FontMetrics metrics = FontLibrary::Metrics(FontFace::Main, run.style.size);
        const SpriteInfo& info = SpriteLibrary::Get(run.text);
        const float height = metrics.ascent + metrics.descent;
        // The sprite is as high as ascent plus descent and keeps its proportions: with ascent 15
        // and descent 5, a 64 by 32 image becomes 40 wide and 20 high. An image without height is
        // treated as square.
        const float aspect = info.pixelHeight > 0 ? info.pixelWidth / info.pixelHeight : 1;
        Atom atom;
        atom.kind = AtomKind::Sprite;
        atom.text = run.text;
        atom.size = run.style.size;
        atom.style = &run.style;
        atom.width = height * aspect;
        atom.height = height;
        atom.firstCharacter = characters_;
        // A sprite counts as one character, which also keeps text before and after it from being
        // numbered consecutively.
        atom.characterCount = 1;
        atoms_.push_back(std::move(atom));
        ++characters_;
    }

    std::vector<Atom> atoms_;
    int characters_ = 0;
};

struct LineDraft {
    // Up to the end of the last word or sprite.
    float width = 0;
    // Zero when no atom has touched the line; LineSize then uses its fallback.
    float maxSize = 0;
    const RichTextStyle* endStyle = nullptr;  // the style in force where the line ends
};

// Fills lines from left to right. Spaces are held back until the group after them is known to fit,
// so they disappear at a wrap or before a break.
class LineBreaker {
public:
    LineBreaker(float maxWidth, RichTextLayout& layout) : maxWidth_(maxWidth), layout_(layout) {}

    void Run(const std::vector<Atom>& atoms) {
        std::size_t i = 0;
        while (i < atoms.size()) {
            const Atom& atom = atoms[i];
            if (atom.kind == AtomKind::Break) {
                // Noted even though nothing is drawn, so the break's size counts toward the line's
                // height.
                Note(atom);
                pendingSpaces_.clear();
                EndLine(atom.style);
                ++i;
            } else if (atom.kind == AtomKind::Space) {
                pendingSpaces_.push_back(&atom);
                ++i;
            } else {
                std::size_t end = i;
                float width = 0;
                // Collects everything up to the next space or break, so a word that changes style
                // halfway is not split there.
                while (end < atoms.size() && (atoms[end].kind == AtomKind::Word || atoms[end].kind == AtomKind::Sprite)) {
                    width += atoms[end].width;
                    ++end;
                }
                PlaceGroup(atoms, i, end, width);
                i = end;
            }
        }
        // Closes the last line. Text that ends in a break gets a further empty line, while input
        // of nothing but spaces gives no line.
        if (!lines_.empty() || !layout_.texts.empty() || !layout_.sprites.empty()) EndLine(lastStyle_);
    }

    std::vector<LineDraft>& lines() { return lines_; }

private:
    bool Fits(float width) const { return x_ + width <= maxWidth_ + kWidthTolerance; }

    void PlaceGroup(const std::vector<Atom>& atoms, std::size_t begin, std::size_t end, float width) {
        float spaces = 0;
        for (const Atom* space : pendingSpaces_) spaces += space->width;
        // With width 100, x at 60, a space of 5 and a word of 40, the sum 105 does not fit: the
        // space is dropped and the word starts the next line. On a line without content the spaces
        // are kept, so indentation survives.
        if (hasContent_ && !Fits(spaces + width)) {
            pendingSpaces_.clear();
            EndLine(lastStyle_);
        }
        for (const Atom* space : pendingSpaces_) Place(*space, space->text, space->width, space->firstCharacter,
                                                       space->characterCount);
        pendingSpaces_.clear();
        // Tested after the spaces have moved x_. A group still too wide cannot be kept whole and
        // is broken up below.
        const bool tooWide = !Fits(width);
        for (std::size_t i = begin; i < end; ++i) {
            if (tooWide && atoms[i].kind == AtomKind::Word) {
                PlaceByCharacters(atoms[i]);
            } else {
                // A sprite cannot be split: it moves to a new line if this one has content, and
                // otherwise is placed even when it sticks out.
                if (tooWide && hasContent_ && !Fits(atoms[i].width)) EndLine(lastStyle_);
                Place(atoms[i], atoms[i].text, atoms[i].width, atoms[i].firstCharacter, atoms[i].characterCount);
            }
        }
    }

    // A word wider than the line: as many characters per line as fit, at
    // least one so that layout always moves on.
    void PlaceByCharacters(const Atom& atom) {
        std::size_t pos = 0;
        int character = atom.firstCharacter;
        std::string piece;
        int pieceStart = character;
        while (pos < atom.text.size()) {
            const std::size_t start = pos;
            // Called only to move pos past one character; the bytes between start and pos are
            // copied as they are.
            DecodeUtf8(atom.text, pos);
            // The whole piece is measured again each time, so spacing between its characters is
            // included.
            const std::string candidate = piece + atom.text.substr(start, pos - start);
            const float width = FontLibrary::MeasureWidth(candidate, atom.face, atom.size);
            // The second condition stops an empty line from being ended with nothing on it. With
            // characters 10 wide and a limit of 25, "abcde" becomes "ab", "cd" and "e".
            if (!Fits(width) && (hasContent_ || !piece.empty())) {
                if (!piece.empty()) {
                    Place(atom, piece, FontLibrary::MeasureWidth(piece, atom.face, atom.size), pieceStart,
                          character - pieceStart);
                }
                EndLine(atom.style);
                piece = atom.text.substr(start, pos - start);
                pieceStart = character;
            } else {
                piece = candidate;
            }
            ++character;
        }
        if (!piece.empty()) {
            Place(atom, piece, FontLibrary::MeasureWidth(piece, atom.face, atom.size), pieceStart,
                  character - pieceStart);
        }
    }

    void Place(const Atom& atom, const std::string& text, float width, int firstCharacter, int count) {
        // The line being filled has not been pushed yet, so the count of finished lines is its
        // index.
        const int line = static_cast<int>(lines_.size());
        if (atom.kind == AtomKind::Sprite) {
            layout_.sprites.push_back({atom.text, *atom.style, line, x_, width, atom.height, firstCharacter});
        } else {
            // Joins only within one line, with equal face, size and style and consecutive
            // character numbers; a sprite in between uses up a number and so keeps the texts
            // apart.
            if (!layout_.texts.empty() && layout_.texts.back().line == line &&
                layout_.texts.back().face == atom.face && layout_.texts.back().size == atom.size &&
                layout_.texts.back().style == *atom.style &&
                layout_.texts.back().firstCharacter + layout_.texts.back().characterCount == firstCharacter) {
                // Spaces and words of one style draw as one piece.
                PlacedText& previous = layout_.texts.back();
                previous.text += text;
                previous.characterCount += count;
                previous.width += width;
            } else {
                layout_.texts.push_back({text, atom.face, atom.size, *atom.style, line, x_, width, firstCharacter, count});
            }
        }
        x_ += width;
        Note(atom);
        // A space moves x_ but is not counted in the line's width until a word or sprite follows
        // it.
        if (atom.kind != AtomKind::Space) {
            current_.width = x_;
            hasContent_ = true;
        }
    }

    void Note(const Atom& atom) {
        current_.maxSize = std::max(current_.maxSize, atom.size);
        lastStyle_ = atom.style;
    }

    // Leaves pending spaces alone; callers that wrap or break clear them first. The style passed
    // in decides the distance to the next line.
    void EndLine(const RichTextStyle* style) {
        current_.endStyle = style;
        lines_.push_back(current_);
        current_ = {};
        x_ = 0;
        hasContent_ = false;
    }

    float maxWidth_;
    RichTextLayout& layout_;
    std::vector<LineDraft> lines_;
    LineDraft current_;
    // Spaces met since the last placed group, pointing into the atoms given to Run.
    std::vector<const Atom*> pendingSpaces_;
    const RichTextStyle* lastStyle_ = nullptr;
    float x_ = 0;
    bool hasContent_ = false;
};

// A line without atoms, such as the one after a final break, takes the fallback size.
float LineSize(const LineDraft& line, float fallback) { return line.maxSize > 0 ? line.maxSize : fallback; }

// Baseline to baseline: the markup's line height where one is in force at
// the break, else the font's spacing for the larger of the two lines.
float Advance(const LineDraft& line, const RichTextLine& above, const FontMetrics& below, float belowSize,
              float aboveSize) {
    // A fixed line height replaces the font's spacing entirely; a percentage applies to the line
    // height at the size in force where the upper line ended.
    if (line.endStyle != nullptr && line.endStyle->lineHeight) {
        const RichLineHeight& height = *line.endStyle->lineHeight;
        if (!height.percent) return height.value;
        return FontLibrary::Metrics(FontFace::Main, line.endStyle->size).lineHeight * height.value / 100;
    }
    const FontMetrics larger = FontLibrary::Metrics(FontFace::Main, std::max(belowSize, aboveSize));
    // The font's extra space between lines, held at zero for fonts whose line height is less than
    // ascent plus descent. With descent 5 above, gap 4 and ascent 15 below, the baselines are 24
    // apart.
    const float gap = std::max(0.0f, larger.lineHeight - larger.ascent - larger.descent);
    return above.descent + gap + below.ascent;
}

}  // namespace

RichTextLayout LayoutRichText(const std::vector<RichRun>& runs, float maxWidth) {
    RichTextLayout layout;
    AtomBuilder builder;
    const std::vector<Atom> atoms = builder.Build(runs);
    layout.characterCount = builder.characterCount();
    LineBreaker breaker(maxWidth, layout);
    // Fills the layout's texts and sprites; baselines have to wait until each line's largest size
    // is known.
    breaker.Run(atoms);

    // Used for a first line that has no size of its own; later lines without one take the size of
    // the line above.
    const float fallbackSize = runs.empty() ? 0 : runs.front().style.size;
    const std::vector<LineDraft>& drafts = breaker.lines();
    float previousSize = fallbackSize;
    for (std::size_t i = 0; i < drafts.size(); ++i) {
        const float size = LineSize(drafts[i], previousSize);
        const FontMetrics metrics = FontLibrary::Metrics(FontFace::Main, size);
        RichTextLine line{0, metrics.ascent, metrics.descent, drafts[i].width};
        // The top of the text is y = 0 and y points up, so baselines are negative and fall from
        // line to line.
        line.baseline = i == 0 ? -metrics.ascent
                               : layout.lines.back().baseline -
                                     Advance(drafts[i - 1], layout.lines.back(), metrics, size, previousSize);
        layout.lines.push_back(line);
        layout.width = std::max(layout.width, line.width);
        previousSize = size;
    }
    // From the top down to the last line's descent: a last baseline of -39 with descent 5 gives a
    // height of 44.
    if (!layout.lines.empty()) layout.height = -layout.lines.back().baseline + layout.lines.back().descent;
    return layout;
}

// Cuts a piece into single characters with their offsets from its start. Each width is the growth
// of the measured prefix: prefixes of 10, 18 and 30 give offsets 0, 10 and 18 and widths 10, 8 and
// 12, so the widths add up to the whole.
std::vector<CharacterSpan> SplitCharacters(const PlacedText& piece) {
    std::vector<CharacterSpan> spans;
    std::size_t pos = 0;
    float before = 0;
    while (pos < piece.text.size()) {
        const std::size_t start = pos;
        DecodeUtf8(piece.text, pos);
        // Measuring the whole prefix keeps kerning between the characters.
        const float through =
            FontLibrary::MeasureWidth(std::string_view(piece.text).substr(0, pos), piece.face, piece.size);
        spans.push_back({piece.text.substr(start, pos - start), before, through - before});
        before = through;
    }
    return spans;
}

}  // namespace engine
