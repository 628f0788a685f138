#pragma once

#include <initializer_list>
#include <string>

#include "data/ResultCallback.h"

// The small pop-ups of the inventory and skills screens: a text with one or
// two buttons that unfolds sideways, folds away on a button (its code) or a
// tap outside (7), and reports once through its slot, which the report
// empties. At most one of each is open.
namespace optionpopup {

struct Kind {
    const char* layout;
    const char* layer;
    const char* panel;  // path of the folding panel below the layer's root
    const char* text;   // path of its "Text_info"
};

struct Choice {
    const char* button;
    int code;
};

inline constexpr int kTappedAway = 7;

// Does nothing without a host.
void Open(const Kind& kind, ResultCallback& slot, const ResultCallback& callback, const std::string& text,
          std::initializer_list<Choice> choices);

}  // namespace optionpopup
