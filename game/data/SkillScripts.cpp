/*
 * Fetches move, special-move and harm texts. Each getter must keep its file, offset table, count
 * and key together, since a mismatch would cut or unscramble the text wrongly.
 */
#include "data/ScrambledTextFile.h"
#include "data/V.h"
#include "data/VSkillData.h"

std::string VSkillData::GetMoveScript(int move) {
    return ScrambledTextFile{"default/2.bin", MovesScriptPos, MoveCount, V::decodes[2]}.Text(move);
}

std::string VSkillData::GetTricksScript(int id) {
    return ScrambledTextFile{"default/3.bin", TricksScriptPos, TricksScriptCount, V::decodes[3]}.Text(id);
}

std::string VSkillData::GetHarmScipt(int id) {
    return ScrambledTextFile{"default/4.bin", HarmScriptPos, HarmScriptCount, V::decodes[4]}.Text(id);
}
