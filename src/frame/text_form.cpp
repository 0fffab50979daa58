/*
 * Turns values into log text; float has its own overload so that 0.1f gives "0.1", without the
 * longer digits of its double value.
 */
#include "frame/text_form.h"

std::string TextForm(bool value) {
    return value ? "True" : "False";
}

std::string TextForm(double value) {
    return fmt::format("{}", value);
}

std::string TextForm(float value) {
    return fmt::format("{}", value);
}

std::string TextForm(const DateTime& value) {
    return value.ToString();
}
