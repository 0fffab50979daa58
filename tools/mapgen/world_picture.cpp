/*
 * Draws one world of the map as an SVG picture that lines up with the pictures above and below it.
 * Draw builds the path and colours from the whole plan, so the land, road and sky carry on across
 * a border, while stars, clouds, planets and plants come from the world's own random stream and
 * keep between its bottom and top. Svg turns map units into pixels and gathers elements in paint
 * order, later ones covering earlier ones; its gradients go into a separate block that Text puts
 * in front.
 */
#include "mapgen/world_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "levelgen/generator_random.h"
#include "map/map_ambience.h"

namespace WorldPicture {
namespace {

using MapPlan::Family;
using MapPlan::PlannedWorld;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Clamps each channel to 0..1 before scaling, so each gives two digits and the text with its
// terminator exactly fills the buffer; 0.5 becomes 127.5, rounded to 128, written 80.
std::string Hex(Rgb c) {
    const auto byte = [](double v) { return static_cast<int>(std::round(std::clamp(v, 0.0, 1.0) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

constexpr Rgb FromHex(std::uint32_t v) {
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

// The colours of one look.
struct Palette {
    Rgb skyLow, skyHigh;  // the sky swings slowly between these with height
    Rgb land, landShade, road, roadEdge;
    Rgb decor, decorShade, accent;
};

// The colours are matched to the Palette fields by position: two for the sky, land and its shade,
// road and its edge, decor and its shade, accent. Moving a field there without moving the values
// here would swap colours with no compile error.
Palette PaletteOf(Family family) {
    switch (family) {
        case Family::Meadow:
            return {FromHex(0xbfe8ff), FromHex(0x8ccdf5), FromHex(0x7fcf5a), FromHex(0x4e9a3a), FromHex(0xf3dfa6),
                    FromHex(0xc9a463), FromHex(0x3f9e46), FromHex(0x2d6e33), FromHex(0xff7aa8)};
        case Family::Dusk:
            return {FromHex(0xffc7a1), FromHex(0xc59ad9), FromHex(0x8fbf6a), FromHex(0x5b7f4f), FromHex(0xf5d3b0),
                    FromHex(0xb98c6f), FromHex(0x5f8f5a), FromHex(0x3d5e46), FromHex(0xffd36b)};
        case Family::Space:
            return {FromHex(0x1b1d48), FromHex(0x2e1f5e), FromHex(0x8d86b5), FromHex(0x5a5486), FromHex(0xd9d2ff),
                    FromHex(0x8a7fd1), FromHex(0x7ff0ff), FromHex(0x3aa6c8), FromHex(0xffe27a)};
        case Family::Dawn:
            return {FromHex(0xffd1b8), FromHex(0x9cc6ef), FromHex(0x9ad17a), FromHex(0x5f9a4c), FromHex(0xf7e2b4),
                    FromHex(0xc4a272), FromHex(0x4fa65a), FromHex(0x2f7040), FromHex(0xffa3c4)};
        case Family::Autumn:
            return {FromHex(0xffe3bf), FromHex(0x9fd0ee), FromHex(0xd9a24a), FromHex(0x9c6b2a), FromHex(0xf6e2b8),
                    FromHex(0xb9915a), FromHex(0xe0662b), FromHex(0x9c3a1c), FromHex(0xffd04f)};
        case Family::Snow:
            return {FromHex(0xdaeefe), FromHex(0xa9cdef), FromHex(0xf2f7fc), FromHex(0xb8cbe0), FromHex(0xc9e2f5),
                    FromHex(0x87a9c9), FromHex(0x2f7a62), FromHex(0x1f5243), FromHex(0xe85d6a)};
        case Family::Desert:
            return {FromHex(0xfff0c9), FromHex(0x8fd3f0), FromHex(0xf0c97a), FromHex(0xc79645), FromHex(0xfff1cf),
                    FromHex(0xd3a869), FromHex(0x5aa84a), FromHex(0x3c7532), FromHex(0xff6f61)};
        case Family::Candy:
            return {FromHex(0xffe0f2), FromHex(0xc7b7f7), FromHex(0xffb3d6), FromHex(0xd9749f), FromHex(0xfff6fb),
                    FromHex(0xe58db5), FromHex(0x7ad8c9), FromHex(0x3e9c8f), FromHex(0xfff07a)};
        case Family::Forest:
            return {FromHex(0xcdeedf), FromHex(0x8cc9d8), FromHex(0x4fa65a), FromHex(0x2f6d3a), FromHex(0xe8d3a2),
                    FromHex(0xa8864f), FromHex(0x21633a), FromHex(0x143f25), FromHex(0xffc857)};
    }
    return PaletteOf(Family::Meadow);
}

// The whole map's colours as functions of height: a world's own look, eased
// into its neighbour's over the last units before their border, and mixed
// with space by the ambience's fade.
class MapColours {
  public:
    // Keeps a reference to the plan, so the plan must outlive this object, and it needs at least
    // one world since WorldAt starts from index 0.
    explicit MapColours(const std::vector<PlannedWorld>& plan) : plan_(plan), space_(PaletteOf(Family::Space)) {}

    Rgb Sky(double y) const {
        // The sine runs on absolute map height, not on height within the world, so the swing has
        // no step at a border. One full swing takes 2 pi / 0.105, about 60 units, or roughly two
        // worlds.
        return Mixed(y, [y](const Palette& p) { return Mix(p.skyLow, p.skyHigh, 0.5 + 0.5 * std::sin(y * 0.105)); });
    }
    Rgb Land(double y) const { return Mixed(y, [](const Palette& p) { return p.land; }); }
    Rgb LandShade(double y) const { return Mixed(y, [](const Palette& p) { return p.landShade; }); }
    Rgb Road(double y) const { return Mixed(y, [](const Palette& p) { return p.road; }); }
    Rgb RoadEdge(double y) const { return Mixed(y, [](const Palette& p) { return p.roadEdge; }); }

  private:
    static constexpr double kBlend = 4;

    template <typename Pick>
    Rgb Mixed(double y, Pick pick) const {
        const std::size_t k = WorldAt(y);
        const PlannedWorld& world = plan_[k];
        Rgb own = pick(PaletteOf(world.family));
        const double top = world.bottom + world.height;
        if (k + 1 < plan_.size() && top - y < kBlend) {
            // The neighbour's share rises from 0 at kBlend units from the border to 0.5 on it; 2
            // units away it is 0.5 * (1 - 2 / 4) = 0.25. Both worlds reach the same half-and-half
            // mix at the border, so the colour runs through without a step.
            own = Mix(own, pick(PaletteOf(plan_[k + 1].family)), 0.5 * (1 - (top - y) / kBlend));
        } else if (k > 0 && y - world.bottom < kBlend) {
            own = Mix(own, pick(PaletteOf(plan_[k - 1].family)), 0.5 * (1 - (y - world.bottom) / kBlend));
        }
        const double sky = MapAmbience::BirdsTargetAt(static_cast<float>(y));
        // A sky value of 0 gives pure space colours and 1 the world's own, whatever its family.
        return Mix(pick(space_), own, sky);
    }

    // A border height belongs to the upper world; heights below the map give the first world and
    // heights above it the last. Draw relies on this when it asks for colours in the overlap
    // strip, which resolve to the world above.
    std::size_t WorldAt(double y) const {
        std::size_t k = 0;
        while (k + 1 < plan_.size() && y >= plan_[k].bottom + plan_[k].height) ++k;
        return k;
    }

    const std::vector<PlannedWorld>& plan_;
    Palette space_;
};

struct Point {
    double x = 0, y = 0;
};

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Every level of the map in map coordinates, with a lead-in below level 1
// and a lead-out above the last, so the road runs off both ends.
std::vector<Point> MapPath(const std::vector<PlannedWorld>& plan) {
    std::vector<Point> points;
    for (const PlannedWorld& world : plan) {
        for (std::size_t k = 0; k < world.levelX.size(); ++k) points.push_back({world.levelX[k], world.bottom + world.levelY[k]});
    }
    // The lead-in takes index 0, which shifts the levels so that level n of the whole map sits at
    // path[n]; Draw's index arithmetic depends on it. Both extra points pull x to 0.4 of the
    // nearest level's, toward the middle.
    points.insert(points.begin(), Point{points.front().x * 0.4, -4});
    points.push_back({points.back().x * 0.4, points.back().y + 4});
    return points;
}

// The smooth curve through the points (Catmull-Rom), one cubic per pair.
struct Cubic {
    Point p0, c1, c2, p1;
    Point At(double t) const {
        const double u = 1 - t;
        return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t);
    }
};

// Needs k + 1 to be a valid index. Each control point lies off its end point by a sixth of the
// vector between that point's two neighbours, so the segments on either side of a point share its
// direction and meet without a kink. At the ends of the path the end point itself stands in for
// the missing neighbour.
Cubic SegmentOf(const std::vector<Point>& path, std::size_t k) {
    const Point before = path[k == 0 ? 0 : k - 1];
    const Point after = path[std::min(k + 2, path.size() - 1)];
    return {path[k], path[k] + (path[k + 1] - before) * (1.0 / 6), path[k + 1] - (after - path[k]) * (1.0 / 6),
            path[k + 1]};
}

// The land is widest and narrowest by height, the same in every world.
double LandHalfWidth(double y) { return 2.3 + 0.6 * std::sin(0.41 * y) + 0.35 * std::sin(1.27 * y + 2); }

class Svg {
  public:
    Svg(double height, double bottom) : height_(height), bottom_(bottom) {}

    double X(double x) const { return (x + WorldTemplates::kWorldWidth / 2) * kPixelsPerUnit; }
    // Map heights grow upward and SVG's y grows downward: mapY equal to bottom_ lands on the lower
    // edge and bottom_ + height_ on 0.
    double Y(double mapY) const { return (height_ - (mapY - bottom_)) * kPixelsPerUnit; }
    std::string At(Point p) const { return Num(X(p.x)) + "," + Num(Y(p.y)); }
    // One decimal is a tenth of a pixel for positions, but opacities pass through here too and
    // come out in steps of a tenth: 0.63 is written 0.6.
    static std::string Num(double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", v);
        return text;
    }

    void Add(std::string_view element) {
        body_ += element;
        body_ += '\n';
    }
    // A vertical gradient over the world from a colour function of map height.
    std::string Gradient(const std::string& id, const auto& colour) {
        // userSpaceOnUse pins the gradient to the picture instead of the painted shape's bounding
        // box; the land and road run past the picture, so a box-based gradient would shift their
        // colours away from the heights they belong to.
        std::string text = "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"" +
                           Num(height_ * kPixelsPerUnit) + "\">";
        constexpr int kStops = 16;
        for (int s = 0; s <= kStops; ++s) {
            const double f = static_cast<double>(s) / kStops;
            char offset[16];
            // Sixteenths need four decimals, 1/16 being 0.0625; Num would round that to 0.1.
            std::snprintf(offset, sizeof offset, "%.4f", f);
            text += "<stop offset=\"" + std::string(offset) + "\" stop-color=\"" + Hex(colour(bottom_ + height_ * (1 - f))) + "\"/>";
        }
        // Each call adds a definition, so an id may be used once per picture.
        defs_ += text + "</linearGradient>\n";
        return "url(#" + id + ")";
    }

    std::string Text() const {
        const std::string w = Num(WorldTemplates::kWorldWidth * kPixelsPerUnit);
        const std::string h = std::to_string(static_cast<int>(std::lround(height_ * kPixelsPerUnit)));
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(static_cast<int>(std::lround(WorldTemplates::kWorldWidth * kPixelsPerUnit))) +
               "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n<defs>\n" + defs_ + "</defs>\n" + body_ +
               "</svg>\n";
    }

  private:
    double height_;
    double bottom_;
    std::string defs_;
    std::string body_;
};

// A point on the road's middle with its unit normal, which points to the left of the direction of
// travel: going straight up, (0, 1), gives (-1, 0).
struct Sample {
    Point at;
    Point normal;
};

std::vector<Sample> SampleSegments(const std::vector<Point>& path, std::size_t first, std::size_t last) {
    std::vector<Sample> samples;
    constexpr int kSteps = 10;
    for (std::size_t k = first; k < last; ++k) {
        const Cubic cubic = SegmentOf(path, k);
        for (int s = 0; s < kSteps; ++s) {
            const double t = static_cast<double>(s) / kSteps;
            const Point a = cubic.At(t);
            const Point b = cubic.At(t + 0.01);
            const Point d = b - a;
            const double length = std::max(std::hypot(d.x, d.y), 1e-9);
            samples.push_back({a, {-d.y / length, d.x / length}});
        }
    }
    samples.push_back({path[last], samples.empty() ? Point{1, 0} : samples.back().normal});
    return samples;
}

// Walks one bank forward and the other backward, so the points form a ring and not a bow tie. drop
// lowers the whole outline in map units, which lets Draw paint the shaded underside from the same
// samples.
std::string LandOutline(const Svg& svg, const std::vector<Sample>& samples, double drop) {
    std::string points;
    for (const Sample& s : samples) {
        points += svg.At(s.at + s.normal * LandHalfWidth(s.at.y) + Point{0, -drop}) + " ";
    }
    for (auto s = samples.rbegin(); s != samples.rend(); ++s) {
        points += svg.At(s->at - s->normal * LandHalfWidth(s->at.y) + Point{0, -drop}) + " ";
    }
    return points;
}

std::string RoadPath(const Svg& svg, const std::vector<Point>& path, std::size_t first, std::size_t last) {
    std::string d = "M" + svg.At(path[first]);
    for (std::size_t k = first; k < last; ++k) {
        const Cubic c = SegmentOf(path, k);
        // DashedLinePath cuts this text at the first " C" to replace its start, so the space
        // before the letter is part of the format.
        d += " C" + svg.At(c.c1) + " " + svg.At(c.c2) + " " + svg.At(c.p1);
    }
    return d;
}

// The road's middle line from a point before `from` at which the whole
// road's dash pattern begins afresh (a whole number of periods from the
// road's start), so every picture's dashes run on across the joins. (Starting
// at `from` with a dash offset would be simpler, but the rasteriser turns
// dashes into gaps for an offset past the first dash.)
std::string DashedLinePath(const Svg& svg, const std::vector<Point>& path, std::size_t from, std::size_t to,
                           double period) {
    constexpr int kSteps = 100;
    // Sums 100 straight chords over the part from t0 to t1, in pixels because the dash lengths are
    // in pixels.
    const auto lengthOf = [](const Cubic& cubic, double t0, double t1) {
        double length = 0;
        Point previous = cubic.At(t0);
        for (int s = 1; s <= kSteps; ++s) {
            const Point next = cubic.At(t0 + (t1 - t0) * s / kSteps);
            length += Distance(previous, next) * kPixelsPerUnit;
            previous = next;
        }
        return length;
    };
    double before = 0;
    for (std::size_t k = 0; k < from; ++k) before += lengthOf(SegmentOf(path, k), 0, 1);
    // With 1000 px of road below and a period of 44, back is 1000 - 22 * 44 = 32, so the line must
    // start 32 px before `from` for the dashes to agree.
    const double back = std::fmod(before, period);
    const std::string rest = RoadPath(svg, path, from, to);
    if (from == 0 || back <= 0) return rest;
    // The segment into `from` holds the fresh start: find where `back` of it is left.
    const Cubic into = SegmentOf(path, from - 1);
    // The remaining length shrinks as middle grows, so bisection applies: too much left moves the
    // start up, otherwise down. It relies on this segment being longer than back. Forty halvings
    // narrow t to about 1e-12.
    double low = 0, high = 1;
    for (int halving = 0; halving < 40; ++halving) {
        const double middle = (low + high) / 2;
        (lengthOf(into, middle, 1) > back ? low : high) = middle;
    }
    // Its part from there on (de Casteljau), then the road as it goes on.
    const double t = (low + high) / 2;
    const auto lerp = [t](Point a, Point b) { return a + (b - a) * t; };
    const Point ab = lerp(into.p0, into.c1), bc = lerp(into.c1, into.c2), cd = lerp(into.c2, into.p1);
    const Point abc = lerp(ab, bc), bcd = lerp(bc, cd);
    const Point start = lerp(abc, bcd);
    // start, bcd, cd and p1 are the control points of the later part of the segment and trace the
    // same curve; rest loses its own M so the line stays one unbroken path and the dash pattern is
    // not restarted.
    return "M" + svg.At(start) + " C" + svg.At(bcd) + " " + svg.At(cd) + " " + svg.At(into.p1) +
           rest.substr(rest.find(" C"));
}

void Cloud(Svg& svg, Point at, double size, Rgb colour, double opacity) {
    const std::string fill = "fill=\"" + Hex(colour) + "\" opacity=\"" + Svg::Num(opacity) + "\"";
    // Each puff is an x offset, a y offset and a radius in multiples of size. The opacity sits on
    // the group, so overlapping puffs do not show through one another.
    static constexpr std::array<std::array<double, 3>, 5> kPuffs{{{0, 0, 1}, {-0.9, -0.2, 0.7}, {0.95, -0.2, 0.75},
                                                                  {-0.4, 0.45, 0.7}, {0.45, 0.4, 0.65}}};
    std::string group = "<g " + fill + ">";
    for (const auto& puff : kPuffs) {
        group += "<ellipse cx=\"" + Svg::Num(svg.X(at.x + puff[0] * size)) + "\" cy=\"" +
                 Svg::Num(svg.Y(at.y + puff[1] * size)) + "\" rx=\"" + Svg::Num(puff[2] * size * 100) + "\" ry=\"" +
                 Svg::Num(puff[2] * size * 72) + "\"/>";
    }
    svg.Add(group + "</g>");
}

// radius is in pixels here, whereas Cloud, Planet and Plant take sizes in map units and multiply
// by 100.
void Star(Svg& svg, Point at, double radius, double opacity) {
    svg.Add("<circle cx=\"" + Svg::Num(svg.X(at.x)) + "\" cy=\"" + Svg::Num(svg.Y(at.y)) + "\" r=\"" +
            Svg::Num(radius) + "\" fill=\"#ffffff\" opacity=\"" + Svg::Num(opacity) + "\"/>");
}

void Planet(Svg& svg, Point at, double radius, Rgb colour, bool ringed) {
    const std::string cx = Svg::Num(svg.X(at.x)), cy = Svg::Num(svg.Y(at.y)), r = Svg::Num(radius * 100);
    svg.Add("<circle cx=\"" + cx + "\" cy=\"" + cy + "\" r=\"" + r + "\" fill=\"" + Hex(colour) + "\"/>");
    // The highlight stays inside the disc: its centre is about 0.42 radii out and its own radius
    // is 0.55, together 0.97.
    svg.Add("<circle cx=\"" + Svg::Num(svg.X(at.x - radius * 0.3)) + "\" cy=\"" + Svg::Num(svg.Y(at.y + radius * 0.3)) +
            "\" r=\"" + Svg::Num(radius * 55) + "\" fill=\"#ffffff\" opacity=\"0.18\"/>");
    svg.Add("<circle cx=\"" + Svg::Num(svg.X(at.x + radius * 0.35)) + "\" cy=\"" + Svg::Num(svg.Y(at.y - radius * 0.2)) +
            "\" r=\"" + Svg::Num(radius * 22) + "\" fill=\"#000000\" opacity=\"0.15\"/>");
    if (ringed) {
        svg.Add("<ellipse cx=\"" + cx + "\" cy=\"" + cy + "\" rx=\"" + Svg::Num(radius * 175) + "\" ry=\"" +
                Svg::Num(radius * 38) + "\" fill=\"none\" stroke=\"#ffe9b0\" stroke-width=\"" + Svg::Num(radius * 14) +
                "\" opacity=\"0.8\"/>");
    }
}

// One plant (or crystal, or sweet) of the look, standing on the land at its foot.
void Plant(Svg& svg, Point foot, double size, Family family, const Palette& p, GeneratorRandom& random) {
    const double x = svg.X(foot.x), y = svg.Y(foot.y), s = size * 100;
    const auto n = [](double v) { return Svg::Num(v); };
    svg.Add("<ellipse cx=\"" + n(x) + "\" cy=\"" + n(y) + "\" rx=\"" + n(s * 0.45) + "\" ry=\"" + n(s * 0.14) +
            "\" fill=\"#000000\" opacity=\"0.16\"/>");
    switch (family) {
        case Family::Snow:
        case Family::Forest: {
            svg.Add("<rect x=\"" + n(x - s * 0.07) + "\" y=\"" + n(y - s * 0.3) + "\" width=\"" + n(s * 0.14) +
                    "\" height=\"" + n(s * 0.3) + "\" fill=\"#7a4b2a\"/>");
            for (int tier = 0; tier < 3; ++tier) {
                // Each tier starts 0.3 s higher and is 0.1 s narrower per side. The last peak is
                // at (0.25 + 0.6 + 0.5) s = 1.35 s, which for the largest size Draw passes, 1.3,
                // is about 1.76 units; kTallestPlant has to cover it.
                const double base = y - s * (0.25 + 0.3 * tier), half = s * (0.42 - 0.1 * tier);
                svg.Add("<path d=\"M" + n(x - half) + "," + n(base) + " L" + n(x) + "," + n(base - s * 0.5) + " L" +
                        n(x + half) + "," + n(base) + " Z\" fill=\"" + Hex(tier == 2 && family == Family::Snow ? Rgb{1, 1, 1} : p.decor) +
                        "\" stroke=\"" + Hex(p.decorShade) + "\" stroke-width=\"5\" stroke-linejoin=\"round\"/>");
            }
            break;
        }
        case Family::Desert: {
            const std::string green = Hex(p.decor), edge = Hex(p.decorShade);
            svg.Add("<rect x=\"" + n(x - s * 0.12) + "\" y=\"" + n(y - s * 0.95) + "\" width=\"" + n(s * 0.24) +
                    "\" height=\"" + n(s * 0.95) + "\" rx=\"" + n(s * 0.12) + "\" fill=\"" + green + "\" stroke=\"" +
                    edge + "\" stroke-width=\"5\"/>");
            svg.Add("<path d=\"M" + n(x - s * 0.1) + "," + n(y - s * 0.45) + " h" + n(-s * 0.22) + " v" + n(-s * 0.28) +
                    "\" fill=\"none\" stroke=\"" + green + "\" stroke-width=\"" + n(s * 0.14) + "\" stroke-linecap=\"round\"/>");
            svg.Add("<path d=\"M" + n(x + s * 0.1) + "," + n(y - s * 0.6) + " h" + n(s * 0.2) + " v" + n(-s * 0.22) +
                    "\" fill=\"none\" stroke=\"" + green + "\" stroke-width=\"" + n(s * 0.14) + "\" stroke-linecap=\"round\"/>");
            break;
        }
        case Family::Candy: {
            const std::string stripe = random.Chance(0.5) ? Hex(p.accent) : Hex(p.decor);
            svg.Add("<rect x=\"" + n(x - s * 0.04) + "\" y=\"" + n(y - s * 0.6) + "\" width=\"" + n(s * 0.08) +
                    "\" height=\"" + n(s * 0.6) + "\" fill=\"#ffffff\" stroke=\"#d8c2cf\" stroke-width=\"3\"/>");
            svg.Add("<circle cx=\"" + n(x) + "\" cy=\"" + n(y - s * 0.85) + "\" r=\"" + n(s * 0.32) + "\" fill=\"" +
                    stripe + "\" stroke=\"#ffffff\" stroke-width=\"" + n(s * 0.08) + "\"/>");
            svg.Add("<circle cx=\"" + n(x) + "\" cy=\"" + n(y - s * 0.85) + "\" r=\"" + n(s * 0.14) +
                    "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"" + n(s * 0.06) + "\"/>");
            break;
        }
        case Family::Space: {
            const std::string glow = Hex(p.decor), edge = Hex(p.decorShade);
            svg.Add("<path d=\"M" + n(x - s * 0.2) + "," + n(y) + " L" + n(x - s * 0.28) + "," + n(y - s * 0.5) + " L" +
                    n(x - s * 0.05) + "," + n(y - s * 0.95) + " L" + n(x + s * 0.2) + "," + n(y - s * 0.55) + " L" +
                    n(x + s * 0.16) + "," + n(y) + " Z\" fill=\"" + glow + "\" stroke=\"" + edge +
                    "\" stroke-width=\"5\" stroke-linejoin=\"round\" opacity=\"0.9\"/>");
            svg.Add("<path d=\"M" + n(x + s * 0.12) + "," + n(y) + " L" + n(x + s * 0.34) + "," + n(y - s * 0.45) + " L" +
                    n(x + s * 0.42) + "," + n(y) + " Z\" fill=\"" + Hex(p.accent) + "\" opacity=\"0.85\"/>");
            break;
        }
        // Meadow, Dusk, Dawn and Autumn share this round tree and differ through their palettes.
        default: {
            svg.Add("<rect x=\"" + n(x - s * 0.08) + "\" y=\"" + n(y - s * 0.45) + "\" width=\"" + n(s * 0.16) +
                    "\" height=\"" + n(s * 0.45) + "\" fill=\"#8a5a33\"/>");
            const std::string leaf = Hex(p.decor), edge = Hex(p.decorShade);
            svg.Add("<circle cx=\"" + n(x) + "\" cy=\"" + n(y - s * 0.78) + "\" r=\"" + n(s * 0.42) + "\" fill=\"" + leaf +
                    "\" stroke=\"" + edge + "\" stroke-width=\"6\"/>");
            svg.Add("<circle cx=\"" + n(x - s * 0.13) + "\" cy=\"" + n(y - s * 0.92) + "\" r=\"" + n(s * 0.14) +
                    "\" fill=\"#ffffff\" opacity=\"0.25\"/>");
            if (random.Chance(0.4)) {
                svg.Add("<circle cx=\"" + n(x + s * 0.16) + "\" cy=\"" + n(y - s * 0.7) + "\" r=\"" + n(s * 0.06) +
                        "\" fill=\"" + Hex(p.accent) + "\"/>");
            }
            break;
        }
    }
}

bool IsSpacey(Family family) { return family == Family::Space; }

// A star's largest radius, with room: none is cut by a join.
constexpr double kStarMargin = 0.1;
// The tallest plant (a tree of the largest size, with its outline) above its foot.
constexpr double kTallestPlant = 1.9;
// The road's middle line: an 18 px dash and a 26 px gap.
constexpr double kDashPeriod = 44;

}  // namespace

std::string Draw(const std::vector<PlannedWorld>& plan, std::size_t index) {
    const PlannedWorld& world = plan[index];
    const MapColours colours(plan);
    const std::vector<Point> path = MapPath(plan);
    // Path index of the world's first level (the lead-in is index 0).
    const std::size_t first = 1 + index * MapPlan::kLevelsPerWorld;
    // For index 2, first is 1 + 22 = 23 and last 33, so from is 22 and to 34: the road is drawn
    // from the neighbour's level below to the one above, or from the lead-in or to the lead-out at
    // the map's ends. The formula for first needs kLevelsPerWorld levels in each world below.
    const std::size_t last = first + world.levelX.size() - 1;
    const std::size_t from = first - 1;
    const std::size_t to = std::min(last + 1, path.size() - 1);
    // The picture reaches kPictureOverlap above the world and draws there what
    // the world above draws at its bottom. Whatever crosses a join (sky, land,
    // road, the pads of the neighbours' nearest levels) is drawn from the
    // whole map in both pictures; whatever is the world's own (stars, clouds,
    // planets, plants) stays inside it.
    const double pictureHeight = world.height + WorldTemplates::kPictureOverlap;
    Svg svg(pictureHeight, world.bottom);
    // A stream per world number, so a change in how much one world draws leaves the others'
    // pictures as they were.
    GeneratorRandom random(MapPlan::kMapSeed ^ (0x9E37u * static_cast<std::uint64_t>(world.number)));
    const Palette palette = PaletteOf(world.family);
    const double top = world.bottom + world.height;

    // Painted first, as the backdrop for the rest. The literal 1536 and 100 are the full width in
    // pixels and the pixels per unit, and have to keep pace with kWorldWidth and kPixelsPerUnit.
    svg.Add("<rect x=\"0\" y=\"0\" width=\"1536\" height=\"" + Svg::Num(pictureHeight * 100) + "\" fill=\"" +
            svg.Gradient("sky", [&](double y) { return colours.Sky(y); }) + "\"/>");

    // Far away: stars where the sky is dark, planets in space, clouds where it is open.
    for (int k = 0; k < 70; ++k) {
        const Point at{random.Unit() * 15.36 - 7.68, world.bottom + kStarMargin + random.Unit() * (world.height - 2 * kStarMargin)};
        const double dark = 1 - MapAmbience::BirdsTargetAt(static_cast<float>(at.y));
        const double size = 2 + random.Unit() * 5;
        // The darkness acts as a probability: where dark is 0.25 about a quarter of the tries
        // leave a star, and in fully open sky none do.
        if (random.Unit() < dark) Star(svg, at, size, 0.45 + 0.5 * random.Unit());
    }
    if (IsSpacey(world.family)) {
        static constexpr std::array<std::uint32_t, 5> kPlanetColours{0xff9a76, 0x7fd1ff, 0xc58cff, 0xffd36b, 0x8df0b5};
        const int planets = random.Range(1, 2);
        for (int k = 0; k < planets; ++k) {
            const double side = random.Chance(0.5) ? -1 : 1;
            // At least 4 units from the world's bottom and top, more than the largest radius of
            // 0.9 + 1.3 = 2.2, so no planet reaches a join.
            Planet(svg, {side * (4.6 + random.Unit() * 2), world.bottom + 4 + random.Unit() * (world.height - 8)},
                   0.9 + random.Unit() * 1.3, FromHex(kPlanetColours[static_cast<std::size_t>(random.Range(0, 4))]),
                   random.Chance(0.5));
        }
    }
    const int clouds = 7;
    for (int k = 0; k < clouds; ++k) {
        // x may pass the side edges, where a cloud is simply cut off, but the 1.5 units kept from
        // top and bottom hold the largest cloud: size 1.5 rises 1.5 * (0.45 + 0.7 * 0.72), about
        // 1.43.
        const Point at{random.Unit() * 17 - 8.5, world.bottom + 1.5 + random.Unit() * (world.height - 3)};
        const double open = MapAmbience::BirdsTargetAt(static_cast<float>(at.y));
        if (open > 0.2) Cloud(svg, at, 0.7 + random.Unit() * 0.8, {1, 1, 1}, 0.35 + 0.4 * open);
    }

    // The land, with its shaded underside, along the road; sampled two levels
    // past the neighbours' nearest, so its ends lie far outside the picture.
    const std::vector<Sample> landSamples =
        SampleSegments(path, from >= 2 ? from - 2 : 0, std::min(to + 2, path.size() - 1));
    const std::vector<Sample> samples = SampleSegments(path, from, to);
    svg.Add("<polygon points=\"" + LandOutline(svg, landSamples, 0.45) + "\" fill=\"" +
            svg.Gradient("shade", [&](double y) { return colours.LandShade(y); }) + "\" stroke-linejoin=\"round\"/>");
    const std::string land = svg.Gradient("land", [&](double y) { return colours.Land(y); });
    svg.Add("<polygon points=\"" + LandOutline(svg, landSamples, 0) + "\" fill=\"" + land + "\"/>");
    // The plateaus reach over the joins: the neighbours' nearest ones too (the
    // road's lead-in and lead-out have none).
    for (std::size_t k = std::max<std::size_t>(from, 1); k <= std::min(to, path.size() - 2); ++k) {
        const Point p = path[k];
        // Flat colours taken at the level's own height, so a plateau cut by a join has one colour
        // in both pictures.
        svg.Add("<ellipse cx=\"" + Svg::Num(svg.X(p.x)) + "\" cy=\"" + Svg::Num(svg.Y(p.y - 0.45)) +
                "\" rx=\"200\" ry=\"150\" fill=\"" + Hex(colours.LandShade(p.y)) + "\"/>");
        svg.Add("<ellipse cx=\"" + Svg::Num(svg.X(p.x)) + "\" cy=\"" + Svg::Num(svg.Y(p.y)) + "\" rx=\"200\" ry=\"150\" fill=\"" +
                Hex(colours.Land(p.y)) + "\"/>");
    }

    // Plants on the land, off the road and clear of the buttons.
    std::vector<Point> planted;
    for (int tries = 0; tries < 120 && planted.size() < 16; ++tries) {
        const Sample& s = samples[static_cast<std::size_t>(random.Range(0, static_cast<int>(samples.size()) - 1))];
        const double side = random.Chance(0.5) ? -1 : 1;
        // Between 0.9 from the middle and 0.2 short of the bank. The land's half width is never
        // below 2.3 - 0.6 - 0.35 = 1.35, so the factor on the random number stays positive.
        const double out = 0.9 + random.Unit() * (LandHalfWidth(s.at.y) - 1.1);
        const Point foot = s.at + s.normal * (side * out);
        if (foot.y < world.bottom + 0.8 || foot.y > top - kTallestPlant || std::abs(foot.x) > 7.3) continue;
        bool clear = true;
        for (std::size_t k = from; k <= to && clear; ++k) clear = Distance(foot, path[k]) > 1.7;
        // The foot is 0.9 or more from its own sample, but a bend can bring another stretch of
        // road closer, so the whole run is tested.
        for (const Sample& other : samples) {
            if (Distance(foot, other.at) < 0.7) clear = false;
        }
        for (const Point& other : planted) {
            if (Distance(foot, other) < 0.8) clear = false;
        }
        if (!clear) continue;
        planted.push_back(foot);
    }
    // Higher feet first, so plants lower in the picture are painted over those behind them.
    std::sort(planted.begin(), planted.end(), [](Point a, Point b) { return a.y > b.y; });
    for (const Point& foot : planted) Plant(svg, foot, 0.8 + random.Unit() * 0.5, world.family, palette, random);

    // The road: an edge, the surface and a dashed middle line, and a pad under each button.
    const std::string road = RoadPath(svg, path, from, to);
    svg.Add("<path d=\"" + road + "\" fill=\"none\" stroke=\"" +
            svg.Gradient("edge", [&](double y) { return colours.RoadEdge(y); }) +
            "\" stroke-width=\"66\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
    svg.Add("<path d=\"" + road + "\" fill=\"none\" stroke=\"" +
            svg.Gradient("road", [&](double y) { return colours.Road(y); }) +
            "\" stroke-width=\"48\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
    // The dash pattern adds up to 18 + 26 = 44, which must equal kDashPeriod or the dashes break
    // at the joins.
    svg.Add("<path d=\"" + DashedLinePath(svg, path, from, to, kDashPeriod) +
            "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"8\" stroke-dasharray=\"18 26\" opacity=\"0.65\"/>");
    // Only the world's own levels: the shadows reach about 1.02 units below a level, and Plan puts
    // the lowest at about 1.48 or more, so they end inside the world.
    for (std::size_t k = first; k <= last; ++k) {
        const Point p = path[k];
        svg.Add("<ellipse cx=\"" + Svg::Num(svg.X(p.x)) + "\" cy=\"" + Svg::Num(svg.Y(p.y - 0.62)) +
                "\" rx=\"105\" ry=\"40\" fill=\"#000000\" opacity=\"0.2\"/>");
    }
    return svg.Text();
}

}  // namespace WorldPicture
