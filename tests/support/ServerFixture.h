#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <memory>
#include <string>

#include "GameServer.h"
#include "TempFolder.h"
#include "eng/json/JsonDocument.h"

struct Answer {
    int status = 0;  // 0: no answer at all
    eng::JsonDocument json;

    int state() const { return json.integer("state").value_or(-1); }
    std::string message() const { return json.text("message").value_or("<none>"); }
};

// A server for tests: a free loopback port, no request log, the cheapest hash.
inline vorna::server::ServerConfig testServerConfig(const std::string& databasePath) {
    vorna::server::ServerConfig config;
    config.port = 0;
    config.databasePath = databasePath;
    config.logRequests = false;
    config.hashCost = vorna::server::HashCost::minimum();
    return config;
}

// A real server on a free loopback port with its SQLite file in a fresh
// folder; restart() keeps the file.
class ServerFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The server may close on a body it refuses: the client is to see an
        // error, not die of the broken pipe.
        std::signal(SIGPIPE, SIG_IGN);
        startServer();
    }
    void TearDown() override { server_.reset(); }

    void startServer() {
        server_ = std::make_unique<vorna::server::GameServer>(testServerConfig(folder_.file("server.db")));
        ASSERT_TRUE(server_->bind());
        server_->start();
    }

    void restart() {
        server_.reset();
        startServer();
    }

    Answer post(const std::string& path, const std::string& body) const {
        httplib::Client client("127.0.0.1", server_->port());
        auto result = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
        Answer answer;
        if (!result) return answer;
        answer.status = result->status;
        answer.json = eng::JsonDocument::parse(result->body);
        return answer;
    }

    static std::string login(const std::string& account, const std::string& password) {
        return "account=" + account + "&password=" + password;
    }
    Answer create(const std::string& account, const std::string& password) const {
        return post("/user/create", login(account, password) + "&client=Android&type=free");
    }
    Answer save(const std::string& account, const std::string& password, const std::string& record,
                int version = 0) const {
        return post("/user/save",
                    login(account, password) + "&version=" + std::to_string(version) + "&record=" + record);
    }
    Answer read(const std::string& account, const std::string& password) const {
        return post("/user/read", login(account, password));
    }

    TempFolder folder_;
    std::unique_ptr<vorna::server::GameServer> server_;
};
