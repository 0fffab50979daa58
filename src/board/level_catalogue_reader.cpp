/*
 * Turns the parser's stream of events into catalogue records while it runs. Open and Close keep a
 * stack of frames, one per open container, and Take uses the innermost frame to decide where an
 * arriving value goes; TakeField then writes it straight into the level being read. A value that
 * does not fit is noted and parsing goes on, whereas a syntax error or an exceeded limit stops it.
 * Outcome is asked after the parse and picks the one failure to report, or hands over the world.
 */
#include "board/level_catalogue_reader.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/json.h"

namespace {

using Level = PlayManager::mylevel;
using World = PlayManager::myworld;
using Json = engine::Json;

// The level's fields in declaration order: that order decides which of
// several unfitting values of one level is reported.
enum Field : int {
    // The values index kFieldNames and fieldMismatches_, so they run from 0 without gaps and
    // kFieldCount stays right after the last real field. kUnknownField is negative and must be
    // tested for before a Field is used as an index.
    kLevel,
    kNumLayers,
    kNumColors,
    kSkullProbability,
    kIceProbability,
    kRockProbability,
    kZombieProbability,
    kSpreadingIceProbability,
    kHoleProbability,
    kNumPunishmentBubbles,
    kStartingNewBubbles,
    kFriction,
    kLowFriction,
    kPunishmentUpperLimit,
    kInfinite,
    kName,
    kLayout,
    kFieldCount,
    kUnknownField = -1,
};

// Same order as Field. A name left out at the end would be an empty string here, and an empty key
// in the document would then match it.
constexpr std::array<std::string_view, kFieldCount> kFieldNames{"level",
                                                                "numLayers",
                                                                "numColors",
                                                                "skullProbability",
                                                                "iceProbability",
                                                                "rockProbability",
                                                                "zombieProbability",
                                                                "spreadingIceProbability",
                                                                "holeProbability",
                                                                "numPunishmentBubbles",
                                                                "startingNewBubbles",
                                                                "friction",
                                                                "lowFriction",
                                                                "punishmentUpperLimit",
                                                                "infinite",
                                                                "name",
                                                                "layout"};

// Exact, case-sensitive match. A key that is not a field is no error: it gives kUnknownField, and
// TakeField skips its value.
Field FieldNamed(std::string_view key) {
    for (int f = 0; f < kFieldCount; ++f) {
        if (kFieldNames[static_cast<std::size_t>(f)] == key) return static_cast<Field>(f);
    }
    return kUnknownField;
}

// The four look-ups from here on answer null when the field has another type, and TakeField tries
// them in turn. A new field needs a case in the one that matches its type, or its values are
// silently ignored.
int* IntegerField(Level& level, Field field) {
    switch (field) {
        case kLevel:
            return &level.level;
        case kNumLayers:
            return &level.numLayers;
        case kNumColors:
            return &level.numColors;
        case kNumPunishmentBubbles:
            return &level.numPunishmentBubbles;
        case kPunishmentUpperLimit:
            return &level.punishmentUpperLimit;
        default:
            return nullptr;
    }
}

float* FloatField(Level& level, Field field) {
    switch (field) {
        case kSkullProbability:
            return &level.skullProbability;
        case kIceProbability:
            return &level.iceProbability;
        case kRockProbability:
            return &level.rockProbability;
        case kZombieProbability:
            return &level.zombieProbability;
        case kSpreadingIceProbability:
            return &level.spreadingIceProbability;
        case kHoleProbability:
            return &level.holeProbability;
        case kFriction:
            return &level.friction;
        default:
            return nullptr;
    }
}

bool* BoolField(Level& level, Field field) {
    switch (field) {
        case kLowFriction:
            return &level.lowFriction;
        case kInfinite:
            return &level.infinite;
        default:
            return nullptr;
    }
}

// Gives the optional itself, not the list, so that a null in the document can empty it and an
// array can start a new list.
std::optional<std::vector<int>>* IntegersField(Level& level, Field field) {
    switch (field) {
        case kStartingNewBubbles:
            return &level.startingNewBubbles;
        case kLayout:
            return &level.layout;
        default:
            return nullptr;
    }
}

// A value of the document as the record reader sees it: its type name and,
// for a number, the number.
struct Value {
    // The kind tells which member below holds the value; the others keep their defaults.
    // Containers carry nothing but their kind, because their contents arrive as later events.
    enum class Kind { Null, Boolean, Integer, Unsigned, Float, String, Array, Object } kind;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double real = 0;
    bool boolean = false;
    // Borrowed from the parser for the length of one event; TakeField may move the text out of it.
    std::string* text = nullptr;

