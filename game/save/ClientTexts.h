#pragma once

// What the player reads while the game talks to the server.
namespace ClientText {
constexpr const char* Registering = "正在注册...";
constexpr const char* Saving = "正在保存...";
constexpr const char* LoggingIn = "正在登录...";
constexpr const char* NetworkFailed = "网络连接失败";
constexpr const char* RecordBroken = "存档异常,请联系管理员";
constexpr const char* WeaponForged = "您的武器铸造成功！";
}  // namespace ClientText
