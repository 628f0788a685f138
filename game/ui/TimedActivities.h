#pragma once

// The timed activities of the function menu that its lists start.
namespace timed {

// Sitting cross-legged: inner force on the "sitcrosslegged" timer.
void StartSitting();
// Meditation: magic on the "mingsi" timer.
void StartMeditation();

}  // namespace timed
