#pragma once

// The shipped configuration fixture is shared with the other suites that read the configuration.
#include "Support/ShippedConfigTest.h"
