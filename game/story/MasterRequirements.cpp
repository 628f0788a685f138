// The 24 sect masters, what each asks of a player in the order he asks it,
// and the texts that refuse and accept.
#include "story/MasterRequirements.h"

namespace {

using M = MasterRequirement::Measure;

// A requirement names the case that is refused, not the one accepted: Below(M::MaxFP, 500, 159)
// turns away a player under 500 with text 159.
MasterRequirement Below(M measure, int limit, int refusal) {
    return {measure, false, limit, refusal};
}
// The reverse of Below, for masters who turn away a value that is too high, such as a
// BaseComprehension over 18.
MasterRequirement Above(M measure, int limit, int refusal) {
    return {measure, true, limit, refusal};
}
// Turns men away by treating the measure as a number: anything above 0 is refused.
MasterRequirement Male(int refusal) {
    return Above(M::Male, 0, refusal);
}
// The skill number goes in the fifth field, which the plain measures leave out.
MasterRequirement SkillBelow(int skill, int limit, int refusal) {
    return {M::Skill, false, limit, refusal, skill};
}
// Carries two skill numbers under one limit and one refusal text; the special skill comes first,
// the base skill second.
MasterRequirement PairBelow(int skill, int baseSkill, int limit, int refusal) {
    return {M::SkillAndBase, false, limit, refusal, skill, baseSkill};
}

// The table is built on the first call and then kept unchanged for the rest of the run. A row
// holds the person, his sect, the accepting text and his requirements. Their order matters, since
// it is the order of asking: person 101 puts MaxFP with refusal 183 ahead of the skill pair with
// 184. An empty list, as for person 38, means he asks nothing.
const std::vector<Master>& Masters() {
    static const std::vector<Master> masters = {
        {38, 1, 163, {}},
        {43, 1, 162, {Below(M::MaxFP, 500, 159), PairBelow(14, 0, 75, 160), PairBelow(11, 3, 75, 161)}},
        {47, 1, 165, {Below(M::MaxFP, 800, 159), PairBelow(14, 0, 150, 160), PairBelow(11, 3, 150, 164)}},
        {56, 2, 171, {Male(166)}},
        {57, 2, 171, {Male(166), PairBelow(19, 1, 90, 172)}},
        {58, 2, 170, {Male(166), SkillBelow(9, 100, 168), Below(M::Looks, 9, 167)}},
        {66, 2, 171, {Male(166), PairBelow(19, 1, 75, 172)}},
        {73, 3, 174, {}},
        {80, 3, 174, {PairBelow(25, 0, 180, 175), Below(M::Strength, 30, 176)}},
        {87, 4, 181, {PairBelow(27, 1, 90, 180)}},
        {90, 4, 181, {}},
        {94, 4, 179, {Below(M::Strength, 22, 178), PairBelow(26, 0, 180, 180)}},
        {96, 5, 182, {}},
        {97, 5, 182, {}},
        {101,
         5,
         187,
         {Below(M::MaxFP, 1500, 183), PairBelow(32, 0, 180, 184), PairBelow(31, 1, 150, 185),
          Below(M::Comprehension, 28, 186)}},
        {110, 6, 194, {Below(M::MaxFP, 1200, 190), Below(M::Constitution, 32, 191)}},
        {118, 6, 192, {Below(M::Agility, 23, 188), PairBelow(36, 0, 60, 193)}},
        {122, 6, 189, {Below(M::Agility, 22, 188)}},
        {126, 7, 149, {Above(M::BaseComprehension, 18, 151), PairBelow(40, 7, 90, 152)}},
        {127, 7, 150, {Above(M::BaseComprehension, 18, 151)}},
        {129,
         7,
         148,
         {Above(M::BaseComprehension, 18, 151), PairBelow(40, 7, 165, 153), PairBelow(45, 0, 165, 153),
          PairBelow(41, 3, 165, 153), PairBelow(43, 1, 165, 153)}},
        {135, 8, 145, {Below(M::BaseComprehension, 28, 154)}},
        {138, 8, 147, {Below(M::Comprehension, 28, 154), PairBelow(49, 9, 120, 155)}},
        {141, 8, 146, {Below(M::Comprehension, 40, 156), Below(M::MaxMP, 1200, 157)}},
    };
    return masters;
}

}  // namespace

// Returns null for a person who is no master, so callers must test the result. A found pointer
// stays valid, because the table is static and constant; each person has one row, so the first
// match is the only one.
const Master* FindMaster(int npc) {
    for (const Master& master : Masters()) {
        if (master.npc == npc) return &master;
    }
    return nullptr;
}
