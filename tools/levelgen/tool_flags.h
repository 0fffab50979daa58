#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The command line of the level tools: "--name VALUE" or "--name=VALUE",
// switches without a value, at most one plain argument, and --help, which
// prints the usage to standard output and ends the tool with success.
class ToolFlags {
  public:
    // A reader answers false when it refuses the value.
    using Reader = std::function<bool(std::string_view value)>;

    ToolFlags(std::string toolName, std::string summary);

    void Value(std::string name, std::string valueName, std::string help, Reader read);
    void Switch(std::string name, std::string help, std::function<void()> set);
    void Plain(std::string valueName, std::string help, Reader read);

    // Arguments without the program name. None when the tool should go on;
    // else its exit code: 0 after --help, 2 after a refused argument (then
    // the fault and the usage went to standard error).
    std::optional<int> Parse(const std::vector<std::string_view>& arguments) const;
    std::optional<int> Parse(int argc, char** argv) const;
    std::string Usage() const;

  private:
    struct Flag {
        std::string name;
        std::string valueName;  // empty for a switch
        std::string help;
        Reader read;
    };
    const Flag* Find(std::string_view name) const;
    int Refuse(const std::string& message) const;

    std::string toolName_;
    std::string summary_;
    std::vector<Flag> flags_;
    std::optional<Flag> plain_;
};
