/*
 * Parses a tool's arguments against registered flags and writes the matching usage text. Value,
 * Switch and Plain fill the table first; Parse then walks the arguments in order and calls the
 * matching reader at once, so effects reach the caller's variables as it goes and are not undone
 * when a later argument is refused. Refuse and --help both print the text that Usage builds from
 * the same table.
 */
#include "levelgen/tool_flags.h"

#include <fmt/format.h>

#include <cstdio>
#include <utility>

ToolFlags::ToolFlags(std::string toolName, std::string summary)
    : toolName_(std::move(toolName)), summary_(std::move(summary)) {}

void ToolFlags::Value(std::string name, std::string valueName, std::string help, Reader read) {
    flags_.push_back({std::move(name), std::move(valueName), std::move(help), std::move(read)});
}

void ToolFlags::Switch(std::string name, std::string help, std::function<void()> set) {
    // Wraps the setter as a reader that accepts, so Parse can treat switches and valued flags
    // alike; the empty valueName is what marks a switch.
    flags_.push_back({std::move(name), {}, std::move(help), [set = std::move(set)](std::string_view) {
                          set();
                          return true;
                      }});
}

void ToolFlags::Plain(std::string valueName, std::string help, Reader read) {
    plain_ = Flag{{}, std::move(valueName), std::move(help), std::move(read)};
}

// With two flags of one name the earlier registered one wins. The pointer goes into flags_, so it
// holds only until the next registration.
const ToolFlags::Flag* ToolFlags::Find(std::string_view name) const {
    for (const Flag& flag : flags_) {
        if (flag.name == name) return &flag;
    }
    return nullptr;
}

int ToolFlags::Refuse(const std::string& message) const {
    std::fprintf(stderr, "%s: %s\n%s", toolName_.c_str(), message.c_str(), Usage().c_str());
    return 2;
}

std::optional<int> ToolFlags::Parse(const std::vector<std::string_view>& arguments) const {
    bool plainSeen = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        if (name == "--help" || name == "-h") {
            std::fputs(Usage().c_str(), stdout);
            return 0;
        }
        if (!name.starts_with('-')) {
            if (!plain_ || plainSeen) return Refuse(fmt::format("unexpected argument \"{}\"", name));
            if (!plain_->read(name))
                return Refuse(fmt::format("cannot use {} \"{}\"", plain_->valueName, name));
            plainSeen = true;
            continue;
        }
        std::optional<std::string_view> value;
        // Splits at the first equals sign: "--name=a=b" gives the name "--name" and the value
        // "a=b". "--name=" still counts as having a value, an empty one, so a switch refuses it.
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const Flag* flag = Find(name);
        if (flag == nullptr) return Refuse(fmt::format("unknown flag \"{}\"", name));
        if (flag->valueName.empty()) {
            if (value) return Refuse(fmt::format("{} takes no value", name));
        } else if (!value) {
            if (i + 1 == arguments.size()) return Refuse(fmt::format("{} needs {}", name, flag->valueName));
            // Takes the next argument whatever it looks like, even one that starts with a dash,
            // and moves i so the loop does not read it again.
            value = arguments[++i];
        }
        if (!flag->read(value.value_or(""))) {
            return Refuse(fmt::format("{} cannot take \"{}\": {}", name, *value, flag->help));
        }
    }
    return std::nullopt;
}

std::optional<int> ToolFlags::Parse(int argc, char** argv) const {
    // Needs argc of at least 1, since argv[0], the program name, is skipped.
    return Parse(std::vector<std::string_view>(argv + 1, argv + argc));
}

std::string ToolFlags::Usage() const {
    std::string usage = "usage: " + toolName_;
    for (const Flag& flag : flags_) {
        usage += " [" + flag.name + (flag.valueName.empty() ? "" : " " + flag.valueName) + "]";
    }
    if (plain_) usage += " [" + plain_->valueName + "]";
    usage += "\n" + summary_ + "\n";
    // The help in a column; a flag too wide for it has its help on the next line.
    const auto line = [&](const std::string& left, const std::string& help) {
        if (left.size() > 20) {
            usage += fmt::format("  {}\n  {:<20} {}\n", left, "", help);
        } else {
            usage += fmt::format("  {:<20} {}\n", left, help);
        }
    };
    for (const Flag& flag : flags_)
        line(flag.name + (flag.valueName.empty() ? "" : " " + flag.valueName), flag.help);
    if (plain_) line(plain_->valueName, plain_->help);
    line("--help", "show this text");
    return usage;
}