    const char* TypeName() const {
        switch (kind) {
            case Kind::Null:
                return "null";
            case Kind::Boolean:
                return "boolean";
            case Kind::Integer:
            case Kind::Unsigned:
            case Kind::Float:
                return "number";
            case Kind::String:
                return "string";
            case Kind::Array:
                return "array";
            case Kind::Object:
                return "object";
        }
        return "null";
    }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Unsigned || kind == Kind::Float; }
    bool IsContainer() const { return kind == Kind::Array || kind == Kind::Object; }
};

// A value that does not fit its field: where below the field, and why.
struct Mismatch {
    // Empty when the field's own value is wrong, or "[2]" for the third element of a list. Each
    // level of nesting puts its part in front on the way out.
    std::string path;
    std::string reason;
};

Mismatch Expected(std::string_view expected, const Value& value) {
    return {{}, "expected " + std::string(expected) + ", got " + value.TypeName()};
}

// "[2]" + ".layout" style joins, as the record reader writes key paths.
std::string Joined(std::string_view head, const std::string& tail) {
    // Joined("layout", "") is "layout", Joined("[3]", "layout[2]") is "[3].layout[2]", and
    // Joined("levels", "[3].layout[2]") is "levels[3].layout[2]".
    if (tail.empty()) return std::string(head);
    if (tail.front() == '[') return std::string(head) + tail;
    return std::string(head) + "." + tail;
}

// Takes whole numbers alone: 3.0 arrives as a Float and is refused with "expected an integer, got
// number". On a mismatch the field keeps its earlier value.
std::optional<Mismatch> ReadInteger(const Value& value, int& field) {
    if (value.kind == Value::Kind::Integer) {
        // Wider than the field: clamped and logged, as the record reader does.
        engine::json_detail::SaturateInto(Json(value.integer), value.integer, field);
        return std::nullopt;
    }
    // The parser reports non-negative whole numbers as unsigned and negative ones as signed, so an
    // ordinary 5 comes through here.
    if (value.kind == Value::Kind::Unsigned) {
        engine::json_detail::SaturateInto(Json(value.unsignedInteger), value.unsignedInteger, field);
        return std::nullopt;
    }
    return Expected("an integer", value);
}

std::optional<Mismatch> ReadFloat(const Value& value, float& field) {
    if (!value.IsNumber()) return Expected("a number", value);
    const double number = value.kind == Value::Kind::Float     ? value.real
                          : value.kind == Value::Kind::Integer ? static_cast<double>(value.integer)
                                                               : static_cast<double>(value.unsignedInteger);
    const double widest = static_cast<double>(std::numeric_limits<float>::max());
    // Converting a double beyond float's range is undefined behaviour, so such a number is
    // replaced by the widest float of the same sign first: -1e39 becomes about -3.4e38. It counts
    // as read, not as a mismatch.
    if (std::abs(number) > widest) {
        field = static_cast<float>(std::copysign(widest, number));
        const Json read = value.kind == Value::Kind::Float     ? Json(value.real)
                          : value.kind == Value::Kind::Integer ? Json(value.integer)
                                                               : Json(value.unsignedInteger);
        engine::json_detail::LogClamped(read, std::to_string(field));
        return std::nullopt;
    }
    field = static_cast<float>(number);
    return std::nullopt;
}

// The parser's events, turned into records as they come.
class CatalogueEvents final : public nlohmann::json_sax<Json> {
  public:
    // Filled in place during the parse and moved out by Outcome, which therefore can be asked for
    // it once.
    World world;

    // The parser stops only where a handler below named the problem.
    engine::Result<World> Outcome() {
        using Outcome = engine::Result<World>;
        // A problem that stopped the parse wins over any mismatch noted before it, so a syntax
        // error at the end of the text hides a wrong type near its start.
        if (problem_) return Outcome::Failure(engine::ErrorKind::Parse, *problem_);
        std::optional<Mismatch> mismatch = topMismatch_;
        if (!mismatch && levelsMismatch_)
            mismatch = Mismatch{Joined("levels", levelsMismatch_->path), levelsMismatch_->reason};
        if (mismatch) {
            // The finished message reads like "levels[0].friction: expected a number, got string";
            // a document that is not an object has no path and gives the reason alone.
            return Outcome::Failure(engine::ErrorKind::Type, mismatch->path.empty()
                                                                 ? mismatch->reason
                                                                 : mismatch->path + ": " + mismatch->reason);
        }
        return Outcome::Success(std::move(world));
    }

