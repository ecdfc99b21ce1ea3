/*
 * Gives the code that plays animations one shared spelling of their names, as compile-time
 * constants without state.
 */
#pragma once

namespace Game::Playables {

// Names of animations that several parts of the game play on characters and props.
struct AnimationNamesCollection {
    // The struct is only a scope for the constants, so no object of it can be made.
    AnimationNamesCollection() = delete;

    // A constant's name and its text may differ, as here and in Run, which is "move".
    static constexpr const char* Died = "idle_stun";
    static constexpr const char* Hi = "hi";
    static constexpr const char* Idle = "idle";
    static constexpr const char* IdleAction = "idle_action";
    static constexpr const char* Transform = "transform";
    static constexpr const char* Victory = "victory";
    static constexpr const char* Run = "move";
    static constexpr const char* Walk = "walk";
    static constexpr const char* Looking = "look_about_introRoom";
    // Shares its text with Idle and RaceEffectIdle, so comparing strings cannot tell them apart.
    static constexpr const char* AltarIdle = "idle";
    static constexpr const char* AltarIdleEnergy = "idle_energy";
    static constexpr const char* AltarShockwave = "shockwave_anim";
    static constexpr const char* RaceEffectChooseIdle = "choose_idle";
    static constexpr const char* RaceEffectDisappear = "disappear";
    static constexpr const char* RaceEffectIdle = "idle";
    static constexpr const char* RaceEffectTransform = "transform";
    static constexpr const char* RadarScan = "scan";
};

} // namespace Game::Playables
