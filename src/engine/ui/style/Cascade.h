#pragma once

#include "engine/ui/style/StyleSheet.h"
#include "engine/ui/style/Transitions.h"

namespace Tovemark::Engine {

/// What the cascade keeps on each element.
struct StyleState {
    ComputedStyle resolved;
    /// Weakest first.
    std::vector<const StyleRule*> rules;
    Transitions transitions;
    /// It and everything below must be matched against the sheets again.
    bool needsMatching = true;
    bool needsResolving = true;
    /// Its transitions move on once the clock has.
    bool needsTicking = false;
    bool hasWorkBelow = false;
    /// The clock at the last resolving, so that a panel refreshed again within a frame resolves nothing anew.
    double resolvedAt = -1;
    /// Nothing transitions into the first style after an attachment.
    bool isResolved = false;
    mutable bool dependsOnHoverOrFocus = false;
};

/// Works out styles: inherited values, the element's own defaults, the matching rules by specificity, the inline
/// values, and last the transitions. Between equal rules the sheet nearer the root wins, so a screen can restyle the
/// controls it holds.
class Cascade {
public:
    /// Visits only what has changed. Returns how many elements it resolved.
    static int Update(Element& root) { return Visit(root, false, false); }

private:
    static int Visit(Element& element, bool match, bool resolve);
    static void Match(Element& element);
    /// Both return what the properties that changed affect.
    static int Resolve(Element& element);
    static int Tick(Element& element);
};

} // namespace Tovemark::Engine
