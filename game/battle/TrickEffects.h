#pragma once

// The effects of the special moves paid with inner force, grouped by kind.
// Each acts for the acting side a against d; e is the level its first
// requirement tested. "" when done, else the refusal.
#include <string>

namespace trick {

using Effect = std::string (*)(int a, int d, int e);

// Timed states on the actor or the other side.
std::string Thunder(int a, int d, int e);       // 雷动九天
std::string RedLotus(int a, int d, int e);      // 红莲出世
std::string IceHeart(int a, int d, int e);      // 冰心决
std::string ThreeFlowers(int a, int d, int e);  // 三花
std::string BearForm(int a, int d, int e);      // 变熊术
std::string PalmBlade(int a, int d, int e);     // 化掌为刀
std::string SmokeScreen(int a, int d, int e);   // 忍术烟幕
std::string ShadowClone(int a, int d, int e);   // 忍法影分身
std::string LinkedRings(int a, int d, int e);   // 连字决
std::string HawkCall(int a, int d, int e);      // 飞鹰召唤
std::string HawkForm(int a, int d, int e);      // 变鹰术

// Blows with overrides.
std::string SnowFlakes(int a, int d, int e);   // 雪花六出
std::string WillowWaves(int a, int d, int e);  // 柳浪闻莺
std::string EightPalms(int a, int d, int e);   // 八卦刀影掌
std::string Whirlwind(int a, int d, int e);    // 旋风三连斩
std::string WindSlash(int a, int d, int e);    // 迎风一刀斩
std::string YinYang(int a, int d, int e);      // 阴阳决
std::string ThreeMoons(int a, int d, int e);   // 三环套月
std::string ArrayPalms(int a, int d, int e);   // 八阵刀影掌

// Chances that stun, disarm or take life and inner force directly.
std::string MeteorThrow(int a, int d, int e);    // 流星飞掷
std::string Tumble(int a, int d, int e);         // 神倒鬼跌
std::string FallingPetals(int a, int d, int e);  // 落英缤纷
std::string TigerRoar(int a, int d, int e);      // 猛虎啸
std::string Shake(int a, int d, int e);          // 震字决
std::string Squeeze(int a, int d, int e);        // 挤字决
std::string TangledRings(int a, int d, int e);   // 乱环决
std::string Entangle(int a, int d, int e);       // 缠绵决

}  // namespace trick
