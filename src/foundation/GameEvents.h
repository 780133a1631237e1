#pragma once

namespace Tool {

// The events of the game's buttons, raised on the EventManager. Each is an empty record:
// its type is the whole message. The settings panel's sound and vibration switches raise
// ClickVoiceDownEvent and ClickShockDownEvent; the others name the remaining buttons a
// screen may route through the bus.
struct ClickPlayDownEvent {};
struct ClickSetUpDownEvent {};
struct ClickVoiceDownEvent {};
struct ClickShockDownEvent {};
struct ClickRemoveAdDownEvent {};
struct ClickClassicDownEvent {};
struct ClickTimerDownEvent {};
struct ClickSkipDownEvent {};
struct ClickResetDownEvent {};
struct ClickNextDownEvent {};
struct ClickFourModeDownEvent {};
struct ClickEightModeDownEvent {};
struct ClickAllModeDownEvent {};
struct ClickBackDownEvent {};
struct ClickBack2DownEvent {};
struct ClickBonus2DownEvent {};
struct ClickBonus5DownEvent {};
struct ClickAgainDownEvent {};

// The settings panel opened or closed in a map scene: the HUD hides its settings button and
// pauses the run while the panel is open.
struct SetUpOpenInMapEvent {};
struct SetUpCloseInMapEvent {};

}  // namespace Tool
