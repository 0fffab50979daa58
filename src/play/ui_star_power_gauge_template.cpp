/*
 * Assembles the star power gauge as a tree of UI objects under one square root and hands its
 * moving parts to a script on that root. The measures are fractions of size, so the gauge scales
 * as a whole. No level is set here: that is left to the script's Setup.
 */
#include "play/ui_star_power_gauge_template.h"

#include "engine/core/game_object.h"
#include "play/ui_star_power_button_script.h"
#include "ui/ui_builder.h"

UIStarPowerButtonScript* UIStarPowerGaugeTemplate::Build(engine::Transform* parent, float size) {
    engine::RectTransform* root = UIBuilder::Centered("StarPowerGauge", parent, {size, size});
    UIBuilder::Ask(root, size, size);
    auto* gauge = root->gameObject()->AddComponent<UIStarPowerButtonScript>();
    UIBuilder::Picture(root, "ui_star_power_dial", engine::Color::White(), true);
    gauge->button = root->gameObject();
    UIBuilder::AddPressFeel(root);

    engine::RectTransform* meter = UIBuilder::Fill("Meter", root->transform(), size * 0.06f);
    gauge->progressMeter = UIBuilder::Picture(meter, "ui_star_power_meter");
    // Only a filled image can show part of the arc; this one starts at the bottom and grows
    // clockwise.
    gauge->progressMeter->SetType(engine::ImageType::Filled);
    gauge->progressMeter->SetFillOrigin(engine::FillOrigin::Bottom);
    gauge->progressMeter->SetFillClockwise(true);

    // The holder has no extent of its own: it is the centre point that carries the needle.
    engine::RectTransform* holder = UIBuilder::Centered("NeedleHolder", root->transform(), {0, 0});
    gauge->progressPointerHolder = holder->transform();
    // The needle hangs down from the hub and turns about it.
    engine::RectTransform* needle =
        UIBuilder::Rect("Needle", holder->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.86f},
                        {size * 0.16f, size * 0.46f});
    gauge->progressPointer = UIBuilder::Picture(needle, "ui_star_power_needle");
    UIBuilder::Picture(UIBuilder::Centered("Hub", root->transform(), {size * 0.26f, size * 0.26f}), "ui_star_on");

    // At size 100 the button is 28 wide.
    engine::RectTransform* help =
        UIBuilder::Centered("HelpButton", root->transform(), {size * 0.28f, size * 0.28f}, {size * 0.38f, size * 0.38f});
    UIBuilder::Picture(help, "ui_info_button");
    gauge->helpButton = help->gameObject();
    return gauge;
}
