#pragma once

#include <functional>
#include <initializer_list>

// The map events, one group to a file; VEnter::DealEnterEvent picks one.
namespace enter {

void TownBanner();
void BountyNotice();
void AltarBanner();
void MakerNotice();
// Places 2, 3 and 4 of the odd jobs.
void WorkPlace(int event);
void Well();
void Fishing();
void GameOffer();
void HiddenPath();
void Forging();
void Rope();

// Shows the numbered texts one after another, each opened when the one
// before is tapped away, then runs done.
void ShowChain(std::initializer_list<int> texts, std::function<void()> done);
// Inverse page id; whatever it reports, then runs.
void Page(int id, std::function<void()> then);
// Life after a cost paid some taps after it was tested: never below 0.
void PayLife(int cost);
// The way into the hidden path's map 89.
void EnterMaze();

}  // namespace enter
