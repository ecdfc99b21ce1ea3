/*
 * Pins the sprite names built for avatars, abilities and skills: the kind, an infix for abilities,
 * then a dot and the atlas name. A log capture runs alongside, so the test also shows which calls
 * stay silent and which one warns.
 */
#include <gtest/gtest.h>

#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Support/LogCapture.h"

namespace UI = Game::GlobalUIConstants;

TEST(GlobalUIConstantsTest, SpriteNamesOfAvatarsAbilitiesAndSkills)
{
    TestSupport::LogCapture log;
    EXPECT_EQ(UI::GetCharacterAvatarName_Normal("un_bear"), "un_bear.avatars.ui");
    EXPECT_EQ(UI::GetCharacterAvatarName_Normal(""), ".avatars.ui");
    EXPECT_EQ(UI::GetCharacterAvatarName_Small("un_bear"), "un_bear.avatars.ui");
    // The last flag chooses the infix: true gives "_ab_" for an active ability, false gives
    // "_pab_" for a passive one.
    EXPECT_EQ(UI::GetAbilityIconName("un_bear", "punch", true), "un_bear_ab_punch.skills.ui");
    EXPECT_EQ(UI::GetAbilityIconName("un_bear", "thick_skin", false), "un_bear_pab_thick_skin.skills.ui");
    EXPECT_EQ(UI::GetSkillIconName("oc_weakness"), "oc_weakness.hero_skills.ui");
    EXPECT_TRUE(log.records.empty());

    // A passive without its character still gets a name, with a warning; an active one does not warn.
    EXPECT_EQ(UI::GetAbilityIconName("", "punch", true), "_ab_punch.skills.ui");
    EXPECT_TRUE(log.records.empty());
    EXPECT_EQ(UI::GetAbilityIconName("", "thick_skin", false), "_pab_thick_skin.skills.ui");
    // Exactly one warning in total, so the active call above added none.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Empty characterKind for passive ability:thick_skin"));
}
