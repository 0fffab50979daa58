#include "audit/screen_checks.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/device/display.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_context.h"
#include "ui/ui_sliced_image.h"

namespace screen_audit {
namespace {

using engine::ScreenRect;

// Overlaps and overhangs smaller than this are antialiasing, not defects.
constexpr float kSlackPixels = 2;
constexpr float kSeenAlpha = 0.05f;
// Below this a panel shows what is behind it too strongly for the text on it.
constexpr float kOpaqueAlpha = 0.75f;
// A text's glyphs keep this share of their size clear of the edges of what they sit on.
constexpr float kTextMarginShare = 0.1f;

std::optional<ScreenRect> Intersect(const ScreenRect& a, const ScreenRect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || top <= bottom) return std::nullopt;
    return ScreenRect{left, bottom, right - left, top - bottom};
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    const auto both = Intersect(a, b);
    return both && both->width > kSlackPixels && both->height > kSlackPixels;
}

bool Contains(const ScreenRect& rect, engine::Vec2 point) {
    return point.x >= rect.x && point.x <= rect.x + rect.width && point.y >= rect.y && point.y <= rect.y + rect.height;
}

engine::Vec2 Centre(const ScreenRect& rect) {
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

ScreenRect Screen() {
    return {0, 0, static_cast<float>(engine::Display::Width()), static_cast<float>(engine::Display::Height())};
}

// The part of an element the clip of its scroll view lets through.
std::optional<ScreenRect> Visible(const Element& element) {
    return element.clip ? Intersect(element.rect, *element.clip) : std::optional<ScreenRect>(element.rect);
}

bool IsAncestor(const engine::GameObject* ancestor, const engine::GameObject* object) {
    for (const engine::Transform* t = object->transform(); t != nullptr; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

const engine::Text* TextOf(const Element& element) {
    return element.isText ? dynamic_cast<const engine::Text*>(element.graphic) : nullptr;
}

bool HasWords(const engine::Text& text) {
    return text.characterCount() > 0 && text.text().find_first_not_of(" \n") != std::string::npos;
}

bool Seen(const Element& element) {
    if (element.alpha <= kSeenAlpha || element.rect.width < 0.5f || element.rect.height < 0.5f) return false;
    const auto visible = Visible(element);
    if (!visible || !Intersect(*visible, Screen())) return false;
    if (const engine::Text* text = TextOf(element)) return HasWords(*text);
    return true;
}

float PixelsPerUnit(const Element& element) {
    const float height = element.graphic->rectTransform()->rect().height;
    return height > 0 ? element.rect.height / height : 0;
}

// Where the glyphs of a text lie: its layout placed in its box by its alignment.
ScreenRect GlyphBox(const Element& element, const engine::Text& text) {
    const engine::RichTextLayout& layout = text.layout();
    const float ppu = PixelsPerUnit(element);
    const float width = layout.width * ppu;
    const float height = layout.height * ppu;
    const float left = element.rect.x + (element.rect.width - width) * engine::HorizontalFactor(text.alignment());
    const float top = element.rect.y + element.rect.height -
                      (element.rect.height - height) * engine::VerticalFactor(text.alignment());
    return {left, top - height, width, height};
}

std::string Px(float value) {
    return fmt::format("{:.0f} px", value);
}

class Checker {
  public:
    Checker(const std::vector<Element>& elements, float minimumTextPixels)
        : elements_(elements), minimumTextPixels_(minimumTextPixels) {
        for (const Element& element : elements_) {
            covered_.push_back(false);
            shown_.push_back(Seen(element));
            if (CoversScreen(element.rect) && element.alpha >= 0.3f) modalOwners_.insert(element.owner);
        }
        // Nothing under a full-screen opaque colour can be seen at all.
        for (std::size_t i = elements_.size(); i-- > 0;) {
            if (!IsOpaqueCover(elements_[i])) continue;
            for (std::size_t j = 0; j < i; ++j) shown_[j] = false;
            break;
        }
        // Whatever lies under a full-screen dimmer or blocker is the
        // background of what is on top, not something the player uses now.
        for (std::size_t i = elements_.size(); i-- > 0;) {
            const Element& cover = elements_[i];
            if (!CoversScreen(cover.rect) || !(cover.takesTaps || cover.alpha >= 0.3f)) continue;
            for (std::size_t j = 0; j < i; ++j) covered_[j] = true;
            break;
        }
    }

    std::vector<Finding> Run() {
        for (std::size_t i = 0; i < elements_.size(); ++i) {
            const Element& element = elements_[i];
            // A popup stays readable under a second popup or a message, dimmed or not.
            // So does the game's logo on the menu, under any popup.
            if (shown_[i] && ((modalOwners_.count(element.owner) > 0 && element.isText) || IsLogo(element)))
                CheckNotHidden(i);
            if (!InUse(i)) continue;
            if (const engine::Text* text = TextOf(element)) {
                CheckFit(element, *text);
                CheckPanel(i, *text);
                if (modalOwners_.count(element.owner) == 0) CheckNotHidden(i);
            }
            if (element.isText || IsTappable(element)) CheckPlace(i);
            if (const auto* sliced = dynamic_cast<const UISlicedImage*>(element.graphic)) CheckSlices(element, *sliced);
        }
        CheckTaps();
        return std::move(findings_);
    }

  private:
    bool InUse(std::size_t i) const { return shown_[i] && !covered_[i]; }
    static bool IsTappable(const Element& element) {
        return element.tapTarget != nullptr && !CoversScreen(element.rect);
    }

    void Report(const Element& element, std::string problem) {
        findings_.push_back({element.path, std::move(problem)});
    }

    void CheckFit(const Element& element, const engine::Text& text) {
        const engine::Rect box = element.graphic->rectTransform()->rect();
        const engine::RichTextLayout& layout = text.layout();
        const float ppu = PixelsPerUnit(element);
        if ((layout.width - box.width) * ppu > kSlackPixels) {
            Report(element, fmt::format("text \"{}\" is {} wide in a {} box", text.text(), Px(layout.width * ppu),
                                        Px(box.width * ppu)));
        }
        if ((layout.height - box.height) * ppu > kSlackPixels) {
            Report(element, fmt::format("text \"{}\" is {} high in a {} box", text.text(), Px(layout.height * ppu),
                                        Px(box.height * ppu)));
        }
        // The text's own size: small capitals and smaller runs inside it are its style.
        float size = 0;
        for (const engine::PlacedText& piece : layout.texts) size = std::max(size, piece.size * ppu);
        if (size > 0 && size < minimumTextPixels_) {
            Report(element, fmt::format("text \"{}\" is shrunk to {} (readable from {})", text.text(), Px(size),
                                        Px(minimumTextPixels_)));
        }
    }

    // The topmost shown graphic drawn before i whose area holds the point.
    std::optional<std::size_t> Beneath(std::size_t i, engine::Vec2 point) const {
        for (std::size_t j = i; j-- > 0;) {
            const Element& under = elements_[j];
            if (!shown_[j] || under.isText) continue;
            const auto visible = Visible(under);
            if (visible && Contains(*visible, point)) return j;
        }
        return std::nullopt;
    }

    // A text lies on the panel under it; the panel must be opaque and hold
    // the glyphs with a margin.
    void CheckPanel(std::size_t i, const engine::Text& text) {
        const Element& element = elements_[i];
        const ScreenRect glyphs = GlyphBox(element, text);
        const auto panel = Beneath(i, Centre(glyphs));
        if (!panel) return;
        const Element& under = elements_[*panel];
        if (CoversScreen(under.rect)) return;
        if (under.alpha < kOpaqueAlpha) {
            Report(element, fmt::format("text \"{}\" sits on {}, which is see-through (alpha {:.2f})", text.text(),
                                        under.path, under.alpha));
        }
        if (!IsAncestor(under.object, element.object)) return;
        float size = 0;
        for (const engine::PlacedText& piece : text.layout().texts) size = std::max(size, piece.size);
        const float margin = size * PixelsPerUnit(element) * kTextMarginShare;
        const ScreenRect room{under.rect.x + margin, under.rect.y, under.rect.width - 2 * margin, under.rect.height};
        if (glyphs.x < room.x - 0.5f || glyphs.x + glyphs.width > room.x + room.width + 0.5f) {
            Report(element, fmt::format("text \"{}\" ({} wide) runs to the edges of {} ({} wide)", text.text(),
                                        Px(glyphs.width), under.path, Px(under.rect.width)));
        }
    }

    static bool IsOpaqueCover(const Element& element) {
        const auto* image = dynamic_cast<const engine::Image*>(element.graphic);
        return image != nullptr && image->sprite().empty() && element.alpha >= 0.99f && CoversScreen(element.rect);
    }

    // A game's logo is read like a text.
    static bool IsLogo(const Element& element) {
        const auto* image = dynamic_cast<const engine::Image*>(element.graphic);
        return image != nullptr && image->sprite().find("logo") != std::string::npos;
    }

    // Nothing of another popup, message or screen part hides a text.
    void CheckNotHidden(std::size_t i) {
        const Element& element = elements_[i];
        const engine::Text* text = TextOf(element);
        const ScreenRect shown = text != nullptr ? GlyphBox(element, *text) : *Visible(element);
        const std::string what = text != nullptr ? "text \"" + text->text() + "\"" : element.path;
        // The map's clouds cover the worlds not open yet, by design.
        if (element.scrolls && !element.inFocus) return;
        for (std::size_t j = i + 1; j < elements_.size(); ++j) {
            const Element& over = elements_[j];
            if (!InUse(j) || over.owner == element.owner || over.alpha < 0.5f || CoversScreen(over.rect)) continue;
            if (over.inHud || element.inHud) continue;  // the HUD check speaks for these
            const auto visible = Visible(over);
            if (!visible || !Overlap(*visible, shown)) continue;
            Report(element, fmt::format("{} is hidden by {}", what, over.path));
            return;
        }
    }

    // What the player reads or taps lies on the screen and clear of the HUD.
    void CheckPlace(std::size_t i) {
        const Element& element = elements_[i];
        const ScreenRect screen = Screen();
        const ScreenRect area = element.isText ? GlyphBox(element, *TextOf(element)) : *Visible(element);
        const auto clipped = element.clip ? Intersect(area, *element.clip) : std::optional<ScreenRect>(area);
        if (!clipped || (element.scrolls && !element.inFocus)) return;
        const float out = std::max({screen.x - clipped->x, clipped->x + clipped->width - screen.width,
                                    screen.y - clipped->y, clipped->y + clipped->height - screen.height});
        if (out > kSlackPixels) Report(element, fmt::format("lies {} off the screen", Px(out)));
        if (element.inHud) return;
        for (std::size_t j = i + 1; j < elements_.size(); ++j) {
            const Element& hud = elements_[j];
            if (!hud.inHud || !InUse(j) || hud.alpha < 0.5f) continue;
            if (Overlap(*clipped, *Visible(hud))) {
                Report(element, fmt::format("lies under the HUD's {}", hud.path));
                return;
            }
        }
    }

    // The pieces of a sliced image sit on whole pixels, so that they are
    // rasterised alike and meet without a step.
    void CheckSlices(const Element& element, const UISlicedImage& sliced) {
        engine::DrawList pieces;
        engine::UIDrawContext context;
        context.canvas = element.canvas;
        context.list = &pieces;
        sliced.Draw(context);
        if (pieces.commands().size() < 2) return;
        for (const engine::DrawCommand& command : pieces.commands()) {
            const auto* image = std::get_if<engine::ImageDraw>(&command.shape);
            if (image == nullptr) continue;
            for (const engine::Vec2& corner : image->quad.corners) {
                const float off = std::max(std::abs(corner.x - std::round(corner.x)),
                                           std::abs(corner.y - std::round(corner.y)));
                if (off > 0.01f) {
                    Report(element, fmt::format("the pieces of sliced image \"{}\" do not meet: a piece's corner "
                                                "lies at ({:.2f}, {:.2f}), between pixels",
                                                sliced.sprite(), corner.x, corner.y));
                    return;
                }
            }
        }
    }

    // Each tappable element takes its own taps: none overlaps another, and
    // nothing of another element lies over it and takes the tap.
    void CheckTaps() {
        std::vector<std::size_t> taps;
        for (std::size_t i = 0; i < elements_.size(); ++i)
            if (InUse(i) && IsTappable(elements_[i])) taps.push_back(i);
        for (std::size_t a = 0; a < taps.size(); ++a) {
            const Element& first = elements_[taps[a]];
            for (std::size_t b = a + 1; b < taps.size(); ++b) {
                const Element& second = elements_[taps[b]];
                if (first.tapTarget == second.tapTarget || IsAncestor(first.tapTarget, second.tapTarget) ||
                    IsAncestor(second.tapTarget, first.tapTarget))
                    continue;
                if (Overlap(*Visible(first), *Visible(second))) {
                    Report(second, fmt::format("tappable {} overlaps tappable {}", second.tapTarget->name(),
                                               first.tapTarget->name()));
                }
            }
            const engine::Vec2 centre = Centre(*Visible(first));
            for (std::size_t j = elements_.size(); j-- > taps[a] + 1;) {
                const Element& over = elements_[j];
                if (!over.takesTaps || !InUse(j)) continue;
                const auto visible = Visible(over);
                if (!visible || !Contains(*visible, centre)) continue;
                if (over.tapTarget != first.tapTarget && !IsAncestor(first.tapTarget, over.object)) {
                    Report(first, fmt::format("tappable {} lies under {}, which takes the tap",
                                              first.tapTarget->name(), over.path));
                }
                break;
            }
        }
    }

    const std::vector<Element>& elements_;
    float minimumTextPixels_;
    std::vector<bool> covered_;
    std::vector<bool> shown_;
    std::set<const engine::GameObject*> modalOwners_;  // popups and dialogs: each dims what is under it
    std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> CheckScreen(const std::vector<Element>& elements, float minimumTextPixels) {
    return Checker(elements, minimumTextPixels).Run();
}

}  // namespace screen_audit
