#pragma once

#include "Platform/Draw/Shape.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Text/TextStyle.h"

/// The game's look. Screens compose these and define no colours of their own.
namespace olvex::ui {

inline constexpr Color kInk = Color::Hex(0x0a0c1c);
inline constexpr Color kPanel = Color::Hex(0x151936);
inline constexpr Color kRaised = Color::Hex(0x283080);
inline constexpr Color kLine = Color::Hex(0x343b73);
inline constexpr Color kText = Color::Hex(0xf4f6ff);
inline constexpr Color kQuiet = Color::Hex(0x98a0d0);
inline constexpr Color kCyan = Color::Hex(0x38e1ff);
inline constexpr Color kMagenta = Color::Hex(0xff4fa3);
inline constexpr Color kGold = Color::Hex(0xffd45e);
inline constexpr Color kGreen = Color::Hex(0x6bffb0);
inline constexpr Color kBlue = Color::Hex(0x5c9dff);
inline constexpr Color kViolet = Color::Hex(0x7b6bff);
inline constexpr Color kLilac = Color::Hex(0xc49bff);
inline constexpr Color kOrange = Color::Hex(0xff8a5c);
inline constexpr Color kRed = Color::Hex(0xff4d5e);
inline constexpr Color kSilver = Color::Hex(0xc9d1e6);
inline constexpr Color kBronze = Color::Hex(0xd08a5a);

inline constexpr Paint kBright = Paint::Across({kCyan, kViolet});
inline constexpr Paint kRainbow =
    Paint::Across({Color::Hex(0xff8ab5), Color::Hex(0xffe68a), Color::Hex(0x8affc9), Color::Hex(0xa0b4ff)});

inline constexpr TextStyle kBody{.font = Font::Body, .size = 28, .paint = kText};
inline constexpr TextStyle kNote{.font = Font::Body, .size = 24, .paint = kQuiet};
inline constexpr TextStyle kStrong{.font = Font::Bold, .size = 32, .paint = kText};
inline constexpr TextStyle kHeading{.font = Font::Display, .size = 40, .paint = kText, .letterSpacing = 0.06f};
inline constexpr TextStyle kNumber{.font = Font::Display, .size = 44, .paint = kText};
/// The small spaced capitals over a value: "SCORE".
inline constexpr TextStyle kEyebrow{.font = Font::Display, .size = 22, .paint = kQuiet, .letterSpacing = 0.14f};

/// The kinds of panel and button.
namespace look {
inline constexpr ShapeStyle kPlain{Outline::Cut, kPanel.WithAlpha(0.94f), kLine};
inline constexpr ShapeStyle kSelected{Outline::Cut, kRaised, kCyan, 3};
/// The one bright action of a screen.
inline constexpr ShapeStyle kPrimary{Outline::Cut, kBright, kText, 2, 24};
/// A well inside a panel.
inline constexpr ShapeStyle kSunken{Outline::Cut, kInk.WithAlpha(0.85f), kLine, 2, 12};
inline constexpr ShapeStyle kWindow{Outline::Cut, kPanel, kCyan, 2, 32};
inline constexpr ShapeStyle kDanger{Outline::Cut, Mix(kPanel, kMagenta, 0.2f), kMagenta};

/// `style` with another outline colour.
constexpr ShapeStyle Edged(ShapeStyle style, Paint stroke) {
  style.stroke = stroke;
  return style;
}
}  // namespace look

/// Drawing orders, back to front. The world lies between the backdrop and the page.
inline constexpr int kBackdropOrder = -Scene::kCanvasOrder;
inline constexpr int kWindowOrder = Scene::kCanvasOrder + 100;
inline constexpr int kPopUpOrder = Scene::kCanvasOrder + 200;
inline constexpr int kFadeOrder = Scene::kCanvasOrder + 300;
inline constexpr int kLoadingOrder = Scene::kCanvasOrder + 400;
inline constexpr int kDialogOrder = Scene::kCanvasOrder + 500;

}  // namespace olvex::ui
