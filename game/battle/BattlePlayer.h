#pragma once

// One combatant of a battle as 128 words. Rules address it by word number;
// the names below only say what each word holds.
struct BattlePlayer {
    static constexpr int Words = 128;

    static constexpr int PullPower = 0;  // force added to blows
    static constexpr int Life = 1;
    static constexpr int WoundCap = 2;  // the ceiling life recovers to
    static constexpr int MaxLife = 3;
    static constexpr int Force = 4;  // inner force
    static constexpr int MaxForce = 5;
    static constexpr int Magic = 6;
    static constexpr int MaxMagic = 7;
    static constexpr int Strength = 8;
    static constexpr int Agility = 9;
    static constexpr int Comprehension = 10;
    static constexpr int Constitution = 11;
    static constexpr int Hit = 12;
    static constexpr int Dodge = 13;
    // Worn goods by body slot, in the order of VPlayer::UsedGoods; the last is the weapon.
    static constexpr int FirstGoods = 14;
    static constexpr int LastGoods = 29;
    static constexpr int Weapon = 29;
    // Skill pairs by battle slot (the skill kind), then the base pairs.
    static constexpr int FirstSkill = 30;
    static constexpr int FirstBase = 46;
    static constexpr int Level = 62;  // combat level
    static constexpr int PullMagic = 63;
    static constexpr int Exp = 64;
    static constexpr int ExHP = 65;
    static constexpr int Sect = 66;
    static constexpr int Money = 67;
    static constexpr int Sex = 68;
    static constexpr int Age = 69;
    // Eight timed states of five words each.
    static constexpr int FirstState = 70;

    static constexpr int Slots = 8;
    static constexpr int States = 8;
    static constexpr int StateWords = 5;

    // The skill word of a battle slot; its level follows it.
    static constexpr int SkillWord(int slot) { return FirstSkill + 2 * slot; }
    static constexpr int BaseWord(int slot) { return FirstBase + 2 * slot; }
    static constexpr int StateWord(int state, int index) { return FirstState + StateWords * state + index; }
    static constexpr bool IsGoodsWord(int w) { return w >= FirstGoods && w <= LastGoods; }
    static constexpr bool IsWord(int w) { return w >= 0 && w < Words; }

    int word[Words];

    int& operator[](int i) { return word[i]; }
    const int& operator[](int i) const { return word[i]; }
};

// The words of one timed state.
namespace StateIndex {
constexpr int Value = 0;
constexpr int Value2 = 1;   // written, never read
constexpr int Text = 2;     // shown at every tick (life loss) or on a nullified blow
constexpr int EndText = 3;  // shown at the tick that ends the state
constexpr int Actions = 4;  // actions left; active while 1..19
}  // namespace StateIndex
