#pragma once
#include "foundation/reactive/Subject.h"

namespace App {

// One step of the title chain: Execute starts it, and its completion signal reports, once,
// that the next step may run.
class ITitleTask {
public:
    using Signal = Reactive::Subject<Reactive::Unit>;

    virtual ~ITitleTask() = default;
    virtual void Execute() = 0;
    virtual Signal& GetSubject() = 0;
};

} // namespace App
