/*
 * Passes an empty prefix, which turns the header's extern declarations into instantiation
 * definitions.
 */
#include "Engine/Reactive/CommonInstances.h"

HM_REACTIVE_FOR_COMMON_TYPES()
