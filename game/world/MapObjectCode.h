#pragma once

// What a column of a map is, beside its picture: nothing, a person, an
// event object, a person who may block the way, or one of four exits.
enum class MapObjectKind {
    Nothing,
    Person,
    Event,
    BlockingPerson,
    NearExit,  // to a map, entered at its near (left) end
    FarExit,   // to a map, entered at its far (right) end
    BackExit,  // back along the exit history
    HomeExit,  // to map 0 at its near end (map 0 has no negative near code)
};

struct MapObjectCode {
    static constexpr int kNothing = 255;
    static constexpr int kEventBase = 256;
    static constexpr int kBlockingBase = 512;
    static constexpr int kBackExit = -255;
    static constexpr int kFarBase = -256;
    static constexpr int kHomeExit = -65535;

    static constexpr MapObjectKind kind(int code) {
        if (code == kHomeExit) return MapObjectKind::HomeExit;
        if (code == kBackExit) return MapObjectKind::BackExit;
        if (code <= kFarBase) return MapObjectKind::FarExit;
        if (code < 0) return MapObjectKind::NearExit;
        if (code < kNothing) return MapObjectKind::Person;
        if (code == kNothing) return MapObjectKind::Nothing;
        if (code < kBlockingBase) return MapObjectKind::Event;
        // The map scene takes code - 512 as a person only below 256; anything
        // higher it treats as an event object again.
        if (code < kBlockingBase + 256) return MapObjectKind::BlockingPerson;
        return MapObjectKind::Event;
    }

    static constexpr bool isExit(int code) { return code < 0; }

    // Person number of a person or a blocking person; -1 for anything else.
    static constexpr int person(int code) {
        switch (kind(code)) {
            case MapObjectKind::Person:
                return code;
            case MapObjectKind::BlockingPerson:
                return code - kBlockingBase;
            default:
                return -1;
        }
    }

    // Event number handed to the map events; -1 when the column is no event object.
    static constexpr int event(int code) {
        return kind(code) == MapObjectKind::Event ? code - kEventBase : -1;
    }

    // Map an exit leads to; -1 for a back exit (the history decides) and for non-exits.
    static constexpr int exitMap(int code) {
        switch (kind(code)) {
            case MapObjectKind::NearExit:
                return -code;
            case MapObjectKind::FarExit:
                return -(code - kFarBase);
            case MapObjectKind::HomeExit:
                return 0;
            default:
                return -1;
        }
    }

    static constexpr int blockingPerson(int person) { return kBlockingBase + person; }
    static constexpr int eventObject(int event) { return kEventBase + event; }
    // Map 0 cannot be written as a negative near code, so it gets the home code.
    static constexpr int nearExit(int map) { return map == 0 ? kHomeExit : -map; }
    static constexpr int farExit(int map) { return kFarBase - map; }
};
