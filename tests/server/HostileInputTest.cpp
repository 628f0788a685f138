#include "RecordText.h"
#include "ServerFixture.h"

namespace {

using HostileInput = ServerFixture;

TEST_F(HostileInput, SqlTextInFieldsIsJustText) {
    const std::string nasty = "x%27%29%3B%20DROP%20TABLE%20accounts%3B--";
    ASSERT_EQ(create("plain", "pw").state(), 0);
    ASSERT_EQ(create(nasty, "%27%20OR%20%271%27%3D%271").state(), 0);
    EXPECT_EQ(save(nasty, "%27%20OR%20%271%27%3D%271", recordText(9)).state(), 0);
    EXPECT_EQ(save(nasty, "%27%20OR%20%27%27%3D%27", recordText(9)).state(), 2);
    EXPECT_EQ(read(nasty, "%27%20OR%20%271%27%3D%271").json.text("record"), recordText(9));
    EXPECT_EQ(read("plain", "pw").message(), "该账号还没有存档");
}

TEST_F(HostileInput, OversizedBodiesAreRefusedAndTheServerGoesOn) {
    ASSERT_EQ(create("big", "pw").state(), 0);
    const std::string head = "account=big&password=pw&version=0&record=";
    struct Case {
        size_t bytes;
        int status;
    };
    // Up to 16 KiB the body reaches the game's own checks.
    const Case cases[] = {{8 * 1024 + 1, 200}, {16 * 1024, 200}, {16 * 1024 + 1, 413}, {1 << 20, 413}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const Answer answer = post("/user/save", head + std::string(c.bytes - head.size(), '1'));
        EXPECT_EQ(answer.status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(answer.message(), "存档数据无效");
        }
    }
    EXPECT_EQ(read("big", "pw").message(), "该账号还没有存档");
    EXPECT_EQ(save("big", "pw", recordText(1)).state(), 0);
}

TEST_F(HostileInput, AMultipartBodyIsNoFormAndTheConnectionGoesOn) {
    ASSERT_EQ(create("parts", "pw").state(), 0);
    httplib::Client client("127.0.0.1", server_->port());
    const httplib::MultipartFormDataItems items = {{"account", "parts", "", ""}, {"password", "pw", "", ""}};
    auto multipart = client.Post("/user/read", items);
    ASSERT_TRUE(multipart);
    EXPECT_EQ(multipart->status, 200);
    EXPECT_EQ(eng::JsonDocument::parse(multipart->body).text("message"), "请求格式错误");
    auto form = client.Post("/user/read", "account=parts&password=pw", "application/x-www-form-urlencoded");
    ASSERT_TRUE(form);
    EXPECT_EQ(eng::JsonDocument::parse(form->body).text("message"), "该账号还没有存档");
}

TEST_F(HostileInput, OtherMethodsAndPathsAreRefused) {
    httplib::Client client("127.0.0.1", server_->port());
    for (const char* path : {"/user/create", "/user/save", "/user/read"}) {
        SCOPED_TRACE(path);
        auto got = client.Get(path);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->status, 405);
        EXPECT_EQ(got->get_header_value("Allow"), "POST");
        auto put = client.Put(path, "account=a&password=b", "application/x-www-form-urlencoded");
        ASSERT_TRUE(put);
        EXPECT_EQ(put->status, 405);
        auto removed = client.Delete(path);
        ASSERT_TRUE(removed);
        EXPECT_EQ(removed->status, 405);
    }
    for (const char* path : {"/", "/user", "/user/create/x", "/user/delete", "/USER/READ"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(post(path, "account=a&password=b").status, 404);
    }
}

}  // namespace
