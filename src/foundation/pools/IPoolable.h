#pragma once

// A pooled object that cleans itself each time it goes back into a pool (after the
// provider's onReturn).
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void cleanUpForReuse() = 0;
};
