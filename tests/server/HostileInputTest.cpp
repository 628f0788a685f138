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
    const Answer huge =
        post("/user/save", "account=big&password=pw&version=0&record=" + std::string(1 << 20, '1'));
    EXPECT_EQ(huge.status, 413);
    EXPECT_EQ(read("big", "pw").message(), "该账号还没有存档");
    EXPECT_EQ(save("big", "pw", recordText(1)).state(), 0);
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
