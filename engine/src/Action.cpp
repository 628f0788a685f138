/*
 * Runs the clock of a timed action: step adds time up to duration_, passes the progress to update,
 * and returns the time it did not use.
 */
#include "eng/Action.h"

namespace eng {

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    done_ = false;
    stopped_ = false;
}

Micros Action::step(Micros dt) {
    if (done_ || stopped_) return dt;
    const Micros need = duration_ - elapsed_;
    if (dt >= need) {
        elapsed_ = duration_;
        done_ = true;
        update(1.0f);
        // With 30 left and a dt of 50, 20 goes back.
        return dt - need;
    }
    elapsed_ += dt;
    update(static_cast<float>(static_cast<double>(elapsed_) / static_cast<double>(duration_)));
    return 0;
}

void Action::stop() {
    stopped_ = true;
}

void Action::resetRunState() {
    target_ = nullptr;
    elapsed_ = 0;
    done_ = false;
    stopped_ = false;
}

}  // namespace eng
