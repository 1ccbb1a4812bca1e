/*
 * Hands every caller the one SharedState, made on first call.
 */
#include "app/shared_state.h"

SharedState& Shared()
{
    static SharedState state;
    return state;
}
