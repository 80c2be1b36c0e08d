#pragma once
//! A flag of a calculation set for a scope: cleared again when the scope
//! ends, also when a cycle run raises inside it.

namespace glacimo {

class FlagScope {
public:
    explicit FlagScope(bool& Flag) : FFlag(Flag) { FFlag = true; }
    ~FlagScope() { FFlag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& FFlag;
};

} // namespace glacimo
