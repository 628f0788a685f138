/*
 * Pairs each packed text file with its offset table, text count and reader, so tests can loop over
 * all of them or pick one by id.
 */
#include "RealTexts.h"

#include "data/VDialog.h"
#include "data/VGoodsData.h"
#include "data/VNPCData.h"
#include "data/VSkillData.h"

using asked_texts::TextFile;

const std::vector<RealTextFile>& RealTextFiles() {
    // The rows must stay in the numeric order of TextFile, because RealFile uses the id as an
    // index. Each offset table needs count + 1 entries: text n lies between offsets n and n + 1.
    static const std::vector<RealTextFile> files = {
        {TextFile::Goods, "default/0.bin", VGoodsData::ObjectPos, VGoodsData::Count, VGoodsData::GetScript},
        {TextFile::People, "default/1.bin", VNPCData::NPCScriptPos, VNPCData::ScriptCount,
         VNPCData::GetScript},
        {TextFile::Moves, "default/2.bin", VSkillData::MovesScriptPos, VSkillData::MoveCount,
         VSkillData::GetMoveScript},
        {TextFile::Tricks, "default/3.bin", VSkillData::TricksScriptPos, VSkillData::TricksScriptCount,
         VSkillData::GetTricksScript},
        {TextFile::Harm, "default/4.bin", VSkillData::HarmScriptPos, VSkillData::HarmScriptCount,
         VSkillData::GetHarmScipt},
        {TextFile::Dialog, "default/5.bin", VDialog::DialogPos, VDialog::Count, VDialog::GetDialog},
    };
    return files;
}

const RealTextFile& RealFile(TextFile id) {
    return RealTextFiles()[static_cast<int>(id)];
}
