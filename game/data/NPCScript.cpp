/*
 * Looks up person descriptions by pairing their file with its offsets and key.
 */
#include "data/ScrambledTextFile.h"
#include "data/V.h"
#include "data/VNPCData.h"

std::string VNPCData::GetScript(int npc) {
    return ScrambledTextFile{"default/1.bin", NPCScriptPos, ScriptCount, V::decodes[1]}.Text(npc);
}
