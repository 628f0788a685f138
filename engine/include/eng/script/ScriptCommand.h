#pragma once

#include <string>
#include <vector>

#include "eng/Geometry.h"

namespace eng::script {

// One line of a scripted run.
//   wait SECONDS              engine time moves on by this much
//   tap X Y                   a tap at a point of the 1280 x 720 design space
//   tap NODE/PATH             a tap at the centre of a node
//   swipe X1 Y1 X2 Y2         a press at one point dragged to the other and
//                             released there (lists scroll, pages turn)
//   press X Y / release X Y   a finger put down and, later, lifted (held
//                             while the waits between them run)
//   type TEXT                 text typed into the focused text field
//   shot FILE.png             a screenshot of the current frame
//   expect-text NODE/PATH TEXT  the node shows exactly TEXT
//   expect-node NODE/PATH     the node exists
//   expect-picture FILE       a visible node of the running scene shows
//                             this picture (sprites, image views, buttons,
//                             panel backgrounds)
//   expect-no-picture FILE    no visible node shows it
//   quit                      ends the run
// Paths are node names from the running scene, one step per child level.
enum class CommandKind {
    Wait,
    TapPoint,
    Swipe,
    Press,
    Release,
    TapNode,
    Type,
    Shot,
    ExpectText,
    ExpectNode,
    ExpectPicture,
    ExpectNoPicture,
    Quit
};

struct Command {
    CommandKind kind = CommandKind::Quit;
    int line = 0;  // 1-based line of the script file
    double seconds = 0;
    Vec2 point;
    Vec2 to;           // where a swipe ends
    std::string path;  // node path, or the screenshot file
    std::string text;
};

struct Script {
    std::vector<Command> commands;
};

}  // namespace eng::script
