#pragma once

namespace gks {

// What the kernel needs of the cursor framework above it: closing the
// graphics system ends any cursor input. The cursor framework registers
// itself; until it does, there is no cursor input to end.
class CursorInput {
public:
    virtual ~CursorInput() = default;

    // Switches cursor input off (the cursor mode goes to 0).
    virtual void endCursorInput() = 0;
};

// Registers the cursor framework (not owned; null: none).
void SetCursorInput(CursorInput* input);

// Ends cursor input through the registered framework, if there is one.
void EndCursorInput();

} // namespace gks
