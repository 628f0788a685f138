#include <optional>

#include "RecordText.h"
#include "ServerFixture.h"

namespace {

struct Step {
    const char* what;
    const char* path;
    std::string body;
    int state;
    const char* message;
    std::optional<int> version = std::nullopt;
    std::optional<std::string> record = std::nullopt;
};

std::string saveBody(const std::string& login, int version, const std::string& record) {
    return login + "&version=" + std::to_string(version) + "&record=" + record;
}

using ServerReplies = ServerFixture;

TEST_F(ServerReplies, AnswerEachRequestAsTheGameExpects) {
    const std::string hero = "account=hero&password=pw1";
    const std::string first = recordText(1);
    const std::string second = recordText(2);
    auto badSum = recordValues(3);
    badSum[0] += 1;
    const std::string longName(64, 'n');

    const Step steps[] = {
        {"create", "/user/create", hero + "&client=Android&type=free", 0, "注册成功"},
        {"create again before any save", "/user/create", hero + "&client=Android&type=free", 0, "注册成功"},
        {"create taken name", "/user/create", "account=hero&password=other", 1, "该账号已被注册"},
        {"read before any save", "/user/read", hero, 2, "该账号还没有存档"},
        {"save wrong password", "/user/save", saveBody("account=hero&password=pw2", 0, first), 2,
         "账号或密码错误"},
        {"save unknown account", "/user/save", saveBody("account=ghost&password=pw1", 0, first), 2,
         "账号或密码错误"},
        {"save bad checksum", "/user/save", saveBody(hero, 0, recordText(badSum)), 1, "存档数据无效"},
        {"save short record", "/user/save", saveBody(hero, 0, "1,2,3,"), 1, "存档数据无效"},
        {"read still nothing", "/user/read", hero, 2, "该账号还没有存档"},
        {"save", "/user/save", saveBody(hero, 0, first), 0, "保存成功", 1},
        {"save with stale version", "/user/save", saveBody(hero, 0, second), 0, "保存成功", 2},
        {"create after a save", "/user/create", hero + "&client=Android&type=free", 1, "该账号已被注册"},
        {"read", "/user/read", hero, 0, "读取成功", 2, second},
        {"read wrong password", "/user/read", "account=hero&password=pw2", 2, "账号或密码错误"},
        {"read unknown account", "/user/read", "account=ghost&password=pw1", 2, "账号或密码错误"},
        {"empty account", "/user/create", "account=&password=x", 1,
         "账号须为1到64个字节，且不能含有控制字符"},
        {"long account", "/user/create", "account=" + longName + "n&password=x", 1,
         "账号须为1到64个字节，且不能含有控制字符"},
        {"64-byte account", "/user/create", "account=" + longName + "&password=x", 0, "注册成功"},
        {"control character", "/user/create", "account=a%0Ab&password=x", 1,
         "账号须为1到64个字节，且不能含有控制字符"},
        {"empty password", "/user/create", "account=solo&password=", 1,
         "密码须为1到64个字节，且不能含有控制字符"},
        {"long password", "/user/create", "account=solo&password=" + std::string(65, 'p'), 1,
         "密码须为1到64个字节，且不能含有控制字符"},
        {"missing password", "/user/create", "account=solo", 1, "请求格式错误"},
        {"missing record", "/user/save", hero + "&version=3", 1, "请求格式错误"},
        {"missing version", "/user/save", hero + "&record=" + first, 1, "请求格式错误"},
        {"version not a number", "/user/save", hero + "&version=x&record=" + first, 1, "请求格式错误"},
        {"duplicated version", "/user/save", saveBody(hero, 0, first) + "&version=1", 1, "请求格式错误"},
        {"duplicated account", "/user/read", hero + "&account=hero", 1, "请求格式错误"},
        {"broken escape", "/user/read", "account=%G1&password=pw1", 1, "请求格式错误"},
        {"empty body", "/user/read", "", 1, "请求格式错误"},
        {"read after refusals", "/user/read", hero, 0, "读取成功", 2, second},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const Answer answer = post(step.path, step.body);
        ASSERT_EQ(answer.status, 200);
        ASSERT_TRUE(answer.json.isObject());
        EXPECT_EQ(answer.state(), step.state);
        EXPECT_EQ(answer.message(), step.message);
        EXPECT_EQ(answer.json.integer("version"), step.version);
        EXPECT_EQ(answer.json.text("record"), step.record);
    }
}

TEST_F(ServerReplies, DecodeFormFieldsBeforeUsingThem) {
    // Names with the form's own special characters, as the game encodes them.
    ASSERT_EQ(create("a%26b%3Dc%2B%25", "p%26w").state(), 0);
    EXPECT_EQ(read("a%26b%3Dc%2B%25", "p%26w").message(), "该账号还没有存档");
    EXPECT_EQ(read("a", "p%26w").state(), 2);

    // Raw and encoded UTF-8 are the same account.
    ASSERT_EQ(create("侠客", "密码").state(), 0);
    ASSERT_EQ(save("%E4%BE%A0%E5%AE%A2", "%E5%AF%86%E7%A0%81", recordText(5)).state(), 0);
    EXPECT_EQ(read("侠客", "密码").json.text("record"), recordText(5));

    // "+" is a space; an encoded plus is a plus.
    ASSERT_EQ(create("space", "a+b").state(), 0);
    EXPECT_EQ(save("space", "a%20b", recordText(6)).state(), 0);
    EXPECT_EQ(save("space", "a%2Bb", recordText(6)).state(), 2);
}

}  // namespace
