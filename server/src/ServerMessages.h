/*
 * Holds the Chinese reply texts as inline constants, so several sources can include them without
 * duplicate definitions.
 */
#pragma once

namespace vorna::server::messages {

// Shown to the player by the game as they stand.
inline constexpr const char* kCreated = "注册成功";
inline constexpr const char* kSaved = "保存成功";
inline constexpr const char* kLoaded = "读取成功";
inline constexpr const char* kMalformed = "请求格式错误";
// The limit is 1 to 64 bytes, not characters, with no control characters; text and check must
// change together.
inline constexpr const char* kBadAccount = "账号须为1到64个字节，且不能含有控制字符";
inline constexpr const char* kBadPassword = "密码须为1到64个字节，且不能含有控制字符";
inline constexpr const char* kAccountTaken = "该账号已被注册";
// Does not say whether account or password was wrong.
inline constexpr const char* kWrongLogin = "账号或密码错误";
inline constexpr const char* kBadRecord = "存档数据无效";
inline constexpr const char* kNoRecord = "该账号还没有存档";
inline constexpr const char* kTooManyAttempts = "登录失败次数过多，请稍后再试";
inline constexpr const char* kServerBusy = "服务器繁忙，请稍后再试";

}  // namespace vorna::server::messages
