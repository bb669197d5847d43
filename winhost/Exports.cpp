// The simulator's functions, defined in its ABI: each forwards to the bridge library's C
// entry point, which calls the host's definition.
#include "winhost/BridgeApi.h"

// The entry point is named by id, not fn, because C names cannot be overloaded. Both params and
// args bring their own parentheses.
#define STATION_DEFINE_F(id, ret, fn, params, args)                                                \
    ret fn params {                                                                                \
        return StationBridge_##id args;                                                            \
    }
#define STATION_DEFINE_F0(id, ret, fn)                                                             \
    ret fn() {                                                                                     \
        return StationBridge_##id();                                                               \
    }
// The object goes first as an explicit argument, so args must lose its parentheses: (a, b) becomes
// this, a, b.
#define STATION_DEFINE_M(id, ret, cls, fn, params, args)                                           \
    ret cls::fn params const {                                                                     \
        return StationBridge_##cls##_##id(this, STATION_UNPACK args);                              \
    }
// A form of its own, since an empty args would leave a comma after this.
#define STATION_DEFINE_M0(id, ret, cls, fn)                                                        \
    ret cls::fn() const {                                                                          \
        return StationBridge_##cls##_##id(this);                                                   \
    }
// The bridge expands the same table, which keeps definitions and entry points in step.
STATION_SIMULATOR_INTERFACE(STATION_DEFINE_F, STATION_DEFINE_F0, STATION_DEFINE_M,
                            STATION_DEFINE_M0)

VESSEL::VESSEL(OBJHANDLE hVessel, int fmodel) {
    // The host's constructor builds its VESSEL in this same storage, so both compilers must lay
    // the class out alike.
    StationBridge_VESSEL_Construct(this, hVessel, fmodel);
}
