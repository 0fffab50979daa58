/*
 * Turns markup into a flat list of styled runs in one left-to-right scan, and escapes plain text
 * for use inside markup. The scanner hands each candidate tag to StyleState, which either applies
 * it and changes the current style or refuses it, in which case the scanner emits the characters
 * as text. Each run takes a copy of the style in force when it starts. Nothing is reported as an
 * error: malformed markup simply shows.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array<NamedColor, 8> kNamedColors{{
    {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"green", {0, 1, 0, 1}},
    {"orange", {1, 0.5f, 0, 1}},
    {"purple", {0.627f, 0.125f, 0.941f, 1}},
    {"red", {1, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
}};

struct Entity {
    std::string_view written;
    char shown;
};

constexpr std::array<Entity, 2> kEntities{{{"&lt;", '<'}, {"&amp;", '&'}}};

std::string Lowercase(std::string_view text) {
    std::string out(text);
    // The parameter is unsigned char because std::tolower is undefined for negative char values.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Unquoted(std::string_view value) {
    // Both ends must carry the same quote, and the length test keeps a lone quote from counting as
    // both.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<float> ReadNumber(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number, so trailing characters fail. The negated comparison rejects
    // NaN as well as negative values.
    if (error != std::errc() || stop != end || !(value >= 0)) return std::nullopt;
    return value;
}

// "N" or "N%".
std::optional<RichLineHeight> ReadAmount(std::string_view text) {
    // "50%" gives 50 with percent set; a bare "%" leaves empty text, which ReadNumber refuses.
    const bool percent = !text.empty() && text.back() == '%';
    if (percent) text.remove_suffix(1);
    const std::optional<float> value = ReadNumber(text);
    if (!value) return std::nullopt;
    return RichLineHeight{*value, percent};
}

std::optional<Color> ReadColor(std::string_view value) {
    value = Unquoted(value);
    if (!value.empty() && value.front() == '#') {
        // The lengths include the '#': six or eight digits follow it.
        if (value.size() != 7 && value.size() != 9) return std::nullopt;
        return Color::FromHex(value);
    }
    const std::string name = Lowercase(value);
    for (const NamedColor& named : kNamedColors) {
        if (named.name == name) return named.color;
    }
    return std::nullopt;
}

// The tag stacks: each kind of tag opens and closes on its own, so a closing
// tag of one kind never ends another.
class StyleState {
public:
    // Sets the size at once, so text before the first tag already has a valid style.
    explicit StyleState(float baseSize) : baseSize_(baseSize) { current_.size = baseSize; }

    const RichTextStyle& current() const { return current_; }

    // True when the tag was one of ours and has been applied.
    bool Apply(std::string_view tag, std::vector<RichRun>& runs) {
        const bool closing = !tag.empty() && tag.front() == '/';
        if (closing) tag.remove_prefix(1);
        const std::size_t equals = tag.find('=');
        // Without '=' the substring runs to the end of the tag. "Color=#FF0000" splits into
        // "color" and "#FF0000"; only the name is lowercased, since the case of a link id must
        // survive.
        const std::string name = Lowercase(tag.substr(0, equals));
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : tag.substr(equals + 1);
        const bool hasValue = equals != std::string_view::npos;
        // A closing tag that carries a value is refused and stays in the text.
        if (closing) return hasValue ? false : Close(name);
        // In "sprite name=coin" the part before '=' is "sprite name", hence the prefix test. The
        // original tag is passed on to keep the case of the sprite's name.
        if (name.starts_with("sprite ")) return AddSprite(tag, runs);
        if (!hasValue) return OpenFlag(name);
        return OpenValue(name, value);
    }

private:
    bool OpenFlag(const std::string& name) {
        int* counter = Counter(name);
        if (counter == nullptr) return false;
        // Flags are counted rather than set, so closing an inner bold inside an outer one leaves
        // the text bold.
        ++*counter;
        Refresh();
        return true;
    }

    // Every branch pushes only after its value has been read, so a refused tag leaves the stacks
    // and the current style untouched.
    bool OpenValue(const std::string& name, std::string_view value) {
        if (name == "color") {
            const std::optional<Color> color = ReadColor(value);
            if (!color) return false;
            colors_.push_back(*color);
        } else if (name == "size") {
            const std::optional<RichLineHeight> amount = ReadAmount(Unquoted(value));
            if (!amount) return false;
            // A percentage refers to the base size and not to an enclosing size tag: with base 20,
            // a 50% tag inside a size 40 tag gives 10.
            sizes_.push_back(amount->percent ? baseSize_ * amount->value / 100 : amount->value);
        } else if (name == "line-height") {
            const std::optional<RichLineHeight> amount = ReadAmount(Unquoted(value));
            if (!amount) return false;
            lineHeights_.push_back(*amount);
        } else if (name == "link") {
            const std::string_view id = Unquoted(value);
            if (id.empty()) return false;
            links_.emplace_back(id);
        } else {
            return false;
        }
        Refresh();
        return true;
    }

    bool Close(const std::string& name) {
        // A closing tag with nothing open is still accepted: it vanishes from the text and changes
        // nothing.
        if (int* counter = Counter(name)) {
            *counter = std::max(0, *counter - 1);
        } else if (name == "color") {
            PopIfAny(colors_);
        } else if (name == "size") {
            PopIfAny(sizes_);
        } else if (name == "line-height") {
            PopIfAny(lineHeights_);
        } else if (name == "link") {
            PopIfAny(links_);
        } else {
            return false;
        }
        Refresh();
        return true;
    }

    // "sprite name=X", the name optionally quoted.
    bool AddSprite(std::string_view tag, std::vector<RichRun>& runs) {
        // Apply matched "sprite " with its space, so find succeeds here.
        std::string_view rest = tag.substr(tag.find(' '));
        // When only spaces follow, find_first_not_of returns npos; the minimum turns that into
        // removing everything.
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        if (!Lowercase(rest.substr(0, 5)).starts_with("name=")) return false;
        const std::string_view name = Unquoted(rest.substr(5));
        // Quotes or spaces left after unquoting mean an unmatched quote or further attributes, and
        // the tag is refused.
        if (name.empty() || name.find_first_of(" \"'") != std::string_view::npos) return false;
        runs.push_back({RichRunKind::Sprite, std::string(name), current_});
        return true;
    }

    int* Counter(const std::string& name) {
        if (name == "b") return &bold_;
        if (name == "i") return &italic_;
        if (name == "u") return &underline_;
        if (name == "smallcaps") return &smallcaps_;
        return nullptr;
    }

    template <typename T>
    static void PopIfAny(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
    }

    // Rebuilds the whole style from the stacks and counters, so an outer tag's value returns when
    // the inner one closes.
    void Refresh() {
        current_.color = colors_.empty() ? std::nullopt : std::optional<Color>(colors_.back());
        current_.size = sizes_.empty() ? baseSize_ : sizes_.back();
        current_.bold = bold_ > 0;
        current_.italic = italic_ > 0;
        current_.underline = underline_ > 0;
        current_.smallcaps = smallcaps_ > 0;
        current_.lineHeight =
            lineHeights_.empty() ? std::nullopt : std::optional<RichLineHeight>(lineHeights_.back());
        current_.link = links_.empty() ? std::string() : links_.back();
    }

    float baseSize_;
    RichTextStyle current_;
    // Values of the open tags of each kind, innermost last.
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::vector<RichLineHeight> lineHeights_;
    std::vector<std::string> links_;
    // Numbers of open tags of each flag kind, kept at zero or above.
    int bold_ = 0;
    int italic_ = 0;
    int underline_ = 0;
    int smallcaps_ = 0;
};

void AppendText(std::vector<RichRun>& runs, std::string_view text, const RichTextStyle& style) {
    // The scanner adds one character at a time; joining equal styles here turns plain text into
    // one run. Runs also join across a tag pair with nothing inside it.
    if (!runs.empty() && runs.back().kind == RichRunKind::Text && runs.back().style == style) {
        runs.back().text += text;
        return;
    }
    runs.push_back({RichRunKind::Text, std::string(text), style});
}

}  // namespace

std::vector<RichRun> ParseRichText(std::string_view markup, float baseSize) {
    std::vector<RichRun> runs;
    StyleState state(baseSize);
    std::size_t i = 0;
    while (i < markup.size()) {
        const char c = markup[i];
        if (c == '\n') {
            runs.push_back({RichRunKind::LineBreak, std::string(), state.current()});
            ++i;
            continue;
        }
        // Dropped, so a carriage return and newline pair makes a single line break.
        if (c == '\r') {
            ++i;
            continue;
        }
        if (c == '&') {
            const auto entity = std::find_if(kEntities.begin(), kEntities.end(), [&](const Entity& e) {
                return markup.substr(i).starts_with(e.written);
            });
            // An '&' that begins no known entity falls through and is kept as text.
            if (entity != kEntities.end()) {
                AppendText(runs, std::string_view(&entity->shown, 1), state.current());
                i += entity->written.size();
                continue;
            }
        }
        if (c == '<') {
            // Stops at whichever bracket comes next. If that is another '<', the first one is
            // plain text and the later one gets its own chance to open a tag.
            const std::size_t end = markup.find_first_of("<>", i + 1);
            if (end != std::string_view::npos && markup[end] == '>' &&
                state.Apply(markup.substr(i + 1, end - i - 1), runs)) {
                i = end + 1;
                continue;
            }
        }
        // Moves by one byte. The bytes of a multi-byte character meet no tag between them, so
        // AppendText joins them again in one run.
        AppendText(runs, markup.substr(i, 1), state.current());
        ++i;
    }
    return runs;
}

std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '<') {
            out += "&lt;";
        } else if (c == '&') {
            out += "&amp;";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
