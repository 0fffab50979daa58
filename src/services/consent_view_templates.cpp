/*
 * Builds the object trees of the consent view and of one consent row, and registers both builders
 * as templates. BuildConsentView makes the canvas with its UIConsentViewScript first, then hands
 * that component to one function per panel, which stores handles to the parts the script has to
 * reach. BuildConsentItem does the same for a row and its UIConsentItemScript. Parts whose wording
 * is not fixed start with empty text. The small helpers at the top turn margins into rectangles,
 * so the panels are laid out by distances from their edges.
 */
#include "services/consent_view_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/color.h"
#include "engine/ui/toggle.h"
#include "frame/scene_canvases.h"
#include "services/consent_link_text.h"
#include "services/ui_consent_item_script.h"
#include "services/ui_consent_view_script.h"
#include "ui/ui_builder.h"

namespace {

using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::HandleOf;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

// In front of the scenes' own canvases, behind the loading clouds.
constexpr int kViewSortingOrder = 500;

// The consent view is a screen of its own, not a popup over the scene: its
// backdrop hides the scene (and its logo) rather than dimming it.
constexpr Color kBackdrop{0.06f, 0.1f, 0.24f, 1};
constexpr Color kInk{0.16f, 0.23f, 0.4f, 1};
constexpr Color kTitleInk{0.12f, 0.27f, 0.55f, 1};
constexpr Color kLinkInk{0.18f, 0.43f, 0.84f, 1};

constexpr Vec2 kButtonSize{560, 190};
constexpr float kButtonLabelSize = 76;

// Stretches over the parent's width and hangs from its top edge. The width is given as a
// difference from the parent's, so an inset of 150 on each side of a 1340 wide panel passes -300
// and leaves 1040. The offset is negated because y grows upwards.
RectTransform* TopStrip(const std::string& name, Transform* parent, float height, float top, float sideInset) {
    return UIBuilder::Rect(name, parent, {0, 1}, {1, 1}, {0.5f, 1}, {-2 * sideInset, height}, {0, -top});
}

RectTransform* BottomStrip(const std::string& name, Transform* parent, float height, float bottom, float sideInset) {
    return UIBuilder::Rect(name, parent, {0, 0}, {1, 0}, {0.5f, 0}, {-2 * sideInset, height}, {0, bottom});
}

engine::Text* Title(RectTransform* rect, const std::string& text, float size) {
    return UIBuilder::Label(rect, text, size, Alignment::MiddleCenter, kTitleInk, true);
}

engine::Text* Body(RectTransform* rect, float size, Alignment alignment) {
    engine::Text* text = UIBuilder::Label(rect, "", size, alignment, kInk);
    text->SetWrapping(true);
    return text;
}

// A text whose links open their pages when tapped.
engine::Text* LinkText(RectTransform* rect, float size, Alignment alignment, const Color& color) {
    engine::Text* text = UIBuilder::Label(rect, "", size, alignment, color);
    text->SetWrapping(true);
    // Taps are found by raycast, so without this the link component would get none.
    text->SetRaycastTarget(true);
    rect->gameObject()->AddComponent<ConsentLinkText>();
    return text;
}

// A row of buttons in which hidden buttons take no room.
RectTransform* ButtonRow(const std::string& name, Transform* parent, float bottom) {
    // With 40 at each side, a 1340 wide panel leaves 1260, enough for two buttons of 560 and the
    // gap of 60, which take 1180.
    RectTransform* row = BottomStrip(name, parent, kButtonSize.y, bottom, 40);
    UIBuilder::Row(row, 60);
    return row;
}

UIBuilder::ButtonParts RowButton(const std::string& name, RectTransform* row, const std::string& sprite,
                                 const std::string& label) {
    return UIBuilder::Button(name, row->transform(), kButtonSize, sprite, label, kButtonLabelSize);
}

RectTransform* Panel(const std::string& name, Transform* parent, Vec2 size) {
    RectTransform* panel = UIBuilder::Centered(name, parent, size);
    UIBuilder::Sliced(panel, "consent_panel", true);
    return panel;
}

// Title, message and both button labels are left empty, and their handles let the view script fill
// them. Only the two links to the terms and the privacy notice have fixed wording.
void BuildGenericPopup(UIConsentViewScript& view, Transform* root) {
    RectTransform* panel = Panel("GenericPopup", root, {1340, 1240});
    view.genericPopupPanel = panel->gameObject()->handle();
    view.genericTitleText = HandleOf(Title(TopStrip("Title", panel->transform(), 170, 80, 150), "", 100));

    RectTransform* info = UIBuilder::Rect("InfoButton", panel->transform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {120, 120},
                                          {-100, -110});
    UIBuilder::Picture(info, "consent_info_button", Color::White(), true);
    view.infoButton = HandleOf(UIBuilder::AddPressFeel(info));

    view.genericMessageText = HandleOf(Body(TopStrip("Message", panel->transform(), 440, 300, 110), 62,
                                            Alignment::UpperCenter));

    RectTransform* terms = BottomStrip("TermsPanel", panel->transform(), 110, 400, 80);
    view.termsPanel = terms->gameObject()->handle();
    // Each link takes half of the strip: anchorX 0 spans 0 to 0.5 and anchorX 0.5 spans 0.5 to 1,
    // which is 590 each of the 1180 left by the insets. These are buttons with handles of their
    // own, so they need no ConsentLinkText.
    const auto termsLink = [&](const char* name, const std::string& text, float anchorX) {
        RectTransform* rect =
            UIBuilder::Rect(name, terms->transform(), {anchorX, 0}, {anchorX + 0.5f, 1}, {0.5f, 0.5f}, {0, 0});
        UIBuilder::Label(rect, "<u>" + text + "</u>", 54, Alignment::MiddleCenter, kLinkInk)->SetRaycastTarget(true);
        return HandleOf(UIBuilder::AddPressFeel(rect));
    };
    view.termsButton = termsLink("TermsButton", "Terms of Service", 0);
    view.privacyButton = termsLink("PrivacyButton", "Privacy Notice", 0.5f);

    RectTransform* buttons = ButtonRow("Buttons", panel->transform(), 130);
    const UIBuilder::ButtonParts secondary = RowButton("SecondaryButton", buttons, "menu_button_grey", "");
    view.secondaryActionButton = HandleOf(secondary.button);
    view.secondaryActionButtonText = HandleOf(secondary.label);
    const UIBuilder::ButtonParts action = RowButton("ActionButton", buttons, "menu_button_green", "");
    view.actionButton = HandleOf(action.button);
    view.actionButtonText = HandleOf(action.label);
}

// Measured from the top of the 2200 high panel, the title takes 70 to 330, the header 350 to 820,
// the items 860 to 1560 and the footer 1670 to 1780. The strips are placed by fixed numbers, so
// changing one height means moving those below it by hand.
void BuildSettingsPanel(UIConsentViewScript& view, Transform* root) {
    RectTransform* panel = Panel("SettingsPanel", root, {1400, 2200});
    view.settingsPanel = panel->gameObject()->handle();
    view.title = HandleOf(Title(TopStrip("Title", panel->transform(), 260, 70, 90), "", 84));
    view.headerText = HandleOf(Body(TopStrip("Header", panel->transform(), 470, 350, 90), 48, Alignment::UpperCenter));
    view.consentItemHolder = HandleOf(TopStrip("Items", panel->transform(), 700, 860, 80));
    view.footerText = HandleOf(
        LinkText(BottomStrip("Footer", panel->transform(), 110, 420, 90), 50, Alignment::MiddleCenter, kLinkInk));

    // Both accept buttons get the same size and place, so showing one and hiding the other looks
    // like a single button changing state. The button handle is returned and the label handle goes
    // out through the reference.
    const auto acceptButton = [&](const char* name, const char* sprite, engine::Handle<engine::Text>& label) {
        const UIBuilder::ButtonParts parts =
            UIBuilder::Button(name, panel->transform(), {760, 200}, sprite, "", kButtonLabelSize);
        SceneCanvases::PlaceAt(parts.rect, {0.5f, 0}, {0, 270});
        label = HandleOf(parts.label);
        return HandleOf(parts.button);
    };
    view.acceptButton = acceptButton("AcceptButton", "menu_button_green", view.acceptButtonText);
    view.acceptButtonDeactivated =
        acceptButton("AcceptButtonDeactivated", "menu_button_grey", view.acceptButtonTextDeactivated);
    // The screen starts unacceptable: only the disabled button shows.
    view.acceptButton.Get()->gameObject()->SetActive(false);
}

void BuildPopover(UIConsentViewScript& view, Transform* root) {
    RectTransform* popover = Panel("Popover", root, {1300, 1500});
    view.popover = popover->gameObject()->handle();
    // The text is 180 narrower and 420 shorter than the panel and starts 110 below its top, so it
    // measures 1120 by 1080 and leaves 310 at the bottom for the Close button.
    RectTransform* text =
        UIBuilder::Rect("LearnMore", popover->transform(), {0, 0}, {1, 1}, {0.5f, 1}, {-180, -420}, {0, -110});
    view.learnMoreText = HandleOf(LinkText(text, 50, Alignment::UpperLeft, kInk));
    const UIBuilder::ButtonParts close =
        UIBuilder::Button("Close", popover->transform(), kButtonSize, "menu_button_green", "Close", kButtonLabelSize);
    SceneCanvases::PlaceAt(close.rect, {0.5f, 0}, {0, 200});
    view.popoverCloseButton = HandleOf(close.button);
    popover->gameObject()->SetActive(false);
}

void BuildWarning(UIConsentViewScript& view, Transform* root) {
    RectTransform* warning = Panel("Warning", root, {1340, 1240});
    view.warning = warning->gameObject()->handle();
    Title(TopStrip("Title", warning->transform(), 170, 80, 110), "Are you sure?", 96);
    Body(TopStrip("Message", warning->transform(), 560, 300, 110), 58, Alignment::UpperCenter)
        ->SetText("Without analytics we cannot see which levels feel too hard or where something goes wrong, so it "
                  "gets harder for us to make the game better for you.\n\nYou can change this later in the settings.");
    RectTransform* buttons = ButtonRow("Buttons", warning->transform(), 130);
    view.warningBackButton = HandleOf(RowButton("BackButton", buttons, "menu_button_grey", "Back").button);
    view.warningContinueButton = HandleOf(RowButton("ContinueButton", buttons, "menu_button_green", "Continue").button);
    warning->gameObject()->SetActive(false);
}

// The component is added before the panels because their builders write into it. The backdrop
// comes first to lie behind the panels, and the popover last to lie in front. The generic popup
// and the settings panel are left active, unlike the warning and the popover.
GameObject* BuildConsentView() {
    GameObject* root = SceneCanvases::OverlayCanvas("ConsentView", kViewSortingOrder);
    auto* view = root->AddComponent<UIConsentViewScript>();
    UIBuilder::Picture(UIBuilder::Fill("Backdrop", root->transform()), "", kBackdrop, true);
    BuildGenericPopup(*view, root->transform());
    BuildSettingsPanel(*view, root->transform());
    BuildWarning(*view, root->transform());
    BuildPopover(*view, root->transform());
    return root;
}

GameObject* BuildConsentItem() {
    // The row has no parent yet; once it is given one, its anchors stretch it over the parent's
    // width at a height of 300.
    RectTransform* row = UIBuilder::Rect("ConsentItem", nullptr, {0, 1}, {1, 1}, {0.5f, 1}, {0, 300});
    auto* item = row->gameObject()->AddComponent<UIConsentItemScript>();

    RectTransform* toggleRect =
        UIBuilder::Rect("Toggle", row->transform(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {140, 140}, {90, 20});
    UIBuilder::Picture(toggleRect, "consent_toggle_background", Color::White(), true);
    auto* toggle = toggleRect->gameObject()->AddComponent<engine::Toggle>();
    // The tick is a separate picture over the background, so the box stays visible while the
    // toggle is off.
    toggle->SetGraphic(UIBuilder::Picture(UIBuilder::Fill("Checkmark", toggleRect->transform(), 8),
                                          "consent_toggle_check"));
    item->toggle = HandleOf(toggle);

    RectTransform* text = UIBuilder::Rect("Text", row->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    // The left inset of 200 clears the toggle, which ends at 160, and the lower inset of 80 clears
    // the link, which fills 10 to 80. In the 300 high row that leaves a text 210 high.
    text->SetOffsetMin({200, 80});
    text->SetOffsetMax({-10, -10});
    item->consentText = HandleOf(Body(text, 46, Alignment::MiddleLeft));

    RectTransform* learnMore =
        UIBuilder::Rect("LearnMore", row->transform(), {0, 0}, {0, 0}, {0, 0}, {320, 70}, {200, 10});
    UIBuilder::Label(learnMore, "<u>Learn more</u>", 42, Alignment::MiddleLeft, kLinkInk)->SetRaycastTarget(true);
    item->learnMoreButton = HandleOf(UIBuilder::AddPressFeel(learnMore));
    return row->gameObject();
}

}  // namespace

void RegisterConsentViewTemplates() {
    // Passes the builders without calling them; this has to run before either template is asked
    // for by name.
    engine::Templates::Register(ConsentViewTemplates::kConsentView, BuildConsentView);
    engine::Templates::Register(ConsentViewTemplates::kConsentItem, BuildConsentItem);
}
