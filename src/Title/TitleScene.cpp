/*
 * Assembles the title screen from back to front: scenery, prompt, start button, footer links,
 * windows and an opening cover. `TitleManager` and `TitleInput` come after the objects they refer
 * to, and the taps are bound once both exist. Taps arrive by two routes: most buttons call a bound
 * handler, while the footer links and the gear carry a collider, so that `TitleInput` finds them
 * by ray and acts on their name or click handler.
 */
#include "Title/TitleScene.h"

#include "Common/System/Flash.h"
#include "Common/System/Rotators.h"
#include "Common/System/WindowHelpers.h"
#include "Common/System/tLocalize.h"
#include "Common/Ui/Kit.h"
#include "Platform/Core/Settings.h"
#include "Platform/Scene/Collider.h"
#include "Platform/Window/tBleed.h"
#include "Title/PasswordReset.h"
#include "Title/TitleEffects.h"
#include "Title/TitleInput.h"
#include "Title/VersionManager.h"

namespace olvex {
namespace {

void AddScenery(Scene& scene) {
  ui::AddBackdrop(scene, "Title/Background");
  const auto ring = [&](Vec3 at, float height, Color color) -> Shape& {
    // A regular hexagon standing on a corner is √3 / 2, about 0.866, as wide as it is high: the
    // ring of height 7.4 is about 6.4 wide.
    Object& object = scene.World().AddChild("Ring", at, {height * 0.866f, height});
    return object.Add<Shape>(ShapeStyle{Outline::Hexagon, kClear, color, 0.05f});
  };
  Shape& halo = ring({0, 1.5f, 0}, 7.4f, kWhite);
  // `TitleRogo` replaces the colour every frame but keeps the alpha, so the transparency set here
  // lasts.
  halo.color.a = 0.45f;
  halo.object().Add<TitleRogo>(halo);
  halo.object().Add<tHexRotation>(6.0f);
  // The sign sets the direction: this outer ring turns against the halo inside it, and more
  // slowly.
  ring({0, 1.5f, 0}, 8.6f, ui::kCyan.WithAlpha(0.25f)).object().Add<tHexRotation>(-4.0f);
  ring({-7.6f, 2.6f, 0}, 1.6f, ui::kCyan.WithAlpha(0.7f)).object().Add<ZorvikOlvexMove>(24.0f);
  ring({7.4f, 0.2f, 0}, 1.2f, ui::kMagenta.WithAlpha(0.7f)).object().Add<ZorvikOlvexMove>(-31.0f);
  for (const float x : {-9.0f, -5.8f, 5.6f, 8.8f}) {
    // The remainder scatters the sparks without chance, the same at each visit: x = -9 gives 81
    // mod 5 = 1, and x = 5.6 gives 31.36 mod 5 = 1.36. The height stays below 5.
    Shape& spark = ring({x, std::fmod(x * x, 5.0f), 1}, 0.5f, ui::kGold);
    spark.object().Add<FlashSprite>(spark);
    spark.object().Add<LightModeDelete>();
  }
  ui::Art(scene.Canvas(), "Logo", {410, 200, 1100, 400}, "Ui/Logo");
}

TapText& AddPrompt(Object& canvas) {
  const Color shade = ui::kInk.WithAlpha(0.8f);
  // The outer stops are transparent, so the band melts into the background at both ends and is
  // darkest behind the text.
  Object& band = ui::Box(canvas, "Prompt", {260, 770, 1400, 90},
                         Paint::Across({shade.WithAlpha(0), shade, shade, shade.WithAlpha(0)}))
                     .object();
  // Left empty, because `TapText` writes the first prompt when it awakes.
  Text& label = ui::Label(band, "TapText", band.Area(), {}, ui::kStrong.Sized(40).Spaced(0.08f).Centred());
  return label.object().Add<TapText>(label);
}

/// A button that `TitleInput` finds by its ray and acts on by its name.
Object& AddNamedLink(Object& canvas, std::string name, Rect rect, std::string_view symbol, const ui::Words& words) {
  Object& link = ui::LinkButton(canvas, std::move(name), rect, symbol, words).object();
  // Without a collider the ray passes through and the link does nothing.
  link.Add<Collider>();
  return link;
}

void AddFooter(Object& canvas) {
  // Ends at 700 + 1188 = 1888, the same right edge as the settings gear at 1608 + 280.
  constexpr Rect kLinks{700, 976, 1188, 76};
  AddNamedLink(canvas, "Credit", kLinks.Column(0, 3, 16), "Star", Caption("Credits"));
  AddNamedLink(canvas, "Zikkyou", kLinks.Column(1, 3, 16), "Play", Caption("For video creators"));
  AddNamedLink(canvas, "Translation", kLinks.Column(2, 3, 16), "Globe", Caption("Help translate"));
  Object& corner = canvas.AddChild("Version", {40, 994, 400, 40});
  const Text& version = ui::Label(corner, "Version", corner.Area(), "Ver. " + Settings::Instance().appVersion,
                                  ui::kEyebrow.Sized(26).Spaced(0.04f));
  corner.Add<VersionManager>(version);
}

// Fills the left half of the settings window and returns the light mode switch, which `TitleInput`
// needs.
LightModeChange& AddDeviceSettings(Object& body) {
  ui::Label(body, "LanguageCaption", {0, 0, 620, 30}, "LANGUAGE", ui::kEyebrow);
  // Each language is written in its own script and not as a `Caption`, so that players find theirs
  // whatever language is set.
  body.Add<tLocalize>(
      ui::DropdownList(body, "Language", {0, 40, 620, 84}, {"日本語", "English", "简体中文", "繁體中文", "한국어"}));
  ui::Label(body, "ServerCaption", {0, 152, 620, 30}, Caption("FILE SERVER"), ui::kEyebrow);
  body.Add<tChangeFileServer>(
      ui::DropdownList(body, "FileServer", {0, 192, 620, 84}, {Caption("Japan"), Caption("Global")}));

  ui::Label(body, "LightHint", {72, 372, 548, 34}, Caption("Half the resolution, for slow devices"), ui::kNote);
  Text& rate = ui::Label(body, "FrameRate", {72, 492, 548, 34}, {}, ui::kNote);
  rate.object().Add<FPSChecker>(rate);
  return body.Add<LightModeChange>({
      .checkBoxSprLight = ui::CheckBox(body, "LightMode", {0, 308, 620, 76}, Caption("Light mode")),
      .checkBoxSpr120 = ui::CheckBox(body, "120Mode", {0, 428, 620, 76}, Caption("120 fps mode")),
  });
}

void FillPasswordReset(ui::Modal& window, TitleInput& input) {
  Object& body = window.Body();
  ui::Label(body, "Lead", {0, 0, body.rect.w, 90},
            Caption("We will mail you a link with which to choose a new password."), ui::kBody.Wrapped().FromTop());
  // Field and window are handed to the component that sends the mail, which closes the window
  // right after asking for it.
  auto& reset = body.Add<PasswordReset>(
      {.mailInput = ui::Field(body, "ResetMail", {0, 96, body.rect.w, 84}, Caption("E-mail address")),
       .resetObj = window});
  ui::LinkButton(body, "ResetPage", {0, 224, 540, 96}, "Globe", Caption("Use the web page"))
      .OnTap(input, &TitleInput::PassResetTap);
  // Set against the right edge. The body must be at least 540 + 420 = 960 wide, or this button
  // runs into the link on its left.
  ui::PrimaryButton(body, "Send", {body.rect.w - 420, 224, 420, 96}, Caption("SEND"))
      .OnTap(reset, &PasswordReset::SendPasswordResetEmail);
  window.AddCloseButton();
}

void AddSettingLinks(Object& body, TitleInput& input, ui::Modal& passwordReset) {
  const auto link = [&](int row, const char* name, const char* symbol, const ui::Words& words) -> Button& {
    // Four rows with gaps of 22 share 486, which leaves (486 - 66) / 4 = 105 for each. The column
    // starts at 700, to the right of the device settings, which end at 620.
    return ui::LinkButton(body, name, Rect{700, 40, 612, 486}.Row(row, 4, 22), symbol, words);
  };
  // Opens over the settings, which stay open beneath it.
  link(0, "PassReset", "Lock", Caption("Reset the password")).OnTap(passwordReset, &ui::Modal::Open);
  link(1, "Contact", "Question", Caption("Contact")).OnTap(input, &TitleInput::ContactTap);
  link(2, "Staff", "Person", Caption("Staff")).OnTap([] { Scene::Load(SceneName::Credit); });
  link(3, "CashDelete", "Warning", Caption("Clear the cache")).OnTap(input, &TitleInput::CashDelete);
}

}  // namespace

void BuildTitleScene(Scene& scene) {
  Object& canvas = scene.Canvas();
  AddScenery(scene);
  TapText& prompt = AddPrompt(canvas);
  Button& start = canvas.AddChild("StartButton").Add<Button>();
  AddFooter(canvas);
  Object& gear = AddNamedLink(canvas, "Setting", {1608, 24, 280, 76}, "Gear", Caption("Settings"));

  ui::Modal& settings = ui::Window(canvas, "SettingWindow", {1400, 720}, Caption("SETTINGS"));
  ui::Modal& passwordReset = ui::Window(canvas, "PassResetWindow", {1100, 500}, Caption("Reset the password"));
  ui::Modal& cache = ui::Notice(
      canvas, "CashDialog", Caption("Erase every setting and log out?\nThe records of your account are kept."), 120);
  Object& loading = ui::TapBlocker(canvas, "Loading");
  ui::Spinner(loading, "Spinner", {960, 912}, 64);

  // Made before `TitleInput`, which keeps a reference to it for the cache dialog.
  auto& title = canvas.Add<TitleManager>(
      {.tapText = prompt, .startTapButton = start, .cashDialogObj = cache, .loadObj = loading});
  // The device settings are built while this list is evaluated, so the settings window must
  // already exist.
  auto& input = canvas.Add<TitleInput>({
      .titleManager = title,
      .lightModeChange = AddDeviceSettings(settings.Body()),
      .setting = settings,
      .passResetWindow = passwordReset,
  });
  // "Setting" is not among the names `TitleInput` acts on, so the gear brings its own click
  // handler. The lambda refers to the component itself, which stays with the canvas after this
  // function returns.
  gear.Add<CellButton>().Click = [&input](Object&) { input.SettingOpen(); };
  // Closes through `TitleInput`, so that the reset window goes too.
  settings.AddCloseButton([&input] { input.SettingClose(); });
  AddSettingLinks(settings.Body(), input, passwordReset);
  FillPasswordReset(passwordReset, input);
  ui::TextButton(cache.Body(), "CashNo", {60, 276, 400, 96}, Caption("CANCEL")).OnTap(input, &TitleInput::CashNo);
  ui::TextButton(cache.Body(), "CashYes", {492, 276, 400, 96}, Caption("ERASE"), ui::look::kDanger)
      .OnTap(input, &TitleInput::CashYes);

  // Hides the screen at first and then clears: the alpha falls by 2 a second, half a second from
  // full, after which `CoverImage` switches the object off.
  Shape& cover = ui::Box(canvas, "Cover", kCanvas, ui::kInk);
  cover.object().order = ui::kFadeOrder;
  cover.object().Add<tBleed>();
  cover.object().Add<CoverImage>(cover, false);
}

}  // namespace olvex
