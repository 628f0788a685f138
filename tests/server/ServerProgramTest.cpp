#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "ServerProcess.h"
#include "TempFolder.h"

namespace {

TEST(ServerProgram, ServesLogsWithoutBodiesAndStopsCleanlyOnSignals) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        TempFolder home;
        ServerProcess process({"--listen", "127.0.0.1:0"}, home.path());
        const int port = process.waitForPort();
        ASSERT_GT(port, 0) << process.output();

        httplib::Client client("127.0.0.1", port);
        auto created =
            client.Post("/user/create", "account=hero&password=hunter2secret&client=Android&type=free",
                        "application/x-www-form-urlencoded");
        ASSERT_TRUE(created);
        EXPECT_NE(created->body.find("\"state\":0"), std::string::npos);

        const int status = process.stop(signal);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_NE(process.output().find("POST /user/create 200"), std::string::npos);
        EXPECT_EQ(process.output().find("hunter2secret"), std::string::npos);
        // Without --db the database lives in the user's data folder.
        EXPECT_TRUE(std::filesystem::exists(home.file("vorna/server.db")));
    }
}

mode_t modeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

TEST(ServerProgram, LogsControlBytesEscapedAndKeepsItsFilesPrivate) {
    TempFolder home;
    ServerProcess process({"--listen", "127.0.0.1:0"}, home.path());
    const int port = process.waitForPort();
    ASSERT_GT(port, 0) << process.output();
    httplib::Client client("127.0.0.1", port);
    auto forged =
        client.Post("/user/x%0APOST%20/user/save%20200%1B[2J", "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(forged);
    EXPECT_EQ(forged->status, 404);
    ASSERT_TRUE(client.Post("/user/create", "account=hero&password=pw", "application/x-www-form-urlencoded"));
    // While it runs, with its log and shared-memory files there.
    EXPECT_EQ(modeOf(home.file("vorna")), 0700u);
    for (const char* file : {"vorna/server.db", "vorna/server.db-wal", "vorna/server.db-shm"})
        EXPECT_EQ(modeOf(home.file(file)), 0600u) << file;

    process.stop(SIGTERM);
    EXPECT_NE(process.output().find("POST /user/x\\x0aPOST /user/save 200\\x1b[2J 404\n"), std::string::npos)
        << process.output();
    EXPECT_EQ(process.output().find("\nPOST /user/save"), std::string::npos);
    EXPECT_EQ(process.output().find('\x1b'), std::string::npos);
}

TEST(ServerProgram, RefusesBadArgumentsAndTakenPorts) {
    TempFolder home;
    ServerProcess bad({"--listen", "nonsense"}, home.path());
    EXPECT_EQ(bad.waitForPort(), -1);
    EXPECT_NE(bad.output().find("usage"), std::string::npos);

    // Another server already has the port (with the library's own socket options).
    httplib::Server holder;
    const int taken = holder.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { holder.listen_after_bind(); });
    while (!holder.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ServerProcess clash({"--listen", "127.0.0.1:" + std::to_string(taken), "--db", home.file("s.db")},
                        home.path());
    EXPECT_EQ(clash.waitForPort(), -1);
    EXPECT_NE(clash.output().find("cannot listen"), std::string::npos);
    holder.stop();
    serving.join();
}

}  // namespace
