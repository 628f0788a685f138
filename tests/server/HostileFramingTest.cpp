/*
 * Sends hand-built requests over a raw connection to see how the server answers unusual body
 * framing: chunks, doubled or unreadable lengths, encoded bodies and masses of headers. Afterwards
 * it checks that the stored record and the number of accounts are unchanged. The second test posts
 * ordinary forms whose client or type label is too long or holds a line break, and counts the rows
 * that result.
 */
#include <sqlite3.h>

#include "RawHttp.h"
#include "RecordText.h"
#include "ServerFixture.h"

namespace {

struct FramingCase {
    const char* what;
    std::string request;
    int status;  // 0: the connection is cut without a reply
};

// Each header passed in must bring its own line end, because the last "\r\n" here is the empty
// line that closes the head. The caller appends the body.
std::string head(const std::string& path, const std::string& headers) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers + "\r\n";
}

// Sizes are written in hexadecimal, so a piece of 4096 bytes is announced as 1000. The 26-byte
// login cut by 7 gives pieces of 7, 7, 7 and 5, then the zero chunk that ends the body.
std::string chunked(const std::string& body, size_t chunk) {
    std::string out;
    char size[32];
    for (size_t at = 0; at < body.size(); at += chunk) {
        const std::string piece = body.substr(at, chunk);
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        out += size + piece + "\r\n";
    }
    return out + "0\r\n\r\n";
}

std::string manyHeaders(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "X-Filler-" + std::to_string(i) + ": y\r\n";
    return out;
}

// Reads beside the running server and returns -1 when the query gives no row, so a failed query is
// not mistaken for an empty table.
int64_t accountRows(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM accounts", -1, &query, nullptr);
    const int64_t rows = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int64(query, 0) : -1;
    sqlite3_finalize(query);
    sqlite3_close(db);
    return rows;
}

using HostileFraming = ServerFixture;

TEST_F(HostileFraming, IsRefusedBeforeTheGameSeesItAndTheDatabaseStays) {
    ASSERT_EQ(create("keeper", "pw").state(), 0);
    ASSERT_EQ(save("keeper", "pw", recordText(4)).state(), 0);
    // These are 26 bytes, the length the cases below declare, so the number itself fits and only
    // the fault a case names is left to refuse.
    const std::string login = "account=keeper&password=pw";
    // From here on this name hides the fixture's create(), which is why the account is made above.
    const std::string create = "account=fresh&password=pw&client=";
    // One byte over 16 KiB. Cut by 4096 it makes four full chunks and one of a single byte, and
    // since chunks declare no total, the excess shows only while the body is being read.
    const std::string overCap(16 * 1024 + 1, '1');
    const FramingCase cases[] = {
        {"chunked read", head("/user/read", "Transfer-Encoding: chunked\r\n") + chunked(login, 7), 200},
        {"chunked over the cap",
         head("/user/save", "Transfer-Encoding: chunked\r\n") + chunked(overCap, 4096), 413},
        {"chunked far over the cap",
         head("/user/create", "Transfer-Encoding: chunked\r\n") +
             chunked(create + std::string(3 << 20, 'c'), 65536),
         0},
        // Declared far over the cap: refused before a byte of it is sent.
        {"declared 512 MiB", head("/user/save", "Content-Length: 536870912\r\nExpect: 100-continue\r\n"),
         413},
        {"brotli body", head("/user/read", "Content-Encoding: br\r\nContent-Length: 26\r\n") + login, 415},
        {"gzip body", head("/user/read", "Content-Encoding: gzip\r\nContent-Length: 26\r\n") + login, 415},
        {"length not a number", head("/user/read", "Content-Length: abc\r\n") + login, 400},
        {"two lengths", head("/user/read", "Content-Length: 26\r\nContent-Length: 26\r\n") + login, 400},
        {"length beside chunks",
         head("/user/read", "Content-Length: 26\r\nTransfer-Encoding: chunked\r\n") + chunked(login, 26),
         400},
        {"unknown transfer coding",
         head("/user/read", "Transfer-Encoding: gzip, chunked\r\n") + chunked(login, 26), 400},
        {"10,000 headers", head("/user/read", manyHeaders(10000) + "Content-Length: 26\r\n") + login, 431},
    };
    for (const FramingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new connection for each case, since each request asks for its connection to be closed.
        RawConnection connection(server_->port());
        connection.send(c.request);
        const std::string reply = connection.receive();
        EXPECT_EQ(statusOf(reply), c.status);
        EXPECT_EQ(reply.find("EXCEPTION"), std::string::npos);
        // The status alone would not show that the chunks were joined correctly; the success
        // message means the login was understood.
        if (c.status == 200) {
            EXPECT_NE(reply.find("读取成功"), std::string::npos);
        }
    }
    EXPECT_EQ(read("keeper", "pw").json.text("record"), recordText(4));
    // Only "keeper" is there: the oversized create for "fresh" added no row.
    EXPECT_EQ(accountRows(folder_.file("server.db")), 1);
}

TEST_F(HostileFraming, LongClientOrTypeIsARefusalNotAStoredRow) {
    // Exactly the longest label accepted: a4 passes with 32 characters in both fields, while a1
    // and a2 fail with 33 in one. An encoded line feed is refused too, and leaving both fields out
    // is allowed.
    const std::string label(32, 'L');
    struct Case {
        std::string body;
        int state;
        const char* message;
    };
    const Case cases[] = {
        {"account=a1&password=pw&client=" + label + "L&type=free", 1, "请求格式错误"},
        {"account=a2&password=pw&client=Android&type=" + label + "L", 1, "请求格式错误"},
        {"account=a3&password=pw&client=And%0Aroid&type=free", 1, "请求格式错误"},
        {"account=a4&password=pw&client=" + label + "&type=" + label, 0, "注册成功"},
        {"account=a5&password=pw", 0, "注册成功"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const Answer answer = post("/user/create", c.body);
        EXPECT_EQ(answer.state(), c.state);
        EXPECT_EQ(answer.message(), c.message);
    }
    // The rows of a4 and a5; the three refused requests stored none.
    EXPECT_EQ(accountRows(folder_.file("server.db")), 2);
}

}  // namespace