    bool null() override { return Scalar({Value::Kind::Null}); }
    bool boolean(bool value) override {
        Value v{Value::Kind::Boolean};
        v.boolean = value;
        return Scalar(v);
    }
    bool number_integer(number_integer_t value) override {
        Value v{Value::Kind::Integer};
        v.integer = value;
        return Scalar(v);
    }
    bool number_unsigned(number_unsigned_t value) override {
        Value v{Value::Kind::Unsigned};
        v.unsignedInteger = value;
        return Scalar(v);
    }
    bool number_float(number_float_t value, const string_t&) override {
        Value v{Value::Kind::Float};
        v.real = value;
        return Scalar(v);
    }
    bool string(string_t& value) override {
        Value v{Value::Kind::String};
        v.text = &value;
        return Scalar(v);
    }
    // JSON text has no binary values; the handler exists because the interface demands it.
    bool binary(binary_t&) override { return true; }

    bool start_object(std::size_t) override { return Open(Value::Kind::Object); }
    bool start_array(std::size_t) override { return Open(Value::Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override {
        Frame& frame = open_.back();
        // Counts repeated keys too, and in skipped objects as well, so the limit holds throughout
        // the document.
        if (++frame.keys > engine::kMaxJsonObjectMembers) {
            problem_ = "an object of more than " + std::to_string(engine::kMaxJsonObjectMembers) + " keys";
            return false;
        }
        // Keys in skipped objects change neither atLevels_ nor field_, so a "friction" nested
        // inside an unknown member cannot reach the level around it.
        if (frame.kind == Frame::Kind::World) {
            atLevels_ = key == "levels";
            // A repeated key counts by its last value.
            if (atLevels_) levelsMismatch_.reset();
        } else if (frame.kind == Frame::Kind::Level) {
            field_ = FieldNamed(key);
            if (field_ != kUnknownField) fieldMismatches_[static_cast<std::size_t>(field_)].reset();
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        problem_ = error.what();
        return false;
    }

  private:
    struct Frame {
        // World is the outermost object, Levels its array, Level an object in that array and
        // Integers a list field's array. Skipped is everything else: its contents are parsed for
        // syntax and limits but not stored.
        enum class Kind { World, Levels, Level, Integers, Skipped } kind;
        std::size_t keys = 0;
        // Elements seen so far in a Levels or Integers frame, which gives the index for messages.
        std::size_t items = 0;
    };

    // Where the next value goes, by the innermost open container.
    Frame::Kind Place() const { return open_.empty() ? Frame::Kind::Skipped : open_.back().kind; }

    // Valid while a Level frame is open, since levels then exists and is not empty. Adding a level
    // may move the records, so the reference must not be kept beyond that.
    Level& CurrentLevel() { return world.levels->back(); }

    bool Scalar(const Value& value) {
        if (open_.empty()) {
            // The whole document is this one value.
            topMismatch_ = Expected("an object", value);
            return true;
        }
        Take(value);
        return true;
    }

    // A value arriving in the innermost container; a container value says
    // which frame it opens.
    Frame::Kind Take(const Value& value) {
        // The reference holds because Take pushes no frame itself; Open pushes after Take has
        // returned. Both callers make sure that a frame is open.
        Frame& frame = open_.back();
        switch (frame.kind) {
            case Frame::Kind::World:
                if (!atLevels_) return Frame::Kind::Skipped;
                if (value.kind == Value::Kind::Array) {
                    // Starts an empty list even if an earlier "levels" key had filled one.
                    world.levels.emplace();
                    return Frame::Kind::Levels;
                }
                if (value.kind == Value::Kind::Null) {
                    world.levels.reset();
                } else {
                    levelsMismatch_ = Expected("an array", value);
                }
                return Frame::Kind::Skipped;
            case Frame::Kind::Levels: {
                // Counted for refused elements too. They add no record, so the list's size would
                // give a wrong index after the first of them.
                const std::size_t index = frame.items++;
                if (value.kind == Value::Kind::Object) {
                    world.levels->emplace_back();
                    // The notes belong to one level; those of the level before must not carry
                    // over.
                    fieldMismatches_ = {};
                    return Frame::Kind::Level;
                }
                NoteLevelMismatch(index, Expected("an object", value));
                return Frame::Kind::Skipped;
            }
            case Frame::Kind::Level:
                return TakeField(value);
            case Frame::Kind::Integers: {
                const std::size_t index = frame.items++;
                int number = 0;
                std::optional<Mismatch> mismatch = ReadInteger(value, number);
                if (!mismatch) {
                    integers_->push_back(number);
                } else if (!integersMismatch_) {
                    // The first unfitting element is kept: [1, "x", null] reports "[1]" with
                    // "expected an integer, got string".
                    integersMismatch_ = Mismatch{"[" + std::to_string(index) + "]", mismatch->reason};
                }
                return Frame::Kind::Skipped;
            }
            case Frame::Kind::Skipped:
                return Frame::Kind::Skipped;
        }
        return Frame::Kind::Skipped;
    }

    Frame::Kind TakeField(const Value& value) {
        // Writes the value into the field that the last key named. Null empties a name or a list,
        // but is a mismatch for numbers and flags.
        if (field_ == kUnknownField) return Frame::Kind::Skipped;
        Level& level = CurrentLevel();
        std::optional<Mismatch> mismatch;
        if (int* integer = IntegerField(level, field_)) {
            mismatch = ReadInteger(value, *integer);
        } else if (float* real = FloatField(level, field_)) {
            mismatch = ReadFloat(value, *real);
        } else if (bool* flag = BoolField(level, field_)) {
            if (value.kind == Value::Kind::Boolean) {
                *flag = value.boolean;
            } else {
                mismatch = Expected("a boolean", value);
            }
        } else if (field_ == kName) {
            if (value.kind == Value::Kind::Null) {
                level.name.reset();
            } else if (value.kind == Value::Kind::String) {
                level.name = std::move(*value.text);
            } else {
                mismatch = Expected("a string", value);
            }
        } else if (auto* integers = IntegersField(level, field_)) {
            if (value.kind == Value::Kind::Array) {
                integers->emplace();
                // Points into the current level's own list. It stays good until the array closes,
                // because no level is added before then.
                integers_ = &**integers;
                integersField_ = field_;
                integersMismatch_.reset();
                return Frame::Kind::Integers;
            }
            if (value.kind == Value::Kind::Null) {
                integers->reset();
            } else {
                mismatch = Expected("an array", value);
            }
        }
        // Kept until the level closes, since the same key may come again with a value that fits.
        if (mismatch) fieldMismatches_[static_cast<std::size_t>(field_)] = std::move(mismatch);
        return Frame::Kind::Skipped;
    }

    void NoteLevelMismatch(std::size_t index, Mismatch mismatch) {
        // Levels finish in document order, so the first note has the lowest index and later ones
        // are dropped.
        if (levelsMismatch_) return;
        levelsMismatch_ =
            Mismatch{Joined("[" + std::to_string(index) + "]", mismatch.path), std::move(mismatch.reason)};
    }

    bool Open(Value::Kind kind) {
        // Tested before the push, so exactly kMaxJsonDepth open containers are still accepted.
        if (static_cast<int>(open_.size()) >= engine::kMaxJsonDepth) {
            problem_ = "nested deeper than " + std::to_string(engine::kMaxJsonDepth) + " arrays and objects";
            return false;
        }
        Frame::Kind opened = Frame::Kind::Skipped;
        if (open_.empty()) {
            if (kind == Value::Kind::Object) {
                opened = Frame::Kind::World;
            } else {
                topMismatch_ = Expected("an object", Value{kind});
            }
        } else {
            opened = Take(Value{kind});
        }
        // Pushed for skipped containers too, so that each Close removes the frame of its own
        // container.
        open_.push_back({opened});
        return true;
    }

    bool Close() {
        const Frame closed = open_.back();
        open_.pop_back();
        if (closed.kind == Frame::Kind::Integers && integersMismatch_) {
            fieldMismatches_[static_cast<std::size_t>(integersField_)] = std::move(integersMismatch_);
            // A moved-from optional still holds a value, so it has to be emptied explicitly.
            integersMismatch_.reset();
        } else if (closed.kind == Frame::Kind::Level) {
            // The record reader stops at the first field, in declaration order, that does not fit.
            for (std::size_t f = 0; f < fieldMismatches_.size(); ++f) {
                // A level with faults in both "layout" and "friction" reports "friction",
                // whichever came first in the text.
                if (!fieldMismatches_[f]) continue;
                // The level's frame is already popped, so the back is the Levels frame. Its count
                // includes this level: the third one sees 3 and is named [2].
                NoteLevelMismatch(
                    open_.back().items - 1,
                    Mismatch{Joined(kFieldNames[f], fieldMismatches_[f]->path), fieldMismatches_[f]->reason});
                break;
            }
        }
        return true;
    }

    std::vector<Frame> open_;
    bool atLevels_ = false;
    Field field_ = kUnknownField;
    std::vector<int>* integers_ = nullptr;
    Field integersField_ = kUnknownField;
    std::optional<Mismatch> integersMismatch_;
    std::array<std::optional<Mismatch>, kFieldCount> fieldMismatches_;
    std::optional<Mismatch> levelsMismatch_;
    std::optional<Mismatch> topMismatch_;
    // Set just before a handler returns false to stop the parser.
    std::optional<std::string> problem_;
};

}  // namespace

engine::Result<World> LevelCatalogueReader::Read(std::string_view text) {
    CatalogueEvents events;
    // The returned flag is not needed, as a stopped parse has left its reason in problem_. The
    // events object is new for each call, so nothing carries over between texts.
    Json::sax_parse(text.begin(), text.end(), &events);
    return events.Outcome();
}
