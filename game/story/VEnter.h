#pragma once

// The events of objects on the map.
class VEnter {
  public:
    // Runs the event of a map object (its object code minus 256).
    static void DealEnterEvent(int event);
};
