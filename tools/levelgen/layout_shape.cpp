/*
 * Scores cells so that a low number means fill early, which is how each kind gets its outline.
 * Make draws the jitter and proportions once; Score and ArmOf then only read them, so a shape
 * gives the same answer for a cell each time it is asked. ArmOf repeats the spiral and petal phase
 * used by Score, so the two must change together or the colours drift off the arms.
 */
#include "levelgen/layout_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Distance between two fractions of a turn, the short way round: 0 to 0.5.
double TurnDistance(double a, double b) {
    double d = a - b;
    // Wraps negatives too: 0.1 against 0.9 gives -0.8, then 0.2, which is the short way.
    d -= std::floor(d);
    return std::min(d, 1 - d);
}

double Radius(Cell cell) {
    return std::sqrt(static_cast<double>(HexCells::SquaredLength(cell)));
}

}  // namespace

LayoutShape LayoutShape::Make(Kind kind, GeneratorRandom& random) {
    LayoutShape shape(kind);
    for (const Cell& cell : HexCells::LayoutCells()) shape.jitter_[cell] = random.Unit();
    shape.offset_ = random.Unit();
    switch (kind) {
        case Kind::Hexagon:
        case Kind::Disc:
            shape.jitterWeight_ = 0.4;
            break;
        case Kind::Rings:
            shape.count_ = random.Range(2, 4);
            shape.width_ = 0.04;
            shape.gapRings_ = random.Chance(0.5) ? std::vector<int>{4} : std::vector<int>{4, 6};
            if (random.Chance(0.3)) shape.gapRings_ = {3, 5};
            break;
        case Kind::Spiral:
            shape.count_ = random.Range(1, 3);
            shape.twist_ = (random.Chance(0.5) ? 1 : -1) * (0.08 + 0.06 * random.Unit());
            // More arms get less width each: 0.17 for one arm and 0.09 for three, measured in
            // parts of the gap between arms.
            shape.width_ = 0.12 / shape.count_ + 0.05;
            break;
        case Kind::Petals:
            shape.count_ = random.Range(3, 6);
            break;
        case Kind::Lobes: {
            shape.count_ = random.Range(2, 3);
            const auto& cells = HexCells::LayoutCells();
            while (static_cast<int>(shape.lobes_.size()) < shape.count_) {
                const Cell& cell =
                    cells[static_cast<std::size_t>(random.Range(0, static_cast<int>(cells.size()) - 1))];
                const int ring = HexCells::Distance(cell);
                if (ring >= 3 && ring <= 5) shape.lobes_.push_back(cell);
            }
            break;
        }
        case Kind::Crescent:
            shape.width_ = 0.5 + random.Unit();
            break;
        case Kind::Sponge:
            shape.jitterWeight_ = 6;
            break;
    }
    return shape;
}

double LayoutShape::Score(Cell cell) const {
    const auto found = jitter_.find(cell);
    const double jitter = found == jitter_.end() ? 0 : found->second * jitterWeight_;
    const int ring = HexCells::Distance(cell);
    const double turn = HexCells::TurnFraction(cell);
    switch (kind_) {
        case Kind::Hexagon:
            return ring + jitter;
        case Kind::Disc:
            return Radius(cell) + jitter;
        case Kind::Rings: {
            const bool gap = std::find(gapRings_.begin(), gapRings_.end(), ring) != gapRings_.end();
            if (!gap) return ring + jitter;
            // Spokes cross the open rings so the outer bands hang on the inner ones.
            for (int spoke = 0; spoke < count_; ++spoke) {
                // Adds half a cell's share of the ring, so a spoke is not lost between two cells:
                // on ring 4 the limit is 0.04 + 0.021, with cells 0.042 apart.
                if (TurnDistance(turn, offset_ + static_cast<double>(spoke) / count_) <=
                    width_ + 0.5 / (6.0 * ring)) {
                    return ring + jitter;
                }
            }
            // The extra 20 puts a gap cell behind the rings outside it, so it fills only when no
            // better cell is left on the frontier.
            return ring + 20 + jitter;
        }
        case Kind::Spiral: {
            const double phase = turn * count_ + ring * twist_ + offset_;
            const double fromArm = TurnDistance(phase, std::round(phase));
            return ring + 14 * std::max(0.0, fromArm - width_) + jitter;
        }
        case Kind::Petals: {
            const double across = TurnDistance(turn * count_ + offset_, std::round(turn * count_ + offset_));
            // Reach is 1 along a petal's axis and 0.3 midway between petals, where radius 3 scores
            // as much as radius 10 on the axis.
            const double reach = 0.3 + 0.7 * (1 - 2 * across);
            return Radius(cell) / reach + jitter;
        }
        case Kind::Lobes: {
            double nearest = std::numeric_limits<double>::max();
            for (const Cell& lobe : lobes_) nearest = std::min(nearest, Radius(cell - lobe));
            return nearest + 0.35 * Radius(cell) + jitter;
        }
        case Kind::Crescent:
            // Raises the score most in the direction of offset_, by 5 * width_, and not at all on
            // the opposite side, so the hollow forms at offset_.
            return Radius(cell) + 5 * width_ * (1 - 2 * TurnDistance(turn, offset_)) + jitter;
        case Kind::Sponge:
            // Jitter of up to 6 outweighs the ring, which adds at most 3.5 within the start
            // distance, so the outline comes out ragged.
            return 0.5 * ring + jitter;
    }
    return ring;
}

int LayoutShape::ArmOf(Cell cell) const {
    const double turn = HexCells::TurnFraction(cell);
    switch (kind_) {
        case Kind::Spiral: {
            const double phase = turn * count_ + HexCells::Distance(cell) * twist_ + offset_;
            const int arm = static_cast<int>(std::lround(phase)) % count_;
            // A negative twist can give a negative phase and remainder: -1 with three arms becomes
            // arm 2.
            return arm < 0 ? arm + count_ : arm;
        }
        case Kind::Petals:
            return static_cast<int>(std::floor(turn * count_ + offset_ + 0.5)) % count_;
        case Kind::Rings:
            return HexCells::Distance(cell);
        default:
            // Turn and offset can add up to almost 2, hence the remainder: 0.9 + 0.3 gives 7,
            // which is sector 1.
            return static_cast<int>(std::floor((turn + offset_) * 6)) % 6;
    }
}
