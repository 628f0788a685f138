#pragma once

#include <string>

// What the timed activities (cultivation, lessons) share about the progress
// box that their repeating timer refreshes.
namespace progress {

// Stops the activity's timer on the host and takes the box away.
void StopTimer(const std::string& timerKey);

// True while a cancelled box folds away: a step then must not run, or a
// level gained would ask to go on after the player said stop.
bool Closing();

}  // namespace progress
