#pragma once

#include <memory>

#include "eng/net/Http.h"
#include "eng/net/ScriptedHttpTransport.h"

// Base's fixture with the game server's requests sent to a scripted
// transport, which the test answers.
template <class Base>
class ScriptedServerTest : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        eng::net::Http::setTransport(server);
    }
    void TearDown() override {
        eng::net::Http::setTransport(nullptr);
        Base::TearDown();
    }
    std::shared_ptr<eng::net::ScriptedHttpTransport> server =
        std::make_shared<eng::net::ScriptedHttpTransport>();
};
