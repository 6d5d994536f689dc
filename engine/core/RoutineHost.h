// The component routines run on. StartRoutine runs a routine at once until its first wait and
// then once per frame (RoutineHost::TickAll, in the routine stage) while the host is active;
// routines end when stopped or when the host is destroyed. A routine may stop itself or others.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {

struct RoutineHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class RoutineHost : public Component {
public:
    RoutineHost();
    ~RoutineHost() override;

    RoutineHandle StartRoutine(Routine routine, const std::string& name = "");
    void StopRoutine(RoutineHandle handle);
    // Stops every running routine started under this name.
    void StopRoutine(const std::string& name);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    // Steps the routines of every active host once; the application calls it once per frame.
    static void TickAll(float scaledDt, float realDt);

protected:
    void OnDestroy() override;

private:
    struct Entry {
        int id;
        std::string name;
        Routine routine;
        bool stopped = false;
    };
    // Returns false when the routine has ended (or failed, which is logged).
    bool StepEntry(Entry& e, float scaledDt, float realDt);
    void Tick(float scaledDt, float realDt);
    void Sweep();

    std::vector<Entry> m_Entries;
    int m_Running = 0; // depth of steps in progress; entries are only erased at depth 0
};

} // namespace eng
