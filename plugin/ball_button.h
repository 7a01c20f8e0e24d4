#pragma once

/// The support center's entry in the menu of the host's assistant ball.
class CAiAsstBallBtn
{
public:
    /// Adds the entry, unless the support center is disabled. The host has no way to take it out again.
    CAiAsstBallBtn();
};
