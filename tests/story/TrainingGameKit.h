#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../ui/PopupTestKit.h"
#include "data/ResultCallback.h"
#include "eng/audio/RecordingAudio.h"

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
    // The exit, pressed by pressExit, reports -1 once with the score as it
    // stood and takes the whole layer off the host; over the frames after
    // it no second report comes, the score stays and no button has played.
    void ExpectExitReportsOnce(ResultCallback& callback, const int& score, int points, int frames,
                               const std::function<void()>& pressExit) {
        int scoreAtReport = -1;
        callback = [&](int code) {
            reports.push_back(code);
            scoreAtReport = score;
        };
        pressExit();
        EXPECT_EQ(reports, std::vector<int>{-1});
        EXPECT_EQ(scoreAtReport, points);
        EXPECT_EQ(host->getChildrenCount(), 0u) << "the whole layer is gone";
        Frames(frames);
        EXPECT_EQ(reports, std::vector<int>{-1});
        EXPECT_EQ(score, points);
        EXPECT_TRUE(eng::recordingAudio()->effectsPlayed().empty()) << "the buttons play nothing";
    }

    std::vector<int> reports;

  private:
    std::string layer_;
};

inline std::ostream& operator<<(std::ostream& out, const eng::Vec2& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}
