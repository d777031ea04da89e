#pragma once

// The type-independent view of a pool, so that pools of different types share one list.
class IGenericObjectPool {
public:
    virtual ~IGenericObjectPool() = default;
    // Returns every object that the pool has handed out.
    virtual void forceReturnAll() = 0;

    // Stands for running inside the authoring tools: pools then write a diagnostic line each
    // time they grow (development builds may switch it on; device builds leave it off).
    static inline bool s_editorDiagnostics = false;
};
