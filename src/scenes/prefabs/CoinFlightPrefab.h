#pragma once

#include "economy/CoinAnimation.h"
#include "economy/FloatCurve.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Template.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes/art/ArtLibrary.h"

namespace inkroll::scenes {

// The wallet's coin flight as the scenes set it up. On the reference screen a gain's
// flight (about 1290 pixels) takes each coin some 0.85 s, so the stream has landed soon
// after the counter starts counting at the 1 s mark.
//
// Pixels per flight factor at the reference height of 1920 pixels; scaled with the
// screen's height so that the pace is the same on every screen.
inline constexpr float kFlightMoveSpeed = 1000.0f;
inline constexpr float kFlightRate = 0.03f;        // seconds between waves
inline constexpr float kFlightRotateSpeed = 2.0f;  // spin multiplier
inline constexpr float kFlightScatter = 60.0f;     // half-width of the start scatter, canvas units
inline constexpr float kFlightCoinSize = 72.0f;    // canvas units across
// The speed over a coin's progress: it leaves gently and speeds into the counter.
inline const FloatCurve kFlightCurve{{{0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 1.8f}}};

// The flying coin (type 0): a coin image of kFlightCoinSize canvas units.
engine::TemplateRef CoinFlightTemplate(art::ArtLibrary& art);

// Builds the coin flight ("CoinAnimation", a full-size element) under `canvas`, a root
// screen-space canvas of a map scene or the title scene, with the values above. Call it
// while the scene is being built, after the coin counter, so that the coins fly over it.
CoinAnimation& BuildCoinFlight(engine::Engine& engine, engine::RectTransform& canvas, art::ArtLibrary& art);

}  // namespace inkroll::scenes
