#pragma once
//! A test switch of the server: holds the next rating until it is released,
//! so that a test can act while a caller is inside a rating.

namespace selection_server {

//! true: the next rating waits until hold_ratings(false); false: releases a
//! waiting rating and disarms the hold.
void hold_ratings(bool hold);
//! True while a rating waits for its release.
bool rating_waiting();
//! Called before every rating: waits while the hold is armed for it.
void wait_if_held();

} // namespace selection_server
