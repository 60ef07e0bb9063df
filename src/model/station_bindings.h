#pragma once

#include "model/block_model.h"

namespace torvane {

// Each circuit evaluated for station S: inputs named after a relay are S's own, far inputs are
// the other station's, wblKey/pozKey are S's key flags. The caller stores the result.
[[nodiscard]] bool wblFor(const BlockModel& m, Station s);
[[nodiscard]] bool ncFor(const BlockModel& m, Station s);
void icFor(BlockModel& m, Station s);  // writes the other station's Ic
[[nodiscard]] bool pozFor(const BlockModel& m, Station s);
[[nodiscard]] bool dpFor(const BlockModel& m, Station s);
[[nodiscard]] bool pwlLzsFor(const BlockModel& m, Station s);
[[nodiscard]] bool opFor(const BlockModel& m, Station s);
[[nodiscard]] bool zwblFor(const BlockModel& m, Station s);
[[nodiscard]] bool zpFor(const BlockModel& m, Station s);

// The usual stores: the result goes into the evaluated station's own relay.
void storeWbl(BlockModel& m, Station s);
void storeNc(BlockModel& m, Station s);
void storePoz(BlockModel& m, Station s);
void storeDp(BlockModel& m, Station s);
void storePwlLzs(BlockModel& m, Station s);  // S's Lzs and the other station's Pwl
void storeOp(BlockModel& m, Station s);
void storeZwbl(BlockModel& m, Station s);
void storeZp(BlockModel& m, Station s);

}  // namespace torvane
