#pragma once

#include <string>
#include <vector>

#include "../ui/PopupTestKit.h"

// A training game's layer on the test host, with presses delivered in real
// 1/60 s frames wherever the button is at that moment.
class TrainingGameTest : public PopupTest {
  protected:
    explicit TrainingGameTest(std::string layer) : layer_(std::move(layer)) {}

    eng::Node* Node(const std::string& path) { return Layer(layer_ + "/Panel_container/" + path); }
    // Pressed and released within one frame.
    void Press(const std::string& button) {
        eng::Node* node = Node(button);
        ASSERT_TRUE(node) << button;
        TapInFrame(node->worldCenter());
    }
    std::string Points() { return tk::textOf(Node("Text_point")).value_or("(none)"); }
    eng::Vec2 Figure() { return Node("player")->getPosition(); }

    std::vector<int> reports;

  private:
    std::string layer_;
};

inline std::ostream& operator<<(std::ostream& out, const eng::Vec2& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}
