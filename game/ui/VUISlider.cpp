// The slider pop-up; only its value-changed entry point stands so far.
#include "ui/VUI.h"

void VUI::slideCallback(eng::ui::Slider*, eng::ui::SliderEventType) {}
